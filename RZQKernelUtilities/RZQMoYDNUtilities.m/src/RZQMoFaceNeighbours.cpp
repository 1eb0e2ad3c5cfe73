// Face neighbours and face sets: the faces around a face or a set of faces,
// the edges between them, the faces of each shell and the edge-connected
// group of a face. Every walk here is a loop over explicit containers: a
// body of many thousands of faces costs memory, never stack.

#include <functional>
#include <queue>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "RZQMoCell.h"
#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQMoVertex.h"
#include "VGTBody.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTShell.h"
#include "VGTSysSimpleHashTable.h"
#include "VGTVertex.h"
#include "YDNTkCompatCtx.h"

namespace
{
// Appends to `out` the faces of `from` that are not in `skip`, each once
// (also against what `out` held before), in order.
void AppendNewFaces(const VGTListPtrVGTFace& from, std::unordered_set<const VGTFace*>& seen,
                    const std::unordered_set<const VGTFace*>& skip, VGTListPtrVGTFace& out)
{
  for (VGTFace* face : from)
    if (face && !skip.count(face) && seen.insert(face).second)
      out.Append(face);
}

// A new face set table holding the faces, in order.
VGTSysSimpleHashTable* NewFaceSet(const VGTListPtrVGTFace& faces)
{
  auto* set = new VGTSysSimpleHashTable(faces.Size());
  for (VGTFace* face : faces)
    set->Insert(face);
  return set;
}

// The face's orientation in the shell (2, "not determined", without one).
int OrientationIn(VGTShell* shell, VGTFace* face)
{
  return shell ? shell->GetOrientation(face) : 2;
}
}  // namespace

bool RZQMoFace::AreNeighbors(VGTBody* body, VGTFace* first, VGTFace* second)
{
  if (!body || !first || !second)
    return false;
  VGTListPtrVGTCell edges;
  first->GetAllCells(edges, 1);
  VGTListPtrVGTFace faces;
  for (VGTCell* edge : edges)
  {
    body->GetEdgeFaces(static_cast<VGTEdge*>(edge), faces);
    if (faces.Locate(second))
      return true;
  }
  return false;
}

bool RZQMoFace::GetAllNeighbors(VGTListPtrVGTCell& cells, VGTBody* body, VGTListPtrVGTCell& neighbors)
{
  neighbors.RemoveAll();
  if (!body)
    return cells.Size() == 0;
  for (VGTCell* cell : cells)
    if (cell && !body->Contains(cell))
      return false;
  VGTListPtrVGTCell bodyFaces;
  body->GetAllCells(bodyFaces, 2);
  if (bodyFaces.Size() == 1)
  {
    neighbors = cells;
    return true;
  }
  // The edge set ends as the boundary of the cells: an edge met a second
  // time leaves it. Its order is that of first entry, which keeps the
  // answer the same from run to run (pointer order would not).
  VGTListPtrVGTFace inputList;
  std::unordered_set<const VGTFace*> inputFaces;
  for (VGTCell* cell : cells)
    if (cell && cell->IsATypeOf(VGTFaceType))
    {
      inputList.Append(static_cast<VGTFace*>(cell));
      inputFaces.insert(static_cast<VGTFace*>(cell));
    }
  VGTListPtrVGTEdge boundary;
  RZQMoFace::GetBoundaryEdges(inputList, boundary);
  std::unordered_set<const VGTFace*> seen;
  VGTListPtrVGTFace faces;
  for (VGTEdge* edge : boundary)
  {
    RZQMoEdge::GetFaces(edge, body, faces);
    for (VGTFace* face : faces)
      if (face && !inputFaces.count(face) && seen.insert(face).second)
        neighbors.Append(face);
  }
  return true;
}

void RZQMoFace::GetAllNeighbors(VGTBody* body, VGTListPtrVGTFace& faces, VGTListPtrVGTFace& neighbors)
{
  if (!body || faces.Size() == 0)
    return;
  VGTListPtrVGTEdge boundary;
  RZQMoFace::GetBoundaryEdges(faces, boundary);
  const std::unordered_set<const VGTFace*> own(faces.begin(), faces.end());
  VGTListPtrVGTFace edgeFaces;
  for (VGTEdge* edge : boundary)
  {
    if (!YDNTkCompatCtx::Run([&] { body->GetEdgeFaces(edge, edgeFaces); }))
      continue;
    for (VGTFace* face : edgeFaces)
      if (!own.count(face))
        neighbors.Append(face);
  }
}

int RZQMoFace::GetNeighbors(VGTBody* body, VGTListPtrVGTFace& faces, VGTListPtrVGTFace& neighbors)
{
  return GetSmoothNeighbors(nullptr, body, faces, neighbors);
}

