// The transformation manager on real shapes: images moved by rigid
// motions, similarities and general affine maps into a target factory,
// on geometry of their own; the images of cells and points; what it
// refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>

#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTLine.h"
#include "VGTOCCTBridge.h"
#include "VGTPoint.h"
#include "VGTTransfoManager.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
// Checks that a VGTTransfoManager copies geometry from one factory into another under a
// transformation. Sources are queued with Add, Run builds the images, and ReadImage and Report are
// asked only afterwards. The expected position of each vertex is computed apart from the manager,
// by applying the same transformation to the source point through the two helpers here. A second
// test feeds the manager bad arguments, a bad order of calls and a singular matrix, and expects
// one kind of error for all of them.
gp_Pnt PointOf(VGTGeometry* vertex)
{
  return BRep_Tool::Pnt(TopoDS::Vertex(VGTShapeOf(vertex)));
}

gp_Pnt Moved(const VGTMathTransformation& t, const gp_Pnt& p)
{
  const VGTMathPoint image = t * VGTMathPoint(p.X(), p.Y(), p.Z());
  return gp_Pnt(image.GetX(), image.GetY(), image.GetZ());
}
}  // namespace

TEST(VGTTransfoManagerTest, BodiesCellsAndPointsMoveByTheTransformation)
{
  RZQTestFactory factory;
  RZQTestFactory target;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());  // 10 x 20 x 30, volume 6000
  VGTPoint* point = factory->CreatePoint(1, 2, 3);
  VGTLine* line = factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  const std::vector<VGTCell*> vertices = RZQTestCellsOf(box, 0);
  const VGTMathLine zAxis(VGTMathPoint(0, 0, 0), VGTMathPoint(0, 0, 1));

  // The expected volume is 6000 times the determinant of the matrix part; a translation adds
  // nothing. The rotations have determinant 1, the similarity has 2 * 2 * 2 = 8, giving 48000, and
  // the unequal scale has 2 * 1 * 1 = 2, giving 12000.
  const struct
  {
    const char* name;
    VGTMathTransformation transformation;
    int mode;
    double volume;
  } cases[] = {
    {"rigid motion", VGTMathTransformation(VGTMathVector(5, 0, 0)) * VGTMathTransformation(M_PI / 2, zAxis), 10,
     6000.0},
    {"rigid motion, mode 50", VGTMathTransformation(M_PI / 3, zAxis), 50, 6000.0},
    {"similarity", VGTMathTransformation(VGTMath3x3Matrix(2, 0, 0, 0, 2, 0, 0, 0, 2), VGTMathVector(0, 0, 1)), 10,
     48000.0},
    {"unequal scale", VGTMathTransformation(VGTMath3x3Matrix(2, 0, 0, 0, 1, 0, 0, 0, 1), VGTMathVector()), 10,
     12000.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each case gets a manager of its own, since a manager refuses a second run. The target
    // factory is shared, so images of earlier cases are still in it.
    VGTTransfoManager manager(c.transformation, target, c.mode, nullptr);
    manager.Add(box);
    manager.Add(point);
    manager.Add(line);
    ASSERT_EQ(RZQTestModelerErrorKind([&] { manager.Run(); }), "");
    auto* image = dynamic_cast<VGTBody*>(manager.ReadImage(box));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(RZQTestInFactory(image, target));
    EXPECT_NEAR(RZQTestVolume(image), c.volume, 1e-6);
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
      // Only the body was added, yet its vertices have images too: the cells are mapped along with
      // their body.
      VGTGeometry* moved = manager.ReadImage(vertices[i]);
      ASSERT_NE(moved, nullptr);
      EXPECT_TRUE(image->Contains(static_cast<VGTCell*>(moved)));
      EXPECT_LT(PointOf(moved).Distance(Moved(c.transformation, PointOf(vertices[i]))), 1e-9) << i;
    }
    auto* pointImage = dynamic_cast<VGTPoint*>(manager.ReadImage(point));
    ASSERT_NE(pointImage, nullptr);
    EXPECT_TRUE(RZQTestInFactory(pointImage, target));
    EXPECT_LT(VGTMathVector(pointImage->GetMathPoint() - c.transformation * VGTMathPoint(1, 2, 3)).Norm(), 1e-12);
    EXPECT_EQ(manager.ReadImage(line), nullptr) << "a free curve has no image";

    // The report: the body, its 8 + 12 + 6 + 1 cells and the point.
    auto* journal = new VGTYDNJournalList();
    EXPECT_EQ(manager.Report(journal, VGTYDNJournal::Creation), 1 + 27 + 1);
    // Reports and the objects in them are counted from 1, and the body comes first because it was
    // added first.
    EXPECT_EQ(journal->GetReport(1)->CastToReportItem()->GetLastObjs()[1], image);
    journal->Release();
  }
  // After four runs the source box keeps its volume, and its factory still holds one body, so the
  // images went to the target only.
  EXPECT_NEAR(RZQTestVolume(box), 6000.0, 1e-6);
  EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), 1);
}

TEST(VGTTransfoManagerTest, RefusesWhatItCannotDo)
{
  RZQTestFactory factory;
  RZQTestFactory target;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTGeoFactory* closed = VGTCreateYDNContainer(0.001);
  // The handle is taken before the container is closed, because the raw pointer is still passed to
  // a constructor afterwards.
  VGTGeoFactory_var closedHeld(closed);
  VGTCloseYDNContainer(closed);
  const VGTMathTransformation shift(VGTMathVector(1, 0, 0));
  // The zero in the third place of the diagonal makes the determinant 0: the box would lose its
  // height of 30 and have no volume.
  const VGTMathTransformation flat(VGTMath3x3Matrix(1, 0, 0, 0, 1, 0, 0, 0, 0), VGTMathVector());
  const struct
  {
    const char* what;
    std::function<void()> body;
  } cases[] = {
    {"no target", [&] { VGTTransfoManager manager(shift, nullptr, 10); }},
    {"a closed target", [&] { VGTTransfoManager manager(shift, closed, 10); }},
    {"another mode", [&] { VGTTransfoManager manager(shift, target, 11); }},
    {"a target object", [&] {
       VGTTransfoManager manager(shift, target, 10);
       manager.Add(box, box);
     }},
    {"a second run", [&] {
       // Nothing is added here, so the refusal depends on the repeated call and not on any
       // geometry.
       VGTTransfoManager manager(shift, target, 10);
       manager.Run();
       manager.Run();
     }},
    {"a singular transformation", [&] {
       VGTTransfoManager manager(flat, target, 10);
       manager.Add(box);
       manager.Run();
     }},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RZQTestModelerErrorKind(c.body), "VGTGeometryError");
  }
  // The cases that name this target share it, so a single count at the end shows that no refused
  // call left geometry behind.
  EXPECT_EQ(RZQTestCountOf(target, VGTGeometryType), 0);
}
