// The clone manager on real shapes: images in the target factory with the
// sources' geometry, sharing no OCCT object with them; the images saved to
// a stream file and loaded back; the debug scope.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <functional>
#include <thread>
#include <vector>

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include "RZQTestFactory.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTCloneManager.h"
#include "VGTCurve.h"
#include "VGTDomain.h"
#include "VGTGeometricType.h"
#include "VGTGeometryError.h"
#include "VGTLine.h"
#include "VGTMathPlane.h"
#include "VGTOCCTBridge.h"
#include "VGTPlane.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTSurface.h"
#include "VGTYDNActivateDebug.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNStream.h"
#include "VGTYDNStreamFormat.hxx"

namespace
{
using Bytes = std::vector<unsigned char>;

// The length, area or volume of the object, as the dimension is 1, 2 or 3: the face of 20 x 30
// gives 600 and the big box 6000.
double Measure(VGTGeometry* object, int dimension)
{
  return RZQTestProperties(object, dimension).Mass();
}

// These aliases are function pointers, so calls through them must pass every argument: default
// arguments do not carry over.
constexpr auto ShareAnyTShape = &RZQTestShareAnyTShape;

constexpr auto CellsOf = &RZQTestCellsOf;

// Next starts from null and then continues from the object it gave last. The result is a snapshot
// in the factory's order, so two equal lists mean the same objects in the same order.
std::vector<VGTIYDNObject*> Objects(const VGTGeoFactory* factory, unsigned int type)
{
  std::vector<VGTIYDNObject*> objects;
  for (VGTIYDNObject* object = factory->Next(nullptr, type); object; object = factory->Next(object, type))
    objects.push_back(object);
  return objects;
}

// The stream file of the factory, saved the way the library saves.
Bytes SaveToBytes(VGTGeoFactory* factory, const std::string& name)
{
  const std::string path = ::testing::TempDir() + name;
  {
    // The inner block destroys the stream before the file is opened for reading, so the bytes are
    // read only once the writer is gone.
    VGTYDNStream stream(path.c_str(), 11, 0, nullptr);
    VGTSaveYDNContainer(&stream, factory);
  }
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as the declaration
  // of a function.
  Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  return bytes;
}

// Two boxes read as bodies of a factory of their own: 10 x 20 x 30 from the
// origin (volume 6000) and 1 x 2 x 3 from (50, 0, 0) (volume 6).
struct TwoBoxes
{
  // The factory must stay the first member: members are initialised in the order they are
  // declared, and both bodies are made in it.
  RZQTestFactory factory;
  VGTBody* big = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape());
  VGTBody* small = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(gp_Pnt(50, 0, 0), 1.0, 2.0, 3.0).Shape());
};
}  // namespace

