// The container instances over cells, cell lists, bodies and p-curves, on
// the cells of real solids.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "RZQTestContainers.h"
#include "RZQTestFactory.h"
#include "RZQTestModelerObjects.h"
#include "RZQTestShapes.h"
#include "RZQUtMap.h"
#include "RZQUtSet.h"
#include "RZQUtVector.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTListPtrVGTFace.h"
#include "VGTOCCTBridge.h"
#include "VGTPCurve.h"
#include "VGTPlane.h"
#include "VGTVertex.h"

namespace
{
// A box brought into a factory of its own, with its cells.
struct Box
{
  // Declared before the body because members are initialised in this order, and the body is built
  // in the factory.
  RZQTestFactory factory;
  VGTBody* body = VGTMakeBodyFromShape(factory, RZQTestBox());
  VGTListPtrVGTCell faces, edges, vertices;
  Box()
  {
    // Dimension 2 stands for faces, 1 for edges, 0 for vertices. The lists filled here are indexed
    // from 1.
    body->GetAllCells(faces, 2);
    body->GetAllCells(edges, 1);
    body->GetAllCells(vertices, 0);
  }
};

// Gives the order expected of containers keyed by pointers. The addresses are compared as integers
// because < between unrelated pointers has no specified result. The vector comes by value, so the
// caller's keeps its own order.
template <class K>
std::vector<K> InAddressOrder(std::vector<K> keys)
{
  std::sort(keys.begin(), keys.end(),
            [](K a, K b) { return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b); });
  return keys;
}

// Returns the keys as the iteration meets them, so one comparison checks both the content and the
// order.
template <class K, class V>
std::vector<K> KeysOf(RZQUtMap<K, V>& map)
{
  std::vector<K> keys;
  for (typename RZQUtMap<K, V>::Iterator it = map.Begin(); it != map.End(); ++it)
    keys.push_back(it->first);
  return keys;
}
}  // namespace

TEST(RZQMoTopologyContainersTest, CellMapsAndSetsGoInAddressOrder)
{
  Box box;
  RZQUtMap<VGTCell*, VGTCell*> firstFace;
  RZQUtMap<VGTCell*, VGTListPtrVGTCell> facesOfEdge;
  RZQUtMap<VGTCell*, double> length;
  RZQUtSet<VGTCell*> ends;
  std::vector<VGTCell*> edges;
  for (int i = 1; i <= box.edges.Size(); ++i)
  {
    auto* edge = static_cast<VGTEdge*>(box.edges[i]);
    edges.push_back(edge);
    VGTListPtrVGTFace faces;
    box.body->GetEdgeFaces(edge, faces);
    firstFace[edge] = faces[1];
    // The first access by an edge creates an empty list, which Append then extends in place.
    for (int j = 1; j <= faces.Size(); ++j)
      facesOfEdge[edge].Append(faces[j]);
    VGTCrvParam start, end;
    edge->GetLimits(start, end);
    // The span of the edge's parameters serves as its length.
    length.Insert(edge, end.GetParam() - start.GetParam());
    VGTVertex *from = nullptr, *to = nullptr;
    edge->GetVertices(from, to);
    // Twelve edges with two ends each make 24 insertions, three for each corner.
    ends.Insert(static_cast<VGTCell*>(from));
    ends.Insert(static_cast<VGTCell*>(to));
  }
  EXPECT_EQ(firstFace.Size(), 12);
  EXPECT_EQ(KeysOf(firstFace), InAddressOrder(edges));
  EXPECT_EQ(KeysOf(facesOfEdge), InAddressOrder(edges));
  for (VGTCell* edge : edges)
  {
    // In a closed box each edge borders two faces, and the first of them is the one stored in the
    // other map.
    EXPECT_EQ(facesOfEdge[edge].Size(), 2);
    EXPECT_EQ(facesOfEdge[edge][1], firstFace[edge]);
    EXPECT_TRUE(length[edge] == 10.0 || length[edge] == 20.0 || length[edge] == 30.0);
  }
  // Each of the eight corners once, however often it was inserted.
  EXPECT_EQ(ends.Size(), 8);
  std::vector<VGTCell*> corners;
  for (int i = 1; i <= box.vertices.Size(); ++i)
    corners.push_back(box.vertices[i]);
  // Checks that the set holds exactly the box's own vertices, in address order.
  EXPECT_EQ(RZQTestWalk(ends), InAddressOrder(corners));
  // Erase returns how many elements it removed, so repeating it gives 0.
  EXPECT_EQ(ends.Erase(corners[0]), 1);
  EXPECT_EQ(ends.Erase(corners[0]), 0);
}

