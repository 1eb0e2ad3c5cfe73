// Pen strokes, the geometry of polylines: length and its removal of
// repeated points, nearest points, evaluation and projection by fractional
// index, trimming, crossings of segment chains and with planes (vertices on
// the plane included), the inside test, normals carried between strokes,
// sub-ranges, moving strokes onto planes and reversal.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "RZQMoCSStrokeUtilities.h"
#include "RZQTestMath.h"
#include "VGTMathConstants.h"
#include "VGTCurveDerivatives.h"

using Stroke = RZQMoCSStrokeUtilities;

namespace
{
// Put in outputs before a call. If it is still there afterwards, the function didn't write; if it
// is gone from a list, the function cleared the list first.
constexpr double kUntouched = -777.0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The lists have no brace initialisation of their own in this file, and the order given here
// becomes the 1-based index that the functions under test use.
VGTListValVGTMathPoint Points(std::initializer_list<VGTMathPoint> points)
{
  VGTListValVGTMathPoint list;
  for (const VGTMathPoint& p : points)
    list.Append(p);
  return list;
}

VGTListValVGTMathVector Vectors(std::initializer_list<VGTMathVector> vectors)
{
  VGTListValVGTMathVector list;
  for (const VGTMathVector& v : vectors)
    list.Append(v);
  return list;
}

void ExpectValues(const VGTRawColldouble& actual, const std::vector<double>& expected, const char* what)
{
  // The sizes must agree before the loop, which would otherwise read past the end of the shorter
  // list. A failed ASSERT leaves only this helper, and the test goes on with its next case.
  ASSERT_EQ(actual.Size(), static_cast<int>(expected.size())) << what;
  // The collection counts from 1 and the vector from 0, hence the shift in the index.
  for (int i = 1; i <= actual.Size(); ++i)
    EXPECT_NEAR(actual[i], expected[static_cast<std::size_t>(i - 1)], 1e-9) << what << ", value " << i;
}

// Points or vectors, one by one.
template <class T>
void ExpectPoints(const VGTListVal<T>& actual, const VGTListVal<T>& expected, const char* what)
{
  // A difference in size ends the comparison here, as in ExpectValues, because pairing the points
  // would make no sense.
  ASSERT_EQ(actual.Size(), expected.Size()) << what;
  for (int i = 1; i <= actual.Size(); ++i)
  {
    SCOPED_TRACE(::testing::Message() << what << ", point " << i);
    RZQExpectNear(actual[i], expected[i], 1e-9);
  }
}

// The closed square (0, 0), (4, 0), (4, 4), (0, 4), (0, 0) in z = 0.
VGTListValVGTMathPoint Square()
{
  // Closed by repeating the first point: five points, four segments. In fractional indices, k + f
  // means the fraction f of the way from point k to point k + 1, so 2.5 is the middle of the right
  // side, (4, 2).
  return Points({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}});
}

// The same square with an extra vertex at (4, y) on its right side.
VGTListValVGTMathPoint SquareWithVertexAt(double y)
{
  // Has the same outline for any y between 0 and 4. Only the number of points and the place of the
  // joint change, so the answer of the inside test must not.
  return Points({{0, 0, 0}, {4, 0, 0}, {4, y, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}});
}

// (0, 0, 0), (1, 0, 0), (1, 1, 0): the polyline of the evaluation cases.
VGTListValVGTMathPoint Ell()
{
  return Points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
}
}  // namespace

TEST(StrokePlatform, TheDefaultToleranceIsTheModelersDefaultResolution)
{
  EXPECT_EQ(VGTGetDefaultTolerance().GetResolution(), VGTMathDefaultTolerance);
  // Both calls must give one and the same object, not two equal ones.
  EXPECT_EQ(&VGTGetDefaultTolerance(), &VGTGetDefaultTolerance());
}

// ---------------------------------------------------------------------------
// Length
// ---------------------------------------------------------------------------

struct LengthCase
{
  const char* name;
  VGTListValVGTMathPoint points;
  // 1-based and both included. The pair 0, 0 stands for the whole polyline.
  int from, to;
  double length;
  // The points as the call leaves them: GetLength takes the list by reference and removes repeated
  // points while it measures.
  VGTListValVGTMathPoint after;
};

TEST(StrokePolylineLength, MeasuresTheRangeAndDropsTheEarlierOfCloseSuccessors)
{
  // In the case of the close pair the way is 1 to the point (1, 0, 0), and then 1.0005 to 2 adds
  // 0.9995, which makes 1.9995. The gap of 0.0005 is lost, so the result is slightly shorter than
  // the straight line of length 2.
  const LengthCase cases[] = {
    {"the square", Square(), 0, 0, 16.0, Square()},
    {"the square, points 2 to 4", Square(), 2, 4, 8.0, Square()},
    {"from beyond to", Square(), 3, 2, 0.0, Square()},
    {"to above the count means the last point", Square(), 4, 99, 4.0, Square()},
    {"two equal points at the start", Points({{0, 0, 0}, {0, 0, 0}, {3, 0, 0}, {3, 4, 0}}), 0, 0, 7.0,
     Points({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}})},
    // The earlier of the close pair goes, once the way to it is counted:
    // the gap between the two is not.
    {"a pair closer than the tolerance", Points({{0, 0, 0}, {1, 0, 0}, {1.0005, 0, 0}, {2, 0, 0}}), 0, 0, 1.9995,
     Points({{0, 0, 0}, {1.0005, 0, 0}, {2, 0, 0}})},
    // Repeated points outside the range stay.
    {"a repetition after the range", Points({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}}), 1, 3, 1.0,
     Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}})},
    {"one point", Points({{5, 5, 5}}), 0, 0, 0.0, Points({{5, 5, 5}})},
    {"repeated points only", Points({{2, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}}), 0, 0, 0.0, Points({{2, 2, 0}})},
    {"no point", Points({}), 0, 0, 0.0, Points({})},
  };
  for (const LengthCase& c : cases)
  {
    // A copy, because the call may shorten the list and the table is const.
    VGTListValVGTMathPoint points = c.points;
    const double length = Stroke::GetLength(points, c.from, c.to);
    EXPECT_NEAR(length, c.length, 1e-12) << c.name;
    EXPECT_FALSE(std::isnan(length)) << c.name;
    // Checked for each case, also where nothing is to be removed: a measurement must not touch
    // points that are far enough apart.
    ExpectPoints(points, c.after, c.name);
  }
}

