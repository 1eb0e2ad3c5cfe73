#ifndef RZQMoCurve_H
#define RZQMoCurve_H

#include "VGTListPtrVGTCurve.h"
#include "VGTCircle.h"
#include "VGTCrvParam.h"
#include "VGTCurve.h"
#include "VGTGeoFactory.h"
#include "VGTMathBox.h"
#include "VGTMathCircle.h"
#include "VGTMathDirection.h"
#include "VGTMathPoint.h"
#include "VGTMathVector.h"
#include "VGTRawColldouble.h"
#include "VGTRawCollint.h"
#include "VGTSurLimits.h"

class VGTBody;
class VGTCylinder;
class VGTEdgeCurve;
class VGTFace;
class VGTMathLine;
class VGTMathSetOfPoints;
class VGTMathSetOfVectors;
class VGTNurbsCurve;
class VGTPCurve;
class VGTPEllipse;
class VGTSoftwareConfiguration;
class VGTSphere;
class VGTSurface;
class VGTTopData;

// Curve functions of the library: arcs, circles and curvature; the curve
// put on bodies and faces, projected, intersected and tessellated; wire
// bodies on curves.
class RZQMoCurve
{
public:
  // The circle through three points. On success: true, and `circle` gets
  // the centre, the first direction from the centre to p1, the second
  // direction square to it in the points' plane, oriented by the turn
  // p1 -> p2 -> p3 (the normal is (p2 - p1) x (p3 - p2) made unit), the
  // radius, and the start values (1, 0): the circle starts at p1. False,
  // circle untouched, when a chord p1 p2 or p2 p3 is not longer than the
  // length tolerance, the points lie on one line, the radius is not above
  // the model resolution, or p2 lies 0.1 or more off the circle.
  static bool CreateMathCircle(const VGTMathPoint& p1, const VGTMathPoint& p2, const VGTMathPoint& p3,
                               VGTMathCircle& circle);

  // The arc of the circle through three points (CreateMathCircle) that
  // starts at p1, passes p2 and ends at p3, as a new circle of the factory:
  // the arc from p1 to the end point p3 below. Null for a null factory or
  // when the points define no circle.
  static VGTCircle* CreateArc(VGTGeoFactory* factory, const VGTMathPoint& p1, const VGTMathPoint& p2,
                              const VGTMathPoint& p3);
  // The arc of the circle from its first direction to the end point, as a
  // new circle of the factory: the circle's radius, on the plane of its
  // centre and its two directions, from angle 0 to the angle of end - centre
  // measured from the first direction about first x second. Null for a null
  // factory, or when that angle (radians) is not above 10 x the model
  // resolution (an end point on the first direction gives none). The arc is
  // the factory's object like any other; the caller may remove it. A
  // modeler error raised by the factory passes to the caller.
  static VGTCircle* CreateArc(VGTGeoFactory* factory, const VGTMathPoint& end, const VGTMathCircle& circle);

  // The curvature and principal normal of a curve from its first and second
  // derivatives d1, d2. Writes curvature -1 and normal (0, 0, 1) first, and
  // returns 1 when |d1| < eps (no tangent). Otherwise returns 0 with the
  // curvature |m| / |d1|^2 and the unit normal m / |m|, m being the part of
  // d2 square to d1; when |m| < eps the curve is straight there: curvature
  // 0, and the normal is m itself (not made unit).
  static int CurvatureAndNormal(const VGTMathVector& d1, const VGTMathVector& d2, double& curvature,
                                VGTMathVector& normal, double eps);

  // The curvature vector of the curve at the parameter,
  // ((d1 x d2) x d1) / |d1|^4 from its first and second derivatives: its
  // length is the curvature and it points to the centre of curvature (zero
  // where the curve is straight). (0, 0, 1) for a null curve and where d1
  // is null; (0, 0, 0) when the curve raises a modeler error (a removed
  // curve), which is caught and dropped.
  static VGTMathVector EvalCurvature(const VGTCurve* curve, const VGTCrvParam& param);