// Snapshots of the source objects, cells and shapes are taken before the clone and compared after
// it, so an object added, lost or replaced in the source factory shows even where the volumes
// still agree.
TEST(VGTCloneManagerTest, TwoBoxesCloneIntoANewFactoryAndTheSourcesStayAsTheyWere)
{
  TwoBoxes boxes;
  const std::vector<VGTIYDNObject*> sourceObjects = Objects(boxes.factory, VGTGeometryType);
  const std::vector<VGTCell*> bigFaces = CellsOf(boxes.big, 2), smallEdges = CellsOf(boxes.small, 1);
  const TopoDS_Shape bigShape = VGTShapeOf(boxes.big), smallShape = VGTShapeOf(boxes.small);

  RZQTestFactory target;
  VGTSoftwareConfiguration* configuration = VGTCreateSoftwareConfiguration();
  {
    // The block ends the manager before the configuration it was given is released.
    VGTCloneManager manager(target, 100, configuration);
    manager.Add(boxes.big);
    manager.Add(boxes.small);
    manager.Add(boxes.big);  // passed over
    EXPECT_EQ(manager.ReadImage(boxes.big), nullptr) << "no image before the run";
    manager.Run();
    VGTGeometry* images[] = {manager.ReadImage(boxes.big), manager.ReadImage(boxes.small)};
    const double volumes[] = {6000.0, 6.0};
    const TopoDS_Shape sources[] = {bigShape, smallShape};
    for (int i = 0; i < 2; ++i)
    {
      SCOPED_TRACE(i);
      ASSERT_NE(images[i], nullptr);
      EXPECT_TRUE(images[i]->IsATypeOf(VGTBodyType));
      EXPECT_TRUE(RZQTestInFactory(images[i], target));
      EXPECT_NEAR(Measure(images[i], 3), volumes[i], 1e-6);
      EXPECT_FALSE(ShareAnyTShape(VGTShapeOf(images[i]), sources[i]));
      // The index 1 - i is the other box, so neither image may share OCCT data with either source.
      EXPECT_FALSE(ShareAnyTShape(VGTShapeOf(images[i]), sources[1 - i]));
    }
    EXPECT_NE(images[0], images[1]);
    // Three additions but two bodies: the repeated one made no second image.
    EXPECT_EQ(Objects(target, VGTBodyType).size(), 2u);
  }
  configuration->Release();

  // The sources: the same objects, cells, shapes and volumes.
  EXPECT_EQ(Objects(boxes.factory, VGTGeometryType), sourceObjects);
  EXPECT_EQ(CellsOf(boxes.big, 2), bigFaces);
  EXPECT_EQ(CellsOf(boxes.small, 1), smallEdges);
  // IsEqual asks for the same TShape, location and orientation, which is stricter than equal
  // geometry.
  EXPECT_TRUE(VGTShapeOf(boxes.big).IsEqual(bigShape));
  EXPECT_NEAR(Measure(boxes.big, 3), 6000.0, 1e-6);
  EXPECT_NEAR(Measure(boxes.small, 3), 6.0, 1e-6);
}

TEST(VGTCloneManagerTest, ClonesOfTwoBoxesSaveAndLoadBackAsTwoSolids)
{
  TwoBoxes boxes;
  VGTGeoFactory* target = VGTCreateYDNContainer(0.001);
  {
    // The manager is gone before its target is saved and closed.
    VGTCloneManager manager(target, 100, nullptr);
    manager.Add(boxes.big);
    manager.Add(boxes.small);
    manager.Run();
  }
  const Bytes bytes = SaveToBytes(target, "boxes.nydn");
  // The target is closed before the load, so the solids found below are made from the bytes alone.
  VGTCloseYDNContainer(target);

  VGTGeoFactory* loaded = VGTYDNStreamInternals::Load(bytes.data(), bytes.size());
  std::vector<double> volumes;
  for (VGTIYDNObject* object : Objects(loaded, VGTBodyType))
  {
    // Two downcasts without a run-time check; they hold because Objects was asked for bodies only.
    auto* body = static_cast<VGTBody*>(static_cast<VGTGeometry*>(object));
    EXPECT_EQ(CellsOf(body, 3).size(), 1u);
    EXPECT_EQ(CellsOf(body, 2).size(), 6u);
    volumes.push_back(Measure(body, 3));
  }
  ASSERT_EQ(volumes.size(), 2u);
  // The volumes are compared by position, so the order in which the bodies were added must also
  // survive the save and the load.
  EXPECT_NEAR(volumes[0], 6000.0, 1e-6);
  EXPECT_NEAR(volumes[1], 6.0, 1e-6);
  VGTCloseYDNContainer(loaded);
}

