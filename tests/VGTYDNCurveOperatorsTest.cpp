// The platform's curve operators on real geometry: the curve/curve
// intersection where OCCT's own answer needs settling (overlaps of arcs,
// curves of other kinds, touching), the curve/surface intersection's order
// and its single points at a seam, the tessellator, the wire operator and
// the projection's refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <GeomConvert.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "RZQTestFactory.h"
#include "RZQTestMath.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCircle.h"
#include "VGTGeometricType.h"
#include "VGTLine.h"
#include "VGTMathConstants.h"
#include "VGTMathDirection.h"
#include "VGTMathPlane.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTYDNCurveIntersection.h"
#include "VGTYDNCurveSurfaceProjection.h"
#include "VGTYDNCurveTessellator.h"
#include "VGTEdge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopData.h"
#include "VGTVertex.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNTopWire.h"

namespace
{
VGTCircle* Circle(VGTGeoFactory* factory, double radius, double start, double end,
                  const VGTMathVector& normal = VGTMathVector(0, 0, 1))
{
  const VGTMathVector first(1, 0, 0);
  return factory->CreateCircle(radius, VGTMathPlane(VGTMathPoint(0, 0, 0), first, normal ^ first), start, end);
}

using Pairs = std::vector<std::pair<double, double>>;

// The points (parameters on the first and second curve) and the overlaps
// (start and end on the first curve, start and end on the second) of the
// intersection.
void Intersect(VGTGeoFactory* factory, VGTCurve* first, VGTCurve* second, Pairs& points, Pairs& on1, Pairs& on2)
{
  VGTYDNCurveCurveIntersection* intersection = VGTYDNCreateIntersection(factory, nullptr, first, second);
  ASSERT_TRUE(intersection);
  VGTCrvParam w1, w2;
  intersection->BeginningPoint();
  while (intersection->NextPoint())
  {
    intersection->GetParamOnCurve(first, w1);
    intersection->GetParamOnCurve(second, w2);
    points.emplace_back(w1.GetParam(), w2.GetParam());
  }
  intersection->BeginningCurve();
  while (intersection->NextCurve())
  {
    const VGTYDNIntersectionEnd* start = intersection->GetStartPoint();
    const VGTYDNIntersectionEnd* end = intersection->GetEndPoint();
    ASSERT_TRUE(start && end);
    VGTCrvParam s1, s2, e1, e2;
    start->GetParam(first, s1);
    start->GetParam(second, s2);
    end->GetParam(first, e1);
    end->GetParam(second, e2);
    on1.emplace_back(s1.GetParam(), e1.GetParam());
    on2.emplace_back(s2.GetParam(), e2.GetParam());
  }
  intersection->Release();
}

void ExpectPairs(const Pairs& actual, const Pairs& expected, double tolerance)
{
  ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
  for (std::size_t i = 0; i < actual.size(); ++i)
  {
    EXPECT_NEAR(actual[i].first, expected[i].first, tolerance) << "pair " << i;
    EXPECT_NEAR(actual[i].second, expected[i].second, tolerance) << "pair " << i;
  }
}
}  // namespace

