// Queries on cells of any dimension: the axis, direction or plane that a
// cell's geometry defines, the edges and faces of a body around a cell, the
// edges that faces share, and hidden seams.

#include "RZQMoCell.h"

#include <algorithm>
#include <vector>

#include "RZQMoEdge.h"
#include "RZQMoOperatorProtocol.h"
#include "VGTBody.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTHQWCurveAffineSupport.h"
#include "VGTHQWTopHiddenSeamCellQuery.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTFace.h"
#include "VGTMathLine.h"
#include "VGTMathPlane.h"
#include "VGTPlane.h"
#include "VGTSurface.h"
#include "VGTVertex.h"
#include "YDNTkCompatCtx.h"

namespace
{
// The affine support of the edge's curve: its dimension (-1 when it has no
// curve or the operator fails), with its line or plane written for the
// dimensions 1 and 2.
int EdgeCurveSupport(VGTSoftwareConfiguration* config, VGTCell* cell, VGTMathLine* line, VGTMathPlane* plane)
{
  // Stays -1 unless the operator gets as far as reporting a dimension, so callers can compare the
  // result with 1 or 2 and need no separate failure check.
  int dimension = -1;
  // The cast is unchecked: callers must have made sure that the cell has dimension 1.
  auto* edge = static_cast<VGTEdge*>(cell);
  VGTCurve* curve = edge->GetCurve();
  if (!curve)
    return dimension;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(curve);
  VGTCurve* const curves[1] = {curve};
  // The first callable creates the operator and the second uses it. The results leave through the
  // captured references, because the operator is only at hand inside the second callable.
  RZQMoOperatorProtocol::Run(
      [&] { return VGTHQWCreateCurveAffineSupport(factory, config, curves, 1, VGTSkillValue0); },
      [&](VGTHQWCurveAffineSupport& op) {
        op.Run();
        dimension = op.GetDimension();
        // A caller passes null for the form it does not want. Line and plane are fetched without
        // looking at the dimension, so the caller must test the returned dimension before it uses
        // either.
        if (line)
          op.GetLine(*line);
        if (plane)
          op.GetPlane(*plane);
      });
  return dimension;
}

// The plane under the face's surface (the surface itself for a basic one),
// or null when it is not a plane.
VGTPlane* PlaneUnderFace(VGTCell* cell)
{
  // The cast relies on the caller having checked for dimension 2. A face without a surface gives
  // null here, just as a surface that is not planar does.
  VGTSurface* surface = static_cast<VGTFace*>(cell)->GetSurface();
  VGTSurface* under = surface ? surface->GetUnderlyingSurface() : nullptr;
  return under && under->IsATypeOf(VGTPlaneType) ? static_cast<VGTPlane*>(under) : nullptr;
}
}  // namespace

// Succeeds only for an edge whose curve has an affine support of dimension 1, a straight one. A
// planar curve such as a circle has a support of dimension 2 and is refused.
bool RZQMoCell::GetCellPrimaryAxis(VGTSoftwareConfiguration* config, VGTCell_var cell, VGTMathLine& line)
{
  if (!cell || cell->GetDimension() != 1)
    return false;
  // Filled in a local first, so that the caller's line keeps its value when the support turns out
  // not to be a line.
  VGTMathLine found;
  if (EdgeCurveSupport(config, cell, &found, nullptr) != 1)
    return false;
  line = found;
  return true;
}

// The direction depends on the geometry: a straight edge gives the direction of its line, a planar
// curved edge the normal of its plane, and a planar face the normal of that plane. In every other
// case the result is false and the direction is left as it was.
bool RZQMoCell::GetCellPrimaryDirection(VGTSoftwareConfiguration* config, VGTCell_var cell,
                                        VGTMathDirection& direction)
{
  if (!cell)
    return false;
  if (cell->GetDimension() == 1)
  {
    VGTMathLine line;
    VGTMathPlane plane;
    // Both forms are requested because the dimension, which decides between them, is known only
    // after the operator has run.
    const int dimension = EdgeCurveSupport(config, cell, &line, &plane);
    if (dimension == 2)
      direction = plane.GetNormal();
    else if (dimension == 1)
      direction = line.GetDirection();
    return dimension == 1 || dimension == 2;
  }
  if (cell->GetDimension() == 2)
  {
    VGTPlane* plane = PlaneUnderFace(cell);
    if (!plane)
      return false;
    direction = plane->GetMathPlane().GetNormal();
    return true;
  }
  return false;
}