  // The parameter at `fraction` of the curve's current limits:
  // low + (high - low) x fraction, not clamped (fractions outside [0, 1]
  // give parameters beyond the limits). A default parameter for a null or
  // removed curve.
  static VGTCrvParam CurveInterpolateParameter(const VGTCurve* curve, double fraction);

  // The continuity of two curve ends meeting at a junction, from the first
  // derivatives d1[i] and second derivatives d2[i] of the end of curve i.
  // Opposite tangents count as one direction. Returns
  //   0  the tangents differ by angleTolerance (radians) or more,
  //   1  tangent-continuous, but the curvatures differ (their normals point
  //      apart, one curvature is more than twice the other, or the normals
  //      are not parallel), or a first derivative is degenerate,
  //   2  curvature-continuous: both ends flat at `scale` (each radius of
  //      curvature at least `scale`; `curvature` gets 0 and `normal` is not
  //      written), or curvatures and normals agree (`curvature` gets their
  //      mean and `normal` the first end's normal).
  // The outputs may be null.
  static int IsGn(const VGTMathVector d1[2], const VGTMathVector d2[2], double scale, VGTMathVector* normal,
                  double* curvature, double angleTolerance);

  // The two other sides of a triangle from one side and its two adjacent
  // angles (radians), by the law of sines: side1 lies at angle1's end
  // (opposite angle2), side2 at angle2's end. Writes -1 to both first.
  // Returns 1, or 0 when the side or an angle is not positive or the angles
  // add up to pi or more.
  static unsigned char GetTriangleSideLength(double side, double angle1, double angle2, double& side1,
                                             double& side2);

  // The extent of the box along the line through `origin` along
  // `direction`: extent[0] the smallest and extent[1] the largest signed
  // distance (corner - origin) . direction over the box's eight corners.
  static void GetBoxExtentOnLine(const VGTMathPoint& origin, const VGTMathDirection& direction, const VGTMathBox& box,
                                 double extent[2]);

  // Writes clones of the curves into a new modeler stream file at the path
  // (RZQMoYDNContainer::Save): 1 when the file was written, 0 otherwise.
  static int Save(VGTListPtrVGTCurve& objects, const char* path);
  static int Save(VGTCurve* object, const char* path);

  // ---- The curve put on bodies and faces.
  //
  // The results are new wire bodies in the curve's factory, owned by the
  // caller, who removes them when done. The curve goes to the operator as a
  // one-edge wire body (MakeWireBody), which is removed again, with what was
  // made for it, whatever the operator gives. A modeler error inside is
  // caught and dropped. When nothing can be laid or projected the result is
  // null: that wire is never handed back as if it were the result.

  // The part of the curve within the limits projected onto the body: along
  // the direction when one is given, else normally to the body's faces;
  // only the pieces seen from the curve are kept (not those hidden behind
  // the body's nearer faces), cut to the faces' boundaries. Null for a null
  // configuration, curve or body, and when nothing projects.
  static VGTBody* GetProjection(VGTSoftwareConfiguration* config, VGTCurve* curve, const VGTCrvLimits& limits,
                                VGTBody* body, VGTMathDirection* direction);

  // The curve, within its current limits, laid down on the support's
  // faces: a wire body of the parts of the curve that lie on them within
  // the factory's resolution (nothing of a curve that runs through the
  // inside of a solid, or that only meets a face). Null for a null
  // configuration, curve or support, and when no part lies on a face.
  static VGTBody* LayDown(VGTSoftwareConfiguration* config, VGTCurve* curve, VGTBody* support);
  // The same on one face, through a sheet of the face (MakeSheet) that is
  // gone again when the call returns; the face stays whole in its body.
  static VGTBody* LayDown(VGTSoftwareConfiguration* config, VGTCurve* curve, VGTFace* face);