// One manager takes objects of each dimension together with free geometry. The images are checked
// first in the target, then again after a save and a load, against the same sources.
TEST(VGTCloneManagerTest, CellsCurvesAndSurfacesCloneAndComeBackFromAStream)
{
  TwoBoxes boxes;
  VGTCell* face = CellsOf(boxes.big, 2)[0];  // x = 0: 20 x 30
  VGTCell* edge = CellsOf(boxes.big, 1)[0];
  VGTCell* vertex = CellsOf(boxes.big, 0)[0];
  VGTCell* volume = CellsOf(boxes.small, 3)[0];
  // The direction (3, 4, 0) has length 5 and the parameter is a length along it: at 2.5 the point
  // is (1 + 2.5 x 0.6, 2 + 2.5 x 0.8, 3) = (2.5, 4, 3).
  VGTLine* line = boxes.factory->CreateLine(VGTMathPoint(1, 2, 3), VGTMathPoint(4, 6, 3));
  line->SetLimits(VGTCrvLimits(VGTCrvParam(1.0), VGTCrvParam(4.0), 0));
  // The axes are turned against x and y, so (u, v) lies at (-v, u, 5) and (1, 2) gives (-2, 1, 5).
  // A plane rebuilt with default or exchanged axes would miss that point.
  VGTPlane* plane =
    boxes.factory->CreatePlane(VGTMathPlane(VGTMathPoint(0, 0, 5), VGTMathVector(0, 1, 0), VGTMathVector(-1, 0, 0)));
  // Four different values, so an exchange of any two would show when the extremities are read
  // back.
  plane->SetLimits(VGTSurLimits(-3.0, -4.0, 5.0, 6.0));
  VGTDomain* domain = boxes.big->GetDomain(1);

  RZQTestFactory target;
  VGTCloneManager manager(target, 100, nullptr);
  for (VGTGeometry* object : std::vector<VGTGeometry*>{face, edge, vertex, volume, line, plane, domain})
    manager.Add(object);
  // A null addition is passed over: it raises no error and does not stop the run.
  manager.Add(nullptr);
  manager.Run();

  VGTGeometry* faceImage = manager.ReadImage(face);
  VGTGeometry* edgeImage = manager.ReadImage(edge);
  VGTGeometry* vertexImage = manager.ReadImage(vertex);
  VGTGeometry* volumeImage = manager.ReadImage(volume);
  auto* lineImage = dynamic_cast<VGTCurve*>(manager.ReadImage(line));
  auto* planeImage = dynamic_cast<VGTSurface*>(manager.ReadImage(plane));
  EXPECT_EQ(manager.ReadImage(domain), nullptr) << "domains come with their bodies";
  EXPECT_EQ(manager.ReadImage(nullptr), nullptr);
  EXPECT_EQ(manager.ReadImage(boxes.small), nullptr) << "not added";

  const struct
  {
    VGTGeometry* source;
    VGTGeometry* image;
    int dimension;
    // A negative measure means no fixed value is expected: the edge is compared with its source
    // only, since its length depends on which edge comes first.
    double measure;
  } cells[] = {{face, faceImage, 2, 600.0}, {edge, edgeImage, 1, -1.0}, {volume, volumeImage, 3, 6.0}};
  for (const auto& c : cells)
  {
    SCOPED_TRACE(c.dimension);
    ASSERT_NE(c.image, nullptr);
    EXPECT_EQ(c.image->GetTypeCode(), c.source->GetTypeCode());
    EXPECT_TRUE(RZQTestInFactory(c.image, target));
    EXPECT_FALSE(ShareAnyTShape(VGTShapeOf(c.image), VGTShapeOf(c.source)));
    // The image is held to its source more tightly than to the round figure below, which guards
    // against a source that is itself wrong.
    EXPECT_NEAR(Measure(c.image, c.dimension), Measure(c.source, c.dimension), 1e-9);
    if (c.measure > 0)
    {
      EXPECT_NEAR(Measure(c.image, c.dimension), c.measure, 1e-6);
    }
  }
  ASSERT_NE(vertexImage, nullptr);
  EXPECT_EQ(vertexImage->GetTypeCode(), VGTVertexType);
  // A vertex has no length, area or volume to compare, so its position stands in; the same corner
  // is used again after the load.
  const gp_Pnt corner = BRep_Tool::Pnt(TopoDS::Vertex(VGTShapeOf(vertex)));
  EXPECT_TRUE(BRep_Tool::Pnt(TopoDS::Vertex(VGTShapeOf(vertexImage))).IsEqual(corner, 1e-12));
  EXPECT_FALSE(ShareAnyTShape(VGTShapeOf(vertexImage), VGTShapeOf(vertex)));

  ASSERT_NE(lineImage, nullptr);
  ASSERT_NE(planeImage, nullptr);
  EXPECT_EQ(lineImage->GetTypeCode(), VGTLineType);
  EXPECT_EQ(planeImage->GetTypeCode(), VGTPlaneType);
  // Handles compare by address: the image must own another Geom object, even though its geometry
  // is equal.
  EXPECT_NE(VGTGeomCurveOf(lineImage), VGTGeomCurveOf(line));
  EXPECT_NE(VGTGeomSurfaceOf(planeImage), VGTGeomSurfaceOf(plane));
  VGTCrvLimits lineLimits;
  lineImage->GetLimits(lineLimits);
  EXPECT_EQ(lineLimits.GetLow().GetParam(), 1.0);
  EXPECT_EQ(lineLimits.GetHigh().GetParam(), 4.0);
  VGTSurLimits planeLimits;
  planeImage->GetLimits(planeLimits);
  double limits[4];
  planeLimits.GetExtremities(limits[0], limits[1], limits[2], limits[3]);
  EXPECT_EQ(std::vector<double>(limits, limits + 4), (std::vector<double>{-3.0, -4.0, 5.0, 6.0}));

  // Saved and loaded back: each is found under its saved tag, of the same
  // kind and geometry. The line at 2.5 is (2.5, 4, 3); the plane at (1, 2)
  // is (-2, 1, 5).
  const Bytes bytes = SaveToBytes(target, "cells.nydn");
  // Load fills this map from the tag an object was saved under to the object made from it, so
  // images can be traced without relying on order.
  std::map<int, VGTGeometry*> saved;
  VGTGeoFactory* loaded = VGTYDNStreamInternals::Load(bytes.data(), bytes.size(), &saved);
  // The count is tested first because indexing a map with an unknown tag would insert a null
  // entry. An object that was not saved gives null.
  auto back = [&](VGTGeometry* image) { return saved.count(image->GetTag()) ? saved[image->GetTag()] : nullptr; };
  for (const auto& c : cells)
  {
    SCOPED_TRACE(c.dimension);
    VGTGeometry* object = back(c.image);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTypeCode(), c.source->GetTypeCode());
    EXPECT_NEAR(Measure(object, c.dimension), Measure(c.source, c.dimension), 1e-9);
  }
  ASSERT_NE(back(vertexImage), nullptr);
  EXPECT_EQ(back(vertexImage)->GetTypeCode(), VGTVertexType);
  EXPECT_TRUE(BRep_Tool::Pnt(TopoDS::Vertex(VGTShapeOf(back(vertexImage)))).IsEqual(corner, 1e-12));
  auto* lineBack = dynamic_cast<VGTCurve*>(back(lineImage));
  auto* planeBack = dynamic_cast<VGTSurface*>(back(planeImage));
  ASSERT_NE(lineBack, nullptr);
  ASSERT_NE(planeBack, nullptr);
  EXPECT_EQ(lineBack->GetTypeCode(), VGTLineType);
  EXPECT_EQ(planeBack->GetTypeCode(), VGTPlaneType);
  EXPECT_TRUE(VGTGeomCurveOf(lineBack)->Value(2.5).IsEqual(gp_Pnt(2.5, 4, 3), 1e-12));
  EXPECT_TRUE(VGTGeomSurfaceOf(planeBack)->Value(1, 2).IsEqual(gp_Pnt(-2, 1, 5), 1e-12));
  lineBack->GetLimits(lineLimits);
  EXPECT_EQ(lineLimits.GetHigh().GetParam(), 4.0);
  // Closed last, since the objects found through the map belong to this factory.
  VGTCloseYDNContainer(loaded);
}

