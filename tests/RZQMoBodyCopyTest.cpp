// New bodies from bodies on real solids and sheets: clones with their
// journals, deep copies, images by a transformation, combinations of the
// domains of several bodies, and the laminar edges that the clones report.
// Copies are checked geometrically: each reported or listed image lies
// where its source lies (moved by the transformation, for the images by a
// transformation).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>

#include "RZQMoBody.h"
#include "RZQMoEdge.h"
#include "RZQTestFactory.h"
#include "RZQTestJournal.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "RZQUtTraceTime.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTGeometricType.h"
#include "VGTMathTransformation.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
constexpr double kTolerance = 1e-7;

// A cube of side 10 with its lowest corner at (x, 0, 0): volume 1000.
VGTBody* Cube(VGTGeoFactory* factory, double x)
{
  return VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(gp_Pnt(x, 0, 0), 10.0, 10.0, 10.0).Shape());
}

// The centre of a cell or a body: a vertex's point, else the centre of
// mass of its length, area or volume.
gp_Pnt Centre(VGTGeometry* object)
{
  const TopoDS_Shape shape = VGTShapeOf(object);
  if (shape.ShapeType() == TopAbs_VERTEX)
    return BRep_Tool::Pnt(TopoDS::Vertex(shape));
  int dimension = 3;
  if (auto* cell = dynamic_cast<VGTCell*>(object))
    dimension = cell->GetDimension();
  else if (auto* body = dynamic_cast<VGTBody*>(object))
    dimension = body->GetDimension();
  return RZQTestProperties(object, dimension).CentreOfMass();
}


VGTGeoFactory* FactoryOf(VGTGeometry* object)
{
  return object ? static_cast<VGTGeoFactory*>(object->GetContainer(1, 8)) : nullptr;
}

// A sheet of two faces of the 10 x 20 x 30 box that share one edge: 2 faces,
// 7 edges (6 of them laminar), 6 vertices.
TopoDS_Shape TwoFaceSheet()
{
  const TopoDS_Shape box = RZQTestBox();
  TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges;
  TopExp::MapShapesAndAncestors(box, TopAbs_EDGE, TopAbs_FACE, facesOfEdges);
  const TopTools_ListOfShape& faces = facesOfEdges(1);
  TopoDS_Shell shell;
  BRep_Builder builder;
  builder.MakeShell(shell);
  builder.Add(shell, faces.First());
  builder.Add(shell, faces.Last());
  return shell;
}

// Every cell of the body, dimension 0 to 3, in the body's order.
std::vector<VGTCell*> AllCellsOf(VGTBody* body)
{
  std::vector<VGTCell*> cells;
  for (int dimension = 0; dimension <= 3; ++dimension)
    for (VGTCell* cell : RZQTestCellsOf(body, dimension))
      cells.push_back(cell);
  return cells;
}

std::vector<VGTCell*> LaminarEdgesOf(VGTBody* body)
{
  VGTListPtrVGTCell edges;
  RZQMoBody::GetLaminarEdges(body, edges);
  return std::vector<VGTCell*>(edges.begin(), edges.end());
}

// The pairs (first object, last object) of the journal's reports, checking
// that every report is of the type with one object on each side.
std::vector<std::pair<VGTGeometry*, VGTGeometry*>> ReportedPairs(VGTYDNJournalList* journal, int type)
{
  std::vector<std::pair<VGTGeometry*, VGTGeometry*>> pairs;
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
    EXPECT_NE(item, nullptr);
    if (!item)
      continue;
    EXPECT_EQ(item->GetType(), type);
    EXPECT_EQ(item->GetFirstObjs().Size(), 1);
    EXPECT_EQ(item->GetLastObjs().Size(), 1);
    pairs.emplace_back(item->GetFirstObjs()[1], item->GetLastObjs()[1]);
  }
  return pairs;
}