// ---------------------------------------------------------------------------
// Nearest points
// ---------------------------------------------------------------------------

struct NearestCase
{
  const char* name;
  VGTListValVGTMathPoint points;
  VGTMathPoint p;
  // Counted from 1, so 0 is left to mean that there is no point at all.
  int index;
  double distance;
};

TEST(StrokeNearestPoint, GivesTheIndexWithPointOneWinningTiesThenTheHigherIndex)
{
  // For (2, 0, 0) the points 1, 2 and 5 of the square are all 2 away, and point 1 wins. For (4, 2,
  // 0) only points 2 and 3 are nearest, also 2 away, and the later one wins.
  const NearestCase cases[] = {
    {"near the second corner", Square(), {3.9, 0.2, 0}, 2, std::sqrt(0.05)},
    {"point 1 against point 2, equally near", Square(), {2, 0, 0}, 1, 2.0},
    {"points 2 and 3 equally near", Square(), {4, 2, 0}, 3, 2.0},
    // Point 1 within the length tolerance ends the scan: the exact point 3
    // is never looked at.
    {"point 1 within the tolerance", Points({{0, 0, 0}, {5, 5, 0}, {0.0001, 0, 0}}), {0.0001, 0, 0}, 1, 0.0001},
    {"one point", Points({{1, 2, 2}}), {0, 0, 0}, 1, 3.0},
  };
  for (const NearestCase& c : cases)
  {
    VGTListValVGTMathPoint points = c.points;
    double distance = kUntouched;
    EXPECT_EQ(Stroke::GetNearestPoint(points, c.p, &distance), c.index) << c.name;
    EXPECT_NEAR(distance, c.distance, 1e-12) << c.name;
    // The distance is optional: without it the index must be the same.
    EXPECT_EQ(Stroke::GetNearestPoint(points, c.p), c.index) << c.name;
  }
  VGTListValVGTMathPoint none;
  double distance = kUntouched;
  // An empty list gives 0 and leaves the distance alone, so callers must look at the index before
  // they use the distance.
  EXPECT_EQ(Stroke::GetNearestPoint(none, VGTMathO, &distance), 0);
  EXPECT_EQ(distance, kUntouched);
}

struct RayCase
{
  const char* name;
  VGTMathLine ray;
  VGTListValVGTMathPoint points;
  // A point on the ray, not on the polyline: the place from which the polyline is nearest.
  VGTMathPoint nearest;
};

TEST(StrokeNearestPointOnRay, GivesTheRayPointClosestToThePolyline)
{
  // In the second case the line x = 2 meets the square at (2, 0, 0) and again at (2, 4, 0), both
  // at distance 0, and the first meeting is kept. With a single point the answer is its foot on
  // the ray. Without points it is the ray's origin, so the output is written in every case.
  const RayCase cases[] = {
    // The vertical line x = 1, y = -3 comes nearest to the first side.
    {"a vertical ray beside the square", VGTMathLine(VGTMathPoint(1, -3, 2), VGTMathVector(0, 0, -1)), Square(),
     {1, -3, 0}},
    {"a ray through the polyline", VGTMathLine(VGTMathPoint(2, -5, 0), VGTMathVector(0, 1, 0)), Square(),
     {2, 0, 0}},
    // The first segment runs along the ray, 3 away; the second comes within
    // 0.73 of it at (4, 3, 0). A parallel segment no longer ends the search.
    {"a parallel segment before the nearest one", VGTMathLine(VGTMathPoint(0, 3, 0), VGTMathVector(1, 0, 0)),
     Points({{0, 0, 0}, {4, 0, 0}, {4, 4, 1}}), {4, 3, 0}},
    // Nearest of all: the parallel segment, 0.5 away, at the foot of its
    // first point (the rising segment's line comes nearest before it starts).
    {"the parallel segment is the nearest", VGTMathLine(VGTMathPoint(-3, 0.5, 0), VGTMathVector(1, 0, 0)),
     Points({{0, 0, 0}, {4, 0, 0}, {4, -1, 4}}), {0, 0.5, 0}},
    // The segment's line meets the y axis outside the segment: the foot of
    // the point nearest the line stands in.
    {"no segment met between its ends", VGTMathLine(VGTMathO, VGTMathVector(0, 1, 0)),
     Points({{5, 1, 0}, {6, 2, 0}}), {0, 1, 0}},
    {"one point", VGTMathLine(VGTMathO, VGTMathVector(0, 1, 0)), Points({{5, 7, 0}}), {0, 7, 0}},
    {"no point", VGTMathLine(VGTMathPoint(1, 2, 3), VGTMathVector(0, 1, 0)), Points({}), {1, 2, 3}},
  };
  for (const RayCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTListValVGTMathPoint points = c.points;
    VGTMathPoint nearest(kUntouched, kUntouched, kUntouched);
    // True even for an empty polyline. The return value can't be used to tell whether there were
    // any points.
    EXPECT_TRUE(Stroke::GetNearestPointOnRay(c.ray, points, nearest));
    RZQExpectNear(nearest, c.nearest, 1e-9);
  }
}

// ---------------------------------------------------------------------------
// Evaluation and projection by fractional index
// ---------------------------------------------------------------------------

