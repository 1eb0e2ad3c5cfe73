// Numbers that are not numbers (NaN, infinities) or that no factory can
// represent (magnitudes beyond its infinity) are refused at every entry of
// the modeler that takes coordinates, lengths, angles, tolerances or
// resolutions: creators give their documented null, operators and setters
// raise a modeler error naming the argument, at once, and the factory is
// unchanged.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestTopology.h"
#include "VGTCrvLimits.h"
#include "VGTCurve.h"
#include "VGTError.h"
#include "VGTHQWNewTopAssemble.h"
#include "VGTIYDNDistanceMinPtCrv.h"
#include "VGTKnotVector.h"
#include "VGTLine.h"
#include "VGTMathConstants.h"
#include "VGTMathPlane.h"
#include "VGTMathSetOfPoints.h"
#include "VGTPlane.h"
#include "VGTSurLimits.h"
#include "VGTSurface.h"
#include "VGTTopData.h"
#include "VGTYDNCurveTessellator.h"
#include "VGTYDNTopSolidCuboid.h"

namespace
{
// What an entry did with a bad value: refused by its null, refused by a
// modeler error (its message), or took it.
struct Outcome
{
  bool refused = false;
  std::string message;
};

using Entry = std::function<Outcome(VGTGeoFactory*, VGTCurve*, VGTSurface*, double)>;

Outcome Null(const void* made)
{
  return Outcome{made == nullptr, ""};
}

// Runs the body and answers whether it raised a modeler error, with its
// message.
Outcome Raises(const std::function<void()>& body)
{
  Outcome outcome;
  try
  {
    body();
  }
  catch (VGTError* error)
  {
    outcome.refused = true;
    outcome.message = error->GetNLSMessage().CastToCharPtr();
    Flush(error);
  }
  return outcome;
}

VGTNurbsCurve* Nurbs(VGTGeoFactory* factory, double pole, double weight, double knot)
{
  const double knots[] = {0.0, knot};
  const int multiplicities[] = {2, 2};
  VGTMathSetOfPoints poles;
  poles.AddPoint(VGTMathPoint(0, 0, 0));
  poles.AddPoint(VGTMathPoint(pole, 1, 0));
  const double weights[] = {1.0, weight};
  int rational = 1;
  return factory->CreateNurbsCurve(VGTKnotVector(1, false, 2, knots, multiplicities), rational, poles, weights);
}

Outcome Cuboid(VGTGeoFactory* factory, const VGTMathPoint& first, const VGTMathPoint& second)
{
  VGTYDNTopSolidCuboid* cuboid = VGTYDNTopCreateSolidCuboid(factory, nullptr, first, second);
  const Outcome outcome = Raises([&] { cuboid->Run(); });
  cuboid->Release();
  return outcome;
}
}  // namespace