// Checks the reports of a copy of `source` as `image`: first the body, then
// every cell of the source in the body's order, then `alone` (each cell
// reported on its own); each image is a cell of the copy of the same
// dimension, lying where its source lies moved by `moved`.
void ExpectCopyReports(VGTYDNJournalList* journal, int type, VGTBody* source, VGTBody* image,
                       const std::vector<VGTCell*>& alone, const gp_Trsf& moved = gp_Trsf())
{
  std::vector<VGTGeometry*> expected{source};
  for (VGTCell* cell : AllCellsOf(source))
    expected.push_back(cell);
  for (VGTCell* cell : alone)
    expected.push_back(cell);
  const auto pairs = ReportedPairs(journal, type);
  ASSERT_EQ(pairs.size(), expected.size());
  EXPECT_EQ(pairs[0].second, image);
  for (std::size_t i = 0; i < pairs.size(); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(pairs[i].first, expected[i]);
    VGTGeometry* copied = pairs[i].second;
    ASSERT_NE(copied, nullptr);
    if (i > 0)
    {
      auto* cell = dynamic_cast<VGTCell*>(copied);
      ASSERT_NE(cell, nullptr);
      EXPECT_TRUE(image->Contains(cell));
      EXPECT_EQ(cell->GetDimension(), static_cast<VGTCell*>(expected[i])->GetDimension());
    }
    EXPECT_LT(Centre(copied).Distance(Centre(expected[i]).Transformed(moved)), kTolerance);
  }
}

// A software configuration of one test, released at the end.
struct Configuration
{
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  ~Configuration() { config->Release(); }
  operator VGTSoftwareConfiguration*() const { return config; }
};

VGTListPtrVGTBody ListOf(std::initializer_list<VGTBody*> bodies)
{
  VGTListPtrVGTBody list;
  for (VGTBody* body : bodies)
    list.Append(body);
  return list;
}

// Two disjoint cubes of one factory, and a third in a factory of its own.
struct Cubes
{
  RZQTestFactory factory;
  RZQTestFactory other;
  VGTBody* left = Cube(factory, 0.0);
  VGTBody* right = Cube(factory, 20.0);
  VGTBody* far = Cube(other, 40.0);
};
}  // namespace

// --- Laminar edges.

TEST(RZQMoBodyCopyTest, LaminarEdgesAreThoseWithExactlyOneFaceInTheBody)
{
  RZQTestFactory factory;
  VGTBody* sheet = VGTMakeBodyFromShape(factory, TwoFaceSheet());
  VGTBody* cylinder = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTBody* wire = VGTMakeBodyFromShape(factory, RZQTestSquareWire());
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  ASSERT_TRUE(sheet && cylinder && wire && box);

  // Per edge of each body, the number of its faces there; laminar when one.
  const struct
  {
    const char* name;
    VGTBody* body;
    std::vector<int> faceCounts;
  } cases[] = {
    // The edge the two faces share is the body's first (TwoFaceSheet).
    {"two-face sheet", sheet, {2, 1, 1, 1, 1, 1, 1}},
    // Two circles, one face each side, and a seam that bounds the lateral
    // face twice.
    {"cylinder", cylinder, {}},
    {"wire", wire, {0, 0, 0, 0}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<VGTCell*> edges = RZQTestCellsOf(c.body, 1);
    std::vector<VGTCell*> laminar;
    for (std::size_t i = 0; i < edges.size(); ++i)
    {
      auto* edge = dynamic_cast<VGTEdge*>(edges[i]);
      ASSERT_NE(edge, nullptr);
      VGTListPtrVGTCell faces;
      faces.Append(edge);  // replaced, not appended to
      const unsigned char answer = RZQMoEdge::IsLaminar(edge, c.body, &faces);
      const int expected = c.faceCounts.empty() ? 2 : c.faceCounts[i];
      EXPECT_EQ(faces.Size(), expected) << "edge " << i;
      for (VGTCell* face : faces)
        EXPECT_EQ(face->GetDimension(), 2);
      EXPECT_EQ(answer, expected == 1 ? 1 : 0) << "edge " << i;
      EXPECT_EQ(RZQMoEdge::IsLaminar(edge, c.body), answer);
      if (answer)
        laminar.push_back(edges[i]);
    }
    EXPECT_EQ(LaminarEdgesOf(c.body), laminar) << "in the body's order of edges";
  }
  EXPECT_EQ(LaminarEdgesOf(sheet).size(), 6u);

  // An edge of another body has no face in the body; null inputs answer 0
  // and leave the list alone.
  auto* boxEdge = dynamic_cast<VGTEdge*>(RZQTestCellsOf(box, 1)[0]);
  VGTListPtrVGTCell faces;
  faces.Append(boxEdge);
  EXPECT_EQ(RZQMoEdge::IsLaminar(boxEdge, sheet, &faces), 0);
  EXPECT_EQ(faces.Size(), 0);
  faces.Append(boxEdge);
  EXPECT_EQ(RZQMoEdge::IsLaminar(nullptr, sheet, &faces), 0);
  EXPECT_EQ(RZQMoEdge::IsLaminar(boxEdge, nullptr, &faces), 0);
  EXPECT_EQ(faces.Size(), 1);
}

TEST(RZQMoBodyCopyTest, GetLaminarEdgesAppendsAndAnswersTheListSize)
{
  RZQTestFactory factory;
  VGTBody* sheet = VGTMakeBodyFromShape(factory, TwoFaceSheet());
  VGTListPtrVGTCell edges;
  EXPECT_EQ(RZQMoBody::GetLaminarEdges(sheet, edges), 6);
  EXPECT_EQ(RZQMoBody::GetLaminarEdges(sheet, edges), 12) << "not emptied first";

  // A body that is not completed fails the validity test, a removed one
  // too: 0 and the list as it was.
  VGTBody* empty = RZQMoBody::CreateBody(sheet);
  VGTBody* removed = VGTMakeBodyFromShape(factory, TwoFaceSheet());
  VGTBody_var removedHeld(removed);
  ASSERT_TRUE(factory->Remove(removed, 0));
  for (VGTBody* bad : {static_cast<VGTBody*>(nullptr), empty, removed})
    EXPECT_EQ(RZQMoBody::GetLaminarEdges(bad, edges), 0);
  EXPECT_EQ(edges.Size(), 12);
}

// --- Empty bodies and clones.

TEST(RZQMoBodyCopyTest, CreateBodyGivesAnEmptyBodyOfTheFactory)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* empty = RZQMoBody::CreateBody(box);
  ASSERT_NE(empty, nullptr);
  EXPECT_NE(empty, box);
  EXPECT_EQ(FactoryOf(empty), static_cast<VGTGeoFactory*>(factory));
  EXPECT_EQ(empty->GetNbDomains(), 0);
  EXPECT_EQ(box->GetNbDomains(), 1);
  EXPECT_EQ(RZQMoBody::CreateBody(nullptr), nullptr);
}

