// The fillet tracker on the journals of real fillets and chamfers, and its
// resolution of parent faces on hand-built candidates over the rounded box:
// edges and vertices turned into their faces, and more than three faces
// reduced through their smooth groups to the two across the nearest edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>

#include "RZQMoCell.h"
#include "RZQMoFilletTracker.h"
#include "RZQTestFactory.h"
#include "RZQTestJournal.h"
#include "RZQTestProvenance.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTDynFilletRibbon.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTHQWDynAdvancedChamfer.h"
#include "VGTHQWDynAdvancedFillet.h"
#include "VGTListPtrVGTCell.h"
#include "VGTMathConstants.h"
#include "VGTMathPoint.h"
#include "VGTOCCTBridge.h"
#include "VGTTopData.h"
#include "VGTVertex.h"
#include "VGTYDNJournalList.h"

namespace
{
using CellSet = std::set<VGTCell*>;

CellSet SetOf(const VGTListPtrVGTCell& cells)
{
  return CellSet(cells.begin(), cells.end());
}

// The faces of the body that bound the edge.
CellSet FacesOfEdge(VGTBody* body, VGTEdge* edge)
{
  VGTListPtrVGTFace faces;
  body->GetEdgeFaces(edge, faces);
  return CellSet(faces.begin(), faces.end());
}

// Whether one of the blend's edges lies on the parent's surface: a blend
// meets each face it joins along a line of contact.
::testing::AssertionResult TouchesAlongAnEdge(VGTCell* blend, VGTCell* parent)
{
  VGTListPtrVGTCell edges;
  blend->GetAllCells(edges, 1);
  for (VGTCell* edge : edges)
    if (RZQTestLiesOn(edge, parent))
      return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "blend " << blend->GetTag() << " does not touch face " << parent->GetTag();
}

// The vertex that the faces all hold, or null.
VGTCell* CommonVertex(const VGTListPtrVGTCell& faces)
{
  VGTListPtrVGTCell common;
  faces[1]->GetAllCells(common, 0);
  for (VGTCell* face : faces)
  {
    VGTListPtrVGTCell vertices, kept;
    face->GetAllCells(vertices, 0);
    common.Intersection(vertices, kept);
    common = kept;
  }
  return common.Size() == 1 ? common[1] : nullptr;
}

// One blend of a 10-cube at the origin with its journal and tracker.
struct Blend
{
  RZQTestFactory factory;
  RZQTestConfiguration config;
  VGTBody* cube;
  VGTYDNJournalList* journal = new VGTYDNJournalList;
  VGTTopData context;
  VGTBody* result = nullptr;
  RZQMoFilletTracker tracker;
  Blend() : cube(VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(10, 10, 10).Shape())), context(config, journal) {}
  ~Blend() { journal->Release(); }

  void Fillet(const VGTListPtrVGTEdge& edges, double radius)
  {
    VGTHQWDynAdvancedFillet* op = VGTHQWCreateDynAdvancedFillet(factory, &context, cube);
    VGTDynFilletRadius point(radius);
    VGTListPtrVGTDynFilletRadius radii;
    radii.Append(&point);
    const VGTDynEdgeFilletRibbon ribbon(edges, radii, 1, VGTListPtrVGTEdge(), 0);
    op->AddRibbon(&ribbon);
    op->Run();
    result = op->GetResult();
    op->Release();
    tracker.Run(journal, cube, result);
  }
  void Chamfer(const VGTListPtrVGTEdge& edges, double first, double second)
  {
    VGTHQWDynAdvancedChamfer* op = VGTHQWCreateDynAdvancedChamfer(factory, &context, cube);
    const VGTDynChamferRibbon ribbon(edges, VGTListPtrVGTFace(), VGTDynChamferRibbon::TwoDistances, first, second, 1);
    op->AddRibbon(&ribbon);
    op->Run();
    result = op->GetResult();
    op->Release();
    tracker.Run(journal, cube, result);
  }
  VGTListPtrVGTEdge Edges(const std::vector<std::pair<VGTMathPoint, VGTMathPoint>>& ends) const
  {
    VGTListPtrVGTEdge edges;
    for (const auto& [a, b] : ends)
      edges.Append(RZQTestEdgeBetween(cube, a, b));
    return edges;
  }
  VGTListPtrVGTEdge AllEdges() const
  {
    VGTListPtrVGTEdge edges;
    for (VGTEdge* edge : RZQTestEdgesOf(cube))
      edges.Append(edge);
    return edges;
  }
};