// A straight edge is refused, since a line lies in many planes and defines none of them; the
// edge's support must have dimension exactly 2. A face qualifies when the surface under its own is
// a plane.
bool RZQMoCell::GetCellPrimaryPlane(VGTSoftwareConfiguration* config, VGTCell_var cell, VGTMathPlane& plane)
{
  if (!cell)
    return false;
  if (cell->GetDimension() == 1)
  {
    VGTMathPlane found;
    if (EdgeCurveSupport(config, cell, nullptr, &found) != 2)
      return false;
    plane = found;
    return true;
  }
  if (cell->GetDimension() == 2)
  {
    VGTPlane* found = PlaneUnderFace(cell);
    if (!found)
      return false;
    plane = found->GetMathPlane();
    return true;
  }
  return false;
}

// A vertex yields the edges around it in the body, and an edge yields itself. Faces are turned
// away at the start, together with null arguments and cells that the body does not contain.
int RZQMoCell::GetEdgesContainingCell(VGTCell* cell, VGTListPtrVGTCell& edges, VGTBody* body)
{
  if (!cell || !body || !body->Contains(cell) || cell->IsATypeOf(VGTFaceType))
    return 0;
  // Collected apart from the caller's list, so that removing duplicates touches only this call's
  // finds and the returned count leaves out what the list already held.
  VGTListPtrVGTCell found;
  if (cell->IsATypeOf(VGTVertexType))
  {
    VGTListPtrVGTEdge around;
    body->GetVertexEdges(static_cast<VGTVertex*>(cell), around);
    for (VGTEdge* edge : around)
      found.Append(edge);
  }
  else if (cell->IsATypeOf(VGTEdgeType))
    found.Append(cell);
  found.RemoveDuplicates();
  edges.Append(found);
  return found.Size();
}

// A vertex is answered through its edges, an edge through the faces it bounds, and a face by
// itself. The finds are appended to the caller's list, and the result counts the distinct ones of
// this call.
int RZQMoCell::GetFacesContainingCell(VGTCell* cell, VGTListPtrVGTCell& faces, VGTBody* body)
{
  if (!cell || !body || !body->Contains(cell))
    return 0;
  VGTListPtrVGTCell found;
  // The first `capacity` faces that the edge bounds in the body.
  const auto addFacesOf = [&](VGTEdge* edge, int capacity) {
    VGTListPtrVGTFace edgeFaces;
    body->GetEdgeFaces(edge, edgeFaces);
    // The kernel lists count from 1, hence the start at 1 and the inclusive bound.
    for (int i = 1; i <= edgeFaces.Size() && i <= capacity; ++i)
      found.Append(edgeFaces[i]);
  };
  if (cell->IsATypeOf(VGTVertexType))
  {
    VGTListPtrVGTEdge around;
    body->GetVertexEdges(static_cast<VGTVertex*>(cell), around);
    // Neighboring edges share faces, so the same face is collected repeatedly: at the corner of a
    // box, three edges with two faces each give six entries, which RemoveDuplicates reduces to
    // three.
    for (VGTEdge* edge : around)
      addFacesOf(edge, 2);
  }
  else if (cell->IsATypeOf(VGTEdgeType))
    addFacesOf(static_cast<VGTEdge*>(cell), 4);
  else if (cell->IsATypeOf(VGTFaceType))
    found.Append(cell);
  found.RemoveDuplicates();
  faces.Append(found);
  return found.Size();
}