TEST(VGTYDNCurveOperatorsTest, CurvesOfEveryKindGiveTheirOverlapsAndPoints)
{
  const struct
  {
    const char* what;
    int kind;  // which pair of curves, see below
    Pairs points, on1, on2;
  } cases[] = {
    // 0: arcs of one circle turning opposite ways: angle a on the first is
    // -a on the second.
    {"arcs turning opposite ways", 0, {}, {{1, 2}}, {{-1, -2}}},
    // 1: a whole circle and an arc over its closing point: two overlaps.
    {"an arc over the closing point", 1, {}, {{0, 7.5 - 2 * VGTPI}, {5, 2 * VGTPI}}, {{2 * VGTPI, 7.5}, {5, 2 * VGTPI}}},
    // 2: a NURBS segment lying on a line, the other way round.
    {"a NURBS segment on a line", 2, {}, {{5, 15}}, {{10, 0}}},
    // 3: a line touching a circle: one point.
    {"a line touching a circle", 3, {{5, VGTPIBY2}}, {}, {}},
    // 4: a quarter circle whose end meets, tangent, the start of an arc of
    // another circle limited below angle 0.
    {"arcs meeting end to start", 4, {{VGTPIBY2, -VGTPIBY2}}, {}, {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    VGTCurve *first = nullptr, *second = nullptr;
    switch (c.kind)
    {
      case 0:
        first = Circle(factory, 5.0, 0.0, 2.0);
        second = Circle(factory, 5.0, -3.0, -1.0 + 1e-12, VGTMathVector(0, 0, -1));
        break;
      case 1:
        first = Circle(factory, 5.0, 0.0, 2.0 * VGTPI);
        second = Circle(factory, 5.0, 5.0, 7.5);
        break;
      case 2:
        first = factory->CreateLine({0, 0, 0}, {20, 0, 0});
        second = VGTMakeCurveFromGeom(
          factory, GeomConvert::CurveToBSplineCurve(
                     new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(15, 0, 0), gp_Dir(-1, 0, 0)), 0.0, 10.0)));
        break;
      case 3:
        first = factory->CreateLine({-5, 5, 0}, {5, 5, 0});
        second = Circle(factory, 5.0, 0.0, 2.0 * VGTPI);
        break;
      case 4:
        first = Circle(factory, 5.0, 0.0, VGTPIBY2);
        second = factory->CreateCircle(
          5.0, VGTMathPlane(VGTMathPoint(0, 10, 0), VGTMathVector(1, 0, 0), VGTMathVector(0, 1, 0)), -VGTPIBY2, 0.0);
        break;
    }
    ASSERT_TRUE(first && second);
    Pairs points, on1, on2;
    Intersect(factory, first, second, points, on1, on2);
    ExpectPairs(points, c.points, 1e-4);
    ExpectPairs(on1, c.on1, 1e-6);
    ExpectPairs(on2, c.on2, 1e-6);
  }
}

TEST(VGTYDNCurveOperatorsTest, TheCurveIntersectionAnswersOnlyForItsCurvesAndWithinAWalk)
{
  RZQTestFactory factory;
  VGTCurve* first = factory->CreateLine({-5, 0, 0}, {5, 0, 0});
  VGTCurve* second = factory->CreateLine({0, -5, 0}, {0, 5, 0});
  VGTCurve* other = factory->CreateLine({0, 0, 1}, {1, 0, 1});
  VGTYDNCurveCurveIntersection* intersection = VGTYDNCreateIntersection(factory, nullptr, first, second);
  ASSERT_TRUE(intersection);
  VGTCrvParam w;
  EXPECT_EQ(RZQTestModelerErrorKind([&] { intersection->GetParamOnCurve(first, w); }), "VGTGeometryError");
  intersection->BeginningPoint();
  ASSERT_TRUE(intersection->NextPoint());
  EXPECT_EQ(RZQTestModelerErrorKind([&] { intersection->GetParamOnCurve(other, w); }), "VGTGeometryError");
  EXPECT_FALSE(intersection->NextPoint());
  EXPECT_EQ(RZQTestModelerErrorKind([&] { intersection->GetStartPoint(); }), "VGTGeometryError");
  intersection->Release();

  EXPECT_FALSE(VGTYDNCreateIntersection(factory, nullptr, first, static_cast<VGTCurve*>(nullptr)));
  EXPECT_FALSE(VGTYDNCreateIntersection(nullptr, nullptr, first, second));
  factory->Remove(other, 0);
  EXPECT_FALSE(VGTYDNCreateIntersection(factory, nullptr, first, other));
}

