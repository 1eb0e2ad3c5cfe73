#ifndef RZQMoCSStrokeUtilities_H
#define RZQMoCSStrokeUtilities_H

#include "VGTListPtrVGTCurve.h"
#include "VGTMathLine.h"
#include "VGTMathPlane.h"
#include "VGTMathPoint.h"
#include "VGTMathPoint2D.h"
#include "VGTMathVector.h"
#include "VGTRawColldouble.h"
#include "VGTRawCollint.h"
#include "VGTSurParam.h"
#include "VGTUnicodeString.h"

class VGTBody;
class VGTCurve;
class VGTFace;
class VGTSoftwareConfiguration;

// The application's toolbox for free-hand pen strokes: static functions
// only, no state between calls but the exported tolerances below.
//
// A stroke is a list of points (1-based, model coordinates, in drawing
// order), optionally with one normal and one pen pressure per point and a
// packed colour. Pressures run from 0 to 10 and are used only when there is
// exactly one per point.
//
// Packed colour: an int holding R, G, B in 8 bits each and the alpha divided
// by 4 in 6 bits: ((R x 256 + G) x 256 + B) x 64 + A / 4, every channel
// clamped to 0..255 first; so alpha comes back in steps of 4.
//
// Pen model: a pressure p takes effect when 0 < min(p, 10) (zero, negative
// and not-a-number pressures change nothing; above 10 counts as 10). With
// p' = min(p, 10) the width is scaled by p' / 10 + 0.25 and the alpha by
// 1 - (1 - p' / 10) x 0.75.
class RZQMoCSStrokeUtilities
{
public:
  // ---- Tolerances: exported and writable by the application ----

  // 0.5 at load; read through FitTolerance2D().
  static float mFitTolerance2D;
  // 0.02 at load (the float nearest it); read through DisplayFitTolerance().
  static float mDisplayFitTolerance;
  // 0.5 at load: the length under which a stroke segment counts as short
  // (corners and anchors); ShortSegment() hands out a writable reference.
  static double mShortSegment;

  static float FitTolerance2D();
  static float DisplayFitTolerance();
  static double& ShortSegment();

  // ---- Pen model ----

  // Multiplies the width by the width factor when the pressure takes
  // effect; otherwise leaves it.
  static void AdjustWidthByPressure(double pressure, double& width);
  // Scales the alpha by the alpha factor, truncating toward zero, and
  // answers true when the pressure takes effect; false with the alpha
  // unchanged otherwise.
  static bool AdjustAlphaByPressure(double pressure, int& alpha);
  // When the pressure takes effect: decodes the packed colour, scales its
  // alpha as AdjustAlphaByPressure, clamps the channels to 0..255 and packs
  // again; otherwise leaves the colour.
  static void AdjustColorByPressure(double pressure, int& packedColour);
  // AdjustColorByPressure on the colour, then AdjustWidthByPressure.
  static void AdjustByPressure(double pressure, double& width, int& packedColour);
  // The base pen size: 2.0 model units.
  static double BasePenSize();

  // ---- Packed colour and its text ----

  // Packs the channels, each clamped to 0..255 first.
  static int EncodeRGBA(int r, int g, int b, int a);
  // Unpacks: a = (colour % 64) x 4, then B, G, R from colour / 64, with the
  // language's truncating division (a value made by EncodeRGBA gives back its
  // clamped channels, the alpha rounded down to a multiple of 4).
  static void DecodeRGBA(int colour, int& r, int& g, int& b, int& a);
  // The colour as text: "R,G,B,A" (decoded as DecodeRGBA, no spaces).
  static VGTUnicodeString EncodeRGBA(int colour);
  // Packs R, G and B read from the text with the alpha given (both clamped
  // to 0..255). The text is read field by field up to a comma, at most four
  // times: the fields before the first, second and third commas give R, G
  // and B. A channel without such a field, or whose field is not a number,
  // stays at 128: so "10,20,30" (no comma after B) gives B 128, while the
  // form EncodeRGBA(int) writes gives all three. The alpha always comes
  // from the argument.
  static int EncodeRGBA(const VGTUnicodeString& text, int alpha);

  // ---- Stored points and traces ----