TEST(RZQMoBodyCopyTest, CloneReportsEveryCellThenTheLaminarEdges)
{
  RZQTestFactory factory;
  RZQTestFactory target;
  VGTBody* sheet = VGTMakeBodyFromShape(factory, TwoFaceSheet());
  const std::vector<VGTCell*> cellsBefore = AllCellsOf(sheet);
  const struct
  {
    const char* name;
    VGTGeoFactory* given;
    VGTGeoFactory* expected;
    int bodies;  // of the source's factory afterwards
  } cases[] = {
    {"another factory", target, target, 1},
    {"its own factory", nullptr, factory, 2},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    RZQTestJournal journal;
    VGTBody* clone = RZQMoBody::Clone(sheet, journal, c.given, VGTYDNJournal::Subdivision);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(FactoryOf(clone), c.expected);
    EXPECT_TRUE(RZQMoBody::IsValidObject(clone));
    EXPECT_FALSE(RZQTestShareAnyTShape(VGTShapeOf(sheet), VGTShapeOf(clone)));
    // The body, its 6 + 7 + 2 cells, then the 6 laminar edges once more.
    ExpectCopyReports(journal, VGTYDNJournal::Subdivision, sheet, clone, LaminarEdgesOf(sheet));
    EXPECT_EQ(journal->GetNumberOfReports(), 1 + 15 + 6);
    EXPECT_EQ(AllCellsOf(sheet), cellsBefore) << "the source is left as it was";
    EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), c.bodies);
  }

  // A solid has no laminar edge: the manager's report alone.
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  RZQTestJournal solidJournal;
  VGTBody* boxClone = RZQMoBody::Clone(box, solidJournal, target, VGTYDNJournal::Creation);
  ASSERT_NE(boxClone, nullptr);
  ExpectCopyReports(solidJournal, VGTYDNJournal::Creation, box, boxClone, {});
  EXPECT_NEAR(RZQTestVolume(boxClone), 6000.0, 1e-6);
}