TEST(StrokePolylineEvalPoint, GivesThePointAtAFractionalIndex)
{
  struct Case
  {
    const char* name;
    VGTListValVGTMathPoint points;
    double t;
    VGTMathPoint expected;
  };
  // Index 4.25 on the square is a quarter of the way from (0, 4) to (0, 0), so (0, 3). Anything
  // below 1 gives the first point and anything above the count the last. The values 1e300 and
  // not-a-number can't be converted to int with a defined result, so the range has to be settled
  // before the index is taken.
  const Case cases[] = {
    {"the square at 2.5", Square(), 2.5, {4, 2, 0}},
    {"the square at 4.25", Square(), 4.25, {0, 3, 0}},
    {"2.5", Ell(), 2.5, {1, 0.5, 0}},
    {"1.75", Ell(), 1.75, {0.75, 0, 0}},
    {"0.5 gives the first point", Ell(), 0.5, {0, 0, 0}},
    {"0 gives the first point", Ell(), 0.0, {0, 0, 0}},
    {"below 0", Ell(), -3.0, {0, 0, 0}},
    {"not a number", Ell(), kNaN, {0, 0, 0}},
    {"the last index", Ell(), 3.0, {1, 1, 0}},
    {"beyond the last", Ell(), 7.0, {1, 1, 0}},
    {"far beyond the last", Ell(), 1e300, {1, 1, 0}},
    {"a fraction under the tessellation tolerance", Ell(), 2.005, {1, 0, 0}},
    {"no point", Points({}), 2.0, {0, 0, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTListValVGTMathPoint points = c.points;
    // The tolerance of 1e-12 matters for 2.005: without the snap to point 2 the result would be
    // (1, 0.005, 0), which a loose comparison could let through.
    RZQExpectNear(Stroke::PolylineEvalPoint(points, c.t), c.expected, 1e-12);
  }
}

struct ProjectionCase
{
  const char* name;
  VGTListValVGTMathPoint points;
  // Numbers of points in each run, in order: {2, 2} splits four points into two polylines of one
  // segment each. Empty means that all the points are one run.
  std::vector<int> runs;
  VGTMathPoint p;
  double t;
  VGTMathPoint foot;
  // Of length 1 whatever the segment's length: the joining segment of twoRuns is 3 long and still
  // gives (0, 1, 0).
  VGTMathVector direction;
};

TEST(StrokePolylineProjection, GivesTheFractionalIndexOfTheFoot)
{
  const VGTListValVGTMathPoint twoRuns = Points({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}});
  // The point (1, 1.5, 0) is 1 away from the segment that joins the runs, and 1.5 from each of the
  // two real ones. With runs {2, 2} the joining segment doesn't count and the first of the equal
  // ones wins, at 1.5. As one run the joining segment wins, at 2.5. In the last case the foot lies
  // three quarters of the way from point 3 to point 4, so 3.75.
  const ProjectionCase cases[] = {
    {"beside the middle of the second segment", Ell(), {}, {1.5, 0.5, 0}, 2.5, {1, 0.5, 0}, {0, 1, 0}},
    {"above the first segment", Ell(), {}, {0.25, -1, 3}, 1.25, {0.25, 0, 0}, {1, 0, 0}},
    // Off both segments' ends: the nearest point, with the vector from the
    // point before it.
    {"beyond the corner", Ell(), {}, {1.2, -0.2, 0}, 2.0, {1, 0, 0}, {1, 0, 0}},
    {"before the first point", Ell(), {}, {-0.5, 0, 0}, 1.0, {0, 0, 0}, {1, 0, 0}},
    {"on the last point", Ell(), {}, {1, 1, 0}, 3.0, {1, 1, 0}, {0, 1, 0}},
    // The segment from point 2 to point 3 joins the two runs, so it is not
    // part of the polyline, though it passes nearest to (1, 1.5).
    {"between two runs", twoRuns, {2, 2}, {1, 1.5, 0}, 1.5, {1, 0, 0}, {1, 0, 0}},
    {"the same points as one run", twoRuns, {}, {1, 1.5, 0}, 2.5, {2, 1.5, 0}, {0, 1, 0}},
    {"the second run", twoRuns, {2, 2}, {0.5, 3.5, 0}, 3.75, {0.5, 3, 0}, {-1, 0, 0}},
  };
  for (const ProjectionCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTListValVGTMathPoint points = c.points;
    VGTRawCollint runs;
    for (const int r : c.runs)
      runs.Append(r);
    VGTMathPoint foot;
    VGTMathVector direction;
    // The runs are always passed here, if only as an empty collection. The call further down
    // passes null for them.
    EXPECT_NEAR(Stroke::PolylineProjection(c.p, &runs, points, foot, &direction), c.t, 1e-12);
    RZQExpectNear(foot, c.foot, 1e-12);
    RZQExpectNear(direction, c.direction, 1e-12);
  }
  // Fewer than two points: 0, the foot untouched.
  VGTListValVGTMathPoint one = Points({{1, 1, 1}});
  // Only the first coordinate carries the mark, which is enough to see whether the foot was
  // assigned.
  VGTMathPoint foot(kUntouched, 0, 0);
  // Since valid indices begin at 1, a return of 0 can't be mistaken for a foot, and the caller
  // must not use the foot then.
  EXPECT_EQ(Stroke::PolylineProjection(VGTMathO, nullptr, one, foot), 0.0);
  EXPECT_EQ(foot.GetX(), kUntouched);
}

// ---------------------------------------------------------------------------
// Trimming
// ---------------------------------------------------------------------------

struct TrimCase
{
  const char* name;
  VGTListValVGTMathPoint points;
  // The run lengths going in. They are updated along with the points, since they must keep adding
  // up to the number of points.
  std::vector<int> runs;
  VGTListValVGTMathVector normals;
  VGTMathPoint from, to;
  // Chooses what becomes the new end: the pick itself, or with false its foot on the polyline.
  bool exactEnds;
  VGTListValVGTMathPoint points_after;
  std::vector<int> runs_after;
  VGTListValVGTMathVector normals_after;
};

TEST(StrokePolylineTrim, KeepsThePartBetweenTwoPickedPoints)
{
  const VGTListValVGTMathPoint line = Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  // The z of each normal is the index of its point, so a blended normal shows the fractional index
  // at which the cut was made.
  const VGTListValVGTMathVector normals = Vectors({{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}});
  const VGTListValVGTMathPoint twoRuns = Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 5, 0}, {1, 5, 0}, {2, 5, 0}});
  // The pick (0.5, 0.1, 0) has its foot at index 1.5, and its normal is the blend (0, 0, 1.5). The
  // pick (2.5, -0.1, 0) has its foot at 3.5. Between them points 2 and 3 stay, which makes four
  // points. An empty run list comes back as {4}. When the second foot falls on a point, that point
  // ends the result and isn't added twice.
  const TrimCase cases[] = {
    {"between two picks", line, {}, normals, {0.5, 0.1, 0}, {2.5, -0.1, 0}, false,
     Points({{0.5, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2.5, 0, 0}}), {4},
     Vectors({{0, 0, 1.5}, {0, 0, 2}, {0, 0, 3}, {0, 0, 3.5}})},
    {"with the picks as ends", line, {}, normals, {0.5, 0.1, 0}, {2.5, -0.1, 0}, true,
     Points({{0.5, 0.1, 0}, {1, 0, 0}, {2, 0, 0}, {2.5, -0.1, 0}}), {4},
     Vectors({{0, 0, 1.5}, {0, 0, 2}, {0, 0, 3}, {0, 0, 3.5}})},
    {"both picks on one segment", line, {}, normals, {1.25, 1, 0}, {1.75, 1, 0}, false,
     Points({{1.25, 0, 0}, {1.75, 0, 0}}), {2}, Vectors({{0, 0, 2.25}, {0, 0, 2.75}})},
    {"the second pick on a point", line, {}, normals, {0.5, 0, 0}, {2, 0.3, 0}, false,
     Points({{0.5, 0, 0}, {1, 0, 0}, {2, 0, 0}}), {3}, Vectors({{0, 0, 1.5}, {0, 0, 2}, {0, 0, 3}})},
    // Picks in reverse order keep the part from the first pick to the end.
    {"picks in reverse order", line, {}, normals, {2.5, 0, 0}, {0.5, 0, 0}, false,
     Points({{2.5, 0, 0}, {3, 0, 0}}), {2}, Vectors({{0, 0, 3.5}, {0, 0, 4}})},
    {"picks in reverse order with exact ends", line, {}, normals, {2.5, 1, 0}, {0.5, 1, 0}, true,
     Points({{2.5, 1, 0}, {3, 0, 0}}), {2}, Vectors({{0, 0, 3.5}, {0, 0, 4}})},
    {"picks at both ends change nothing", line, {}, normals, {-1, 0, 0}, {3, 1, 0}, true, line, {4}, normals},
    {"without normals", line, {}, Vectors({}), {0.5, 0, 0}, {1.5, 0, 0}, false,
     Points({{0.5, 0, 0}, {1, 0, 0}, {1.5, 0, 0}}), {3}, Vectors({})},
    {"across two runs", twoRuns, {3, 3}, Vectors({}), {0.5, 0.1, 0}, {1.5, 5.1, 0}, false,
     Points({{0.5, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 5, 0}, {1, 5, 0}, {1.5, 5, 0}}), {3, 3}, Vectors({})},
    {"two points become the picks", Points({{0, 0, 0}, {9, 0, 0}}), {7}, Vectors({{0, 0, 1}}), {1, 1, 1},
     {2, 2, 2}, false, Points({{1, 1, 1}, {2, 2, 2}}), {7}, Vectors({{0, 0, 1}})},
    {"one point stays", Points({{1, 1, 1}}), {}, Vectors({}), {0, 0, 0}, {2, 2, 2}, false, Points({{1, 1, 1}}),
     {}, Vectors({})},
  };
  for (const TrimCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Points, normals and runs are all changed in place, so every case works on its own copies.
    VGTListValVGTMathPoint points = c.points;
    VGTListValVGTMathVector normals = c.normals;
    VGTRawCollint runs;
    for (const int r : c.runs)
      runs.Append(r);
    Stroke::PolylineTrim(runs, points, normals, c.from, c.to, c.exactEnds);
    ExpectPoints(points, c.points_after, "points");
    ExpectPoints(normals, c.normals_after, "normals");
    // In the case across two runs the first loses its start and the second its end. Each gains a
    // cut point for the one it loses, so {3, 3} comes back unchanged though the points differ.
    EXPECT_EQ(std::vector<int>(runs.begin(), runs.end()), c.runs_after);
  }
}