TEST(VGTNumberEntryTest, EveryEntryRefusesNumbersThatAreNotNumbers)
{
  const struct
  {
    const char* what;
    Entry entry;
    // The argument that the error names; empty for a null.
    const char* argument;
  } cases[] = {
    {"factory resolution", [](auto*, auto*, auto*, double v) { return Null(VGTCreateYDNContainer(v)); }, ""},
    {"point x", [](auto* f, auto*, auto*, double v) { return Null(f->CreatePoint(v, 0, 0)); }, ""},
    {"point z", [](auto* f, auto*, auto*, double v) { return Null(f->CreatePoint(VGTMathPoint(0, 0, v))); }, ""},
    {"line start", [](auto* f, auto*, auto*, double v) { return Null(f->CreateLine(VGTMathPoint(v, 0, 0), VGTMathPoint(1, 1, 1))); }, ""},
    {"line end", [](auto* f, auto*, auto*, double v) { return Null(f->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, v, 1))); }, ""},
    {"circle radius", [](auto* f, auto*, auto*, double v) { return Null(f->CreateCircle(v, VGTMathPlane(), 0.0, 1.0)); }, ""},
    {"circle centre",
     [](auto* f, auto*, auto*, double v) {
       return Null(f->CreateCircle(2.0, VGTMathPlane(VGTMathPoint(0, v, 0), VGTMathVector(1, 0, 0), VGTMathVector(0, 1, 0)), 0.0, 1.0));
     }, ""},
    {"circle start angle", [](auto* f, auto*, auto*, double v) { return Null(f->CreateCircle(2.0, VGTMathPlane(), v, 1.0)); }, ""},
    {"circle end angle", [](auto* f, auto*, auto*, double v) { return Null(f->CreateCircle(2.0, VGTMathPlane(), 0.0, v)); }, ""},
    {"plane origin",
     [](auto* f, auto*, auto*, double v) {
       return Null(f->CreatePlane(VGTMathPlane(VGTMathPoint(0, 0, v), VGTMathVector(1, 0, 0), VGTMathVector(0, 1, 0))));
     }, ""},
    {"NURBS pole", [](auto* f, auto*, auto*, double v) { return Null(Nurbs(f, v, 2.0, 1.0)); }, ""},
    {"NURBS weight", [](auto* f, auto*, auto*, double v) { return Null(Nurbs(f, 1.0, v, 1.0)); }, ""},
    {"NURBS knot", [](auto* f, auto*, auto*, double v) { return Null(Nurbs(f, 1.0, 2.0, v)); }, ""},
    {"cuboid first corner", [](auto* f, auto*, auto*, double v) { return Cuboid(f, VGTMathPoint(v, 0, 0), VGTMathPoint(1, 1, 1)); }, "'first'"},
    {"cuboid second corner", [](auto* f, auto*, auto*, double v) { return Cuboid(f, VGTMathPoint(0, 0, 0), VGTMathPoint(1, 1, v)); }, "'second'"},
    {"distance point",
     [](auto* f, auto* c, auto*, double v) {
       VGTIYDNDistanceMinPtCrv* distance = VGTYDNCreateDistanceMin(f, nullptr, VGTMathPoint(v, 0, 0), c, VGTSkillValue());
       const Outcome outcome = Raises([&] { distance->GetDistance(); });
       distance->Release();
       return outcome;
     }, "'point'"},
    {"curve limits", [](auto*, auto* c, auto*, double v) { return Raises([&] { c->SetLimits(VGTCrvLimits(VGTCrvParam(0), VGTCrvParam(v))); }); }, "'limits'"},
    {"curve maximal limits", [](auto*, auto* c, auto*, double v) { return Raises([&] { c->SetMaxLimits(VGTCrvLimits(VGTCrvParam(v), VGTCrvParam(1))); }); }, "'limits'"},
    {"surface limits", [](auto*, auto*, auto* s, double v) { return Raises([&] { s->SetLimits(VGTSurLimits(0, 0, v, 1)); }); }, "'limits'"},
    {"tessellated limits",
     [](auto*, auto* c, auto*, double v) {
       VGTYDNCurveTessellator* tessellator = VGTYDNCreateCurveTessellator(0.01, VGTPI / 4);
       tessellator->AddCurve(c, VGTCrvLimits(VGTCrvParam(0), VGTCrvParam(v)));
       const Outcome outcome = Raises([&] { tessellator->Run(); });
       tessellator->Release();
       return outcome;
     }, "'limits'"},
  };
  const double values[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), 1e300, -1e300};
  for (const auto& c : cases)
    for (const double value : values)
    {
      SCOPED_TRACE(std::string(c.what) + " = " + std::to_string(value));
      RZQTestFactory factory;
      VGTCurve* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(10, 0, 0));
      VGTSurface* plane = factory->CreatePlane(VGTMathPlane());
      ASSERT_TRUE(line && plane);
      VGTCrvLimits lineLimits;
      line->GetLimits(lineLimits);
      const std::string before = RZQTestCensus(factory);
      const auto start = std::chrono::steady_clock::now();
      const Outcome outcome = c.entry(factory, line, plane, value);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      EXPECT_TRUE(outcome.refused);
      EXPECT_NE(outcome.message.find(c.argument), std::string::npos) << outcome.message;
      EXPECT_LT(seconds, 1.0);
      EXPECT_EQ(RZQTestCensus(factory), before);
      VGTCrvLimits after;
      line->GetLimits(after);
      EXPECT_EQ(after.GetHigh().GetParam(), lineLimits.GetHigh().GetParam());
    }
}

TEST(VGTNumberEntryTest, TheAssemblysToleranceMustBeANumberTheFactoryHolds)
{
  RZQTestFactory factory;
  VGTTopData context;
  VGTYDNTopSolidCuboid* cuboid = VGTYDNTopCreateSolidCuboid(factory, nullptr, VGTMathPoint(0, 0, 0), VGTMathPoint(1, 1, 1));
  cuboid->Run();
  VGTBody* box = cuboid->GetResult(1);
  cuboid->Release();
  VGTHQWNewTopAssemble* assemble = VGTHQWCreateNewTopAssemble(factory, &context, RZQTestBodyList({box}));
  ASSERT_TRUE(assemble);
  for (const double value : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300})
  {
    SCOPED_TRACE(value);
    const Outcome outcome = Raises([&] { assemble->SetTolerance(value); });
    EXPECT_TRUE(outcome.refused);
    EXPECT_NE(outcome.message.find("'tolerance'"), std::string::npos) << outcome.message;
  }
  assemble->Release();
}

TEST(VGTNumberEntryTest, NumbersTheFactoryHoldsAreTaken)
{
  RZQTestFactory factory;
  EXPECT_TRUE(factory->CreatePoint(1e9, -1e9, 0.5));
  EXPECT_TRUE(factory->CreateCircle(3.0, VGTMathPlane(), -VGTPI, VGTPI));
  EXPECT_TRUE(Nurbs(factory, 1.0, 2.0, 1.0));
  VGTGeoFactory* coarse = VGTCreateYDNContainer(1.0);
  VGTGeoFactory* fine = VGTCreateYDNContainer(1e-7);
  EXPECT_TRUE(coarse && fine);
  VGTCloseYDNContainer(coarse);
  VGTCloseYDNContainer(fine);
}
