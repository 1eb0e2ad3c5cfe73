// The operator base and the operators built on it: the solid cuboid and the
// body datumiser; the hidden-seam switch.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>

#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTHQWBodyDatumiser.h"
#include "VGTHQWTopHiddenSeamCellQuery.h"
#include "VGTOCCTBridge.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopData.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNTopSolidCuboid.h"

namespace
{
// The mass from VolumeProperties is the volume at density 1. It carries a sign that depends on the
// orientation of the faces, so a shape turned inside out gives a negative value.
double Volume(VGTBody* body)
{
  GProp_GProps properties;
  BRepGProp::VolumeProperties(VGTShapeOf(body), properties);
  return properties.Mass();
}

int CountBodies(VGTGeoFactory* factory)
{
  int count = 0;
  // Null starts the walk and each object found is the place to go on from, so the factory must not
  // change during the loop.
  for (VGTIYDNObject* o = factory->Next(nullptr, VGTBodyType); o; o = factory->Next(o, VGTBodyType))
    ++count;
  return count;
}

// Compared before and after a run, this count shows whether a failed operator left anything in the
// factory.
int CountObjects(VGTGeoFactory* factory)
{
  int count = 0;
  for (VGTIYDNObject* o = factory->Next(nullptr, VGTGeometryType); o; o = factory->Next(o, VGTGeometryType))
    ++count;
  return count;
}

// The message of the modeler error the body raises (empty when none); the
// error's kind goes to `kind`.
std::string ErrorOf(const std::function<void()>& body, std::string* kind = nullptr)
{
  try
  {
    body();
  }
  catch (VGTError* error)
  {
    // The text is copied into a string before Flush disposes of the error, because nothing may be
    // read from it afterwards.
    std::string message = error->GetNLSMessage().CastToCharPtr();
    if (kind)
      *kind = error->GetErrorKind();
    Flush(error);
    return message;
  }
  // Without an error `kind` keeps its old value. Exceptions other than a modeler error are not
  // caught here and reach the test itself.
  return std::string();
}

// A journal's census of one item of the type for each of a box's 6 faces,
// 12 edges, 8 vertices and its volume.
RZQTestItemCensus OneItemPerCellOfABox(int type)
{
  // Each key is the item type and the dimension of the cell, from 0 for a vertex to 3 for the
  // volume. The counts add up to 27, the number of reports the tests expect.
  return {{{type, 2}, 6}, {{type, 1}, 12}, {{type, 0}, 8}, {{type, 3}, 1}};
}
} // namespace

TEST(VGTYDNSolidCuboidTest, MakesTheBoxBetweenTheCorners)
{
  RZQTestFactory factory;
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  VGTTopData context(config);
  // Corners in any order give the same box.
  VGTYDNTopSolidCuboid* cuboid = VGTYDNTopCreateSolidCuboid(factory, &context, VGTMathPoint(10, 20, 30),
                                                            VGTMathPoint(0, 0, 0));
  ASSERT_NE(nullptr, cuboid);
  // No result exists until the operator has run.
  EXPECT_EQ(nullptr, cuboid->GetResult(1));
  cuboid->Run();
  EXPECT_TRUE(cuboid->HasRun());
  VGTBody* box = cuboid->GetResult(1);
  ASSERT_NE(nullptr, box);
  // 10 x 20 x 30 = 6000. The positive sign also shows that the swapped corners did not turn the
  // solid inside out.
  EXPECT_NEAR(6000.0, Volume(box), 1e-6);
  EXPECT_EQ(config, cuboid->GetTopData().GetSoftwareConfiguration());
  // A second run is refused and changes nothing.
  std::string kind;
  EXPECT_NE("", ErrorOf([&] { cuboid->Run(); }, &kind));
  EXPECT_EQ("VGTOperatorError", kind);
  EXPECT_EQ(box, cuboid->GetResult(1));
  cuboid->Release();
  // The result is the caller's: it outlives the operator.
  EXPECT_NEAR(6000.0, Volume(box), 1e-6);
  // One body in the factory means that the refused second run did not leave another behind.
  EXPECT_EQ(1, CountBodies(factory));
  config->Release();

  EXPECT_EQ(nullptr, VGTYDNTopCreateSolidCuboid(nullptr, nullptr, VGTMathPoint(), VGTMathPoint(1, 1, 1)));
}