// The rounded box (10 x 20 x 30, its vertical edges rounded at radius 2)
// as both original and result of a run over an empty journal, so that
// GetParentFaces looks its candidates up in it.
struct Rounded
{
  RZQTestFactory factory;
  VGTBody* body;
  RZQMoFilletTracker tracker;
  Rounded() : body(VGTMakeBodyFromShape(factory, RZQTestRoundedBox()))
  {
    RZQTestJournal empty;
    tracker.Run(empty, body, body);
  }
  VGTCell* Face(const VGTMathPoint& centre) const { return RZQTestFaceAt(body, centre); }
};
}  // namespace

// One edge at radius 2: one record whose parents are the edge's two faces;
// the blend is a quarter cylinder of radius 2 and length 10.
TEST(RZQMoFilletTracker, OneFilletedEdgeIsRecordedWithItsTwoFaces)
{
  Blend blend;
  const VGTListPtrVGTEdge edges = blend.Edges({{{0, 0, 10}, {10, 0, 10}}});
  blend.Fillet(edges, 2.0);
  ASSERT_NE(blend.result, nullptr);
  EXPECT_EQ(RZQTestCellsOf(blend.result, 2).size(), 7u);
  VGTListPtrVGTCell children;
  blend.tracker.GetChildFaces(children);
  ASSERT_EQ(children.Size(), 1);
  EXPECT_NEAR(static_cast<VGTFace*>(children[1])->GetArea(), 10.0 * VGTPI, 1e-6);
  VGTListPtrVGTCell parents;
  blend.tracker.GetParentOfChild(children[1], parents);
  EXPECT_EQ(SetOf(parents), FacesOfEdge(blend.cube, edges[1]));
  for (VGTCell* parent : parents)
    EXPECT_TRUE(TouchesAlongAnEdge(children[1], parent));
}

// Every record of a real blend: an edge blend joins two faces that meet at
// an edge of the cube and touches each along a line; a corner blend joins
// the three faces at a vertex and lies within the radius of each.
TEST(RZQMoFilletTracker, EveryBlendOfARealOperationHasItsSupportFaces)
{
  struct Case
  {
    const char* name;
    bool all;
    bool chamfer;
    double size;
    std::size_t faces;
    int edgeBlends;
    int cornerBlends;
  };
  const Case cases[] = {
    {"four top edges, radius 1", false, false, 1.0, 10, 4, 0},
    {"twelve edges, radius 1", true, false, 1.0, 26, 12, 8},
    {"chamfer of one edge at 1 and 1", false, true, 1.0, 7, 1, 0},
  };
  for (const Case& c : cases)
  {
    Blend blend;
    const VGTListPtrVGTEdge edges =
      c.all ? blend.AllEdges()
      : c.chamfer
        ? blend.Edges({{{0, 0, 10}, {10, 0, 10}}})
        : blend.Edges({{{0, 0, 10}, {10, 0, 10}}, {{10, 0, 10}, {10, 10, 10}}, {{10, 10, 10}, {0, 10, 10}},
                       {{0, 10, 10}, {0, 0, 10}}});
    if (c.chamfer)
      blend.Chamfer(edges, c.size, c.size);
    else
      blend.Fillet(edges, c.size);
    ASSERT_NE(blend.result, nullptr) << c.name;
    EXPECT_EQ(RZQTestCellsOf(blend.result, 2).size(), c.faces) << c.name;
    if (c.chamfer)
    {
      EXPECT_NEAR(RZQTestVolume(blend.result), 995.0, 1e-6);
    }
    VGTListPtrVGTCell children;
    blend.tracker.GetChildFaces(children);
    EXPECT_EQ(children.Size(), c.edgeBlends + c.cornerBlends) << c.name;
    int edgeBlends = 0, cornerBlends = 0;
    for (VGTCell* child : children)
    {
      VGTListPtrVGTCell parents;
      blend.tracker.GetParentOfChild(child, parents);
      if (parents.Size() == 2)
      {
        ++edgeBlends;
        VGTListPtrVGTCell other;
        other.Append(parents[2]);
        EXPECT_TRUE(RZQMoCell::GetFaceCommonEdges(parents[1], other, nullptr)) << c.name;
        for (VGTCell* parent : parents)
          EXPECT_TRUE(TouchesAlongAnEdge(child, parent)) << c.name;
        if (!c.all && !c.chamfer)
        {
          EXPECT_TRUE(SetOf(parents).count(RZQTestFaceAt(blend.cube, {5, 5, 10}))) << "the top is a parent";
        }
      }
      else if (parents.Size() == 3)
      {
        ++cornerBlends;
        EXPECT_NE(CommonVertex(parents), nullptr) << c.name;
        for (VGTCell* parent : parents)
          EXPECT_TRUE(RZQTestLiesOn(child, parent, c.size + 1e-3)) << c.name;
      }
      else
        ADD_FAILURE() << c.name << ": a blend with " << parents.Size() << " parents";
    }
    EXPECT_EQ(edgeBlends, c.edgeBlends) << c.name;
    EXPECT_EQ(cornerBlends, c.cornerBlends) << c.name;
  }
}