int RZQMoFace::GetSmoothNeighbors(VGTSoftwareConfiguration* config, VGTBody* body, VGTListPtrVGTFace& faces,
                                  VGTListPtrVGTFace& neighbors)
{
  neighbors.RemoveAll();
  if (!body || faces.Size() == 0)
    return 0;
  VGTListPtrVGTEdge boundary;
  RZQMoFace::GetBoundaryEdges(faces, boundary);
  const std::unordered_set<const VGTFace*> own(faces.begin(), faces.end());
  std::unordered_set<const VGTFace*> excluded;
  VGTListPtrVGTFace edgeFaces;
  bool failed = false;
  const auto facesOf = [&](VGTEdge* edge) {
    failed = !YDNTkCompatCtx::Run([&] { body->GetEdgeFaces(edge, edgeFaces); });
    return !failed;
  };
  std::vector<VGTEdge*> smooth;
  for (VGTEdge* edge : boundary)
  {
    if (config && RZQMoEdge::GetConvexityWithCache(config, edge, body) != 0)
    {
      // A sharp (or irregular) edge: its faces may not be smooth neighbours.
      if (!facesOf(edge))
        return 0;
      excluded.insert(edgeFaces.begin(), edgeFaces.end());
      continue;
    }
    smooth.push_back(edge);
  }
  std::unordered_set<const VGTFace*> seen;
  for (VGTEdge* edge : smooth)
  {
    if (!facesOf(edge))
      return 0;
    for (VGTFace* face : edgeFaces)
      if (!own.count(face) && !excluded.count(face) && seen.insert(face).second)
        neighbors.Append(face);
  }
  return neighbors.Size();
}

void RZQMoFace::GetSmoothEdges(VGTSoftwareConfiguration* config, VGTBody* body, VGTFace* face,
                               VGTListPtrVGTEdge& edges)
{
  edges.RemoveAll();
  if (!body || !face)
    return;
  VGTListPtrVGTCell own;
  face->GetAllCells(own, 1);
  for (VGTCell* cell : own)
  {
    VGTEdge* edge = static_cast<VGTEdge*>(cell);
    if (RZQMoEdge::GetConvexityWithCache(config, edge, body) == 0)
      edges.Append(edge);
  }
}

VGTCell* RZQMoFace::GetManifoldFaceNeighbor(VGTEdge* edge, VGTFace* face, VGTBody* body)
{
  VGTListPtrVGTCell faces;
  RZQMoCell::GetFacesContainingCell(edge, faces, body);
  if (faces.Size() != 2)
    return nullptr;
  return faces[1] == face ? faces[2] : faces[1];
}

VGTListPtrVGTEdge RZQMoFace::GetBorderedEdges(VGTFace* first, VGTFace* second)
{
  VGTListPtrVGTEdge edges;
  if (!first || !second)
    return edges;
  VGTListPtrVGTCell cells;
  first->GetBorderedCells(second, cells);
  for (VGTCell* cell : cells)
    edges.Append(static_cast<VGTEdge*>(cell));
  return edges;
}

long RZQMoFace::GetFacesOfCell(VGTCell* cell, VGTBody* body, VGTListPtrVGTFace& faces)
{
  if (!cell)
    return E_FAIL;
  if (cell->IsATypeOf(VGTFaceType))
    faces.Append(static_cast<VGTFace*>(cell));
  else if (cell->IsATypeOf(VGTEdgeType))
  {
    VGTListPtrVGTFace found;
    if (body && YDNTkCompatCtx::Run([&] { body->GetEdgeFaces(static_cast<VGTEdge*>(cell), found); }))
      faces.Append(found);
  }
  else if (cell->IsATypeOf(VGTVertexType))
  {
    VGTListPtrVGTFace found;
    if (YDNTkCompatCtx::Run([&] { RZQMoVertex::GetFaces(static_cast<VGTVertex*>(cell), body, found); }))
      faces.Append(found);
  }
  return 0;
}

void RZQMoFace::GetNeighborsForEachShell(VGTBody* body, VGTSysSimpleHashTable& setsIn,
                                         VGTSysSimpleHashTable& setsOut)
{
  if (!body || setsIn.Size() == 0)
    return;
  for (int i = 0; i < setsIn.Size(); ++i)
  {
    const auto* set = static_cast<const VGTSysSimpleHashTable*>(setsIn.Get(i));
    if (!set || set->Size() == 0)
      continue;
    VGTListPtrVGTFace faces(set->Size());
    for (int j = 0; j < set->Size(); ++j)
      faces.Append(static_cast<VGTFace*>(set->Get(j)));
    VGTListPtrVGTEdge boundary;
    RZQMoFace::GetBoundaryEdges(faces, boundary);
    const std::unordered_set<const VGTFace*> own(faces.begin(), faces.end());
    std::unordered_set<const VGTFace*> seen;
    VGTListPtrVGTFace around, edgeFaces;
    for (VGTEdge* edge : boundary)
      if (YDNTkCompatCtx::Run([&] { body->GetEdgeFaces(edge, edgeFaces); }))
        AppendNewFaces(edgeFaces, seen, own, around);
    if (around.Size() > 0)
      setsOut.Insert(NewFaceSet(around));
  }
}