TEST(VGTYDNSolidCuboidTest, FlatCornersFailAndLeaveNothing)
{
  RZQTestFactory factory;
  VGTYDNTopSolidCuboid* cuboid =
    VGTYDNTopCreateSolidCuboid(factory, nullptr, VGTMathPoint(0, 0, 0), VGTMathPoint(10, 0.0005, 10));
  // The corners are 0.0005 apart in y, which is not zero but still too thin, so the check works
  // with a tolerance and not with equality.
  const std::string message = ErrorOf([&] { cuboid->Run(); });
  EXPECT_EQ("VGTYDNTopSolidCuboid failed: the corners span no volume", message);
  EXPECT_FALSE(cuboid->HasRun());
  EXPECT_EQ(nullptr, cuboid->GetResult(1));
  cuboid->Release();
  // Counted after the release, so neither the failed run nor the operator itself has left an
  // object.
  EXPECT_EQ(0, CountObjects(factory));
}

TEST(VGTYDNSolidCuboidTest, WritesACreationFromNothingForEveryCellOfTheBoxIntoTheJournal)
{
  RZQTestFactory factory;
  VGTYDNJournalList* journal = new VGTYDNJournalList;
  VGTTopData context(nullptr, journal);
  // The context holds its own reference to the journal, so the test gives up its own at once. The
  // raw pointer stays usable only as long as `context` lives.
  journal->Release();
  VGTYDNTopSolidCuboid* cuboid =
    VGTYDNTopCreateSolidCuboid(factory, &context, VGTMathPoint(0, 0, 0), VGTMathPoint(10, 20, 30));
  cuboid->Run();
  VGTBody* box = cuboid->GetResult(1);
  cuboid->Release();
  ASSERT_NE(nullptr, box);
  EXPECT_EQ(OneItemPerCellOfABox(VGTYDNJournal::Creation), RZQTestCountItems(journal));
  // The empty list says that the box has no source bodies, so its cells have to be accounted for
  // by creations alone.
  EXPECT_EQ("", RZQTestCheckJournalAccounts(journal, {}, box));
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
    EXPECT_EQ(0, journal->GetReport(i)->CastToReportItem()->GetFirstObjs().Size());

  // A failed run writes nothing.
  VGTYDNTopSolidCuboid* flat =
    VGTYDNTopCreateSolidCuboid(factory, &context, VGTMathPoint(0, 0, 0), VGTMathPoint(10, 0, 10));
  EXPECT_NE("", ErrorOf([&] { flat->Run(); }));
  flat->Release();
  // Still the 27 reports of the first box, although the flat cuboid was given the same journal.
  EXPECT_EQ(27, journal->GetNumberOfReports());
}

TEST(VGTHQWBodyDatumiserTest, WritesAModificationFromEachCellOfTheSourceToItsCopy)
{
  RZQTestFactory factory;
  RZQTestFactory target;
  VGTBody* box = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape());
  struct Case
  {
    const char* name;
    VGTGeoFactory* target;
    // When false, a null transformation is passed and the operator makes a plain copy, which is a
    // different request from passing the identity.
    bool transformed;
    VGTMath3x3Matrix matrix;
    VGTMathVector move;
  };
  const VGTMath3x3Matrix identity(1, 0, 0, 0, 1, 0, 0, 0, 1);
  // A source vertex at p goes to matrix * p + move.
  const Case cases[] = {
    {"plain copy", factory, false, identity, VGTMathVector()},
    {"plain copy into another factory", target, false, identity, VGTMathVector()},
    {"moved by (0, 0, 5)", factory, true, identity, VGTMathVector(0, 0, 5)},
    {"stretched along x by 3", factory, true, VGTMath3x3Matrix(3, 0, 0, 0, 1, 0, 0, 0, 1), VGTMathVector(1, 0, 0)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    VGTYDNJournalList* journal = new VGTYDNJournalList;
    VGTTopData context(nullptr, journal);
    journal->Release();
    const VGTMathTransformation t(c.matrix, c.move);
    VGTHQWBodyDatumiser* datumiser = VGTHQWCreateBodyDatumiser(c.target, box, &context, c.transformed ? &t : nullptr);
    datumiser->Run();
    VGTBody* copy = datumiser->GetResult(1);
    datumiser->Release();
    ASSERT_NE(nullptr, copy);
    // A copied cell counts as a modification of its source and not as a creation, so later readers
    // of the journal can follow it back.
    EXPECT_EQ(OneItemPerCellOfABox(VGTYDNJournal::Modification), RZQTestCountItems(journal));
    // (The faces of a moved copy do not lie on their sources.)
    if (!c.transformed)
    {
      EXPECT_EQ("", RZQTestCheckJournalAccounts(journal, {box}, copy));
    }
    // Each cell is told once and goes to a cell of its own; each vertex to
    // the image of its point.
    std::set<VGTCell*> sources, images;
    // Reports are counted from 1, as are the object lists read below, so the last index is the
    // size itself.
    for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
    {
      VGTYDNJournalItem* item = journal->GetReport(i)->CastToReportItem();
      ASSERT_EQ(1, item->GetFirstObjs().Size());
      ASSERT_EQ(1, item->GetLastObjs().Size());
      auto* from = static_cast<VGTCell*>(item->GetFirstObjs()[1]);
      auto* to = static_cast<VGTCell*>(item->GetLastObjs()[1]);
      EXPECT_TRUE(box->Contains(from));
      EXPECT_TRUE(copy->Contains(to));
      EXPECT_EQ(from->GetDimension(), to->GetDimension());
      sources.insert(from);
      images.insert(to);
      // Only vertices have a single point to compare, so faces, edges and the volume stop here.
      if (from->GetDimension() != 0)
        continue;
      const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(VGTShapeOf(from)));
      const gp_Pnt q = BRep_Tool::Pnt(TopoDS::Vertex(VGTShapeOf(to)));
      // For the stretch by 3 with the move (1, 0, 0), the corner (10, 10, 10) must go to (3 * 10 +
      // 1, 10, 10) = (31, 10, 10).
      const double image[3] = {
        c.matrix.GetCoef(1, 1) * p.X() + c.matrix.GetCoef(1, 2) * p.Y() + c.matrix.GetCoef(1, 3) * p.Z() + c.move.GetX(),
        c.matrix.GetCoef(2, 1) * p.X() + c.matrix.GetCoef(2, 2) * p.Y() + c.matrix.GetCoef(2, 3) * p.Z() + c.move.GetY(),
        c.matrix.GetCoef(3, 1) * p.X() + c.matrix.GetCoef(3, 2) * p.Y() + c.matrix.GetCoef(3, 3) * p.Z() + c.move.GetZ()};
      EXPECT_NEAR(0.0, q.Distance(gp_Pnt(image[0], image[1], image[2])), 1e-9);
    }
    // There are 27 reports with one source and one image each. Finding 27 different cells on both
    // sides therefore proves that none is told twice and no two sources share an image.
    EXPECT_EQ(27u, sources.size());
    EXPECT_EQ(27u, images.size());
  }
}