// Hand-built candidates over the rounded box. Its faces by the centres of
// their boxes: the flat sides at x = 0 and x = 10 (16 x 30), at y = 0 and
// y = 20 (6 x 30), the top and the bottom, and the four rounds, tangent to
// the sides they join. The new face is the bottom face of a small block
// standing above the box: above the middle of the x = 0 side's top edge, or
// above the middle of the top arc of the round at (0, 0).
TEST(RZQMoFilletTracker, ParentFacesOfHandBuiltCandidatesOnTheRoundedBox)
{
  Rounded rounded;
  RZQTestFactory blocks;
  VGTBody* overLine =
    VGTMakeBodyFromShape(blocks, BRepPrimAPI_MakeBox(gp_Pnt(-0.5, 9.5, 31), gp_Pnt(0.5, 10.5, 32)).Shape());
  VGTBody* overArc =
    VGTMakeBodyFromShape(blocks, BRepPrimAPI_MakeBox(gp_Pnt(0.1, 0.1, 31), gp_Pnt(1.1, 1.1, 32)).Shape());
  VGTCell* nearLine = RZQTestFaceAt(overLine, {0, 10, 31});
  VGTCell* nearArc = RZQTestFaceAt(overArc, {0.6, 0.6, 31});
  VGTCell* x0 = rounded.Face({0, 10, 15});
  VGTCell* x10 = rounded.Face({10, 10, 15});
  VGTCell* y0 = rounded.Face({5, 0, 15});
  VGTCell* y20 = rounded.Face({5, 20, 15});
  VGTCell* top = rounded.Face({5, 10, 30});
  VGTCell* bottom = rounded.Face({5, 10, 0});
  VGTCell* round00 = rounded.Face({1, 1, 15});
  VGTCell* round020 = rounded.Face({1, 19, 15});
  VGTCell* topLine = RZQTestEdgeBetween(rounded.body, {0, 2, 30}, {0, 18, 30});
  VGTCell* corner = RZQTestVertexAt(rounded.body, {2, 0, 30});
  RZQTestFactory elsewhere;
  VGTCell* foreign = RZQTestCellsOf(VGTMakeBodyFromShape(elsewhere, RZQTestBox()), 1).front();
  for (VGTCell* cell : {x0, x10, y0, y20, top, bottom, round00, round020, topLine, corner, nearLine, nearArc})
    ASSERT_NE(cell, nullptr);
  struct Case
  {
    const char* name;
    VGTCell* face;
    std::vector<VGTCell*> candidates;
    bool reduce;
    bool resolved;
    CellSet parents;
  };
  const Case cases[] = {
    {"two faces stand", nearLine, {top, x0}, false, true, {top, x0}},
    {"three faces stand", nearLine, {top, x0, round00}, false, true, {top, x0, round00}},
    {"an edge alone gives its faces", nearLine, {topLine}, false, true, {top, x0}},
    // The vertex's faces that meet the top along an edge: the round and the
    // side at y = 0.
    {"a face and a vertex", nearArc, {top, corner}, false, true, {top, y0, round00}},
    // Two smooth groups, {x0, round00} and {top}: they share the top line
    // of x0 and the top arc of the round; the nearer one decides.
    {"two groups, nearer the line", nearLine, {x0, round00, top}, true, true, {x0, top}},
    {"two groups, nearer the arc", nearArc, {x0, round00, top}, true, true, {round00, top}},
    // Three groups, {x0, round00}, {top} and {bottom, x10}... bottom and
    // x10 meet along a sharp edge: {bottom} then {x10} are groups of their
    // own; what is left after the first two is {bottom, x10}.
    {"three groups, two faces left", nearLine, {x0, round00, top, bottom, x10}, false, true, {bottom, x10}},
    {"three groups, one face left", nearLine, {x0, round00, top, bottom}, true, true, {x0, round00, top, bottom}},
    {"one smooth group", nearLine, {x0, round00, y0, round020}, true, true, {x0, round00, y0, round020}},
    {"two groups apart", nearLine, {y0, round00, y20, round020}, true, true, {y0, round00, y20, round020}},
    {"a null candidate", nearLine, {top, nullptr}, false, false, {}},
    {"an edge of another body", nearLine, {topLine, foreign}, false, false, {}},
  };
  for (const Case& c : cases)
  {
    VGTListPtrVGTCell candidates, parents;
    for (VGTCell* cell : c.candidates)
      candidates.Append(cell);
    EXPECT_EQ(rounded.tracker.GetParentFaces(c.face, candidates, parents, c.reduce), c.resolved) << c.name;
    if (c.resolved)
    {
      EXPECT_EQ(SetOf(parents), c.parents) << c.name;
    }
  }
}