  // The range of the curve's parameters over which it lies on the face:
  // from the parameter of the first laid edge's start to that of its end,
  // widened by the starts and ends of the other laid edges that lie beyond
  // them (keeping the direction of the first edge). True with low and high
  // written; false, with low and high untouched, for a null configuration,
  // curve or face, when no part of the curve lies on the face, or when the
  // end of a laid edge cannot be placed on the curve. `point` is not used.
  // Nothing made on the way stays in the factory.
  static bool CurveOnFaceRange(VGTSoftwareConfiguration* config, VGTCurve* curve, VGTFace* face,
                               VGTMathPoint& point, VGTCrvParam& low, VGTCrvParam& high);

  // The projection of a point on a curve, by the modeler's point-on-curve
  // projection run in the curve's factory: the orthogonal projection, or
  // the one along the direction when one is given. The feet are searched
  // within the curve's current limits when `useCurveLimits` is set, else
  // within `limits` when given, else on the whole curve. Of the feet, the
  // nearest one is kept (the first of equally near ones; the search stops
  // at a foot within the factory's resolution of the point), and only a
  // foot nearer than 10 000 (a squared distance below 1.0e8): a point
  // farther from the curve has no projection. Returns 1 with `foot` and,
  // when asked, `parameter` (the curve parameter of the foot) written; 0
  // with both untouched when no foot is kept, and for a null configuration,
  // a null curve or a curve without factory. Modeler errors are caught: the
  // nearest foot found before one stands.
  static unsigned char GetProjection(VGTSoftwareConfiguration* config, VGTCurve* curve, const VGTMathPoint& point,
                                     VGTMathPoint& foot, double* parameter, VGTMathDirection* direction,
                                     bool useCurveLimits, VGTCrvLimits* limits);
  // The same projection without the distance bound: the first foot is
  // always taken and a later one only when strictly nearer, so a far point
  // still has its nearest foot. The walk of the feet ends at the first one
  // the operator gives no point for. The parameter is read through the
  // curve's own parameter conversion.
  static unsigned char GetProjectedPointOnCurve(VGTSoftwareConfiguration* config, VGTCurve* curve,
                                                const VGTMathPoint& point, VGTMathPoint& foot, double* parameter,
                                                VGTMathDirection* direction, bool useCurveLimits,
                                                VGTCrvLimits* limits);

  // The minimum distance between two curves, each within its current
  // limits, by the modeler's minimum-distance operator run in the first
  // curve's factory: the distance, the parameters w1 and w2 of a closest
  // pair and its points p1 and p2 (each curve evaluated at its parameter).
  // `ok` (may be null) is set false first and true once all is written.
  // 0.0 with ok false for a null curve or configuration, and when the
  // operator cannot be made; a modeler error is caught, and the distance
  // read before it (0.0 when none was) is returned with ok false.
  static double MinimumDistance(VGTCurve* curve1, VGTSoftwareConfiguration* config, VGTCurve* curve2,
                                VGTCrvParam& w1, VGTCrvParam& w2, VGTMathPoint& p1, VGTMathPoint& p2, bool* ok);
  // The minimum distance from the point to the curve within its current
  // limits: the distance, the parameter w of the nearest curve point and
  // that point. 0.0 for a null curve or configuration, and when the
  // operator cannot be made; a modeler error is caught, and the distance
  // read before it (0.0 when none was) is returned, with what was written
  // before it.
  static double MinimumDistance(VGTCurve* curve, VGTSoftwareConfiguration* config, const VGTMathPoint& point,
                                VGTCrvParam& w, VGTMathPoint& foot);

  // Projection on a surface, intersections, tessellation and wire bodies.
  // Their operators are made in the factory of the (first) curve and
  // released on every path; a modeler error raised by them is caught and
  // dropped, and the function answers with what it had gathered.