TEST(RZQMoTopologyContainersTest, GroupsOfCellsAndPlanesOfFaces)
{
  Box box;
  // Edges grouped by the length of their side, keyed by that length.
  RZQUtMap<int, VGTListPtrVGTCell> groups;
  for (int i = 1; i <= box.edges.Size(); ++i)
  {
    VGTCrvParam start, end;
    static_cast<VGTEdge*>(box.edges[i])->GetLimits(start, end);
    // The cast cuts off decimals, so a length just under 10 would land under 9. The check for
    // three groups would then fail.
    groups[static_cast<int>(end.GetParam() - start.GetParam())].Append(box.edges[i]);
  }
  ASSERT_EQ(groups.Size(), 3);
  EXPECT_EQ(KeysOf(groups), (std::vector<int>{10, 20, 30}));
  // Each of the three directions has four parallel edges.
  for (int side : {10, 20, 30})
    EXPECT_EQ(groups[side].Size(), 4) << side;

  RZQUtMap<VGTFace*, VGTMathPlane> planes;
  for (int i = 1; i <= box.faces.Size(); ++i)
  {
    auto* face = static_cast<VGTFace*>(box.faces[i]);
    // The cast relies on the faces of a box lying on planes.
    planes[face] = static_cast<VGTPlane*>(face->GetSurface())->GetMathPlane();
  }
  EXPECT_EQ(planes.Size(), 6);
  for (int i = 1; i <= box.faces.Size(); ++i)
  {
    auto* face = static_cast<VGTFace*>(box.faces[i]);
    const VGTMathPoint origin = planes[face].GetOrigin();
    // A plane's point at parameters (0, 0) is its origin, so this compares the stored copy with
    // the face's own surface.
    EXPECT_TRUE(face->GetSurface()->EvalPoint(VGTSurParam(0, 0)).IsEqual(origin, 1e-12));
  }
  RZQUtVector<VGTListPtrVGTFace> faceSets;
  faceSets.Resize(2);
  faceSets.At(0).Append(static_cast<VGTFace*>(box.faces[1]));
  // The argument is an element of the vector itself, so it has to be copied intact even if adding
  // it makes the storage move. Vector positions count from 0, those of the lists inside from 1.
  faceSets.PushBack(faceSets.At(0));
  ASSERT_EQ(faceSets.Size(), 3);
  EXPECT_EQ(faceSets.At(1).Size(), 0);
  EXPECT_EQ(faceSets.At(2)[1], box.faces[1]);
}

TEST(RZQMoTopologyContainersTest, BodyCountsAndVectorsOfBodyHandles)
{
  Box box;
  VGTBody* cylinder = VGTMakeBodyFromShape(box.factory, RZQTestCylinder());
  RZQUtMap<VGTBody*, int> faceCount;
  for (VGTBody* body : {box.body, cylinder})
  {
    VGTListPtrVGTCell faces;
    body->GetAllCells(faces, 2);
    faceCount[body] = faces.Size();
  }
  EXPECT_EQ(faceCount[box.body], 6);
  // The side and two caps.
  EXPECT_EQ(faceCount[cylinder], 3);

  // The vector's handles hold a reference each, and give it back.
  const unsigned long before = RZQTestReferences(box.body);
  {
    // Lives in an inner block so that its handles are gone before the last count.
    RZQUtVector<VGTBody_var> held;
    held.PushBack(VGTBody_var(box.body));
    held.PushBack(VGTBody_var(cylinder));
    // Adds two null handles, which must not change the box's count.
    held.Resize(4);
    EXPECT_EQ(RZQTestReferences(box.body), before + 1);
    EXPECT_EQ(static_cast<VGTBody*>(held.At(1)), cylinder);
    EXPECT_EQ(static_cast<VGTBody*>(held.At(3)), nullptr);
    // Copying the vector copies its handles, so the box gains a second reference.
    const RZQUtVector<VGTBody_var> copy(held);
    EXPECT_EQ(RZQTestReferences(box.body), before + 2);
    // Gives back only this vector's reference; the copy keeps its own until the block ends.
    held.Clear();
    EXPECT_EQ(RZQTestReferences(box.body), before + 1);
  }
  EXPECT_EQ(RZQTestReferences(box.body), before);
}

TEST(RZQMoTopologyContainersTest, PCurvesByKind)
{
  Box box;
  VGTBody* cylinder = VGTMakeBodyFromShape(box.factory, RZQTestCylinder());
  RZQUtMap<int, RZQUtVector<VGTPCurve*>> byKind;
  for (VGTBody* body : {box.body, cylinder})
  {
    VGTListPtrVGTCell edges;
    body->GetAllCells(edges, 1);
    for (int i = 1; i <= edges.Size(); ++i)
    {
      VGTEdgeCurve* curve = static_cast<VGTEdge*>(edges[i])->GetCurve();
      for (int k = 1; k <= curve->GetNbPCurves(); ++k)
        byKind[static_cast<int>(curve->GetPCurve(k)->GetTypeCode())].PushBack(curve->GetPCurve(k));
    }
  }
  // The box's 24 p-lines, the cylinder's circles on its caps (p-circles),
  // and its lines on the unrolled side: the seam twice, the circles once
  // each.
  EXPECT_EQ(KeysOf(byKind), (std::vector<int>{static_cast<int>(VGTPCircleType), static_cast<int>(VGTPLineType)}));
  EXPECT_EQ(byKind[VGTPCircleType].Size(), 2);
  // Each of the box's 12 edges has one p-curve on each of its two faces, which makes 24. The
  // cylinder adds two for the seam and one for each of its two circles.
  EXPECT_EQ(byKind[VGTPLineType].Size(), 24 + 4);
  for (int i = 0; i < byKind[VGTPLineType].Size(); ++i)
    EXPECT_TRUE(byKind[VGTPLineType].At(i)->IsATypeOf(VGTPCurveType));
}