TEST(RZQMoBodyCopyTest, CloneWithoutJournalOrFactory)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* clone = RZQMoBody::Clone(box, nullptr, nullptr, VGTYDNJournal::Creation);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, box);
  EXPECT_EQ(FactoryOf(clone), static_cast<VGTGeoFactory*>(factory)) << "the body's own factory";
  EXPECT_NEAR(RZQTestVolume(clone), 6000.0, 1e-6);

  // No body, a removed body, a closed factory: null, nothing reported.
  VGTBody* removed = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTBody_var removedHeld(removed);
  ASSERT_TRUE(factory->Remove(removed, 0));
  VGTGeoFactory* closed = VGTCreateYDNContainer(0.001);
  VGTGeoFactory_var closedHeld(closed);
  VGTCloseYDNContainer(closed);
  RZQTestJournal journal;
  EXPECT_EQ(RZQMoBody::Clone(nullptr, journal, factory, VGTYDNJournal::Creation), nullptr);
  EXPECT_EQ(RZQMoBody::Clone(removed, journal, nullptr, VGTYDNJournal::Creation), nullptr);
  EXPECT_EQ(RZQMoBody::Clone(removed, journal, factory, VGTYDNJournal::Creation), nullptr);
  EXPECT_EQ(RZQMoBody::Clone(box, journal, closed, VGTYDNJournal::Creation), nullptr);
  EXPECT_EQ(journal.list->GetNumberOfReports(), 0);
  EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), 2);

  // A body that is not completed is not tested for validity here: its
  // clone is an empty body of the factory.
  VGTBody* empty = RZQMoBody::CreateBody(box);
  VGTBody* emptyClone = RZQMoBody::Clone(empty, journal, nullptr, VGTYDNJournal::Creation);
  ASSERT_NE(emptyClone, nullptr);
  EXPECT_NE(emptyClone, empty);
  EXPECT_EQ(emptyClone->GetNbDomains(), 0);
}

TEST(RZQMoBodyCopyTest, CloneListsTheImagesOfTheObjects)
{
  RZQTestFactory factory;
  RZQTestFactory target;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* other = VGTMakeBodyFromShape(factory, RZQTestCylinder());
  VGTCell* face = RZQTestCellsOf(box, 2)[2];
  VGTCell* vertex = RZQTestCellsOf(box, 0)[5];
  VGTListPtrVGTIYDNObject objects;
  objects.Append(face);
  objects.Append(nullptr);
  objects.Append(RZQTestCellsOf(other, 1)[0]);  // not the body's: no image
  objects.Append(vertex);
  objects.Append(box);
  VGTListPtrVGTIYDNObject images;
  images.Append(box);  // emptied first
  RZQTestJournal journal;

  VGTBody* clone = RZQMoBody::Clone(box, target, journal, objects, images);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(FactoryOf(clone), static_cast<VGTGeoFactory*>(target));
  ASSERT_EQ(images.Size(), 5);
  for (int i : {1, 4})
  {
    SCOPED_TRACE(i);
    auto* image = dynamic_cast<VGTCell*>(images[i]);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(clone->Contains(image));
    EXPECT_LT(Centre(image).Distance(Centre(static_cast<VGTCell*>(objects[i]))), kTolerance);
  }
  EXPECT_EQ(images[2], nullptr);
  EXPECT_EQ(images[3], nullptr);
  EXPECT_EQ(images[5], clone);
  // One creation report of the whole copy.
  ExpectCopyReports(journal, VGTYDNJournal::Creation, box, clone, {});

  // An invalid body: null, the list untouched.
  VGTBody* empty = RZQMoBody::CreateBody(box);
  EXPECT_EQ(RZQMoBody::Clone(empty, target, nullptr, objects, images), nullptr);
  EXPECT_EQ(RZQMoBody::Clone(nullptr, target, nullptr, objects, images), nullptr);
  EXPECT_EQ(images.Size(), 5);
  EXPECT_EQ(images[5], clone);
}

