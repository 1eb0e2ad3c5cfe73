// A sheet body on one face of a body: it holds the very face, and it can go
// again without harming the body the face belongs to.
#include <gtest/gtest.h>

#include <vector>

#include "RZQMoBody.h"
#include "RZQMoFace.h"
#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTDomain.h"
#include "VGTFace.h"
#include "VGTOCCTBridge.h"
#include "VGTShell.h"

TEST(RZQMoFaceSheetTest, TheSheetOfEachFaceOfABoxHoldsThatVeryFace)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  const std::vector<VGTCell*> faces = RZQTestCellsOf(box, 2);
  ASSERT_EQ(faces.size(), 6u);
  // Removal with flag 0 and with flag 1 (which also takes what the sheet is
  // built on, unless the box uses it) by turns.
  int flag = 0;
  for (VGTCell* cell : faces)
  {
    auto* face = static_cast<VGTFace*>(cell);
    const int bodies = RZQTestCountOf(factory, VGTBodyType);
    VGTBody* sheet = RZQMoFace::MakeSheet(face);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), bodies + 1);
    EXPECT_TRUE(RZQMoBody::IsValidObject(sheet));
    EXPECT_EQ(RZQMoBody::Type(sheet), RZQMoBody::SheetBody);
    EXPECT_EQ(sheet->GetName(), VGTString("Unknown"));
    ASSERT_EQ(sheet->GetNbDomains(), 1);
    VGTDomain* shell = sheet->GetDomain(1);
    EXPECT_TRUE(shell->IsATypeOf(VGTShellType));
    EXPECT_NE(shell, static_cast<VGTDomain*>(box->GetFaceShell(face)));
    short orientation = 0;
    ASSERT_EQ(shell->GetNbCells(), 1);
    EXPECT_EQ(shell->GetCell(1, &orientation), face);
    EXPECT_EQ(orientation, 1);
    EXPECT_EQ(RZQTestCellsOf(sheet, 2), std::vector<VGTCell*>{face});

    ASSERT_TRUE(factory->Remove(sheet, flag));
    EXPECT_TRUE(RZQMoBody::IsValidObject(box));
    EXPECT_EQ(RZQTestCellsOf(box, 2), faces);
    EXPECT_FALSE(face->IsNull());
    EXPECT_NE(box->GetFaceShell(face), nullptr);
    flag = 1 - flag;
  }
}

TEST(RZQMoFaceSheetTest, ANullOrRemovedFaceGivesNoSheet)
{
  RZQTestFactory factory;
  EXPECT_EQ(RZQMoFace::MakeSheet(nullptr), nullptr);

  // The face of a body removed with everything it is built on is dead.
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  const VGTFace_var face(static_cast<VGTFace*>(RZQTestCellsOf(box, 2)[0]));
  ASSERT_TRUE(factory->Remove(box, 1));
  ASSERT_TRUE(face->IsNull());
  const int objects = RZQTestCountOf(factory, VGTGeometryType);
  EXPECT_EQ(RZQMoFace::MakeSheet(face), nullptr);
  EXPECT_EQ(RZQTestCountOf(factory, VGTGeometryType), objects);
}