  // data = x1, y1, z1, x2, ... (emptied first).
  static void EncodePointData(const VGTListValVGTMathPoint& points, VGTRawColldouble& data);
  // The points of such data (the list is emptied first): false, with no
  // points, when the length is not a multiple of 3; true otherwise, also for
  // empty data.
  static bool DecodePointData(const VGTRawColldouble& data, VGTListValVGTMathPoint& points);
  // data = x, y, z, nx, ny, nz per point (emptied first): false, with empty
  // data, when there is not one normal per point; true otherwise, also for
  // an empty stroke.
  static bool EncodeTraceData(VGTListValVGTMathPoint& points, VGTListValVGTMathVector& normals,
                              VGTRawColldouble& data);
  // The points and normals of such data (both emptied first), read only
  // when the length is a positive multiple of 6: true exactly when at least
  // one point was read.
  static bool DecodeTraceData(VGTRawColldouble& data, VGTListValVGTMathPoint& points,
                              VGTListValVGTMathVector& normals);

  // ---- Numeric utilities ----

  // low when value < low, else the smaller of value and high.
  static int Limit(int value, int low, int high);
  // |a - b| < the application's length tolerance.
  static bool IsEqualTo(double a, double b);
  // Each squared coordinate difference, and their sum, strictly below tolSq
  // (a squared length).
  static bool IsCoincident(const VGTMathPoint& p, const VGTMathPoint& q, double tolSq);
  // IsCoincident within the tessellation tolerance.
  static bool IsCoincidentTessellated(const VGTMathPoint& p, const VGTMathPoint& q);
  // The position of (u, v) in the box [low, high]: nu = (u - low u) /
  // (high u - low u), nv likewise; a box of zero span is not guarded.
  static void Normalize(const VGTSurParam& low, const VGTSurParam& high, double u, double v, double& nu,
                        double& nv);
  // Replaces uv by its position within the face's parameter box (as
  // Normalize); false, uv untouched, for a null or removed face.
  static bool NormalizeFaceParams(VGTFace* face, VGTMathPoint2D& uv);
  // The current time in seconds (with microseconds as the fraction).
  static double GetTickCount();
  // Does nothing: it leaves its outputs as they are.
  static void GetMoreProjection(VGTSoftwareConfiguration* config, VGTBody* body, VGTCurve* curve, double start,
                                double end, VGTListPtrVGTCurve& curves, VGTRawCollint& orientations);

  // ---- Display strips and envelopes ----
  //
  // A strip is a triangle strip for the display: vertex pairs, one vertex on
  // each side of the stroke, the pair across the stroke's normal. The side
  // of a stroke point is normal x direction made unit ((1, 0, 0) when the
  // cross product is null).

  // The taper profile: sin(t' x 90 degrees), with t' = 0.01 for t <= 0 and
  // min(t, 1) otherwise.
  static double EvaluateBlend(double t);

  // A regular polygon of `sides` sides (clamped to 3..64) about the centre
  // in the plane square to the normal: sides + 1 points, the last one
  // repeating the first, turning counter-clockwise about the normal. The
  // first point lies at `radius` from the centre along (0, 0, 1) x normal
  // ((1, 0, 0) x normal when the normal is along z). The list is emptied
  // first.
  static void CreatePointSymbol(const VGTMathPoint& centre, const VGTMathVector& normal, int sides, double radius,
                                VGTListValVGTMathPoint& polygon);

  // The closed outline of the stroke with round caps, `halfWidth` from it
  // (scaled by each point's pressure as the pen model says): the second half
  // of the start cap, one side forward, the end cap, the other side
  // backward, the first half of the start cap; 2N + 28 points for an open
  // stroke of N >= 2 points, 2N for a closed one (first and last points
  // coincide and the two end segments turn by at most 60 degrees), a
  // 16-sided disc for one point. Appended to the lists given (the caller
  // passes them empty), with one normal and, when one pressure per point is
  // given, one pressure per envelope point (the envelope pressures are
  // emptied first, and left empty when every pressure read is below 0.001).
  // Nothing for no point or no normal. Zipping the outline from both ends
  // gives the pairs of a strip.
  static void CreateRoundTipEnvelop(VGTListValVGTMathPoint& points, VGTListValVGTMathVector& normals,
                                    double halfWidth, VGTListValVGTMathPoint& envelope,
                                    VGTListValVGTMathVector* envelopeNormals = nullptr,
                                    VGTRawColldouble* pressures = nullptr,
                                    VGTRawColldouble* envelopePressures = nullptr);