// Works in two modes. Without an output list it is a plain test that stops at the first shared
// edge; with one it visits all the faces and gathers the shared edges.
unsigned char RZQMoCell::GetFaceCommonEdges(VGTCell* face, VGTListPtrVGTCell& faces, VGTListPtrVGTCell* common)
{
  if (!face || !face->IsATypeOf(VGTFaceType) || faces.Size() == 0)
    return 0;
  VGTListPtrVGTCell own;
  // The 1 is the dimension of the cells wanted, so this lists the edges of the face. It is done
  // once, before the loop, as each other face is compared with the same list.
  face->GetAllCells(own, 1);
  for (VGTCell* other : faces)
  {
    if (!other || !other->IsATypeOf(VGTFaceType))
      continue;
    VGTListPtrVGTCell edges, shared;
    other->GetAllCells(edges, 1);
    own.Intersection(edges, shared);
    if (!common && shared.Size() > 0)
      return 1;
    if (common)
      common->Append(shared);
  }
  // Reaching this point without an output list means that no face shared an edge, as the first one
  // that did would have returned from the loop.
  if (!common)
    return 0;
  common->RemoveDuplicates();
  return common->Size() > 0 ? 1 : 0;
}

unsigned char RZQMoCell::IsSeam(VGTBody* body, VGTCell* cell)
{
  if (!body || !cell)
    return 0;
  return VGTHQWTopHiddenSeamCellQuery::IsHiddenSeamCell(body, cell) ? 1 : 0;
}

// Splits the edges of the input into connected groups, using RZQMoEdge::GetContinuity on each
// pair. Cells that are not edges are dropped, and the result is 0 only when no edge remains; edges
// that touch nothing still form groups of one.
unsigned char RZQMoCell::MakeConnectedEdges(VGTListPtrVGTCell& cells, RZQUtMap<int, VGTListPtrVGTCell>& groups,
                                            bool byVertex)
{
  if (cells.Size() == 0)
    return 0;
  VGTListPtrVGTCell unique = cells;
  unique.RemoveDuplicates();
  std::vector<VGTEdge*> edges;
  for (VGTCell* cell : unique)
    if (cell && cell->IsATypeOf(VGTEdgeType))
      edges.push_back(static_cast<VGTEdge*>(cell));
  if (edges.empty())
    return 0;
  // Each edge starts in the group of its own position; two edges that meet
  // at an end join their groups under the smaller number.
  std::vector<int> group(edges.size());
  for (std::size_t k = 0; k < edges.size(); ++k)
    group[k] = static_cast<int>(k);
  for (std::size_t i = 0; i < edges.size(); ++i)
    for (std::size_t j = i + 1; j < edges.size(); ++j)
    {
      int atStart = -1, atEnd = -1;
      bool same = false;
      RZQMoEdge::GetContinuity(edges[i], edges[j], atStart, atEnd, same, byVertex);
      if (same || (atStart == -1 && atEnd == -1))
        continue;
      const int kept = std::min(group[i], group[j]);
      const int replaced = std::max(group[i], group[j]);
      // The whole table is relabeled, not just the two entries, so that edges joined earlier move
      // along. With edges 0, 1 and 2 where 2 meets both others, the table goes from 0 1 2 to 0 1 0
      // and then to 0 0 0.
      for (int& g : group)
        if (g == replaced)
          g = kept;
    }
  // The keys are the surviving group numbers and can have gaps: if edges 0 and 1 meet and edge 2
  // is alone, the keys are 0 and 2.
  for (std::size_t k = 0; k < edges.size(); ++k)
    groups[group[k]].Append(edges[k]);
  return 1;
}

// Searches the domains in order and returns the first that holds the cell, directly or as a
// boundary of one of its top cells. An empty handle means that none does.
VGTDomain_var RZQMoCell::GetTopDomainContainingCell(VGTBody_var body, VGTCell_var cell)
{
  if (!body || !cell)
    return VGTDomain_var();
  const int dimension = cell->GetDimension();
  for (int i = 1; i <= body->GetNbDomains(); ++i)
  {
    VGTDomain* domain = body->GetDomain(i);
    if (!domain)
      continue;
    for (int j = 1; j <= domain->GetNbCells(); ++j)
    {
      VGTCell* top = domain->GetCell(j);
      if (!top)
        break;
      // The cell itself or one of the cells that bound it, of the given
      // cell's dimension.
      VGTListPtrVGTCell below;
      top->GetAllCells(below, dimension);
      if (below.Locate(cell))
        return VGTDomain_var(domain);
    }
  }
  return VGTDomain_var();
}