TEST(VGTYDNCurveOperatorsTest, ACurveMeetsASurfaceOnceAtEachPointInCurveOrder)
{
  const struct
  {
    const char* what;
    double start;          // the whole circle of radius 5 in z = 0 starts at this angle
    std::vector<double> w;  // where it meets the plane x = 0 ... or x = 5
    double planeX;
  } cases[] = {
    {"two crossings", 0.0, {VGTPIBY2, 1.5 * VGTPI}, 0.0},
    {"two crossings from another start", VGTPI, {1.5 * VGTPI, 2.5 * VGTPI}, 0.0},
    // The plane x = 5 touches the circle at its closing point.
    {"at the closing point", 0.0, {0.0}, 5.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    VGTCircle* circle = Circle(factory, 5.0, c.start, c.start + 2.0 * VGTPI);
    VGTSurface* plane = VGTMakeSurfaceFromGeom(factory, new Geom_Plane(gp_Pnt(c.planeX, 0, 0), gp_Dir(1, 0, 0)));
    VGTYDNCurveSurfaceIntersection* intersection = VGTYDNCreateIntersection(factory, nullptr, circle, plane);
    ASSERT_TRUE(intersection);
    intersection->Run();
    std::vector<double> found;
    intersection->BeginningPoint();
    while (intersection->NextPoint())
    {
      VGTCrvParam w;
      intersection->GetParamOnCurve(w);
      found.push_back(w.GetParam());
      VGTPoint* point = intersection->GetPoint();
      ASSERT_TRUE(point);
      RZQExpectNear(point->GetMathPoint(), circle->EvalPoint(w), 1e-9);
      factory->Remove(point, 0);
    }
    intersection->EndOfIteration();
    EXPECT_FALSE(intersection->NextPoint());
    EXPECT_EQ(RZQTestModelerErrorKind([&] { intersection->Run(); }), "VGTGeometryError");
    intersection->Release();
    ASSERT_EQ(found.size(), c.w.size()) << ::testing::PrintToString(found);
    for (std::size_t i = 0; i < found.size(); ++i)
      EXPECT_NEAR(found[i], c.w[i], 1e-6);
  }
}

TEST(VGTYDNCurveOperatorsTest, TheTessellatorGivesEachCurveItsOwnPolyline)
{
  RZQTestFactory factory;
  VGTCurve* line = factory->CreateLine({0, 0, 0}, {10, 0, 0});
  VGTCircle* circle = Circle(factory, 5.0, 0.0, 2.0 * VGTPI);
  VGTCurve* other = factory->CreateLine({0, 0, 1}, {1, 0, 1});
  VGTYDNCurveTessellator* tessellator = VGTYDNCreateCurveTessellator(0.01, VGTPI / 4);
  tessellator->AddCurve(line, VGTCrvLimits(VGTCrvParam(2), VGTCrvParam(8)));
  tessellator->AddCurve(circle, VGTCrvLimits(VGTCrvParam(0), VGTCrvParam(VGTPI)));
  int count = 0;
  const double* points = nullptr;
  EXPECT_EQ(RZQTestModelerErrorKind([&] { tessellator->GetTessellation(line, count, points); }), "VGTGeometryError");
  tessellator->Run();
  // A straight line needs no more than its ends.
  tessellator->GetTessellation(line, count, points);
  ASSERT_EQ(count, 2);
  RZQExpectNear(VGTMathPoint(points[0], points[1], points[2]), VGTMathPoint(2, 0, 0));
  RZQExpectNear(VGTMathPoint(points[3], points[4], points[5]), VGTMathPoint(8, 0, 0));
  // A quarter-pi angle alone would allow 5 points on a half circle; the
  // step asks for more.
  const float* floats = nullptr;
  tessellator->GetTessellation(circle, count, floats);
  EXPECT_GT(count, 5);
  EXPECT_EQ(RZQTestModelerErrorKind([&] { tessellator->GetTessellation(other, count, points); }), "VGTGeometryError");
  EXPECT_EQ(RZQTestModelerErrorKind([&] { tessellator->Run(); }), "VGTGeometryError");
  tessellator->Release();

  // A removed curve fails the run.
  VGTYDNCurveTessellator* failing = VGTYDNCreateCurveTessellator(0.01, VGTPI / 4);
  failing->AddCurve(other, VGTCrvLimits(VGTCrvParam(0), VGTCrvParam(1)));
  factory->Remove(other, 0);
  EXPECT_EQ(RZQTestModelerErrorKind([&] { failing->Run(); }), "VGTGeometryError");
  failing->Release();
}

TEST(VGTYDNCurveOperatorsTest, AStepFinerThanTheResolutionIsTheResolution)
{
  // A circle of radius 5: at the resolution 0.001 a chord turns by about
  // sqrt(8 * 0.001 / 5) = 0.04, so a half circle takes some 80 points; a step
  // of 1e-15 taken as it is would ask for tens of millions.
  RZQTestFactory factory;
  VGTCircle* circle = Circle(factory, 5.0, 0.0, 2.0 * VGTPI);
  const VGTCrvLimits half(VGTCrvParam(0), VGTCrvParam(VGTPI));
  int counts[2] = {0, 0};
  const double steps[2] = {factory->GetResolution(), 1e-15};
  for (int i = 0; i < 2; ++i)
  {
    VGTYDNCurveTessellator* tessellator = VGTYDNCreateCurveTessellator(steps[i], VGTPI / 4);
    tessellator->AddCurve(circle, half);
    tessellator->Run();
    const double* points = nullptr;
    tessellator->GetTessellation(circle, counts[i], points);
    tessellator->Release();
  }
  EXPECT_GT(counts[0], 40);
  EXPECT_LT(counts[0], 200);
  EXPECT_EQ(counts[1], counts[0]);
}

TEST(VGTYDNCurveOperatorsTest, TheWireOperatorChainsItsCurvesInOrder)
{
  RZQTestFactory factory;
  VGTCurve* first = factory->CreateLine({0, 0, 0}, {10, 0, 0});
  VGTCurve* second = factory->CreateLine({10, 10, 0}, {10, 0, 0});
  VGTCurve* apart = factory->CreateLine({20, 0, 0}, {30, 0, 0});
  const VGTCrvLimits limits[2] = {VGTCrvLimits(VGTCrvParam(0), VGTCrvParam(10)),
                                  VGTCrvLimits(VGTCrvParam(0), VGTCrvParam(10))};
  const short orientations[2] = {1, -1};

  // The second line runs towards the first one's end: turned, it goes on
  // from there.
  VGTCurve* chained[2] = {first, second};
  VGTYDNTopWire* wire = VGTYDNCreateTopWire(factory, nullptr, 2, chained, limits, orientations);
  ASSERT_TRUE(wire);
  wire->Run();
  VGTBody* body = wire->GetResult(1);
  ASSERT_TRUE(body);
  EXPECT_EQ(RZQTestCellsOf(body, 1).size(), 2u);
  EXPECT_EQ(RZQTestCellsOf(body, 0).size(), 3u);
  wire->Release();

  VGTCurve* broken[2] = {first, apart};
  VGTYDNTopWire* failing = VGTYDNCreateTopWire(factory, nullptr, 2, broken, limits, orientations);
  ASSERT_TRUE(failing);
  EXPECT_EQ(RZQTestModelerErrorKind([&] { failing->Run(); }), "VGTOperatorError");
  EXPECT_FALSE(failing->GetResult(1));
  failing->Release();
  // A failed run leaves nothing in the factory.
  EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), 1);

  const short wrong[1] = {0};
  EXPECT_FALSE(VGTYDNCreateTopWire(factory, nullptr, 1, chained, limits, wrong));
  EXPECT_FALSE(VGTYDNCreateTopWire(factory, nullptr, 0, chained, limits, orientations));
  EXPECT_FALSE(VGTYDNCreateTopWire(nullptr, nullptr, 1, chained, limits, orientations));
}