  // Projects the curve within the limits onto the surface within the
  // surface's current limits (normal projection) and appends the resulting
  // curves to `curves`, which is not emptied first. The curves are new in
  // the curve's factory and belong to the caller. Nothing for a null
  // configuration, curve or surface.
  static void GetProjectionOnSurface(VGTSoftwareConfiguration* config, VGTCurve* curve, VGTSurface* surface,
                                     const VGTCrvLimits& limits, VGTListPtrVGTCurve& curves);

  // The intersection of two curves within their current limits. Appends to
  // params1 the parameter on curve1 of every point where they meet and, when
  // params2 is given, its parameter on curve2 to params2; then, with
  // overlaps asked, the start and the end of every piece where they run
  // together (on curve1 to params1, on curve2 to params2, start first).
  // Returns the size of params1, earlier entries included. 0 for a null
  // curve, and when no intersection operator is made (a removed curve), the
  // lists then untouched. An overlap that runs on to infinity has no end there: the call
  // then gives 0 and leaves both lists as they were on entry.
  static int Intersect(VGTCurve* curve1, VGTSoftwareConfiguration* config, VGTCurve* curve2,
                       VGTRawColldouble& params1, VGTRawColldouble* params2, bool withOverlaps);
  // The same with both lists emptied first, always with overlaps and both
  // lists filled; an overlap end that does not exist is left out (the other
  // is kept). Returns size of params1 + size of params2.
  static int Intersect(VGTSoftwareConfiguration* config, VGTCurve* curve1, VGTCurve* curve2,
                       VGTRawColldouble& params1, VGTRawColldouble& params2);
  // The parameters on curve1 alone, the list emptied first: the points, then
  // the start and end of each overlap (each one that exists). Returns the
  // size of the list.
  static int Intersect(VGTSoftwareConfiguration* config, VGTCurve* curve1, VGTCurve* curve2,
                       VGTRawColldouble& params);

  // The intersection of the curve within `curveLimits` with the surface
  // within `surfaceLimits`: both lists are emptied, then for every point, in
  // the order of the curve parameters, its curve parameter goes to
  // curveParams and its surface parameter, u then v, to surfaceParams (the
  // two lists stay in step: entry i of the first pairs with entries 2i - 1
  // and 2i of the second). Returns the size of curveParams; 0 for a null
  // curve or surface.
  static int Intersect(VGTSoftwareConfiguration* config, VGTCurve* curve, const VGTCrvLimits& curveLimits,
                       VGTSurface* surface, const VGTSurLimits& surfaceLimits, VGTRawColldouble& curveParams,
                       VGTRawColldouble& surfaceParams);
  // The same within the surface's current limits, curve parameters only.
  static int Intersect(VGTSoftwareConfiguration* config, VGTCurve* curve, const VGTCrvLimits& curveLimits,
                       VGTSurface* surface, VGTRawColldouble& params);

  // The tessellation of the curve within the limits: n points, from the low
  // end of the limits to their high end, none of whose chords strays
  // farther than `step` from the curve. `points` gets a new array of 3n
  // values (x, y, z of each point in order) that the caller releases with
  // delete[], the one rule for these arrays. When the tessellation fails
  // (a step that is not positive, limits that span nothing, a modeler
  // error), the two ends of the limits are given instead, low end first.
  // 0 and a null array for a null or removed curve.
  static int GetTessellation(VGTCurve* curve, const VGTCrvLimits& limits, float*& points, float step);
  static int GetTessellation(VGTCurve* curve, const VGTCrvLimits& limits, double*& points, double step);