TEST(VGTCloneManagerTest, ACellAddedWithItsBodyIsACellOfTheBodysImage)
{
  TwoBoxes boxes;
  // A face other than the first, so that an image taken from the wrong place in the body's order
  // would show.
  VGTCell* face = CellsOf(boxes.big, 2)[3];
  RZQTestFactory target;
  VGTCloneManager manager(target, 100, nullptr);
  manager.Add(face);  // before its body: the order does not matter
  manager.Add(boxes.big);
  manager.Run();
  // A missing image and an image of another type both become null here and stop at the assertions.
  auto* body = dynamic_cast<VGTBody*>(manager.ReadImage(boxes.big));
  auto* faceImage = dynamic_cast<VGTCell*>(manager.ReadImage(face));
  ASSERT_NE(body, nullptr);
  ASSERT_NE(faceImage, nullptr);
  EXPECT_TRUE(body->Contains(faceImage));
  EXPECT_EQ(CellsOf(body, 2)[3], faceImage) << "the same place in the body's order";
  // A count of one shows that the face was found inside the body's clone and not cloned a second
  // time.
  EXPECT_EQ(Objects(target, VGTBodyType).size(), 1u) << "no body of its own for the face";
}

TEST(VGTCloneManagerTest, RefusesWhatItCannotDo)
{
  TwoBoxes boxes;
  RZQTestFactory target;
  VGTGeoFactory* closed = VGTCreateYDNContainer(0.001);
  // The holder is taken before the close and lasts to the end of the test, so that a case can
  // still pass the closed factory.
  VGTGeoFactory_var closedHeld(closed);
  VGTCloseYDNContainer(closed);
  const struct
  {
    const char* what;
    // The bodies run only in the loop below and capture by reference, so the boxes and the
    // factories must outlive the table.
    std::function<void()> body;
  } cases[] = {
    {"no target", [&] { VGTCloneManager manager(nullptr, 100, nullptr); }},
    {"a closed target", [&] { VGTCloneManager manager(closed, 100, nullptr); }},
    {"another type", [&] { VGTCloneManager manager(target, 99, nullptr); }},
    {"a target object", [&] {
       VGTCloneManager manager(target, 100, nullptr);
       // Both bodies are valid sources; it is the second argument, a target for the first, that is
       // refused.
       manager.Add(boxes.big, boxes.small);
     }},
    {"an addition after the run", [&] {
       VGTCloneManager manager(target, 100, nullptr);
       manager.Run();
       // Refused although the run had nothing to clone: it is the run itself that ends the
       // additions, not the making of images.
       manager.Add(boxes.big);
     }},
    {"a second run", [&] {
       VGTCloneManager manager(target, 100, nullptr);
       manager.Run();
       manager.Run();
     }},
    {"a target closed before the run", [&] {
       // This case closes its target, so it takes a factory of its own and leaves the shared one
       // usable for the checks after the loop.
       VGTGeoFactory* factory = VGTCreateYDNContainer(0.001);
       VGTCloneManager manager(factory, 100, nullptr);
       manager.Add(boxes.big);
       // The target was still open when the manager was made, so the constructor has no reason to
       // refuse it; the run must look at its state again.
       VGTCloseYDNContainer(factory);
       manager.Run();
     }},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RZQTestModelerErrorKind(c.body), "VGTGeometryError");
  }
  // No refused case may leave an object behind. This has to be asked before the run below fills
  // the same target.
  EXPECT_EQ(Objects(target, VGTGeometryType).size(), 0u);

  // An object removed before the run has no image; one removed after it
  // keeps its image.
  VGTCloneManager manager(target, 100, nullptr);
  manager.Add(boxes.small);
  manager.Add(boxes.big);
  // Removed between its addition and the run, so the manager must notice at the run that a source
  // it accepted is gone.
  ASSERT_TRUE(boxes.factory->Remove(boxes.small, 1));
  manager.Run();
  EXPECT_EQ(manager.ReadImage(boxes.small), nullptr);
  ASSERT_TRUE(boxes.factory->Remove(boxes.big, 1));
  // The image lives in the target factory, so the removal of its source leaves it in place, and
  // the old pointer still finds it.
  EXPECT_NE(manager.ReadImage(boxes.big), nullptr);
}