namespace
{
// What a creation item of the wire operator tells: the cell it made (an
// edge by the middle of its ends, a vertex by its point) and the curves it
// names as first objects (by position in the operator's array).
struct Made
{
  int dimension;
  VGTMathPoint at;
  std::vector<int> curves;
};

std::vector<Made> MadeIn(VGTYDNJournalList* journal, VGTBody* wire, const std::vector<VGTCurve*>& curves)
{
  std::vector<Made> made;
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    EXPECT_TRUE(item && item->GetType() == VGTYDNJournal::Creation && item->GetLastObjs().Size() == 1);
    if (!item || item->GetLastObjs().Size() != 1)
      continue;
    auto* cell = static_cast<VGTCell*>(item->GetLastObjs()[1]);
    EXPECT_TRUE(wire->Contains(cell));
    Made entry{cell->GetDimension(), {}, {}};
    if (entry.dimension == 0)
      entry.at = static_cast<VGTVertex*>(cell)->GetPoint()->GetMathPoint();
    else
    {
      VGTVertex *start = nullptr, *end = nullptr;
      static_cast<VGTEdge*>(cell)->GetVertices(start, end);
      const VGTMathPoint a = start->GetPoint()->GetMathPoint(), b = end->GetPoint()->GetMathPoint();
      entry.at = VGTMathPoint((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2, (a.GetZ() + b.GetZ()) / 2);
    }
    for (int j = 1; j <= item->GetFirstObjs().Size(); ++j)
      entry.curves.push_back(static_cast<int>(
        std::find(curves.begin(), curves.end(), item->GetFirstObjs()[j]) - curves.begin()));
    made.push_back(entry);
  }
  return made;
}
}  // namespace

