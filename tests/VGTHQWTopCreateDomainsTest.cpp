// The create-domains operator: cells of a factory made into domains of a
// body, the very cells, grouped by what joins them, with the orientations
// given or kept from the cells' own bodies; a failed run leaves the body and
// the factory as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTHQWTopCreateDomains.h"
#include "VGTMathPoint.h"
#include "VGTOCCTBridge.h"
#include "VGTShell.h"
#include "VGTTopData.h"
#include "VGTVertex.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
// Each test starts with a new factory that holds the 10 x 20 x 30 box, whose cells are the input,
// and with an empty body to receive the domains. Create runs the operator and CellsByDomain reads
// back what it built.
class VGTHQWTopCreateDomainsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    box = VGTMakeBodyFromShape(factory, RZQTestBox());
    target = factory->CreateBody(1, "Unknown");
  }

  // Runs the operator on the cells into `target`: true when the run
  // succeeded; a caught error is released.
  bool Create(const std::vector<VGTCell*>& cells, const std::vector<int>& orientations = {},
              VGTTopData* context = nullptr)
  {
    VGTListPtrVGTCell list;
    for (VGTCell* cell : cells)
      list.Append(cell);
    // An empty list stands for no orientations given, in which case the operator keeps those of
    // the cells' own bodies.
    VGTRawCollint given;
    for (int orientation : orientations)
      given.Append(orientation);
    // Emptied first, so that what a test finds in the list afterwards comes from this run and not
    // from an earlier one.
    domains.RemoveAll();
    VGTHQWTopCreateDomains* create = VGTHQWCreateTopCreateDomains(target, list, given, domains, context);
    // A refused creation and a failed run both give false. The test of the refusals therefore
    // calls the creating function directly.
    if (!create)
      return false;
    // The error is caught here, so the release below is reached whether or not the run raised.
    const std::string error = RZQTestModelerErrorKind([&] { create->Run(); });
    create->Release();
    return error.empty();
  }

  // The cells of each domain of the body, domain by domain.
  static std::vector<std::vector<VGTCell*>> CellsByDomain(const VGTBody* body)
  {
    // Domains and their cells are counted from 1. Their order is kept, so comparing the groups
    // also checks the order of the domains and of the cells in each.
    std::vector<std::vector<VGTCell*>> groups;
    for (int i = 1; i <= body->GetNbDomains(); ++i)
    {
      groups.emplace_back();
      for (int j = 1; j <= body->GetDomain(i)->GetNbCells(); ++j)
        groups.back().push_back(body->GetDomain(i)->GetCell(j));
    }
    return groups;
  }

  RZQTestFactory factory;
  VGTBody* box = nullptr;
  VGTBody* target = nullptr;
  VGTListPtrVGTDomain domains;
};
}  // namespace