// ---------------------------------------------------------------------------
// Crossings of segment chains and of polylines
// ---------------------------------------------------------------------------

struct ChainCase
{
  const char* name;
  VGTListValVGTMathPoint first, second;
  // The greatest distance at which two lines that pass each other in space still count as
  // crossing.
  double tolerance;
  bool crossed;
  // Pairs by position: entry i of both lists describes the same crossing.
  std::vector<double> firstParams, secondParams;
};

TEST(StrokePolylineIntersect, GivesTheCrossingsOfTwoPolylinesAsFractionalIndices)
{
  // The line from x = -1 to x = 5 meets the right side after 5 of its 6 units and the left side
  // after 1, hence 1 + 5/6 and 1 + 1/6. With the chains swapped the pairs keep their order,
  // because the second chain, now the square, is gone through first. With the repeated first point
  // the crossing is at 1.5 and not 2.5, because the line of no length isn't counted.
  const ChainCase cases[] = {
    {"two crossing segments", Points({{0, 0, 0}, {2, 2, 0}}), Points({{0, 2, 0}, {2, 0, 0}}), 1e-3, true, {1.5},
     {1.5}},
    // Reported as parallel: only the shared end counts.
    {"collinear, end to start", Points({{0, 0, 0}, {1, 0, 0}}), Points({{1, 0, 0}, {2, 0, 0}}), 1e-3, true,
     {2.0}, {1.0}},
    {"collinear and apart", Points({{0, 0, 0}, {1, 0, 0}}), Points({{2, 0, 0}, {3, 0, 0}}), 1e-3, false, {}, {}},
    // The joint belongs to the end of the earlier line, once.
    {"through a joint of the first", Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), Points({{1, -1, 0}, {1, 1, 0}}),
     1e-3, true, {2.0}, {1.5}},
    // Crossings come second line by second line, along the first chain.
    {"a line across the square", Square(), Points({{-1, 2, 0}, {5, 2, 0}}), 1e-3, true, {2.5, 4.5},
     {1.0 + 5.0 / 6.0, 1.0 + 1.0 / 6.0}},
    {"the square across a line", Points({{-1, 2, 0}, {5, 2, 0}}), Square(), 1e-3, true,
     {1.0 + 5.0 / 6.0, 1.0 + 1.0 / 6.0}, {2.5, 4.5}},
    {"skew, closer than the tolerance", Points({{0, 0, 0}, {2, 0, 0}}), Points({{1, -1, 0.0005}, {1, 1, 0.0005}}),
     1e-3, true, {1.5}, {1.5}},
    {"skew, farther than the tolerance", Points({{0, 0, 0}, {2, 0, 0}}), Points({{1, -1, 0.0005}, {1, 1, 0.0005}}),
     1e-4, false, {}, {}},
    {"lines meeting beyond the segments", Points({{0, 0, 0}, {1, 1, 0}}), Points({{0, 4, 0}, {1, 3, 0}}), 1e-3,
     false, {}, {}},
    // A segment not longer than the resolution is left out, and the indices
    // count the lines kept.
    {"a repeated first point", Points({{0, 0, 0}, {0, 0, 0}, {2, 2, 0}}), Points({{0, 2, 0}, {2, 0, 0}}), 1e-3,
     true, {1.5}, {1.5}},
    {"one point", Points({{1, 1, 0}}), Points({{0, 2, 0}, {2, 0, 0}}), 1e-3, false, {}, {}},
  };
  for (const ChainCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTListValVGTMathPoint first = c.first, second = c.second;
    VGTRawColldouble firstParams, secondParams;
    // The outputs start with an entry in them, so the comparison of sizes below also proves that
    // old contents are thrown away, even when nothing crosses.
    firstParams.Append(kUntouched);
    secondParams.Append(kUntouched);
    EXPECT_EQ(Stroke::PolylineIntersect(first, second, &firstParams, &secondParams, c.tolerance), c.crossed);
    ExpectValues(firstParams, c.firstParams, "first");
    ExpectValues(secondParams, c.secondParams, "second");
    // Without outputs the answer stands.
    EXPECT_EQ(Stroke::PolylineIntersect(first, second, nullptr, nullptr, c.tolerance), c.crossed);
    // One output alone.
    VGTRawColldouble only;
    // Each output is optional by itself: asking for the second alone must not depend on the first
    // being there.
    EXPECT_EQ(Stroke::PolylineIntersect(first, second, nullptr, &only, c.tolerance), c.crossed);
    ExpectValues(only, c.secondParams, "second alone");
  }
}