TEST(RZQMoBodyCopyTest, DeepCopyReportsItselfAndListsCellImages)
{
  RZQTestFactory factory;
  VGTBody* sheet = VGTMakeBodyFromShape(factory, TwoFaceSheet());
  const std::vector<VGTCell*> edges = RZQTestCellsOf(sheet, 1);
  VGTListPtrVGTCell cells;
  cells.Append(edges[0]);
  cells.Append(RZQTestCellsOf(sheet, 2)[1]);
  cells.Append(nullptr);
  VGTListPtrVGTCell images;
  images.Append(nullptr);  // kept: appended to

  // Without a journal nothing is copied.
  EXPECT_EQ(RZQMoBody::DeepCopy(sheet, nullptr, VGTYDNJournal::Creation, &cells, &images), nullptr);
  EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), 1);
  EXPECT_EQ(images.Size(), 1);

  RZQTestJournal journal;
  VGTBody* copy = RZQMoBody::DeepCopy(sheet, journal, VGTYDNJournal::Modification, &cells, &images);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(FactoryOf(copy), static_cast<VGTGeoFactory*>(factory));
  ExpectCopyReports(journal, VGTYDNJournal::Modification, sheet, copy, LaminarEdgesOf(sheet));
  ASSERT_EQ(images.Size(), 4);
  EXPECT_EQ(images[1], nullptr);
  for (int i : {2, 3})
  {
    SCOPED_TRACE(i);
    ASSERT_NE(images[i], nullptr);
    EXPECT_TRUE(copy->Contains(images[i]));
    EXPECT_LT(Centre(images[i]).Distance(Centre(cells[i - 1])), kTolerance);
  }
  EXPECT_EQ(images[4], nullptr);

  // Only one of the cell lists: no images; the copy is made all the same.
  RZQTestJournal second;
  EXPECT_NE(RZQMoBody::DeepCopy(sheet, second, VGTYDNJournal::Modification, &cells, nullptr), nullptr);
  EXPECT_EQ(RZQMoBody::DeepCopy(RZQMoBody::CreateBody(sheet), second, VGTYDNJournal::Modification, nullptr, nullptr),
            nullptr);
  EXPECT_EQ(RZQMoBody::DeepCopy(nullptr, second, VGTYDNJournal::Modification, nullptr, nullptr), nullptr);
}

// --- Images by a transformation.

TEST(RZQMoBodyCopyTest, ABoxTurnedByARotationKeepsItsVolumeOnNewCells)
{
  RZQTestFactory factory;
  RZQTestFactory target;
  Configuration config;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  const std::vector<VGTCell*> cellsBefore = AllCellsOf(box);
  // A quarter turn about z: the box goes to x in [-20, 0], y in [0, 10].
  const VGTMathTransformation quarter(M_PI / 2, VGTMathLine(VGTMathPoint(0, 0, 0), VGTMathPoint(0, 0, 1)));
  gp_Trsf moved;
  moved.SetRotation(gp::OZ(), M_PI / 2);

  const std::vector<VGTCell*> faces = RZQTestCellsOf(box, 2);
  VGTListPtrVGTIYDNObject objects;
  for (VGTCell* face : faces)
    objects.Append(face);
  objects.Append(nullptr);
  VGTListPtrVGTIYDNObject images;

  const struct
  {
    const char* name;
    std::function<VGTBody*()> transform;
    VGTGeoFactory* factory;
  } cases[] = {
    {"image form", [&] { return RZQMoBody::TransformBody(config, box, &quarter, objects, images); }, factory},
    {"image form, other factory",
     [&] { return RZQMoBody::TransformBody(config, box, &quarter, objects, images, target); }, target},
    {"mode 10", [&] { return RZQMoBody::TransformBody(config, box, &quarter, nullptr, false); }, factory},
    {"mode 50", [&] { return RZQMoBody::TransformBody(config, box, &quarter, target, true); }, target},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTBody* image = c.transform();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(FactoryOf(image), c.factory);
    EXPECT_TRUE(RZQMoBody::IsValidObject(image));
    EXPECT_NEAR(RZQTestVolume(image), 6000.0, 1e-6);
    Bnd_Box bounds;
    BRepBndLib::AddOptimal(VGTShapeOf(image), bounds, Standard_False, Standard_False);
    double x0, y0, z0, x1, y1, z1;
    bounds.Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(x0, -20.0, 1e-6);
    EXPECT_NEAR(x1, 0.0, 1e-6);
    EXPECT_NEAR(y0, 0.0, 1e-6);
    EXPECT_NEAR(y1, 10.0, 1e-6);
    for (VGTCell* cell : AllCellsOf(image))
      EXPECT_FALSE(box->Contains(cell)) << "new cells";
    EXPECT_FALSE(RZQTestShareAnyTShape(VGTShapeOf(box), VGTShapeOf(image)));
    EXPECT_EQ(AllCellsOf(box), cellsBefore) << "the source is unchanged";
    EXPECT_NEAR(RZQTestVolume(box), 6000.0, 1e-6);
    EXPECT_LT(Centre(box).Distance(gp_Pnt(5, 10, 15)), kTolerance);
    if (c.name[0] == 'i')
    {
      ASSERT_EQ(images.Size(), 7);
      for (int i = 1; i <= 6; ++i)
      {
        auto* face = dynamic_cast<VGTCell*>(images[i]);
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(image->Contains(face));
        EXPECT_LT(Centre(face).Distance(Centre(faces[i - 1]).Transformed(moved)), kTolerance) << i;
      }
      EXPECT_EQ(images[7], nullptr);
      images.RemoveAll();
    }
  }
}

