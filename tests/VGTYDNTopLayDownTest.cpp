// The operators that put the edges of a wire body on a body: the lay-down
// and the smart projection, with the projection's settings and the journals
// both write.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <TopoDS_Edge.hxx>

#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestJournal.h"
#include "RZQTestProvenance.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTHQWTopSmartProject.h"
#include "VGTOCCTBridge.h"
#include "VGTTopData.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNTopLayDown.h"

namespace
{
VGTBody* WireBody(VGTGeoFactory* factory, double x0, double y0, double z0, double x1, double y1, double z1)
{
  return VGTMakeBodyFromShape(factory, BRepBuilderAPI_MakeEdge(gp_Pnt(x0, y0, z0), gp_Pnt(x1, y1, z1)).Edge());
}

// Runs the operator; the length of its result, or -1 when the run raised.
template <class Operator>
double RunAndMeasure(Operator* op)
{
  double length = -1.0;
  const std::string kind = RZQTestModelerErrorKind([&] {
    op->Run();
    length = RZQTestLength(op->GetResult(1));
  });
  op->Release();
  return kind.empty() ? length : -1.0;
}
}  // namespace

TEST(VGTYDNTopLayDownTest, LaysTheWireBodysEdgesOnTheSupportsFaces)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  // Two edges, one on the top face, one on the face at y = 0.
  VGTBody* top = WireBody(factory, -5, 5, 30, 15, 5, 30);
  EXPECT_NEAR(RunAndMeasure(VGTYDNCreateTopLayDown(factory, nullptr, top, box)), 10.0, 1e-6);
  VGTBody* front = WireBody(factory, 5, 0, -10, 5, 0, 10);
  EXPECT_NEAR(RunAndMeasure(VGTYDNCreateTopLayDown(factory, nullptr, front, box)), 10.0, 1e-6);

  // A run that lays nothing fails and leaves the factory as it was.
  VGTBody* inside = WireBody(factory, -5, 5, 15, 15, 5, 15);
  const int objects = RZQTestCountOf(factory, VGTGeometryType);
  EXPECT_EQ(RunAndMeasure(VGTYDNCreateTopLayDown(factory, nullptr, inside, box)), -1.0);
  EXPECT_EQ(RZQTestCountOf(factory, VGTGeometryType), objects);
  // A support without faces.
  EXPECT_EQ(RunAndMeasure(VGTYDNCreateTopLayDown(factory, nullptr, top, inside)), -1.0);
}

TEST(VGTYDNTopLayDownTest, CreationNeedsLiveInputs)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* wire = WireBody(factory, -5, 5, 30, 15, 5, 30);
  VGTBody* dead = WireBody(factory, 0, 0, 0, 0, 0, 1);
  const VGTBody_var held(dead);
  ASSERT_TRUE(factory->Remove(dead, 0));
  const VGTMathDirection down(0, 0, -1);

  EXPECT_EQ(VGTYDNCreateTopLayDown(nullptr, nullptr, wire, box), nullptr);
  EXPECT_EQ(VGTYDNCreateTopLayDown(factory, nullptr, static_cast<VGTBody*>(nullptr), box), nullptr);
  EXPECT_EQ(VGTYDNCreateTopLayDown(factory, nullptr, wire, nullptr), nullptr);
  EXPECT_EQ(VGTYDNCreateTopLayDown(factory, nullptr, dead, box), nullptr);
  EXPECT_EQ(VGTYDNCreateTopLayDown(factory, nullptr, wire, dead), nullptr);
  EXPECT_EQ(VGTHQWCreateTopSmartProject(nullptr, nullptr, wire, box, &down), nullptr);
  EXPECT_EQ(VGTHQWCreateTopSmartProject(factory, nullptr, dead, box, &down), nullptr);
  EXPECT_EQ(VGTHQWCreateTopSmartProject(factory, nullptr, wire, dead, nullptr), nullptr);

  VGTGeoFactory* closed = VGTCreateYDNContainer();
  const VGTGeoFactory_var keep(closed);
  VGTCloseYDNContainer(closed);
  EXPECT_EQ(VGTYDNCreateTopLayDown(closed, nullptr, wire, box), nullptr);
  EXPECT_EQ(VGTHQWCreateTopSmartProject(closed, nullptr, wire, box, nullptr), nullptr);
}

