// Stream saves of the library: clones of the listed objects go into one new
// modeler stream file, which loads back as the same kinds with the same
// geometry; the saved objects and their factory stay as they were.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt.hxx>

#include "RZQMoBody.h"
#include "RZQMoCell.h"
#include "RZQMoCurve.h"
#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQMoSurface.h"
#include "RZQMoVertex.h"
#include "RZQMoYDNContainer.h"
#include "RZQTestFactory.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCurve.h"
#include "VGTDomain.h"
#include "VGTLine.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTMathPlane.h"
#include "VGTMathPoint.h"
#include "VGTOCCTBridge.h"
#include "VGTPlane.h"
#include "VGTVertex.h"
#include "VGTYDNStream.h"

namespace
{
// The shape's kind decides what is measured: volume for a compound or solid, area for a face, edge
// length for anything else. No density is set, so Mass() is the plain measure, e.g. 200 for a 10 x
// 20 face. A vertex falls into the default branch and gives 0, so vertices have to be compared by
// their points.
double Measure(VGTGeometry* object)
{
  GProp_GProps properties;
  const TopoDS_Shape shape = VGTShapeOf(object);
  switch (shape.ShapeType())
  {
  case TopAbs_COMPOUND:
  case TopAbs_SOLID:
    BRepGProp::VolumeProperties(shape, properties);
    break;
  case TopAbs_FACE:
    BRepGProp::SurfaceProperties(shape, properties);
    break;
  default:
    BRepGProp::LinearProperties(shape, properties);
  }
  return properties.Mass();
}

// Next() takes the object found last and gives the one after it; null starts the walk and a null
// answer ends it. The vector takes no reference of its own, so its pointers are used before the
// factory is closed.
std::vector<VGTIYDNObject*> ObjectsOf(VGTGeoFactory* factory, unsigned int type)
{
  std::vector<VGTIYDNObject*> objects;
  for (VGTIYDNObject* it = factory->Next(nullptr, type); it; it = factory->Next(it, type))
    objects.push_back(it);
  return objects;
}

// Sorting makes the result independent of the walk order: a body of 1000 and one of 6 come back as
// {6, 1000}. The cast is sound because the walk asks for VGTBodyType only.
std::vector<double> BodyVolumes(VGTGeoFactory* factory)
{
  std::vector<double> volumes;
  for (VGTIYDNObject* body : ObjectsOf(factory, VGTBodyType))
    volumes.push_back(Measure(static_cast<VGTBody*>(body)));
  std::sort(volumes.begin(), volumes.end());
  return volumes;
}

// A path in a directory of the test's own, removed with it.
class SavedFile : public ::testing::Test
{
protected:
  // Process id and test name together keep tests that run at the same time out of each other's
  // directory. current_test_info() is null outside a running test, so this fixture can be built
  // only by the test framework.
  SavedFile()
    : m_directory(std::filesystem::temp_directory_path() /
                  ("RZQMoYDNContainerSave-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))
  {
    std::filesystem::create_directories(m_directory);
  }
  // The framework calls TearDown() before the destructor, so a factory opened by Load() is closed
  // before its file is deleted.
  ~SavedFile() override { std::filesystem::remove_all(m_directory); }

  // The path is the same on each call, so a second save in one test goes to the same file.
  std::string Path() const { return (m_directory / "saved.NYDN").string(); }
  // This sees a file left by an earlier save as well, so a check that nothing was written has to
  // come before the first successful save of the test.
  bool Written() const { return std::filesystem::exists(Path()); }

  // The saved file loaded into a factory of its own (closed with the test).
  VGTGeoFactory* Load()
  {
    // Only one factory is remembered for closing, so call this at most once per test. Tests that
    // load several times call VGTLoadYDNContainer() and close each factory themselves.
    m_loaded = VGTLoadYDNContainer(Path().c_str());
    return m_loaded;
  }

  void TearDown() override
  {
    // TearDown() also runs after a failed ASSERT, so the loaded factory is closed on that way out
    // too. The pointer is null when the test never called Load() or the load failed.
    if (m_loaded)
      VGTCloseYDNContainer(m_loaded);
  }

  RZQTestFactory m_factory;

private:
  std::filesystem::path m_directory;
  VGTGeoFactory* m_loaded = nullptr;
};
}  // namespace

TEST_F(SavedFile, TwoBoxesLoadBackAsTwoSolidsAndStayAsTheyWere)
{
  // The volumes differ widely, 10 * 10 * 10 = 1000 against 1 * 2 * 3 = 6, so each loaded body can
  // be matched to its source by volume alone.
  VGTBody* box = VGTMakeBodyFromShape(m_factory, BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape());
  VGTBody* brick = VGTMakeBodyFromShape(m_factory, BRepPrimAPI_MakeBox(gp_Pnt(50, 0, 0), 1.0, 2.0, 3.0).Shape());
  // Taken before the save, so that the comparison at the end of the test has the original cells.
  const std::vector<VGTCell*> faces = RZQTestCellsOf(box, 2);
  VGTListPtrVGTBody bodies;
  bodies.Append(box);
  bodies.Append(brick);

  ASSERT_EQ(RZQMoBody::Save(bodies, Path().c_str()), 1);
  ASSERT_TRUE(Written());

  VGTGeoFactory* loaded = Load();
  ASSERT_NE(loaded, nullptr);
  const std::vector<double> volumes = BodyVolumes(loaded);
  // An ASSERT, because the two lines below index the vector.
  ASSERT_EQ(volumes.size(), 2u);
  EXPECT_NEAR(volumes[0], 6.0, 1e-9);
  EXPECT_NEAR(volumes[1], 1000.0, 1e-9);
  for (VGTIYDNObject* body : ObjectsOf(loaded, VGTBodyType))
    EXPECT_EQ(RZQMoBody::Type(static_cast<VGTBody*>(body)), RZQMoBody::SolidBody);

  // The saved bodies, their cells and their factory are unchanged.
  EXPECT_EQ(RZQMoYDNContainer::CountAllBodies(m_factory), 2);
  EXPECT_NEAR(Measure(box), 1000.0, 1e-9);
  EXPECT_NEAR(Measure(brick), 6.0, 1e-9);
  // The vectors compare pointers in order, so a face replaced by an equal one would fail here
  // although the volume is the same.
  EXPECT_EQ(RZQTestCellsOf(box, 2), faces);
  EXPECT_TRUE(RZQMoBody::IsValidObject(box));
}

TEST_F(SavedFile, NothingToSaveWritesNoFile)
{
  VGTListPtrVGTIYDNObject empty;
  EXPECT_EQ(RZQMoYDNContainer::Save(empty, Path().c_str()), 0);
  EXPECT_FALSE(Written());

  // A null entry has no clone, nor has a domain: no file, and no container
  // left open in the process (LeakSanitizer would see it).
  VGTBody* box = VGTMakeBodyFromShape(m_factory, BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape());
  VGTListPtrVGTIYDNObject withNull;
  // The box could be saved by itself. One entry without a clone makes the whole save answer 0
  // instead of writing the rest.
  withNull.Append(box);
  withNull.Append(nullptr);
  EXPECT_EQ(RZQMoYDNContainer::Save(withNull, Path().c_str()), 0);
  VGTListPtrVGTIYDNObject withDomain;
  withDomain.Append(box->GetDomain(1));
  EXPECT_EQ(RZQMoYDNContainer::Save(withDomain, Path().c_str()), 0);
  EXPECT_FALSE(Written());
  // The refused saves left no clone of the box behind in the source factory.
  EXPECT_EQ(RZQMoYDNContainer::CountAllBodies(m_factory), 1);
}

TEST_F(SavedFile, AnUnwritablePathGivesZero)
{
  VGTBody* box = VGTMakeBodyFromShape(m_factory, BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape());
  // The missing directories lie below the name of a file that was never written, so opening this
  // path fails whatever rights the user has.
  const std::string path = Path() + "/no/such/directory/file.NYDN";
  EXPECT_EQ(RZQMoBody::Save(box, path.c_str()), 0);
  // The cast picks the form of Save() that takes a single body. The path is a good one here, so
  // the null body alone causes the 0.
  EXPECT_EQ(RZQMoBody::Save(static_cast<VGTBody*>(nullptr), Path().c_str()), 0);
}

TEST_F(SavedFile, EachKindOfCellLoadsBackAsItsKindWithItsGeometry)
{
  // Three different sides give faces of 200, 300 and 600 and edges of 10, 20 and 30, so loading
  // back a cell of another size shows up in the measure.
  VGTBody* box = VGTMakeBodyFromShape(m_factory, BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape());
  struct Case
  {
    const char* what;
    // The type looked for in the loaded file. The general cell form is given a face, so its row
    // looks for a face too.
    unsigned int type;
    int dimension;
    // Wraps the Save() of each class in one signature. The downcasts in the rows hold only while
    // the dimension of the row selects that kind of cell: 2 for a face, 1 for an edge, 0 for a
    // vertex.
    std::function<int(VGTCell*, const char*)> save;
  };
  const Case cases[] = {
    {"face", VGTFaceType, 2, [](VGTCell* c, const char* p) { return RZQMoFace::Save(static_cast<VGTFace*>(c), p); }},
    {"edge", VGTEdgeType, 1, [](VGTCell* c, const char* p) { return RZQMoEdge::Save(static_cast<VGTEdge*>(c), p); }},
    {"vertex", VGTVertexType, 0,
     [](VGTCell* c, const char* p) { return RZQMoVertex::Save(static_cast<VGTVertex*>(c), p); }},
    {"cell", VGTFaceType, 2, [](VGTCell* c, const char* p) { return RZQMoCell::Save(c, p); }},
  };
  for (const Case& c : cases)
  {
    // A box has 6 faces, 12 edges and 8 vertices, so back() never meets an empty vector.
    VGTCell* cell = RZQTestCellsOf(box, c.dimension).back();
    // Each round saves to the same path, so a save has to replace the file of the round before.
    ASSERT_EQ(c.save(cell, Path().c_str()), 1) << c.what;
    VGTGeoFactory* loaded = VGTLoadYDNContainer(Path().c_str());
    ASSERT_NE(loaded, nullptr) << c.what;
    const std::vector<VGTIYDNObject*> found = ObjectsOf(loaded, c.type);
    // Exactly one: the other cells of that kind in the box must not come along, nor may anything
    // stay from an earlier round.
    ASSERT_EQ(found.size(), 1u) << c.what;
    VGTGeometry* image = static_cast<VGTGeometry*>(found[0]);
    if (c.dimension > 0)
      EXPECT_NEAR(Measure(image), Measure(cell), 1e-9) << c.what;
    else
    {
      const gp_Pnt saved = BRep_Tool::Pnt(TopoDS::Vertex(VGTShapeOf(cell)));
      const gp_Pnt back = BRep_Tool::Pnt(TopoDS::Vertex(VGTShapeOf(image)));
      EXPECT_LT(saved.Distance(back), 1e-12) << c.what;
    }
    // Closed only after the last use of image, which belongs to this factory.
    VGTCloseYDNContainer(loaded);
  }
}

TEST_F(SavedFile, CurveAndSurfaceLoadBackWithTheirGeometry)
{
  VGTCurve* line = m_factory->CreateLine(VGTMathPoint(1, 2, 3), VGTMathPoint(11, 2, 3));
  ASSERT_EQ(RZQMoCurve::Save(line, Path().c_str()), 1);
  {
    VGTGeoFactory* loaded = VGTLoadYDNContainer(Path().c_str());
    const std::vector<VGTIYDNObject*> curves = ObjectsOf(loaded, VGTLineType);
    ASSERT_EQ(curves.size(), 1u);
    VGTCurve* back = static_cast<VGTCurve*>(curves[0]);
    // Comparing at several equal parameters checks direction and parametrisation as well as
    // position; a reversed line could agree at one of them at most.
    for (double w : {0.0, 2.5, 10.0})
    {
      VGTCrvParam savedParam, backParam;
      line->CreateParam(w, savedParam);
      back->CreateParam(w, backParam);
      EXPECT_LT(line->EvalPoint(savedParam).DistanceTo(back->EvalPoint(backParam)), 1e-12) << w;
    }
    // Closed by hand, since the test saves to the same path and loads a second time below.
    VGTCloseYDNContainer(loaded);
  }

  VGTPlane* plane = m_factory->CreatePlane(VGTMathPlane(VGTMathPoint(0, 0, 5), VGTMathVector(1, 0, 0),
                                                        VGTMathVector(0, 1, 0)));
  // The surface goes through the list form of Save(), where the line above used the form for a
  // single object.
  VGTListPtrVGTSurface surfaces;
  surfaces.Append(plane);
  ASSERT_EQ(RZQMoSurface::Save(surfaces, Path().c_str()), 1);
  VGTGeoFactory* loaded = VGTLoadYDNContainer(Path().c_str());
  const std::vector<VGTIYDNObject*> planes = ObjectsOf(loaded, VGTPlaneType);
  ASSERT_EQ(planes.size(), 1u);
  VGTSurParam at;
  static_cast<VGTPlane*>(planes[0])->CreateParam(3.0, 4.0, at);
  // The plane's point at (3, 4) is (0, 0, 5) + 3 * (1, 0, 0) + 4 * (0, 1, 0) = (3, 4, 5). Only the
  // height is checked.
  EXPECT_NEAR(static_cast<VGTPlane*>(planes[0])->EvalPoint(at).GetZ(), 5.0, 1e-12);
  VGTCloseYDNContainer(loaded);
}

TEST_F(SavedFile, FactoryFormWritesTheFactoryItself)
{
  VGTMakeBodyFromShape(m_factory, BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape());
  // No result is looked at for this form, so the missing file is the evidence. The null call has
  // to come first, because the real save creates that file.
  RZQMoYDNContainer::Save(static_cast<VGTGeoFactory*>(nullptr), Path().c_str());
  EXPECT_FALSE(Written());
  RZQMoYDNContainer::Save(static_cast<VGTGeoFactory*>(m_factory), Path().c_str());
  VGTGeoFactory* loaded = Load();
  const std::vector<double> volumes = BodyVolumes(loaded);
  ASSERT_EQ(volumes.size(), 1u);
  EXPECT_NEAR(volumes[0], 1000.0, 1e-9);
}