TEST(VGTCloneManagerTest, DebugScopesNestPerThread)
{
  // No scope may be open on this thread at the start; the checks at the end of each block come
  // back to this state step by step.
  EXPECT_EQ(VGTYDNActivateDebug::Current(), nullptr);
  {
    VGTYDNActivateDebug save("RZQMoContainerSave");
    EXPECT_EQ(save.GetDebugMode(), 0);
    save.SetDebugMode(1);
    ASSERT_EQ(VGTYDNActivateDebug::Current(), &save);
    EXPECT_STREQ(VGTYDNActivateDebug::Current()->GetName(), "RZQMoContainerSave");
    EXPECT_EQ(VGTYDNActivateDebug::Current()->GetDebugMode(), 1);
    {
      // A null name is allowed and reads back as an empty string, so the name can be used without
      // a null test.
      VGTYDNActivateDebug inner(nullptr);
      EXPECT_EQ(VGTYDNActivateDebug::Current(), &inner);
      EXPECT_STREQ(inner.GetName(), "");
      // Another thread is outside every scope of this one.
      const VGTYDNActivateDebug* seen = &inner;
      // The variable starts at the inner scope, so null can only come from the other thread; the
      // join makes sure it was written before it is read.
      std::thread([&] { seen = VGTYDNActivateDebug::Current(); }).join();
      EXPECT_EQ(seen, nullptr);
    }
    EXPECT_EQ(VGTYDNActivateDebug::Current(), &save);

    // Destroyed out of order: the chain skips the dead scope.
    auto* outer = new VGTYDNActivateDebug("outer");
    VGTYDNActivateDebug* inner = new VGTYDNActivateDebug("inner");
    // The scopes are on the heap because automatic ones could not be destroyed in this order. The
    // current scope must not change when one beneath it goes.
    delete outer;
    EXPECT_EQ(VGTYDNActivateDebug::Current(), inner);
    delete inner;
    // The scope under the last one was deleted first, so the chain must lead past it to the one
    // that is still alive.
    EXPECT_EQ(VGTYDNActivateDebug::Current(), &save);
  }
  EXPECT_EQ(VGTYDNActivateDebug::Current(), nullptr);
}