TEST_F(VGTHQWTopCreateDomainsTest, CellsThatHangTogetherMakeOneDomain)
{
  // The point picks the cell: (5, 10, 30) is the middle of the face z = 30, and (5, 0, 30) below
  // is the middle of one of its edges.
  VGTCell* top = RZQTestFaceAt(box, 5, 10, 30);
  VGTCell* bottom = RZQTestFaceAt(box, 5, 10, 0);
  VGTCell* left = RZQTestFaceAt(box, 0, 10, 15);
  VGTCell* topFront = RZQTestEdgeAt(box, 5, 0, 30);
  VGTCell* topBack = RZQTestEdgeAt(box, 5, 20, 30);
  VGTCell* topLeft = RZQTestEdgeAt(box, 0, 10, 30);
  ASSERT_TRUE(top && bottom && left && topFront && topBack && topLeft);
  const struct
  {
    const char* name;
    std::vector<VGTCell*> cells;
    std::vector<std::vector<VGTCell*>> domains;
    unsigned int type;
  } cases[] = {
    {"top and bottom lie apart", {top, bottom}, {{top}, {bottom}}, VGTShellType},
    {"the side joins them, in list order", {top, bottom, left}, {{top, bottom, left}}, VGTShellType},
    {"a face listed twice counts once", {left, top, left}, {{left, top}}, VGTShellType},
    {"opposite edges lie apart", {topFront, topBack}, {{topFront}, {topBack}}, VGTWireType},
    {"an edge between joins them", {topFront, topBack, topLeft}, {{topFront, topBack, topLeft}}, VGTWireType},
  };
  // Cells join through a shared boundary. Top and bottom have none and give two domains; the left
  // face has an edge in common with both, so adding it last merges them into one, still in the
  // order of the list. Of a cell listed twice the first place counts: left, top, left gives left,
  // top.
  for (const auto& c : cases)
  {
    // A new body for each case, because the domains of the case before would otherwise be counted
    // too.
    target = factory->CreateBody(1, "Unknown");
    ASSERT_TRUE(Create(c.cells)) << c.name;
    EXPECT_EQ(CellsByDomain(target), c.domains) << c.name;
    ASSERT_EQ(domains.Size(), static_cast<int>(c.domains.size())) << c.name;
    for (int i = 1; i <= domains.Size(); ++i)
    {
      // The list handed out holds the body's own domains, in the same order.
      EXPECT_EQ(domains[i], target->GetDomain(i)) << c.name;
      EXPECT_TRUE(domains[i]->IsATypeOf(c.type)) << c.name;
    }
  }
}

TEST_F(VGTHQWTopCreateDomainsTest, AVertexAndAVolumeBecomeDomainsOfTheirOwn)
{
  // The corner bounds the volume, yet the two are not joined: each gets a domain of the type that
  // fits its dimension, in the order of the list.
  VGTVertex* corner = RZQTestVertexAt(box, VGTMathPoint(0, 0, 0));
  VGTCell* volume = RZQTestCellsOf(box, 3)[0];
  ASSERT_TRUE(Create({corner, volume}));
  ASSERT_EQ(target->GetNbDomains(), 2);
  EXPECT_TRUE(target->GetDomain(1)->IsATypeOf(VGTVertexDomainType));
  EXPECT_EQ(target->GetDomain(1)->GetCell(1), corner);
  EXPECT_TRUE(target->GetDomain(2)->IsATypeOf(VGTLumpType));
  EXPECT_EQ(target->GetDomain(2)->GetCell(1), volume);
  target->Complete();
  // 10 * 20 * 30 = 6000, so the domain made from the cell alone is enough to measure the solid.
  EXPECT_NEAR(RZQTestVolume(target), 6000.0, 1e-6);
}

TEST_F(VGTHQWTopCreateDomainsTest, OrientationsAreGivenOrKeptFromTheCellsOwnShell)
{
  std::vector<VGTCell*> faces = RZQTestCellsOf(box, 2);
  // No orientations are passed, so each face must take the one it has in the box.
  ASSERT_TRUE(Create(faces));
  ASSERT_EQ(target->GetNbDomains(), 1);
  VGTDomain* shell = target->GetDomain(1);
  for (VGTCell* face : faces)
  {
    short own = 0;
    box->GetFaceShell(static_cast<VGTFace*>(face), &own);
    EXPECT_EQ(shell->GetOrientation(face), own);
  }
  // The six faces with the box's own orientations close a shell.
  EXPECT_TRUE(shell->IsClosed());

  VGTCell* left = RZQTestFaceAt(box, 0, 10, 15);
  VGTCell* top = RZQTestFaceAt(box, 5, 10, 30);
  target = factory->CreateBody(1, "Unknown");
  // Left and top share an edge and fall into one shell. Their two values differ, so a single
  // orientation applied to both would be noticed.
  ASSERT_TRUE(Create({left, top}, {-1, 1}));
  ASSERT_EQ(target->GetNbDomains(), 1);
  EXPECT_EQ(target->GetDomain(1)->GetOrientation(left), -1);
  EXPECT_EQ(target->GetDomain(1)->GetOrientation(top), 1);
}