  // The triangle strip of a stroke of pen width `width`:
  // - one point: a disc of diameter `width` (scaled by its pressure), with
  //   about one side per `symbolStep` of width (16 to 64 sides);
  // - roundTips: the ribbon with round caps of CreateRoundTipEnvelop; a
  //   two-point stroke is first densified in place (points, normals and
  //   pressures alike) with points one unit apart near each end;
  // - otherwise a ribbon that swells from the ends along the quarter sine
  //   over a taper length of taperFactor x width (none for a closed stroke),
  //   resampled in the taper zones; a closed stroke gives one full-width
  //   pair per point.
  // Outputs: the vertex count (even, at least 4) and four arrays made with
  // new[] that the caller frees with delete[]: indices 0..count - 1,
  // positions (3 floats a vertex), normals (3) and colours (4: the packed
  // colour's channels / 256, the alpha scaled by the pen pressure when one
  // per point is given). Answers false, with count 0 and null arrays, for a
  // width not above the model resolution, no point or no normal (the
  // envelope pressures are then untouched), or an open stroke too short to
  // draw. The envelope pressures receive those of the round-tip envelope
  // (empty in the other modes).
  static bool CreateStrokeTriangularStrip(double width, double taperFactor, VGTListValVGTMathPoint& points,
                                          VGTListValVGTMathVector& normals, int packedColour, int& vertexCount,
                                          unsigned int*& indices, float*& vertices, float*& vertexNormals,
                                          float*& colours, double symbolStep, bool roundTips,
                                          VGTRawColldouble* pressures = nullptr,
                                          VGTRawColldouble* envelopePressures = nullptr);

  // ---- Polyline geometry ----
  //
  // A fractional index t = i + f (i a 1-based point index, 0 <= f < 1) names
  // the point f of the way from point i to point i + 1. Runs (point counts)
  // split one point list into polylines stored one after the other, with no
  // segment from one run to the next; a missing or empty runs list is one
  // run of all points. A break list holds point indices: the segment that
  // ends at a listed index is not used (the index starts a new piece).
  // Bad input gets the failure value stated and never a changed input.