  // A new wire body of one edge on the curve between the limits, in the
  // curve's factory, owned by the caller; the edge runs along the curve
  // when `sameOrientation` is true, against it otherwise. The context is
  // handed to the wire operator as it is (it may be null). Null for a null
  // curve, or when the operator cannot make the wire.
  static VGTBody* MakeWireBody(VGTTopData* topData, VGTCurve* curve, const VGTCrvLimits& limits,
                               bool sameOrientation);
  // The same under a context of the configuration without journal, along
  // the curve. Null for a null configuration.
  static VGTBody* MakeWireBody(VGTSoftwareConfiguration* config, VGTCurve* curve, const VGTCrvLimits& limits);

  // ---- Recognition of circles, ellipses and lines from what the modeler
  // knows of a curve (its kind, its p-curves, its surfaces); nothing is
  // sampled.
  //
  // The recognisers answer 1 or 0 and give the geometry to optional
  // outputs (null when not wanted), each written with its default first,
  // also when the answer is then 0: centre (0, 0, 0), normal (1, 0, 0),
  // radius or radii -1, start vector and directions (1, 0, 0), angles 0.
  // Angles are radians, measured from the first direction towards the
  // second; the normal is first x second. The start vector is the unit
  // vector from the centre to the curve's start point. A null or removed
  // curve, and a curve of no length (its points within the factory's
  // resolution of its start), give 0.
  //
  // A p-curve's support surface is taken one step down its underlying
  // link: the surface under it when that is a plane, else the support
  // surface itself (the working surface).

  // A p-circle on a plane as a circle in space: the centre (the plane's
  // point at the p-circle's centre), the radius (the distance from the
  // centre to the start point), the plane's normal and directions, and the
  // p-circle's angles in the plane. On a working surface that is no plane,
  // the answer is that of CurveIsAnIsoCircle on it when the surface is a
  // cylinder and the p-curve a p-line, or when the p-curve is straight in
  // the parameter plane (its mathematical form is a line); 0 otherwise.
  static unsigned char CurveIsACircle(const VGTPCurve* pcurve, VGTMathPoint* centre, VGTMathVector* normal,
                                      double* radius, VGTMathVector* startVector, VGTMathDirection* firstDirection,
                                      VGTMathDirection* secondDirection, double* startAngle, double* endAngle);
  // A p-ellipse on a plane as an ellipse in space: the centre, the radii
  // along its axes (first the major one), the plane's normal, the axis
  // directions (the plane's directions turned by the p-ellipse's rotation
  // angle, unless that is within the zero angle) and the eccentric angles
  // of its ends. 0 on a working surface that is no plane.
  static unsigned char CurveIsAnEllipse(const VGTPCurve* pcurve, VGTMathPoint* centre, VGTMathVector* normal,
                                        double* firstRadius, double* secondRadius, VGTMathVector* startVector,
                                        VGTMathDirection* firstDirection, VGTMathDirection* secondDirection,
                                        double* startAngle, double* endAngle);
  // A p-curve that keeps one parameter of the surface constant (its box in
  // the parameter plane and its first derivative there are within the
  // factory's resolution in that parameter) and whose iso-parametric curve
  // of the surface there is a circle through both its ends (the squared
  // distances from the centre agree with the squared radius to the
  // resolution, relatively): the iso circle's centre, radius, normal,
  // directions and angles. The start vector keeps its default. The iso
  // curve is made in the p-curve's factory and removed again on every path;
  // a modeler error while it is made gives 0.
  static unsigned char CurveIsAnIsoCircle(const VGTPCurve* pcurve, const VGTSurface* surface, VGTMathPoint* centre,
                                          VGTMathVector* normal, double* radius, VGTMathVector* startVector,
                                          VGTMathDirection* firstDirection, VGTMathDirection* secondDirection,
                                          double* startAngle, double* endAngle);
  // The ellipse in space of a p-ellipse on a plane, without any test and
  // without defaults: what is asked is written. 1; 0 for a null or removed
  // p-ellipse, one without support surface and one whose support surface
  // is no plane (it has no frame to read the ellipse in).
  static unsigned char GetEllipseParameters(const VGTPEllipse* pellipse, VGTMathPoint* centre, VGTMathVector* normal,
                                            double* firstRadius, double* secondRadius,
                                            VGTMathDirection* firstDirection, VGTMathDirection* secondDirection);
  // Whether the curve, within its current limits, is straight: the
  // modeler's affine support of it is a line (to the factory's resolution);
  // the line goes to `line` when given. 0 for a null or removed curve, for
  // a curve of no length (its support is a point) and when the modeler
  // raises an error (caught and dropped).
  static unsigned char IsLinear(VGTSoftwareConfiguration* config, VGTCurve* curve, VGTMathLine* line);
  // The type code of the curve's mathematical form (VGTCurve::
  // CreateMathCurve): VGTLineType, VGTCircleType, VGTEllipseType or
  // VGTNurbsCurveType; a p-curve answers the form of its 2-D curve in the
  // parameter plane. 0 for a null or removed curve and one without form.
  static unsigned int MathCurveType(const VGTCurve* curve);
  // Always 0: the spline's degree, pole count, knots, multiplicities,
  // rational flag, poles and tolerance are not read nor written.
  static unsigned char CurveIsSpline(VGTEdgeCurve* edgeCurve, int* degree, int* poleCount, double** knots,
                                     int** multiplicities, bool* isRational, VGTMathSetOfPoints& poles,
                                     double tolerance);
  // Whether the curve is an ellipse or an arc of one, from what the
  // modeler knows of it: an ellipse gives its own data (centre and
  // directions from its plane); an edge curve whose reference curve is an
  // ellipse gives that ellipse's data with the angles of the edge's ends on
  // it; else the first p-ellipse among the edge curve's p-curves, a p-curve
  // itself or a p-curve the curve is built on answers as CurveIsAnEllipse
  // (no start vector). Lines and circles give 0, as do curves of no length.
  // `tolerance` is not used.
  static unsigned char CurveIsElliptical(const VGTCurve* curve, VGTMathPoint* centre, VGTMathVector* normal,
                                         double* firstRadius, double* secondRadius,
                                         VGTMathDirection* firstDirection, VGTMathDirection* secondDirection,
                                         double* startAngle, double* endAngle, double tolerance);

