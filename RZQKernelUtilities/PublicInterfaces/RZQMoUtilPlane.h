#ifndef RZQMoUtilPlane_H
#define RZQMoUtilPlane_H

#include "VGTMathAxis.h"
#include "VGTMathDirection.h"
#include "VGTMathPlane.h"
#include "VGTMathPoint.h"

class VGTBody;

// Planes and placements of dimensions: the plane of a length dimension
// from a point and a direction, preferred planes on the world axes, planes
// rebuilt in a form that does not depend on how they were given, the
// principal axes of points in a plane, and placements and text positions
// past a body's box.
//
// Terms used below:
// - the sign rule: a direction w with w.x < 0, or w.y < 0, or w.z > 0 is
//   replaced by -w (applied once: (1, -1, 0) becomes (-1, 1, 0));
// - the grown box of a body: its bounding box widened on every axis by
//   0.05 of its extent on that axis at both ends;
// - the clearance of a body from p along d with a ratio r: e1 + r (e1 - e0),
//   with e0 and e1 the least and greatest signed distances along d from p of
//   the grown box's corners: the far side of the box plus r times its depth.
// Parallel directions are those that lie along one line, the same way or
// opposite ways (VGTMathVector::IsParallel).
class RZQMoUtilPlane
{
public:
  // True when the two axis systems coincide within `tolerance`: origins no
  // farther apart than it and first directions, and second directions,
  // parallel (the third directions are not compared). A tolerance of 0 or
  // less gives false.
  static bool CompareAxis(const VGTMathAxis& a, const VGTMathAxis& b, double tolerance);

  // The clearance of the body from `point` along `direction`, with the
  // ratio *ratio when given and positive, else 0.2, into `placement`.
  // Returns 1; 0 and a placement of 0 for a null body, a removed one, or
  // one without geometry.
  static unsigned char ComputePlacementFromBody(const VGTMathPoint& point, const VGTMathDirection& direction,
                                                VGTBody* body, double& placement, double* ratio = nullptr);

  // The principal axes of the points seen in the plane (each point by its
  // plane coordinates x, y from the plane's origin along its two
  // directions). isotropic is set to false first.
  // - No points: 0, the axis untouched.
  // - One point: 1, the axis at the point's foot with the plane's
  //   directions and normal.
  // - Several: the axis at the centroid's foot; its third direction is the
  //   plane's normal. With M the points' scatter about the centroid divided
  //   by N squared, a = M00, b = M01, d = M11 and D = (a - d)^2 + 4 b^2:
  //   - D <= tolerance^2: isotropic is true; 0 when every point lies on the
  //     centroid, else 1 with the first direction towards the first point
  //     off the centroid (in list order) and the second a quarter turn on;
  //   - else |b| <= tolerance^2: 1 with the plane's own directions;
  //   - else 1 with the eigenvectors of the smaller and of the larger
  //     eigenvalue of M as first and second directions, each with a
  //     negative first plane coordinate.
  static unsigned char GetInertiaAxisInPlane(const VGTMathPlane& plane, VGTListValVGTMathPoint& points,
                                             double tolerance, VGTMathAxis& axis, bool& isotropic);

  // The text position of a length dimension of `length` that starts at
  // `start` along the plane's first direction u: the middle of that line,
  // moved along the plane's second direction v past the body (null: not
  // moved) to the side, v or -v, whose clearance (ratio 0.2) from `start`
  // is smaller; of equal clearances the side of v. A removed body, or one
  // without geometry, counts as none.
  static void MakeDefaultLengthTextPosition(const VGTMathPlane& plane, double length, const VGTMathPoint& start,
                                            VGTBody* body, VGTMathPoint& text);

  // The plane of a length dimension through `point` square to
  // `direction`: directions x and y when the direction is parallel to z;
  // otherwise, with w = direction x z (sign rule), first direction
  // w x direction and second w.
  static void MakeDefaultPlaneLengthDimension(VGTMathPlane& plane, const VGTMathPoint& point,
                                              const VGTMathDirection& direction);

  // The plane through `point` with first direction d2 and second d2 x d1.
  static void MakePlaneLengthDimension(VGTMathPlane& plane, const VGTMathPoint& point, const VGTMathDirection& d1,
                                       const VGTMathDirection& d2);

  // The preferred plane of a dimension along `direction` through `point`:
  // directions x and y when the direction is parallel to x; otherwise, with
  // w = direction x x (sign rule), first direction `direction` and second w.
  static void MakePreferredDimensionPlane(VGTMathPlane& plane, const VGTMathPoint& point,
                                          const VGTMathDirection& direction);

  // The plane through `point` with directions d1 and d2 as given.
  static void MakePreferredPlane(VGTMathPlane& plane, const VGTMathPoint& point, const VGTMathDirection& d1,
                                 const VGTMathDirection& d2);

  // The same geometric plane rebuilt from the world origin's foot on it and
  // its normal (reversed when `flip`); its in-plane directions are those of
  // VGTMathPlane's point-and-normal form, so the result does not depend on
  // the input's origin or in-plane directions.
  static void StabilizePlane(const VGTMathPlane& in, VGTMathPlane& out, bool flip);

  // The plane through the world origin's foot on `in` with in's directions
  // d1 and d2; with `flip`, with -d2 and -d1 (the normal turned over, the
  // directions still along in's axes).
  static void StabilizePlaneForSketch(const VGTMathPlane& in, VGTMathPlane& out, bool flip);
};

#endif