TEST(StrokePolylineIntersect, ALineOfZeroLengthCrossesOnlyAtAnEnd)
{
  // A point at (5, 5) and the segment from (4, 4) to (8, 6), which passes
  // (5, 4.5) below it and meets y = 5 at (6, 5).
  VGTListValVGTMathLine points;
  // Passed as lines, so this form gets the line of no length as it is, whereas from points such a
  // segment would be left out.
  points.Append(VGTMathLine(VGTMathPoint(5, 5, 0), VGTMathPoint(5, 5, 0)));
  VGTListValVGTMathLine segment;
  segment.Append(VGTMathLine(VGTMathPoint(4, 4, 0), VGTMathPoint(8, 6, 0)));
  VGTRawColldouble firstParams, secondParams;
  // With no direction of its own, such a line could seem to meet whatever passes nearby. The
  // segment is less than 0.5 away here, far above the tolerance of 1e-3, so no crossing may be
  // reported.
  EXPECT_FALSE(Stroke::PolylineIntersect(points, segment, &firstParams, &secondParams, 1e-3));
  EXPECT_EQ(firstParams.Size(), 0);

  // On the segment's end, it crosses there.
  VGTListValVGTMathLine atEnd;
  atEnd.Append(VGTMathLine(VGTMathPoint(8, 6, 0), VGTMathPoint(8, 6, 0)));
  EXPECT_TRUE(Stroke::PolylineIntersect(atEnd, segment, &firstParams, &secondParams, 1e-3));
  // The start of the first chain's only line is 1.0 and the end of the second chain's only line is
  // 2.0.
  ExpectValues(firstParams, {1.0}, "first");
  ExpectValues(secondParams, {2.0}, "second");
}

// ---------------------------------------------------------------------------
// Crossings with planes
// ---------------------------------------------------------------------------

TEST(StrokePlaneLineIntersect, CrossesOnlyWithEndsStrictlyOnOppositeSidesWithinTheWindow)
{
  // The plane z = 0 with directions x and y: (u, v) = (x, y).
  const VGTMathPlane plane;
  struct Case
  {
    const char* name;
    VGTMathPoint p, q;
    // The window in which the crossing must lie, as fractions of the way from p to q.
    double low, high;
    bool crossed;
    double u, v;
  };
  // The slanted segment climbs from z = -1 to z = 3, so it crosses at a quarter of the way, at x =
  // 1. The last two cases climb in the same way and cross at 0.25 as well: below 0.3 in one, above
  // 0.2 in the other, so the window rejects both.
  const Case cases[] = {
    {"across", {1, 2, -1}, {1, 2, 1}, 0.0, 1.0, true, 1.0, 2.0},
    {"across, slanted", {0, 0, -1}, {4, 0, 3}, 0.0, 1.0, true, 1.0, 0.0},
    {"an end on the plane", {1, 2, 0}, {1, 2, 1}, 0.0, 1.0, false, kUntouched, kUntouched},
    {"the other end on the plane", {1, 2, -1}, {1, 2, 0}, 0.0, 1.0, false, kUntouched, kUntouched},
    {"both on one side", {1, 2, 1}, {1, 2, 3}, 0.0, 1.0, false, kUntouched, kUntouched},
    {"before the window", {0, 0, -1}, {0, 0, 3}, 0.3, 1.0, false, kUntouched, kUntouched},
    {"after the window", {0, 0, -1}, {0, 0, 3}, 0.0, 0.2, false, kUntouched, kUntouched},
  };
  for (const Case& c : cases)
  {
    // Set anew for each case. Where no crossing is expected, the expected values are the same
    // mark, which proves that u and v aren't written.
    double u = kUntouched, v = kUntouched;
    EXPECT_EQ(Stroke::PlaneLineIntersect(plane, c.p, c.q, c.low, c.high, u, v), c.crossed) << c.name;
    EXPECT_NEAR(u, c.u, 1e-12) << c.name;
    EXPECT_NEAR(v, c.v, 1e-12) << c.name;
  }
}

struct PlaneCrossingCase
{
  const char* name;
  VGTListValVGTMathPoint points;
  // The 1-based index of a point that starts a new part. The segment that ends at this point isn't
  // there.
  std::vector<int> breaks;
  // A flat list: u and v of the first crossing, then u and v of the next.
  std::vector<double> uv;
};