TEST(VGTCloneManagerTest, ReportsWhatItCopied)
{
  TwoBoxes boxes;
  VGTCell* face = CellsOf(boxes.small, 2)[0];
  VGTLine* line = boxes.factory->CreateLine(VGTMathPoint(0, 0, 0), VGTMathPoint(1, 0, 0));
  RZQTestFactory target;
  VGTCloneManager manager(target, 100, nullptr);
  manager.Add(boxes.big);
  manager.Add(face);
  manager.Add(line);
  auto* journal = new VGTYDNJournalList();
  EXPECT_EQ(manager.Report(journal, VGTYDNJournal::Creation), 0) << "nothing before the run";
  manager.Run();
  EXPECT_EQ(manager.Report(nullptr, VGTYDNJournal::Creation), 0);
  // An explicit 0 as the last argument reports nothing, while the call below that leaves it out
  // reports everything.
  EXPECT_EQ(manager.Report(journal, VGTYDNJournal::Creation, nullptr, 0), 0);
  EXPECT_EQ(manager.Report(journal, VGTYDNJournal::Creation, boxes.small), 0) << "not added";
  // None of the calls above may have written to the journal, so the thirty items counted below
  // come from one call.
  EXPECT_EQ(journal->GetNumberOfReports(), 0);

  // The body and its 8 + 12 + 6 + 1 cells, the face, the line.
  ASSERT_EQ(manager.Report(journal, VGTYDNJournal::Creation), 1 + 27 + 1 + 1);
  ASSERT_EQ(journal->GetNumberOfReports(), 30);
  auto* bodyImage = dynamic_cast<VGTBody*>(manager.ReadImage(boxes.big));
  ASSERT_NE(bodyImage, nullptr);
  // Both lists run from vertices to the volume, each dimension in its body's order. The journal
  // must list the cells in that same order, so the pairs can be compared by index.
  std::vector<VGTCell*> sources, images;
  for (int dimension = 0; dimension <= 3; ++dimension)
  {
    for (VGTCell* cell : CellsOf(boxes.big, dimension))
      sources.push_back(cell);
    for (VGTCell* cell : CellsOf(bodyImage, dimension))
      images.push_back(cell);
  }
  for (int i = 1; i <= 30; ++i)
  {
    SCOPED_TRACE(i);
    // The cast gives null for a report of another kind, so it is checked before the item is read.
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetType(), VGTYDNJournal::Creation);
    ASSERT_EQ(item->GetFirstObjs().Size(), 1);
    ASSERT_EQ(item->GetLastObjs().Size(), 1);
    // Report 1 is the body and reports 2 to 28 are its 27 cells at index i - 2 (2 gives 0, 28
    // gives 26). Then 29 is the face and 30 the line, in the order they were added.
    VGTGeometry* expected[2] = {};
    if (i == 1)
      expected[0] = boxes.big, expected[1] = bodyImage;
    else if (i <= 28)
      expected[0] = sources[i - 2], expected[1] = images[i - 2];
    else
    {
      // The cast gives both branches a common type; a cell pointer and a line pointer do not
      // convert to each other.
      VGTGeometry* source = i == 29 ? static_cast<VGTGeometry*>(face) : line;
      expected[0] = source, expected[1] = manager.ReadImage(source);
    }
    // The object lists count from 1, so the single object of each is at index 1.
    EXPECT_EQ(item->GetFirstObjs()[1], expected[0]);
    EXPECT_EQ(item->GetLastObjs()[1], expected[1]);
  }

  // One object: its own item only.
  auto* single = new VGTYDNJournalList();
  // A fresh list is used, so its first report can only be the one made here.
  EXPECT_EQ(manager.Report(single, 7, face), 1);
  EXPECT_EQ(single->GetReport(1)->CastToReportItem()->GetLastObjs()[1], manager.ReadImage(face));
  single->Release();
  journal->Release();
}

