// The operators under the bodies made of domains: the close operator makes
// a solid of a closed skin and fails on an open one; the copy operator
// shares or copies the domains; a domain turned over turns its cells.
#include <gtest/gtest.h>

#include <string>

#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTDomain.h"
#include "VGTError.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTHQWTopCopy.h"
#include "VGTOCCTBridge.h"
#include "VGTShell.h"
#include "VGTTopData.h"
#include "VGTYDNCloseOperator.h"
#include "VGTYDNJournalList.h"

namespace
{
// Runs the operator: the name of the modeler error's kind it raised, or
// empty; the operator is released.
template <class Operator>
std::string RunOnce(Operator* op, VGTBody*& result)
{
  const std::string error = RZQTestModelerErrorKind([&] { op->Run(); });
  result = op->GetResult(1);
  op->Release();
  return error;
}
}  // namespace

TEST(VGTBodyDomainOperatorsTest, TheCloseOperatorBoundsASolidByTheSkinsOwnFaces)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  // The box's faces as one shell of a sheet.
  VGTBody* skin = factory->CreateBody(1, "Unknown");
  VGTShell* shell = skin->CreateShell(3);
  for (VGTCell* face : RZQTestCellsOf(box, 2))
  {
    short orientation = 0;
    box->GetFaceShell(static_cast<VGTFace*>(face), &orientation);
    shell->AddCell(face, orientation);
  }
  skin->AddDomain(shell, 3);
  skin->Complete();

  VGTTopData context(nullptr);
  VGTYDNJournalList* journal = new VGTYDNJournalList(nullptr);
  context.SetJournal(journal);
  journal->Release();
  VGTBody* solid = nullptr;
  EXPECT_EQ(RunOnce(VGTYDNCreateCloseOperator(factory, &context, skin), solid), "");
  ASSERT_NE(solid, nullptr);
  EXPECT_NEAR(RZQTestVolume(solid), 6000.0, 1e-6);
  EXPECT_EQ(RZQTestCellsOf(solid, 2), RZQTestCellsOf(box, 2));
  // Six faces, twelve edges and eight vertices kept; one volume created.
  const RZQTestItemCensus items = RZQTestCountItems(journal);
  EXPECT_EQ((items.at({27, 2})), 6);
  EXPECT_EQ((items.at({21, 3})), 1);

  VGTBody* open = VGTMakeBodyFromShape(factory, RZQTestOpenBox());
  const std::string census = RZQTestCensus(factory);
  VGTBody* none = nullptr;
  EXPECT_EQ(RunOnce(VGTYDNCreateCloseOperator(factory, nullptr, open), none), "VGTOperatorError");
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(RZQTestCensus(factory), census);
  EXPECT_EQ(VGTYDNCreateCloseOperator(factory, nullptr, nullptr), nullptr);
}

TEST(VGTBodyDomainOperatorsTest, TheCopyOperatorSharesOrCopiesTheDomains)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  for (int option : {0, 1})
  {
    VGTBody* target = factory->CreateBody(1, "Unknown");
    VGTHQWTopCopy* copy = VGTHQWCreateTopCopy(target, box, nullptr);
    ASSERT_NE(copy, nullptr);
    copy->SetOption(option);
    VGTBody* result = nullptr;
    EXPECT_EQ(RunOnce(copy, result), "") << option;
    EXPECT_EQ(result, target) << option;
    target->Complete();
    ASSERT_EQ(target->GetNbDomains(), 1) << option;
    EXPECT_EQ(target->GetDomain(1) == box->GetDomain(1), option == 0) << option;
    EXPECT_EQ(target->Contains(RZQTestCellsOf(box, 2)[0]), option == 0) << option;
    EXPECT_NEAR(RZQTestVolume(target), 6000.0, 1e-6) << option;
  }
  VGTBody* target = factory->CreateBody(1, "Unknown");
  VGTHQWTopCopy* copy = VGTHQWCreateTopCopy(target, box, nullptr);
  copy->SetOption(2);
  VGTBody* result = nullptr;
  EXPECT_EQ(RunOnce(copy, result), "VGTOperatorError");
  EXPECT_EQ(target->GetNbDomains(), 0);
  EXPECT_EQ(VGTHQWCreateTopCopy(nullptr, box, nullptr), nullptr);
}

TEST(VGTBodyDomainOperatorsTest, ADomainTurnedOverTurnsItsCells)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  // A built shell of two faces, and the box's own lump.
  VGTBody* sheet = factory->CreateBody(1, "Unknown");
  VGTShell* shell = sheet->CreateShell(3);
  VGTCell* top = RZQTestFaceAt(box, 5, 10, 30);
  VGTCell* left = RZQTestFaceAt(box, 0, 10, 15);
  shell->AddCell(top, 1);
  shell->AddCell(left, -1);
  sheet->AddDomain(shell, 3);
  sheet->Complete();
  shell->Invert();
  EXPECT_EQ(shell->GetOrientation(top), -1);
  EXPECT_EQ(shell->GetOrientation(left), 1);
  short orientation = 0;
  EXPECT_EQ(sheet->GetFaceShell(static_cast<VGTFace*>(top), &orientation), shell);
  EXPECT_EQ(orientation, -1);

  std::vector<short> before;
  for (VGTCell* face : RZQTestCellsOf(box, 2))
  {
    box->GetFaceShell(static_cast<VGTFace*>(face), &orientation);
    before.push_back(orientation);
  }
  box->GetDomain(1)->Invert();
  EXPECT_NEAR(RZQTestVolume(box), -6000.0, 1e-6);
  std::size_t i = 0;
  for (VGTCell* face : RZQTestCellsOf(box, 2))
  {
    box->GetFaceShell(static_cast<VGTFace*>(face), &orientation);
    EXPECT_EQ(orientation, -before[i++]);
  }
  box->GetDomain(1)->Invert();
  EXPECT_NEAR(RZQTestVolume(box), 6000.0, 1e-6);
}