TEST(StrokePolylinePlaneIntersect, CountsEveryPassageOnceVerticesOnThePlaneIncluded)
{
  // The plane x = 2, with (u, v) = (y, z).
  const VGTMathPlane plane(VGTMathPoint(2, 0, 0), VGTMathVector(0, 1, 0), VGTMathVector(0, 0, 1));
  // The square crosses x = 2 on its first side, at y = 0, and on its third, at y = 4. The break at
  // point 4 removes that third side. A stretch in the plane counts once, at the vertex where it
  // begins (y = 1, not 3), and only if the polyline leaves on the other side. The diamond's first
  // point is settled when the outline closes, so its crossing comes last.
  const PlaneCrossingCase cases[] = {
    {"the square", Square(), {}, {0, 0, 4, 0}},
    {"the square with a break at point 4", Square(), {4}, {0, 0}},
    {"a passage through a vertex", Points({{0, 0, 0}, {2, 1, 0}, {4, 0, 0}}), {}, {1, 0}},
    {"a touch at a vertex", Points({{0, 0, 0}, {2, 1, 0}, {0, 2, 0}}), {}, {}},
    {"a stretch on the plane, then across", Points({{0, 0, 0}, {2, 1, 0}, {2, 3, 0}, {4, 3, 0}}), {}, {1, 0}},
    {"a stretch on the plane, then back", Points({{0, 0, 0}, {2, 1, 0}, {2, 3, 0}, {0, 3, 0}}), {}, {}},
    {"ending on the plane", Points({{0, 0, 0}, {2, 1, 0}}), {}, {}},
    {"starting on the plane", Points({{2, 1, 0}, {4, 0, 0}}), {}, {}},
    // The closed diamond has two corners on the plane, its first point one
    // of them: both are passages.
    {"a closed diamond", Points({{2, 0, 0}, {4, 2, 0}, {2, 4, 0}, {0, 2, 0}, {2, 0, 0}}), {}, {4, 0, 0, 0}},
    {"the diamond left open", Points({{2, 0, 0}, {4, 2, 0}, {2, 4, 0}, {0, 2, 0}}), {}, {4, 0}},
    // A vertex a hair beyond the plane: the crossing lies just inside the
    // following segment and counts.
    {"a vertex just before the plane", Points({{0, 0, 0}, {2 - 1e-9, 1, 0}, {4, 1, 0}}), {}, {1, 0}},
    {"a vertex just past the plane", Points({{0, 0, 0}, {2 + 1e-9, 1, 0}, {4, 1, 0}}), {}, {1, 0}},
    {"one point", Points({{2, 0, 0}}), {}, {}},
  };
  for (const PlaneCrossingCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTRawCollint breaks;
    for (const int b : c.breaks)
      breaks.Append(b);
    VGTRawColldouble uv;
    uv.Append(kUntouched);
    // The return value says no more than whether the list has any entry.
    EXPECT_EQ(Stroke::PolylinePlaneIntersect(c.points, plane, uv, &breaks), !c.uv.empty());
    // For the vertices 1e-9 beside the plane the crossing isn't exactly at y = 1, but well within
    // the tolerance of this comparison.
    ExpectValues(uv, c.uv, "uv");
  }
}

// ---------------------------------------------------------------------------
// The inside test
// ---------------------------------------------------------------------------

struct EncloseCase
{
  const char* name;
  VGTListValVGTMathPoint points;
  VGTMathPoint p;
  bool inside;
};

TEST(StrokePolylineEnclose, TellsWhetherAPointLiesInsideAClosedStroke)
{
  // An L: the square without its upper right quarter.
  const VGTListValVGTMathPoint ell =
    Points({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 4, 0}, {0, 4, 0}, {0, 0, 0}});
  // A point on the outline counts as outside, be it on a side, a corner or the inner corner of the
  // L. Height above the plane of the stroke doesn't matter, as (2, 2, 5) shows. For the centre,
  // the outline passes y = 2 once on the right, at x = 4. If a vertex there were counted twice or
  // not at all, inside and outside would change places.
  const EncloseCase cases[] = {
    {"the centre of the square", Square(), {2, 2, 0}, true},
    {"right of the square", Square(), {5, 2, 0}, false},
    {"on the right side", Square(), {4, 2, 0}, false},
    {"on the first side, its middle", Square(), {2, 0, 0}, false},
    {"on the top side", Square(), {1, 4, 0}, false},
    {"on a corner", Square(), {4, 4, 0}, false},
    {"below and left", Square(), {-1, -1, 0}, false},
    {"above the centre, off the plane", Square(), {2, 2, 5}, true},
    // The cutting plane runs along the diagonal, through two corners.
    {"on the diagonal", Square(), {1, 1, 0}, true},
    {"near a corner", Square(), {3.5, 0.5, 0}, true},
    // A vertex on the cutting plane through the centre is a passage.
    {"the centre, an extra vertex at (4, 2)", SquareWithVertexAt(2.0), {2, 2, 0}, true},
    {"the centre, an extra vertex just below", SquareWithVertexAt(2.0 - 1e-9), {2, 2, 0}, true},
    {"the centre, an extra vertex just above", SquareWithVertexAt(2.0 + 1e-9), {2, 2, 0}, true},
    {"right of it, an extra vertex at (4, 2)", SquareWithVertexAt(2.0), {6, 2, 0}, false},
    {"the L's missing quarter", ell, {3, 3, 0}, false},
    {"the L's upper arm", ell, {1, 3, 0}, true},
    {"the L's lower arm", ell, {3, 1, 0}, true},
    {"the L's inner corner", ell, {2, 2, 0}, false},
    {"two points", Points({{0, 0, 0}, {4, 0, 0}}), {2, 1, 0}, false},
  };
  for (const EncloseCase& c : cases)
    EXPECT_EQ(Stroke::PolylineEnclose(c.points, VGTMathK, c.p), c.inside) << c.name;
  // The direction towards the first segment along the normal gives false.
  EXPECT_FALSE(Stroke::PolylineEnclose(Square(), VGTMathDirection(0, 1, 0), VGTMathPoint(2, 2, 0)));
}