namespace
{
// An operator that makes a body and then fails as OCCT or the modeler does.
class FailingOperator : public VGTYDNOperator
{
public:
  enum How
  {
    OCCTFailure,
    ModelerError,
    NoFailure
  };
  FailingOperator(VGTGeoFactory* factory, VGTBody* input, How how, bool* destroyed)
    : VGTYDNOperator("FailingOperator", factory, nullptr, {input}), m_how(how), m_destroyed(destroyed)
  {
  }

private:
  // Private, so that a test cannot delete the operator directly and has to use Release. The flag
  // lets the test see when that destroys it.
  ~FailingOperator() override { *m_destroyed = true; }
  void DoRun() override
  {
    VGTBody* made = VGTMakeBodyFromShape(GetFactory(), BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape());
    // The body is set as the result before the failure, so the base class has something to take
    // back when the run is given up.
    SetResult(made);
    // The two failures take different ways out: an OCCT exception thrown by value and the base
    // class's own Fail. Run has to turn both into the same kind of error.
    if (m_how == OCCTFailure)
      throw Standard_Failure("no solution");
    if (m_how == ModelerError)
      Fail("given up");
  }
  How m_how;
  // Points to a variable of the test, which must outlive the operator because the destructor
  // writes to it.
  bool* m_destroyed;
};
} // namespace

TEST(VGTYDNOperatorTest, AFailedRunRemovesWhatItMadeAndNamesItsInputs)
{
  RZQTestFactory factory;
  VGTBody* input = VGTMakeBodyFromShape(factory, BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Shape());
  ASSERT_NE(nullptr, input);
  // The input is a single vertex, so the list of cells in the message has just one tag, and the
  // expected text does not depend on any order.
  const int vertexTag = [&] {
    VGTListPtrVGTCell cells;
    input->GetAllCells(cells, 0);
    return cells[1]->GetTag();
  }();
  const std::string on =
    "FailingOperator failed on body " + std::to_string(input->GetTag()) + " (cells " + std::to_string(vertexTag) + "): ";
  struct Case
  {
    FailingOperator::How how;
    std::string message;
  };
  const Case cases[] = {
    {FailingOperator::OCCTFailure, on + "no solution"},
    {FailingOperator::ModelerError, on + "given up"},
  };
  // Counted once the input exists, so its own objects are in the number and only leftovers of a
  // run can change it.
  const int before = CountObjects(factory);
  for (const Case& c : cases)
  {
    bool destroyed = false;
    FailingOperator* op = new FailingOperator(factory, input, c.how, &destroyed);
    std::string kind;
    EXPECT_EQ(c.message, ErrorOf([&] { op->Run(); }, &kind));
    EXPECT_EQ("VGTOperatorError", kind);
    EXPECT_EQ(nullptr, op->GetResult(1));
    EXPECT_EQ(before, CountObjects(factory));
    op->Release();
    // Release destroys the operator at once here, after a failed run as well.
    EXPECT_TRUE(destroyed);
    // The clean-up must stop at what the run made and leave the input alone.
    EXPECT_FALSE(input->IsNull());
  }
  bool destroyed = false;
  FailingOperator* op = new FailingOperator(factory, input, FailingOperator::NoFailure, &destroyed);
  op->Run();
  EXPECT_NE(nullptr, op->GetResult(1));
  op->Release();
  // The input and the body just made: after a successful run the result stays in the factory when
  // the operator is released.
  EXPECT_EQ(2, CountBodies(factory));
}