  // The length from point `from` to point `to` (from below 1 is 1; to below
  // 1 or above N is N; 0 when from >= to). Walking the range, a point closer
  // than the length tolerance to its successor is removed from the list, so
  // GetLength(points, 0, 0) measures a whole stroke and drops its repeated
  // points (the earlier of each close pair).
  static double GetLength(VGTListValVGTMathPoint& points, int from, int to);
  // The index of the point nearest to p: 0 for an empty list (distance
  // untouched). Point 1 wins ties, then the higher index; the scan, from N
  // down, stops once a point lies within the length tolerance. `distance`,
  // when given, receives the distance to it.
  static int GetNearestPoint(VGTListValVGTMathPoint& points, const VGTMathPoint& p, double* distance = nullptr);
  // The point of the ray's line closest to the polyline: over the segments,
  // the line point closest to a segment met between its ends (a segment
  // parallel to the ray counts with its gap, at the foot of its first
  // point); without such a segment, the foot on the line of the point
  // closest to the line; the ray's origin for no point. Answers true.
  static bool GetNearestPointOnRay(const VGTMathLine& ray, VGTListValVGTMathPoint& points, VGTMathPoint& nearest);
  // The point at fractional index t: the origin for no point, point 1 for
  // t <= 0 (and t below 1, or not a number), point N for t > N; a fraction
  // under the tessellation tolerance gives point i itself.
  static VGTMathPoint PolylineEvalPoint(VGTListValVGTMathPoint& points, double t);
  // The fractional index of the foot of p on the polyline (segments within
  // each run only), 0 for fewer than 2 points (foot untouched). The nearest
  // point stands unless a segment's foot lies strictly nearer; `direction`
  // receives the segment's unit direction, or for a point the vector from
  // the previous point to it (point 2 - point 1 at point 1).
  static double PolylineProjection(const VGTMathPoint& p, VGTRawCollint* runs, VGTListValVGTMathPoint& points,
                                   VGTMathPoint& foot, VGTMathVector* direction = nullptr);
  // Keeps, in place, the part of the polyline between the feet of `from`
  // and `to` (or those points themselves with exactEnds), with normals
  // interpolated at the new ends and runs recounted. A `to` that projects
  // before `from` trims to the end of the polyline. A polyline of 2 points
  // becomes the two points given (runs and normals untouched); one of fewer
  // points is left alone, and so is a trim that would keep everything.
  static void PolylineTrim(VGTRawCollint& runs, VGTListValVGTMathPoint& points, VGTListValVGTMathVector& normals,
                           const VGTMathPoint& from, const VGTMathPoint& to, bool exactEnds);
  // The crossings of two chains of segments (each line from parameter 0 to
  // 1), closer than `tolerance`: true when any. For each crossing, in the
  // order second line by second line, the outputs given (emptied first)
  // receive j + parameter and i + parameter (line numbers from 1, each
  // parameter clamped to 0..1). A crossing at a joint belongs to the end of
  // the earlier line. Parallel lines, and lines of zero length, cross only
  // at shared end points.
  static bool PolylineIntersect(VGTListValVGTMathLine& first, VGTListValVGTMathLine& second,
                                VGTRawColldouble* firstParams, VGTRawColldouble* secondParams, double tolerance);
  // The same for two polylines (false when either has fewer than 2 points):
  // segments not longer than the default tolerance's resolution are left
  // out, and the indices returned count the segments kept.
  static bool PolylineIntersect(VGTListValVGTMathPoint& first, VGTListValVGTMathPoint& second,
                                VGTRawColldouble* firstParams, VGTRawColldouble* secondParams, double tolerance);
  // Whether the segment p to q crosses the plane, its ends strictly on
  // opposite sides (an end on the plane gives false), at a parameter between
  // low and high (0 at p, 1 at q); (u, v) receive the crossing's plane
  // parameters.
  static bool PlaneLineIntersect(const VGTMathPlane& plane, const VGTMathPoint& p, const VGTMathPoint& q, double low,
                                 double high, double& u, double& v);
  // Every crossing of the polyline with the plane, as u, v pairs appended
  // to uv (emptied first): true when any. A vertex on the plane where the
  // polyline passes to the other side is one crossing; one where it touches
  // the plane and turns back is none. A piece whose last point repeats its
  // first is read as closed.
  static bool PolylinePlaneIntersect(const VGTListValVGTMathPoint& points, const VGTMathPlane& plane,
                                     VGTRawColldouble& uv, VGTRawCollint* breaks = nullptr);
  // Whether p lies inside the closed polyline (its last point repeating its
  // first) seen along `normal`: the crossings with the plane through p
  // square to the direction towards the middle of the first segment must
  // be odd in number on both sides of p. False with fewer than 3 points,
  // for that direction along the normal, and for p on the stroke.
  static bool PolylineEnclose(const VGTListValVGTMathPoint& points, const VGTMathDirection& normal,
                              const VGTMathPoint& p, VGTRawCollint* breaks = nullptr);
  // Appends one normal per target point: the normal of the nearest source
  // point when the source has one normal per point (the search stops once
  // within the tessellation tolerance), defaultNormal otherwise.
  static void EstimateNormals(VGTListValVGTMathPoint& source, VGTListValVGTMathVector& sourceNormals,
                              VGTListValVGTMathPoint& target, const VGTMathVector& defaultNormal,
                              VGTListValVGTMathVector& targetNormals);
  // The vector at fractional index t, blended linearly (not made unit):
  // false, result untouched, unless 1 <= t < the vector count.
  static bool InterpolateVectors(double t, VGTListValVGTMathVector& vectors, VGTMathVector& result);
  // Points start to start + count - 1 and the normals of those indices that
  // have one, into the outputs (emptied first); indices outside the point
  // list are passed over. True when a point was taken.
  static bool Extract(VGTListValVGTMathPoint& points, VGTListValVGTMathVector& normals, int start, int count,
                      VGTListValVGTMathPoint& subPoints, VGTListValVGTMathVector& subNormals);
  // Each point moved along the direction onto the plane (emptied first); a
  // point whose line does not meet the plane in one point is left out.
  static void ForwardToPlane(const VGTMathDirection& direction, const VGTMathPlane& plane,
                             VGTListValVGTMathPoint& points, VGTListValVGTMathPoint& result);
  // The same, as plane parameters; a pair within the model resolution of
  // the last one appended is left out.
  static void ForwardToPlane(const VGTMathDirection& direction, const VGTMathPlane& plane,
                             VGTListValVGTMathPoint& points, VGTListValVGTMathPoint2D& result);
  // The orthogonal projection of every point onto the plane (emptied first).
  static void CompressToPlane(const VGTMathPlane& plane, VGTListValVGTMathPoint& points,
                              VGTListValVGTMathPoint& result);
  // Reverse the list in place.
  static void ReverseList(VGTListPtrVGTCurve& curves);
  static void ReverseList(VGTListValVGTMathPoint& points);
  static void ReverseList(VGTRawCollint& values);
};

#endif