TEST(RZQMoBodyCopyTest, TransformBodyRefusesBadInput)
{
  RZQTestFactory factory;
  Configuration config;
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTBody* empty = RZQMoBody::CreateBody(box);
  const VGTMathTransformation shift(VGTMathVector(1, 2, 3));
  const VGTMathTransformation flat(VGTMath3x3Matrix(1, 0, 0, 0, 1, 0, 0, 0, 0), VGTMathVector());
  VGTListPtrVGTIYDNObject objects;
  objects.Append(box);
  VGTListPtrVGTIYDNObject images;
  images.Append(box);
  const struct
  {
    const char* name;
    VGTSoftwareConfiguration* config;
    VGTBody* body;
    const VGTMathTransformation* transformation;
    bool imagesKept; // the image form leaves the list alone
  } cases[] = {
    {"no configuration", nullptr, box, &shift, true},
    {"no body", config, nullptr, &shift, true},
    {"no transformation", config, box, nullptr, true},
    {"invalid body", config, empty, &shift, true},
    // A modeler error inside: no image, the list has a null image.
    {"singular transformation", config, box, &flat, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RZQMoBody::TransformBody(c.config, c.body, c.transformation, objects, images), nullptr);
    ASSERT_EQ(images.Size(), 1);
    EXPECT_EQ(images[1], c.imagesKept ? static_cast<VGTIYDNObject*>(box) : nullptr);
    if (c.body != empty)
    {
      EXPECT_EQ(RZQMoBody::TransformBody(c.config, c.body, c.transformation, nullptr, true), nullptr);
    }
  }
  EXPECT_EQ(RZQTestCountOf(factory, VGTBodyType), 2);
}

// --- Combinations.