TEST(VGTHQWBodyDatumiserTest, GeneralTransformationsScaleTheCopy)
{
  RZQTestFactory factory;
  VGTBody* box = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape());
  struct Case
  {
    const char* name;
    VGTMath3x3Matrix matrix;
    // The expected volume is 1000 times the absolute determinant of the matrix: 8 for the uniform
    // scale, 3 for the stretch, and 1 for the mirror and the shear.
    double volume;
  };
  const Case cases[] = {
    {"uniform scale by 2", VGTMath3x3Matrix(2, 0, 0, 0, 2, 0, 0, 0, 2), 8000.0},
    {"stretch along x by 3", VGTMath3x3Matrix(3, 0, 0, 0, 1, 0, 0, 0, 1), 3000.0},
    {"mirror in x", VGTMath3x3Matrix(-1, 0, 0, 0, 1, 0, 0, 0, 1), 1000.0},
    {"shear", VGTMath3x3Matrix(1, 0.5, 0, 0, 1, 0, 0, 0, 1), 1000.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const VGTMathTransformation t(c.matrix, VGTMathVector(0, 0, 5));
    VGTHQWBodyDatumiser* datumiser = VGTHQWCreateBodyDatumiser(factory, box, nullptr, &t);
    datumiser->Run();
    VGTBody* copy = datumiser->GetResult(1);
    datumiser->Release();
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(box, copy);
    // The absolute value is taken because a mirror can reverse the orientation and with it the
    // sign. The tolerance grows with the volume, so 8000 is held to 0.008.
    EXPECT_NEAR(c.volume, std::abs(Volume(copy)), 1e-6 * c.volume);
  }
  // The setup call drops a transformation set before.
  const VGTMathTransformation twice(VGTMath3x3Matrix(2, 0, 0, 0, 2, 0, 0, 0, 2), VGTMathVector());
  VGTHQWBodyDatumiser* datumiser = VGTHQWCreateBodyDatumiser(factory, box, nullptr, &twice);
  datumiser->Setup();
  datumiser->Run();
  // 1000 and not 8000: after Setup without arguments the run makes a plain copy.
  EXPECT_NEAR(1000.0, Volume(datumiser->GetResult(1)), 1e-6);
  datumiser->Release();

  EXPECT_EQ(nullptr, VGTHQWCreateBodyDatumiser(nullptr, box, nullptr));
  EXPECT_EQ(nullptr, VGTHQWCreateBodyDatumiser(factory, nullptr, nullptr));
}

TEST(VGTHQWTopHiddenSeamCellQueryTest, IsAFlagOfEachOpenFactory)
{
  // Made directly, because the test closes this factory itself halfway through.
  VGTGeoFactory* factory = VGTCreateYDNContainer();
  RZQTestFactory other;
  EXPECT_FALSE(VGTHQWTopHiddenSeamCellQuery::IsActive(factory));
  VGTHQWTopHiddenSeamCellQuery::SetActive(factory);
  EXPECT_TRUE(VGTHQWTopHiddenSeamCellQuery::IsActive(factory));
  // The flag belongs to one factory, so setting it here must not show in the other.
  EXPECT_FALSE(VGTHQWTopHiddenSeamCellQuery::IsActive(other));
  // Holds a reference so that the factory object can still be asked after it is closed in the next
  // line.
  VGTGeoFactory_var keep(factory);
  VGTCloseYDNContainer(factory);
  // Closing ends the flag, although the object is still held.
  EXPECT_FALSE(VGTHQWTopHiddenSeamCellQuery::IsActive(factory));
  // Setting the flag on null does nothing, and null always answers false.
  VGTHQWTopHiddenSeamCellQuery::SetActive(nullptr);
  EXPECT_FALSE(VGTHQWTopHiddenSeamCellQuery::IsActive(nullptr));
}