TEST_F(VGTHQWTopCreateDomainsTest, AFailedRunLeavesTheBodyAndTheFactoryAsTheyWere)
{
  VGTCell* top = RZQTestFaceAt(box, 5, 10, 30);
  RZQTestFactory other;
  VGTBody* elsewhere = VGTMakeBodyFromShape(other, RZQTestBox());
  VGTBody* doomed = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  // Taken while the cylinder is still in the factory, so that the removed cell can be listed
  // afterwards.
  VGTCell_var dead(RZQTestCellsOf(doomed, 2)[0]);
  ASSERT_TRUE(factory->Remove(doomed, 1));
  const struct
  {
    const char* name;
    std::vector<VGTCell*> cells;
    std::vector<int> orientations;
  } cases[] = {
    {"an orientation list of another length", {top}, {1, 1}},
    {"an orientation that is neither 1 nor -1", {top}, {0}},
    {"a removed cell", {top, dead}, {}},
    {"a cell of another factory", {top, RZQTestCellsOf(elsewhere, 2)[0]}, {}},
  };
  // The face that opens each list is a good one, so a run that added cells before checking the
  // rest would leave a domain behind. The census is taken anew for each case and must be the same
  // after it.
  for (const auto& c : cases)
  {
    const std::string census = RZQTestCensus(factory);
    EXPECT_FALSE(Create(c.cells, c.orientations)) << c.name;
    EXPECT_EQ(target->GetNbDomains(), 0) << c.name;
    EXPECT_EQ(domains.Size(), 0) << c.name;
    EXPECT_EQ(RZQTestCensus(factory), census) << c.name;
  }
}

TEST_F(VGTHQWTopCreateDomainsTest, NoOperatorForANullBodyNoCellsOrANullCell)
{
  // One list grows through the three checks. The good face goes in before the null body is tried,
  // so that an empty list cannot be the reason for that refusal; the null cell comes last because
  // it spoils the list.
  VGTListPtrVGTCell cells;
  const VGTRawCollint none;
  EXPECT_EQ(VGTHQWCreateTopCreateDomains(target, cells, none, domains, nullptr), nullptr);
  cells.Append(RZQTestFaceAt(box, 5, 10, 30));
  EXPECT_EQ(VGTHQWCreateTopCreateDomains(nullptr, cells, none, domains, nullptr), nullptr);
  cells.Append(nullptr);
  EXPECT_EQ(VGTHQWCreateTopCreateDomains(target, cells, none, domains, nullptr), nullptr);
}

TEST_F(VGTHQWTopCreateDomainsTest, TheJournalKeepsEachCell)
{
  VGTCell* top = RZQTestFaceAt(box, 5, 10, 30);
  VGTCell* left = RZQTestFaceAt(box, 0, 10, 15);
  VGTTopData context(nullptr);
  VGTYDNJournalList* journal = new VGTYDNJournalList(nullptr);
  context.SetJournal(journal);
  // The journal is read further down, after this release, so the context has to hold a reference
  // of its own. The local pointer must not be used once the context is gone.
  journal->Release();
  ASSERT_TRUE(Create({top, left, top}, {}, &context));
  // Three cells are listed but the top twice, so there are two items, in the order in which the
  // cells first appear.
  ASSERT_EQ(journal->GetNumberOfReports(), 2);
  for (int i = 1; i <= 2; ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetType(), VGTYDNJournal::Keep);
    ASSERT_EQ(item->GetFirstObjs().Size(), 1);
    // Keep means that the cell before and the cell after are the same object, not equal copies.
    EXPECT_EQ(item->GetFirstObjs()[1], item->GetLastObjs()[1]);
    EXPECT_EQ(item->GetFirstObjs()[1], i == 1 ? top : left);
  }
}