  // ---- NURBS interpolation and editing.
  //
  // The curves made are new NURBS curves in the factory given (the
  // interpolation) or in the input curve's factory (the editing), owned by
  // the caller. Status values are 0 for success and 0x80004005 for failure.
  // Modeler errors are caught and dropped: the call then fails.

  // The NURBS curve through the points (indexed from 0), by the modeler's
  // quintic interpolation: at parameters[i] when parameters are given (one
  // per point, increasing), else at the chord lengths. First derivatives
  // are imposed at point index firstDerivativeIndices[i + 1] for vector i;
  // second derivatives likewise, each only at a point with exactly one
  // first derivative; with `curvature` set, the second set holds curvature
  // vectors, from which the second derivatives are made. With parameters
  // given, a derivative whose flag (firstDerivativeFlag,
  // secondDerivativeFlag) is false is taken for a direction and scaled to
  // the parameters' speed; with the flag set it is imposed as given.
  // Closed: at least 4 points whose first and last lie within the
  // factory's resolution (they are taken at their midpoint; the caller's
  // set stays as it is); the curve is periodic. Returns 0 with `curve` set,
  // or 0x80004005 with `curve` null: for a null configuration or factory,
  // fewer than 2 points, counts of derivatives and indices that differ, an
  // index outside the points, a second derivative without a first one at
  // its point, and when the interpolation cannot be made. Input errors are
  // reported by soft assertions; nothing is left in the factory on failure.
  static long CreateInterpolatingNurbsCurve(VGTSoftwareConfiguration* config, VGTGeoFactory* factory,
                                            const VGTMathSetOfPoints& points, bool closed, const double* parameters,
                                            const VGTMathSetOfVectors& firstDerivatives,
                                            const VGTRawCollint& firstDerivativeIndices, bool firstDerivativeFlag,
                                            bool curvature, const VGTMathSetOfVectors& secondDerivatives,
                                            const VGTRawCollint& secondDerivativeIndices, bool secondDerivativeFlag,
                                            VGTCurve*& curve);