TEST(StrokePolylineEnclose, ABreakKeepsTwoOutlinesApart)
{
  // The square, then a second square from (10, 3) to (14, 7), stored after
  // it. Joined, the segment from (0, 0) to (10, 3) would cross y = 2.
  VGTListValVGTMathPoint points = Square();
  // Point 6 is the first of the second square, and the break below names it.
  for (const VGTMathPoint& p : Points({{10, 3, 0}, {14, 3, 0}, {14, 7, 0}, {10, 7, 0}, {10, 3, 0}}))
    points.Append(p);
  VGTRawCollint breaks;
  breaks.Append(6);
  // Along y = 2 the first square is passed at x = 0 and x = 4, while the second square begins at y
  // = 3 and is never met. That leaves one passage on each side of x = 2.
  EXPECT_TRUE(Stroke::PolylineEnclose(points, VGTMathK, VGTMathPoint(2, 2, 0), &breaks));
  // Without the break the joining segment passes y = 2 at x = 20/3. Right of the point there are
  // then two passages, at 4 and 6.67, so it seems to lie outside.
  EXPECT_FALSE(Stroke::PolylineEnclose(points, VGTMathK, VGTMathPoint(2, 2, 0)));
}

// ---------------------------------------------------------------------------
// Normals, vectors and sub-ranges
// ---------------------------------------------------------------------------

TEST(StrokeEstimateNormals, AppendsTheNormalOfTheNearestSourcePoint)
{
  VGTListValVGTMathPoint source = Points({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
  VGTListValVGTMathVector sourceNormals = Vectors({{0, 0, 1}, {0, 1, 0}, {1, 0, 0}});
  // The third target is a hair short of 10 and takes the second normal, so no exact match is
  // needed.
  VGTListValVGTMathPoint target = Points({{1, 0, 0}, {19, 0, 0}, {9.999, 0, 0}, {15, 0, 0}});
  const VGTMathVector fallback(1, 1, 1);

  // Holds an entry beforehand, to show that this function appends. Several others in this file
  // replace their output.
  VGTListValVGTMathVector normals = Vectors({{7, 7, 7}});
  Stroke::EstimateNormals(source, sourceNormals, target, fallback, normals);
  // Appended after what was there; 15 lies as near 10 as 20: the first wins.
  ExpectPoints(normals, Vectors({{7, 7, 7}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}}), "nearest");

  // One normal for three source points. There is no telling which points lack one, so the fallback
  // is given to all four targets.
  VGTListValVGTMathVector tooFew = Vectors({{0, 0, 1}});
  VGTListValVGTMathVector defaults;
  Stroke::EstimateNormals(source, tooFew, target, fallback, defaults);
  ExpectPoints(defaults, Vectors({fallback, fallback, fallback, fallback}), "not one normal per point");

  // A single source point is nearest to every target however far away it is: there is no limit on
  // the distance.
  VGTListValVGTMathPoint single = Points({{100, 0, 0}});
  VGTListValVGTMathVector singleNormal = Vectors({{0, -1, 0}});
  VGTListValVGTMathVector fromSingle;
  Stroke::EstimateNormals(single, singleNormal, target, fallback, fromSingle);
  EXPECT_EQ(fromSingle.Size(), 4);
  RZQExpectNear(fromSingle[3], VGTMathVector(0, -1, 0));
}

TEST(StrokeInterpolateVectors, BlendsBetweenTheTwoVectorsOfAFractionalIndex)
{
  VGTListValVGTMathVector vectors = Vectors({{0, 0, 1}, {0, 2, 1}, {4, 0, 1}});
  struct Case
  {
    double t;
    bool ok;
    VGTMathVector result;
  };
  const VGTMathVector untouched(kUntouched, 0, 0);
  // For 2.25 the result is three quarters of (0, 2, 1) plus a quarter of (4, 0, 1), so (1, 1.5,
  // 1). A next vector must exist, so t has to be at least 1 and below the count: 3.0 is refused
  // for three vectors, although it names the last one. PolylineEvalPoint clamps such values
  // instead.
  const Case cases[] = {
    {1.0, true, {0, 0, 1}},     {1.5, true, {0, 1, 1}},       {2.25, true, {1, 1.5, 1}},
    {2.999, true, {3.996, 0.002, 1}}, {3.0, false, untouched}, {0.5, false, untouched},
    {-2.0, false, untouched},   {kNaN, false, untouched},     {1e300, false, untouched},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.t);
    // A refused t leaves the result as it was, which the expected value of those cases repeats.
    VGTMathVector result = untouched;
    EXPECT_EQ(Stroke::InterpolateVectors(c.t, vectors, result), c.ok);
    RZQExpectNear(result, c.result, 1e-9);
  }
}