TEST(RZQMoBodyCopyTest, CombineOfTwoDisjointCubesHoldsTheirDomains)
{
  Cubes cubes;
  // A removed body has no domain to give (and no clone).
  VGTBody* removed = Cube(cubes.factory, 60.0);
  VGTBody_var removedHeld(removed);
  ASSERT_TRUE(cubes.factory->Remove(removed, 0));
  VGTListPtrVGTBody list = ListOf({cubes.left, nullptr, removed, cubes.right});
  VGTBody* combined = RZQMoBody::Combine(nullptr, list);
  ASSERT_NE(combined, nullptr);
  EXPECT_EQ(FactoryOf(combined), static_cast<VGTGeoFactory*>(cubes.factory));
  EXPECT_TRUE(RZQMoBody::IsValidObject(combined));
  EXPECT_EQ(RZQMoBody::Type(combined), RZQMoBody::SolidBody);
  ASSERT_EQ(combined->GetNbDomains(), 2);
  EXPECT_EQ(combined->GetDomain(1), cubes.left->GetDomain(1)) << "shared, not copied";
  EXPECT_EQ(combined->GetDomain(2), cubes.right->GetDomain(1));
  EXPECT_TRUE(combined->GetDomain(1)->IsATypeOf(VGTLumpType));
  EXPECT_NEAR(RZQTestVolume(combined), 2000.0, 1e-6);
  EXPECT_EQ(list.Size(), 4) << "the list is left as it was";
  EXPECT_EQ(RZQTestCountOf(cubes.factory, VGTBodyType), 3);

  // A copy of the combination, made directly or as the combination of a
  // list of one body, is another body on the same two domain objects;
  // removing it (flag 0) leaves the original whole.
  const struct
  {
    const char* name;
    std::function<VGTBody*()> copy;
  } copies[] = {
    {"CopyBody", [&] { return static_cast<VGTBody*>(RZQMoBody::CopyBody(VGTBody_var(combined))); }},
    {"list of one body", [&] {
       VGTListPtrVGTBody one = ListOf({combined});
       return RZQMoBody::Combine(nullptr, one);
     }},
  };
  for (const auto& c : copies)
  {
    SCOPED_TRACE(c.name);
    VGTBody* copy = c.copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, combined);
    EXPECT_EQ(FactoryOf(copy), static_cast<VGTGeoFactory*>(cubes.factory));
    ASSERT_EQ(copy->GetNbDomains(), 2);
    EXPECT_EQ(copy->GetDomain(1), combined->GetDomain(1));
    EXPECT_EQ(copy->GetDomain(2), combined->GetDomain(2));
    EXPECT_NEAR(RZQTestVolume(copy), 2000.0, 1e-6);
    ASSERT_TRUE(cubes.factory->Remove(copy, 0));
    EXPECT_TRUE(RZQMoBody::IsValidObject(combined));
    ASSERT_EQ(combined->GetNbDomains(), 2);
    EXPECT_EQ(combined->GetDomain(1), cubes.left->GetDomain(1));
    EXPECT_EQ(combined->GetDomain(2), cubes.right->GetDomain(1));
    EXPECT_NEAR(RZQTestVolume(combined), 2000.0, 1e-6);
    EXPECT_EQ(RZQTestCountOf(cubes.factory, VGTBodyType), 3);
  }

  // Removing the combination leaves the cubes whole.
  ASSERT_TRUE(cubes.factory->Remove(combined, 0));
  for (VGTBody* cube : {cubes.left, cubes.right})
  {
    EXPECT_TRUE(RZQMoBody::IsValidObject(cube));
    EXPECT_NEAR(RZQTestVolume(cube), 1000.0, 1e-6);
  }
}

TEST(RZQMoBodyCopyTest, CombineAcrossFactoriesClonesIntoTheFirstAndRemovesTheClone)
{
  Cubes cubes;
  VGTListPtrVGTBody list = ListOf({cubes.left, cubes.far});
  VGTBody* combined = RZQMoBody::Combine(nullptr, list);
  ASSERT_NE(combined, nullptr);
  EXPECT_EQ(FactoryOf(combined), static_cast<VGTGeoFactory*>(cubes.factory));
  // The two cubes of the factory and the result: the clone is gone.
  EXPECT_EQ(RZQTestCountOf(cubes.factory, VGTBodyType), 3);
  EXPECT_EQ(RZQTestCountOf(cubes.other, VGTBodyType), 1);
  ASSERT_EQ(combined->GetNbDomains(), 2);
  EXPECT_EQ(combined->GetDomain(1), cubes.left->GetDomain(1));
  VGTDomain* lent = combined->GetDomain(2);
  EXPECT_NE(lent, cubes.far->GetDomain(1));
  EXPECT_FALSE(lent->IsNull()) << "the result keeps the clone's domain";
  EXPECT_EQ(FactoryOf(lent), static_cast<VGTGeoFactory*>(cubes.factory));
  EXPECT_TRUE(RZQMoBody::IsValidObject(combined));
  EXPECT_NEAR(RZQTestVolume(combined), 2000.0, 1e-6);
  EXPECT_LT(Centre(combined).Distance(gp_Pnt(25, 5, 5)), kTolerance);
  EXPECT_TRUE(RZQMoBody::IsValidObject(cubes.far));
}

TEST(RZQMoBodyCopyTest, CombineOfNothingIsNull)
{
  Cubes cubes;
  VGTBody* empty = RZQMoBody::CreateBody(cubes.left);
  VGTBody* otherEmpty = RZQMoBody::CreateBody(cubes.right);
  VGTBody* removed = Cube(cubes.factory, 60.0);
  VGTBody_var removedHeld(removed);
  ASSERT_TRUE(cubes.factory->Remove(removed, 0));
  const int bodies = RZQTestCountOf(cubes.factory, VGTBodyType);
  const struct
  {
    const char* name;
    VGTListPtrVGTBody list;
  } cases[] = {
    {"empty list", ListOf({})},
    {"null bodies", ListOf({nullptr, nullptr})},
    {"bodies without domains", ListOf({empty, otherEmpty})},
    {"a null body alone", ListOf({nullptr})},
    {"a first body in no factory", ListOf({removed, cubes.left})},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTListPtrVGTBody list = c.list;
    EXPECT_EQ(RZQMoBody::Combine(nullptr, list), nullptr);
    EXPECT_EQ(RZQTestCountOf(cubes.factory, VGTBodyType), bodies);
  }

  // A list of exactly one body is a copy of that body, even of one without
  // domains: a new empty body.
  VGTListPtrVGTBody one = ListOf({empty});
  VGTBody* copy = RZQMoBody::Combine(nullptr, one);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, empty);
  EXPECT_EQ(copy->GetNbDomains(), 0);
  EXPECT_EQ(RZQTestCountOf(cubes.factory, VGTBodyType), bodies + 1);
}