  // The editing functions take NURBS curves only (another kind is reported
  // by a soft assertion and fails) that lie in a factory; parameters are
  // the curve's own and must lie within its current limits.

  // The piece of the curve from w1 to w2 (LengthTol the length tolerance,
  // low and high the current limits). On a closed curve both lie within
  // [low, high] and w1 may exceed w2 (the piece then runs across the
  // closing point). On an open curve w1 < w2 - LengthTol, with w1 and w2
  // within LengthTol of [low, high] (then cut to it). The curve itself when
  // [w1, w2] is [low, high] within LengthTol; null on failure.
  static VGTCurve* ExtractNurbsCurve(VGTSoftwareConfiguration* config, VGTCurve* curve, double w1, double w2);
  // The curve in two pieces: an open curve at w1 (strictly inside
  // [low + LengthTol, high - LengthTol]; w2 is not used) into [low, w1] and
  // [w1, high]; a closed curve at w1 and *w2 (both in [low, high]) into
  // [w1, w2] and [w2, w1] across the closing point. Returns 0 with both
  // pieces, new curves; 0x80004005 with both null, nothing left in the
  // factory, for bad input, a closed curve without w2, or when a piece
  // cannot be made or would be the curve itself.
  static long SplitNurbsCurve(VGTSoftwareConfiguration* config, VGTCurve* curve, double w1, const double* w2,
                              VGTCurve*& piece1, VGTCurve*& piece2);
  // The same at the parameters of the points' projections on the curve
  // (p2 for a closed curve only); fails when a point has no projection.
  static long SplitNurbsCurve(VGTSoftwareConfiguration* config, VGTCurve* curve, const VGTMathPoint& p1,
                              const VGTMathPoint* p2, VGTCurve*& piece1, VGTCurve*& piece2);
  // The curve within its current limits run the other way, as a new curve;
  // null on failure.
  static VGTCurve* ReverseNurbsCurve(VGTSoftwareConfiguration* config, VGTCurve* curve);
  // The curves of the list (NURBS curves, each starting where the previous
  // one ends within the factory's resolution) joined into one new NURBS
  // curve; a curve whose flag (flags[i] for curves[i], both from 1) is -1
  // is reversed first. At each knot of the joined curve the multiplicity is
  // lowered one at a time while a lowering moves the curve by less than the
  // factory's resolution. Null for a null factory, a curve that is missing
  // or cannot be reversed, curves that do not meet. Only the joined curve
  // stays in the factory: the reversed copies and the steps of the knot
  // removal are removed again.
  static VGTCurve* JoinCurves(VGTGeoFactory* factory, VGTSoftwareConfiguration* config, VGTListPtrVGTCurve& curves,
                              VGTRawCollint& flags);
  // The NURBS curve refitted, within its current limits, as a C2 spline
  // within the factory's resolution of it. The curve itself when it is not
  // a NURBS curve, lies in no factory, or cannot be refitted; null only for
  // null.
  static VGTCurve* MakeSplineC2(VGTCurve* curve);
  // The curve (any kind) refitted as a C2 spline within `tolerance` (the
  // factory's resolution when not positive), sampled at `count` points per
  // span, the fit parameterised as the curve (`curveParameters` true) or by
  // chord length. Null for null, a curve in no factory, and when no fit is
  // found.
  static VGTNurbsCurve* MakeSplineC2WithOptions(VGTCurve* curve, bool curveParameters, int count, double tolerance);