TEST(StrokeExtract, CopiesASubRangeOfPointsAndTheirNormals)
{
  VGTListValVGTMathPoint points = Points({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
  // Fewer normals than points on purpose: the range is cut off for each list by itself.
  VGTListValVGTMathVector normals = Vectors({{0, 0, 1}, {0, 0, 2}, {0, 0, 3}});
  struct Case
  {
    const char* name;
    int start, count;
    bool taken;
    std::vector<double> xs;
    int normalCount;
  };
  // Points 2 to 4 find only the normals 2 and 3. The range 4, 10 stops at point 5, where no normal
  // is left. The range -1, 3 covers the indices -1, 0 and 1, of which only 1 exists. In the last
  // case start plus count exceeds the range of int, so that sum can't be formed in int.
  const Case cases[] = {
    {"points 2 to 4", 2, 3, true, {2, 3, 4}, 2},
    {"all", 1, 5, true, {1, 2, 3, 4, 5}, 3},
    {"none", 2, 0, false, {}, 0},
    {"a negative count", 2, -4, false, {}, 0},
    {"past the end", 4, 10, true, {4, 5}, 0},
    {"before the start", -1, 3, true, {1}, 1},
    {"far out", INT_MAX, INT_MAX, false, {}, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The outputs hold an entry each, which must be gone afterwards, also when nothing was taken.
    VGTListValVGTMathPoint subPoints = Points({{9, 9, 9}});
    VGTListValVGTMathVector subNormals = Vectors({{9, 9, 9}});
    EXPECT_EQ(Stroke::Extract(points, normals, c.start, c.count, subPoints, subNormals), c.taken);
    std::vector<double> xs;
    for (const VGTMathPoint& p : subPoints)
      xs.push_back(p.GetX());
    EXPECT_EQ(xs, c.xs);
    EXPECT_EQ(subNormals.Size(), c.normalCount);
  }
}

// ---------------------------------------------------------------------------
// Onto a plane
// ---------------------------------------------------------------------------

TEST(StrokeOntoPlane, ForwardMovesPointsAlongADirection)
{
  // The plane z = 1, (u, v) = (x, y).
  const VGTMathPlane plane(VGTMathPoint(0, 0, 1), VGTMathVector(1, 0, 0), VGTMathVector(0, 1, 0));
  // One point above the plane, two below: the points move along the direction or against it,
  // whichever leads to the plane.
  VGTListValVGTMathPoint points = Points({{1, 2, 5}, {3, 4, -2}, {0, 0, 0}});
  VGTListValVGTMathPoint result = Points({{9, 9, 9}});

  Stroke::ForwardToPlane(VGTMathK, plane, points, result);
  ExpectPoints(result, Points({{1, 2, 1}, {3, 4, 1}, {0, 0, 1}}), "along z");
  // For (1, 2, 5) the plane is 4 lower, so with direction (1, 0, 1) the point also goes back 4 in
  // x, to -3. For (3, 4, -2) it is 3 higher, and x becomes 6.
  Stroke::ForwardToPlane(VGTMathDirection(1, 0, 1), plane, points, result);
  ExpectPoints(result, Points({{-3, 2, 1}, {6, 4, 1}, {1, 0, 1}}), "slanted");
  // No point can reach the plane along x, and the result of the call before must not remain.
  Stroke::ForwardToPlane(VGTMathI, plane, points, result);
  EXPECT_EQ(result.Size(), 0) << "parallel to the plane";

  VGTListValVGTMathPoint2D uv;
  uv.Append(VGTMathPoint2D(9, 9));
  // The first three fall on the same pair or within 1e-7 of it and leave one entry. Then come (3,
  // 4) and (1, 2), which makes three.
  VGTListValVGTMathPoint repeated = Points({{1, 2, 5}, {1, 2, -3}, {1.0000001, 2, 0}, {3, 4, -2}, {1, 2, 0}});
  Stroke::ForwardToPlane(VGTMathK, plane, repeated, uv);
  // Pairs within the model resolution of the last one are left out; a
  // return to an earlier pair is not.
  ASSERT_EQ(uv.Size(), 3);
  EXPECT_NEAR(uv[1].DistanceTo(VGTMathPoint2D(1, 2)), 0.0, 1e-12);
  EXPECT_NEAR(uv[2].DistanceTo(VGTMathPoint2D(3, 4)), 0.0, 1e-12);
  EXPECT_NEAR(uv[3].DistanceTo(VGTMathPoint2D(1, 2)), 0.0, 1e-12);
  // This form also empties its output when the direction is parallel to the plane.
  Stroke::ForwardToPlane(VGTMathI, plane, repeated, uv);
  EXPECT_EQ(uv.Size(), 0);
}

TEST(StrokeOntoPlane, CompressKeepsEveryPointsProjection)
{
  // A slanted plane through (1, 0, 0) square to (1, 1, 1).
  const VGTMathPlane plane(VGTMathPoint(1, 0, 0), VGTMathVector(1, 1, 1));
  // The plane is x + y + z = 1. For (3, 3, 3) the sum is 8 too high, so 8/3 is taken from each
  // coordinate, which leaves 1/3. For (-2, 5, 1) it is 3 too high, which gives (-3, 4, 0).
  VGTListValVGTMathPoint points = Points({{0, 0, 0}, {3, 3, 3}, {1, 0, 0}, {-2, 5, 1}});
  VGTListValVGTMathPoint result = Points({{9, 9, 9}});
  Stroke::CompressToPlane(plane, points, result);
  // The first two points have the same projection and both must stay: point i of the result
  // belongs to point i of the input. The form of ForwardToPlane that gives pairs drops such
  // repetitions.
  ASSERT_EQ(result.Size(), points.Size());
  ExpectPoints(result, Points({{1.0 / 3, 1.0 / 3, 1.0 / 3}, {1.0 / 3, 1.0 / 3, 1.0 / 3}, {1, 0, 0}, {-3, 4, 0}}),
               "projections");
  for (int i = 1; i <= result.Size(); ++i)
  {
    EXPECT_NEAR(plane.DistanceTo(result[i]), 0.0, 1e-12);
    const VGTMathVector moved = points[i] - result[i];
    // The third point lies in the plane already and doesn't move. A vector of no length has no
    // direction to compare, so it is let through by its size.
    EXPECT_TRUE(moved.SquareNorm() < 1e-24 || moved.IsParallel(plane.GetNormal(), 1e-9));
  }
  // Moving along the normal gives the same points.
  VGTListValVGTMathPoint forward;
  // Compared with the result above rather than with fixed numbers, which ties the two functions
  // together.
  Stroke::ForwardToPlane(plane.GetNormal(), plane, points, forward);
  ExpectPoints(forward, result, "forward along the normal");
}

// ---------------------------------------------------------------------------
// Reversal
// ---------------------------------------------------------------------------

TEST(StrokeReverseList, ReversesInPlace)
{
  // Covers the empty list, the single element, and both even and odd sizes, where the middle
  // element must stay in place.
  for (int size = 0; size <= 5; ++size)
  {
    SCOPED_TRACE(size);
    VGTRawCollint values;
    VGTListValVGTMathPoint points;
    VGTListPtrVGTCurve curves;
    for (int i = 1; i <= size; ++i)
    {
      values.Append(i);
      points.Append(VGTMathPoint(i, 0, 0));
      // Addresses only: the list never follows them.
      curves.Append(reinterpret_cast<VGTCurve*>(static_cast<std::uintptr_t>(0x1000 * i)));
    }
    // Three element types, a plain number, a point and a pointer, are reversed side by side from
    // the same starting order.
    Stroke::ReverseList(values);
    Stroke::ReverseList(points);
    Stroke::ReverseList(curves);
    for (int i = 1; i <= size; ++i)
    {
      // Element i must be the one that stood at size + 1 - i: with five elements the first is then
      // 5, the third is still 3 and the last is 1.
      EXPECT_EQ(values[i], size + 1 - i);
      EXPECT_EQ(points[i].GetX(), size + 1 - i);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(curves[i]), static_cast<std::uintptr_t>(0x1000 * (size + 1 - i)));
    }
  }
}