// A line 10 above the box's top face, x from -5 to 15 at y = 5: its images
// on the top face (seen) and the bottom face (hidden) are 10 long each.
TEST(VGTYDNTopLayDownTest, TheSmartProjectionsSettingsChooseWhatIsKept)
{
  struct Case
  {
    const char* name;
    bool directed;
    int visibleOnly, limitToFaces;
    double length;
  };
  const Case cases[] = {
    {"normal, all images on the faces", false, 0, 1, 20.0},
    {"normal, seen images", false, 1, 1, 10.0},
    {"along -z, all images", true, 0, 1, 20.0},
    {"along -z, seen images", true, 1, 0, 10.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    RZQTestFactory factory;
    VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
    VGTBody* wire = WireBody(factory, -5, 5, 40, 15, 5, 40);
    const VGTMathDirection down(0, 0, -1);
    VGTHQWTopSmartProject* op = VGTHQWCreateTopSmartProject(factory, nullptr, wire, box, c.directed ? &down : nullptr);
    ASSERT_NE(op, nullptr);
    op->SetVisibleOnly(c.visibleOnly);
    op->SetLimitToFaces(c.limitToFaces);
    EXPECT_NEAR(RunAndMeasure(op), c.length, 1e-4);
  }
}

// What the journal of each operator tells of the wire's cells: a line
// (-5, 5, z)-(15, 5, z), and its piece x in [0, 10] laid on the box's top
// face (z = 30) or projected onto it from z = 40. A piece laid is the
// modification of the edge; a projected piece is created from it, the
// edge going. The line's two ends go, and the piece's two ends are new.
TEST(VGTYDNTopLayDownTest, TheJournalTellsWhatBecameOfTheWiresCells)
{
  struct Case
  {
    const char* name;
    bool layDown;
    double z;
    RZQTestItemCensus census;  // (type, dimension) -> count
  };
  using J = VGTYDNJournal;
  const Case cases[] = {
    {"lay-down", true, 30.0, {{{J::Modification, 1}, 1}, {{J::Deletion, 0}, 2}, {{J::Creation, 0}, 2}}},
    {"projection along -z", false, 40.0,
     {{{J::Creation, 1}, 1}, {{J::Deletion, 1}, 1}, {{J::Deletion, 0}, 2}, {{J::Creation, 0}, 2}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    RZQTestFactory factory;
    VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
    VGTBody* wire = WireBody(factory, -5, 5, c.z, 15, 5, c.z);
    const VGTMathDirection down(0, 0, -1);
    RZQTestJournal journal;
    VGTTopData context(nullptr, journal);
    VGTYDNCurveOnBodyOperator* op = nullptr;
    if (c.layDown)
      op = VGTYDNCreateTopLayDown(factory, &context, wire, box);
    else if (VGTHQWTopSmartProject* projection = VGTHQWCreateTopSmartProject(factory, &context, wire, box, &down))
    {
      // The image on the top face only.
      projection->SetVisibleOnly(1);
      op = projection;
    }
    ASSERT_NE(op, nullptr);
    op->Run();
    VGTBody* result = op->GetResult(1);
    op->Release();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(RZQTestCountItems(journal), c.census);
    EXPECT_EQ("", RZQTestCheckJournalAccounts(journal, {wire}, result));
    // The item about the result's edge names the wire's edge, on which the
    // piece lies when it is laid.
    VGTCell* edge = RZQTestCellsOf(wire, 1)[0];
    VGTCell* piece = RZQTestCellsOf(result, 1)[0];
    bool named = false;
    for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
    {
      const VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
      if (item && item->GetLastObjs().Locate(piece) > 0)
        named = item->GetFirstObjs().Locate(edge) > 0;
    }
    EXPECT_TRUE(named);
    if (c.layDown)
    {
      EXPECT_TRUE(RZQTestLiesOn(piece, edge));
    }
  }
}