TEST(RZQMoBodyCopyTest, CombineOfTwoBodiesWithRemovalAndAcceptance)
{
  enum Expect
  {
    Null,
    Combination,
    First,
    Second,
    CopyOfFirst
  };
  const struct
  {
    const char* name;
    bool first, second, remove, accept;
    Expect expect;
    bool firstRemoved, secondRemoved;
  } cases[] = {
    {"both", true, true, false, false, Combination, false, false},
    {"both, removed", true, true, true, true, Combination, true, true},
    {"first, accepted and removed", true, false, true, true, First, false, false},
    {"second, accepted and removed", false, true, true, true, Second, false, false},
    {"first, accepted", true, false, false, true, CopyOfFirst, false, false},
    {"first, removed", true, false, true, false, Null, true, false},
    {"second, removed", false, true, true, false, Null, false, true},
    {"first alone", true, false, false, false, Null, false, false},
    {"none", false, false, true, true, Null, false, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    Cubes cubes;
    VGTBody_var leftHeld(cubes.left), rightHeld(cubes.right);
    VGTBody* first = c.first ? cubes.left : nullptr;
    VGTBody* second = c.second ? cubes.right : nullptr;
    VGTBody* result = RZQMoBody::Combine(nullptr, first, second, c.remove, c.accept);
    switch (c.expect)
    {
      case Null:
        EXPECT_EQ(result, nullptr);
        break;
      case Combination:
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->GetNbDomains(), 2);
        EXPECT_TRUE(RZQMoBody::IsValidObject(result));
        EXPECT_NEAR(RZQTestVolume(result), 2000.0, 1e-6);
        break;
      case First:
        EXPECT_EQ(result, cubes.left);
        break;
      case Second:
        EXPECT_EQ(result, cubes.right);
        break;
      case CopyOfFirst:
        ASSERT_NE(result, nullptr);
        EXPECT_NE(result, cubes.left);
        EXPECT_NEAR(RZQTestVolume(result), 1000.0, 1e-6);
        break;
    }
    EXPECT_EQ(cubes.left->IsNull(), c.firstRemoved);
    EXPECT_EQ(cubes.right->IsNull(), c.secondRemoved);
  }
}

TEST(RZQMoBodyCopyTest, CombineWithAnOutputHandsOneBodyBackInPerformanceMode)
{
  Cubes cubes;
  const bool performance = RZQUtTraceTime::ActivateFeatureSetPerformance();
  VGTListPtrVGTBody one = ListOf({cubes.left});
  VGTListPtrVGTBody two = ListOf({cubes.left, cubes.right});
  VGTBody* result = nullptr;

  RZQUtTraceTime::SetFeatureSetPerformance(true);
  EXPECT_FALSE(RZQMoBody::Combine(nullptr, one, result));
  EXPECT_EQ(result, cubes.left);
  EXPECT_TRUE(RZQMoBody::Combine(nullptr, two, result));
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->GetNbDomains(), 2);

  RZQUtTraceTime::SetFeatureSetPerformance(false);
  EXPECT_TRUE(RZQMoBody::Combine(nullptr, one, result));
  ASSERT_NE(result, nullptr);
  EXPECT_NE(result, cubes.left);
  EXPECT_NEAR(RZQTestVolume(result), 1000.0, 1e-6);
  VGTListPtrVGTBody none;
  result = cubes.left;
  EXPECT_TRUE(RZQMoBody::Combine(nullptr, none, result));
  EXPECT_EQ(result, nullptr);
  RZQUtTraceTime::SetFeatureSetPerformance(performance);
}