TEST(VGTYDNCurveOperatorsTest, TheWireOperatorJournalsWhatItMadeFromEachCurve)
{
  const struct
  {
    const char* what;
    bool circle;  // a whole circle of radius 5, else the two lines of the chain above
    std::vector<Made> made;  // edges, then vertices by x and y
  } cases[] = {
    {"two lines",
     false,
     {{1, {5, 0, 0}, {0}},
      {1, {10, 5, 0}, {1}},
      {0, {0, 0, 0}, {0}},
      {0, {10, 0, 0}, {0, 1}},
      {0, {10, 10, 0}, {1}}}},
    {"a whole circle", true, {{1, {5, 0, 0}, {0}}, {0, {5, 0, 0}, {0}}}},
  };
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    RZQTestFactory factory;
    std::vector<VGTCurve*> curves;
    std::vector<VGTCrvLimits> limits;
    std::vector<short> orientations;
    if (c.circle)
    {
      curves = {Circle(factory, 5.0, 0.0, 2.0 * VGTPI)};
      limits = {VGTCrvLimits(VGTCrvParam(0), VGTCrvParam(2.0 * VGTPI))};
      orientations = {1};
    }
    else
    {
      curves = {factory->CreateLine({0, 0, 0}, {10, 0, 0}), factory->CreateLine({10, 10, 0}, {10, 0, 0})};
      limits = {VGTCrvLimits(VGTCrvParam(0), VGTCrvParam(10)), VGTCrvLimits(VGTCrvParam(0), VGTCrvParam(10))};
      orientations = {1, -1};
    }
    auto* journal = new VGTYDNJournalList(config);
    VGTTopData context(config, journal);
    journal->Release();
    VGTYDNTopWire* wire = VGTYDNCreateTopWire(factory, &context, static_cast<int>(curves.size()), curves.data(),
                                              limits.data(), orientations.data());
    ASSERT_TRUE(wire);
    wire->Run();
    VGTBody* body = wire->GetResult(1);
    wire->Release();
    ASSERT_TRUE(body);
    std::vector<Made> made = MadeIn(journal, body, curves);
    std::stable_sort(made.begin(), made.end(), [](const Made& a, const Made& b) {
      return a.dimension != b.dimension ? a.dimension > b.dimension
                                        : std::make_pair(a.at.GetX(), a.at.GetY()) < std::make_pair(b.at.GetX(), b.at.GetY());
    });
    ASSERT_EQ(made.size(), c.made.size());
    for (std::size_t i = 0; i < made.size(); ++i)
    {
      EXPECT_EQ(made[i].dimension, c.made[i].dimension) << "item " << i;
      RZQExpectNear(made[i].at, c.made[i].at, 1e-9);
      EXPECT_EQ(made[i].curves, c.made[i].curves) << "item " << i;
    }
  }

  // A failed run reports nothing.
  RZQTestFactory factory;
  VGTCurve* broken[2] = {factory->CreateLine({0, 0, 0}, {10, 0, 0}), factory->CreateLine({20, 0, 0}, {30, 0, 0})};
  const VGTCrvLimits limits[2] = {VGTCrvLimits(VGTCrvParam(0), VGTCrvParam(10)),
                                  VGTCrvLimits(VGTCrvParam(0), VGTCrvParam(10))};
  const short orientations[2] = {1, 1};
  auto* journal = new VGTYDNJournalList(config);
  VGTTopData context(config, journal);
  journal->Release();
  VGTYDNTopWire* failing = VGTYDNCreateTopWire(factory, &context, 2, broken, limits, orientations);
  ASSERT_TRUE(failing);
  EXPECT_EQ(RZQTestModelerErrorKind([&] { failing->Run(); }), "VGTOperatorError");
  failing->Release();
  EXPECT_EQ(journal->GetNumberOfReports(), 0);
  config->Release();
}

TEST(VGTYDNCurveOperatorsTest, TheProjectionMakesNormalProjectionsOnly)
{
  RZQTestFactory factory;
  VGTCurve* line = factory->CreateLine({0, 2, 10}, {1, 2, 10});
  VGTSurface* plane = VGTMakeSurfaceFromGeom(factory, new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  const VGTCrvLimits limits(VGTCrvParam(0), VGTCrvParam(4));
  VGTSurLimits surfaceLimits;
  plane->GetLimits(surfaceLimits);
  const VGTMathDirection down(0, 0, -1);
  EXPECT_FALSE(VGTYDNCreateProjection(factory, nullptr, line, limits, plane, surfaceLimits, &down));
  EXPECT_FALSE(VGTYDNCreateProjection(factory, nullptr, line, limits, nullptr, surfaceLimits, nullptr));

  // A surface bounded away from the curve receives nothing of it.
  const VGTSurLimits away(20.0, 20.0, 30.0, 30.0);
  VGTYDNCurveSurfaceProjection* projection =
    VGTYDNCreateProjection(factory, nullptr, line, limits, plane, away, nullptr);
  ASSERT_TRUE(projection);
  EXPECT_EQ(projection->GetNumberOfCurves(), 0);
  projection->BeginningCurve();
  EXPECT_FALSE(projection->NextCurve());
  EXPECT_EQ(RZQTestModelerErrorKind([&] { projection->GetCurve(); }), "VGTGeometryError");
  projection->Release();
}