TEST(VGTCloneManagerTest, TheCellsOfAnAddedBodyHaveImagesAndReportsOfTheirOwn)
{
  TwoBoxes boxes;
  RZQTestFactory target;
  VGTCloneManager manager(target, 100, nullptr);
  manager.Add(boxes.big);
  // The edges are read once, before the run; the same pointers stay valid as keys afterwards
  // because cloning leaves the source body as it is.
  const std::vector<VGTCell*> edges = CellsOf(boxes.big, 1);
  EXPECT_EQ(manager.ReadImage(edges[4]), nullptr) << "no image before the run";
  manager.Run();
  auto* body = dynamic_cast<VGTBody*>(manager.ReadImage(boxes.big));
  ASSERT_NE(body, nullptr);
  // Each cell, never added, answers the cell at its place in the clone.
  for (int dimension = 0; dimension <= 3; ++dimension)
  {
    const std::vector<VGTCell*> sources = CellsOf(boxes.big, dimension), images = CellsOf(body, dimension);
    // Equal sizes are asserted first, since the loop indexes both lists by the source's count.
    ASSERT_EQ(sources.size(), images.size());
    for (std::size_t i = 0; i < sources.size(); ++i)
      EXPECT_EQ(manager.ReadImage(sources[i]), images[i]) << dimension << " " << i;
  }
  EXPECT_EQ(manager.ReadImage(CellsOf(boxes.small, 1)[0]), nullptr) << "a cell of a body not added";

  // A cell reported on its own: one item, the cell then its image.
  auto* journal = new VGTYDNJournalList();
  EXPECT_EQ(manager.Report(journal, VGTYDNJournal::Subdivision, edges[4]), 1);
  // A cell with no image adds no item, so the count below stays at one and the first report is the
  // edge's.
  EXPECT_EQ(manager.Report(journal, VGTYDNJournal::Subdivision, CellsOf(boxes.small, 1)[0]), 0);
  ASSERT_EQ(journal->GetNumberOfReports(), 1);
  VGTYDNJournalItem* item = journal->GetReport(1)->CastToReportItem();
  ASSERT_NE(item, nullptr);
  // The kind is the caller's choice and comes back unchanged, although the cell was cloned.
  EXPECT_EQ(item->GetType(), VGTYDNJournal::Subdivision);
  EXPECT_EQ(item->GetFirstObjs()[1], edges[4]);
  EXPECT_EQ(item->GetLastObjs()[1], CellsOf(body, 1)[4]);
  journal->Release();
}

TEST(VGTCloneManagerTest, AnEmptyBodyClonesToANewEmptyBody)
{
  RZQTestFactory factory;
  VGTBody* empty = factory->CreateBody(0, "empty");
  empty->Complete();
  // The source's own factory is also the target here, so only a body really made anew can differ
  // from the source.
  VGTCloneManager manager(factory, 100, nullptr);
  manager.Add(empty);
  manager.Run();
  auto* image = dynamic_cast<VGTBody*>(manager.ReadImage(empty));
  ASSERT_NE(image, nullptr);
  EXPECT_NE(image, empty) << "OCCT keeps an empty compound as it was: the image is a new one";
  // An empty source still has an image, with no domains, and is not taken for a source that
  // failed.
  EXPECT_EQ(image->GetNbDomains(), 0);
  // Being another body is not enough: the image must not rest on the source's OCCT compound
  // either.
  EXPECT_FALSE(ShareAnyTShape(VGTShapeOf(image), VGTShapeOf(empty)));
}