  // ---- Circles on edge curves, from the kinds of the surfaces their
  // p-curves lie on, and on any curve, down to a fit through four points.
  //
  // The outputs are those of the recognisers above, written with their
  // defaults first; here the start vector is the start point minus the
  // centre (not made unit). Angles are measured from the first direction
  // towards the second; the end angle lies in (start, start + 2 pi], and a
  // closed curve (its ends within the factory's resolution) spans exactly
  // 2 pi. The normal is that of the circle's plane as each test finds it:
  // on an edge curve it is a surface's axis or a plane's normal, which may
  // point either way against first x second. The surface tests of an edge
  // curve take their frame from a surface and turn its second direction
  // round where the curve runs the other way, so that angles grow along
  // the curve. A null or removed curve gives 0.

  // Whether the edge curve is a circle, from the pairs of surface kinds
  // its p-curves lie on (each p-curve counted by its support surface: an
  // offset surface as it is, any other one step down its underlying link):
  // a plane square to a cylinder's, cone's or torus's axis (the torus's
  // parallels, its equator's two circles, and in a plane through the axis
  // its meridians; also on the offset of a torus), a cylinder about a
  // sphere's centre, an iso-parametric circle of the offset of a plane. Two
  // offsets of spheres and planes answer 1 without computing the circle:
  // the radius then reads -1. A p-curve or surface missing on the way
  // gives 0. Nothing is sampled.
  static unsigned char EdgeCurveIsACircle(const VGTEdgeCurve* edgeCurve, VGTMathPoint* centre, VGTMathVector* normal,
                                          double* radius, VGTMathVector* startVector,
                                          VGTMathDirection* firstDirection, VGTMathDirection* secondDirection,
                                          double* startAngle, double* endAngle);
  // The circle where the cylinder meets a sphere centred on its axis
  // (within the cylinder's factory's resolution): of the cylinder's radius,
  // about the foot of the edge curve's start on the axis, the axis as
  // normal, in the cylinder's frame. 0 when the centre lies off the axis.
  static unsigned char CurveOnSphereAndCylinderIsCircle(const VGTEdgeCurve* edgeCurve, const VGTCylinder* cylinder,
                                                        const VGTSphere* sphere, VGTMathPoint* centre,
                                                        VGTMathVector* normal, double* radius,
                                                        VGTMathVector* startVector, VGTMathDirection* firstDirection,
                                                        VGTMathDirection* secondDirection, double* startAngle,
                                                        double* endAngle);
  // Whether the curve is a circle or an arc of one. Tried in turn: with a
  // plane given, an edge curve built on a p-curve of a sphere is the
  // sphere's great circle in the plane's directions; a line is not; an
  // ellipse whose radii differ by no more than the tolerance is (radius the
  // second, centre and normal from its plane, no frame nor angles); a
  // circle gives its own data; an edge curve answers from its reference
  // curve when that is a circle (the angles of the edge's ends), else from
  // its first p-circle (CurveIsACircle, whatever it answers), else from the
  // circular form of its reference curve; a p-curve, and a curve built on a
  // p-curve, answer as CurveIsACircle. Any other curve built on a curve is
  // fitted: the circle through its points at 0, 0.3432 and 0.6764 of its
  // limits, in their plane, with the first direction towards the start,
  // start angle 0 and the end angle of its end; it is the curve's when its
  // point at 0.8432 lies on it (the squared distances from the centre
  // agree within tolerance^2, and within the tolerance of its plane). The
  // fit writes its circle before that check. Samples whose chords make an
  // angle whose sine is below the tolerance, and a tolerance that is not
  // positive, give 0 without a fit. A curve built on no other gives 0.
  // There is no start vector.
  static unsigned char CurveIsCircular(const VGTCurve* curve, VGTMathPoint* centre, VGTMathVector* normal,
                                       double* radius, VGTMathDirection* firstDirection,
                                       VGTMathDirection* secondDirection, double* startAngle, double* endAngle,
                                       double tolerance, const VGTMathPlane* plane);
};

#endif