// What OnCreation records of hand-built items: a creation of one face of
// the result, and nothing for a face that is not the result's, for two new
// faces, for a new edge or a parent that cannot be resolved. A face
// reported twice gets two records; its parents are those of the last.
TEST(RZQMoFilletTracker, CreationItemsAndTheRecordsTheyGive)
{
  RZQTestFactory factory;
  VGTBody* original = VGTMakeBodyFromShape(factory, RZQTestRoundedBox());
  VGTBody* result = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(gp_Pnt(50, 0, 0), gp_Pnt(60, 10, 10)).Shape());
  VGTBody* elsewhere = VGTMakeBodyFromShape(factory, BRepPrimAPI_MakeBox(gp_Pnt(80, 0, 0), gp_Pnt(90, 10, 10)).Shape());
  VGTCell* x0 = RZQTestFaceAt(original, {0, 10, 15});
  VGTCell* top = RZQTestFaceAt(original, {5, 10, 30});
  VGTCell* bottom = RZQTestFaceAt(original, {5, 10, 0});
  VGTCell* made = RZQTestCellsOf(result, 2)[0];
  VGTCell* alsoMade = RZQTestCellsOf(result, 2)[1];
  VGTCell* notMade = RZQTestCellsOf(elsewhere, 2)[0];
  VGTCell* newEdge = RZQTestCellsOf(result, 1)[0];
  RZQTestJournal journal;
  journal.Report(VGTYDNJournal::Creation, {x0, top}, {made});
  journal.Report(VGTYDNJournal::Creation, {x0, top}, {notMade});
  journal.Report(VGTYDNJournal::Creation, {x0, top}, {made, alsoMade});
  journal.Report(VGTYDNJournal::Creation, {x0, top}, {newEdge});
  journal.Report(VGTYDNJournal::Creation, {x0, nullptr}, {alsoMade});
  journal.Report(VGTYDNJournal::Creation, {x0, bottom}, {made});

  RZQMoFilletTracker tracker;
  tracker.Run(journal, original, result);
  VGTListPtrVGTCell children;
  tracker.GetChildFaces(children);
  ASSERT_EQ(children.Size(), 2);
  EXPECT_EQ(children[1], made);
  EXPECT_EQ(children[2], made);
  VGTListPtrVGTCell parents;
  tracker.GetParentOfChild(made, parents);
  EXPECT_EQ(SetOf(parents), (CellSet{x0, bottom}));
  VGTListPtrVGTCell untouched;
  untouched.Append(top);
  tracker.GetParentOfChild(alsoMade, untouched);
  EXPECT_EQ(untouched.Size(), 1);
  EXPECT_EQ(untouched[1], top);

  // A copy answers as the tracker; a run without its journal or a body
  // changes nothing.
  RZQMoFilletTracker copy(tracker);
  copy.GetChildFaces(children);
  EXPECT_EQ(children.Size(), 2);
  tracker.Run(nullptr, original, result);
  tracker.Run(journal, nullptr, result);
  tracker.GetChildFaces(children);
  EXPECT_EQ(children.Size(), 2);
  EXPECT_EQ(tracker.OnCreation(nullptr), 0);
}