void RZQMoFace::SeperateIntoFaceSets(VGTBody* body, VGTSysSimpleHashTable& faceSets, VGTSysSimpleHashTable& shells)
{
  if (!body)
    return;
  const auto addShell = [&](VGTDomain* shell) {
    if (!shell || !shell->IsATypeOf(VGTShellType) || shell->GetNbCells() == 0)
      return;
    VGTListPtrVGTFace faces(shell->GetNbCells());
    for (int i = 1; i <= shell->GetNbCells(); ++i)
      if (VGTCell* face = shell->GetCell(i))
        faces.Append(static_cast<VGTFace*>(face));
    if (faces.Size() == 0)
      return;
    faceSets.Insert(NewFaceSet(faces));
    shells.Insert(shell);
  };
  for (int d = 1; d <= body->GetNbDomains(); ++d)
  {
    VGTDomain* domain = body->GetDomain(d);
    if (!domain)
      continue;
    if (domain->IsATypeOf(VGTLumpType))
    {
      for (int v = 1; v <= domain->GetNbCells(); ++v)
      {
        VGTCell* volume = domain->GetCell(v);
        if (!volume)
          continue;
        for (int s = 1; s <= volume->GetNbDomains(); ++s)
          addShell(volume->GetDomain(s));
      }
    }
    else if (domain->IsATypeOf(VGTShellType))
      addShell(domain);
  }
}

void RZQMoFace::ExtractOneConnectedFaceGroup(VGTBody* body, VGTListPtrVGTFace& faces, VGTListPtrVGTFace& group,
                                             VGTRawCollint& orientations)
{
  group.RemoveAll();
  orientations.RemoveAll();
  if (!body || faces.Size() == 0 || !faces[1])
    return;
  VGTFace* first = faces[1];
  faces.RemovePosition(1);
  group.Append(first);
  VGTShell* shell = RZQMoFace::GetShell(first, body);
  if (!shell)
  {
    // The first face is consumed; without a shell no orientation is read,
    // and the two outputs would differ in size: both are emptied.
    group.RemoveAll();
    return;
  }
  orientations.Append(OrientationIn(shell, first));

  // The group grows by the first face of the remaining list (by position)
  // that has an edge on the front, the group's boundary so far; a joining
  // face toggles its edges in the front. Candidates wait in a queue by
  // position and are checked again when taken: an edge may have left the
  // front since they came in. An edge that enters the front brings in every
  // remaining face that it bounds.
  const int count = faces.Size();
  std::vector<std::vector<VGTEdge*>> edgesAt(static_cast<std::size_t>(count));
  std::unordered_map<VGTEdge*, std::vector<int>> positionsOf;
  VGTListPtrVGTCell own;
  for (int i = 0; i < count; ++i)
  {
    if (!faces[i + 1])
      continue;
    faces[i + 1]->GetAllCells(own, 1);
    for (VGTCell* cell : own)
    {
      VGTEdge* edge = static_cast<VGTEdge*>(cell);
      edgesAt[static_cast<std::size_t>(i)].push_back(edge);
      positionsOf[edge].push_back(i);
    }
  }
  std::vector<bool> joined(static_cast<std::size_t>(count), false);
  std::unordered_set<VGTEdge*> front;
  std::priority_queue<int, std::vector<int>, std::greater<int>> candidates;
  const auto enter = [&](VGTEdge* edge) {
    front.insert(edge);
    const auto found = positionsOf.find(edge);
    if (found == positionsOf.end())
      return;
    for (int position : found->second)
      if (!joined[static_cast<std::size_t>(position)])
        candidates.push(position);
  };
  first->GetAllCells(own, 1);
  for (VGTCell* cell : own)
    enter(static_cast<VGTEdge*>(cell));
  while (!candidates.empty())
  {
    const int position = candidates.top();
    candidates.pop();
    if (joined[static_cast<std::size_t>(position)])
      continue;
    const std::vector<VGTEdge*>& edges = edgesAt[static_cast<std::size_t>(position)];
    bool meets = false;
    for (VGTEdge* edge : edges)
      meets = meets || front.count(edge) > 0;
    if (!meets)
      continue;
    joined[static_cast<std::size_t>(position)] = true;
    VGTFace* face = faces[position + 1];
    group.Append(face);
    orientations.Append(OrientationIn(shell, face));
    std::vector<VGTEdge*> entering;
    for (VGTEdge* edge : edges)
      if (!front.erase(edge))
        entering.push_back(edge);
    for (VGTEdge* edge : entering)
      enter(edge);
  }
  VGTListPtrVGTFace rest(count);
  for (int i = 0; i < count; ++i)
    if (!joined[static_cast<std::size_t>(i)])
      rest.Append(faces[i + 1]);
  faces = rest;
}
