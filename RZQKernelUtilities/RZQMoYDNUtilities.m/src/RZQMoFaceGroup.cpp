#include "RZQMoFaceGroup.h"

#include "RZQMoCell.h"
#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQUtTolerance.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTListPtrVGTCell.h"
#include "YDNTkCompatCtx.h"

namespace
{
// The boundary of the face set: the edges that bound an odd number of its
// faces, in the order they were first met. Replaced when
// RZQMoFace::GetBoundaryEdges lands.
void BoundaryEdges(const VGTListPtrVGTFace& faces, VGTListPtrVGTEdge& edges)
{
  edges.RemoveAll();
  for (VGTFace* face : faces)
  {
    if (!face)
      continue;
    VGTListPtrVGTCell cells;
    face->GetAllCells(cells, 1);
    for (VGTCell* cell : cells)
    {
      auto* edge = static_cast<VGTEdge*>(cell);
      if (!edges.RemoveValue(edge))
        edges.Append(edge);
    }
  }
}

// The faces across the smooth boundary edges of the set, less the set's
// own and less the faces beyond a sharp boundary edge; their count.
// Replaced when RZQMoFace::GetSmoothNeighbors lands.
int SmoothNeighbors(VGTSoftwareConfiguration* config, VGTBody* body, const VGTListPtrVGTFace& faces,
                    VGTListPtrVGTFace& out)
{
  out.RemoveAll();
  if (!body || faces.Size() == 0)
    return 0;
  VGTListPtrVGTEdge boundary;
  BoundaryEdges(faces, boundary);
  VGTListPtrVGTFace excluded;
  VGTListPtrVGTEdge smooth;
  const bool ran = YDNTkCompatCtx::Run([&] {
    for (VGTEdge* edge : boundary)
    {
      if (config && RZQMoEdge::GetConvexityWithCache(config, edge, body) != 0)
      {
        VGTListPtrVGTFace beyond;
        body->GetEdgeFaces(edge, beyond);
        excluded.Append(beyond);
      }
      else
        smooth.Append(edge);
    }
    for (VGTEdge* edge : smooth)
    {
      VGTListPtrVGTFace across;
      body->GetEdgeFaces(edge, across);
      for (VGTFace* face : across)
        if (!faces.Locate(face) && !out.Locate(face) && !excluded.Locate(face))
          out.Append(face);
    }
  });
  return ran ? out.Size() : 0;
}
}  // namespace

RZQMoFaceGroup::RZQMoFaceGroup(VGTSoftwareConfiguration* /*config*/, const VGTListPtrVGTFace& faces, VGTBody* body)
  : m_faces(faces), m_body(body)
{
}

RZQMoFaceGroup::RZQMoFaceGroup(VGTSoftwareConfiguration* config, VGTFace* seed, VGTBody* body, bool grow)
  : m_body(body)
{
  m_faces.Append(seed);
  if (!grow)
    return;
  VGTListPtrVGTFace ring;
  while (SmoothNeighbors(config, body, m_faces, ring) > 0)
  {
    m_faces.Append(ring);
    ring.RemoveAll();
  }
}

void RZQMoFaceGroup::AddFaces(const VGTListPtrVGTFace& faces)
{
  m_faces.Append(faces);
  m_faces.RemoveDuplicates();
  // What was computed for the smaller group no longer holds.
  m_area = -1.0;
  m_boundary.RemoveAll();
  m_box.SetEmpty();
}

VGTFace* RZQMoFaceGroup::GetSeed() const
{
  return m_faces.Size() > 0 ? m_faces[1] : nullptr;
}

double RZQMoFaceGroup::GetArea()
{
  if (m_area >= 0.0)
    return m_area;
  m_area = 0.0;
  for (VGTFace* face : m_faces)
    if (face)
      m_area += face->GetArea();
  return m_area;
}

VGTListPtrVGTEdge& RZQMoFaceGroup::GetBoundary()
{
  if (m_boundary.Size() == 0)
    BoundaryEdges(m_faces, m_boundary);
  return m_boundary;
}

VGTMathBox& RZQMoFaceGroup::GetBoundingBox()
{
  if (m_box.GetVolume() < RZQUtTolerance().ModelResolution())
  {
    for (VGTFace* face : m_faces)
    {
      if (!face)
        continue;
      VGTMathBox box;
      face->GetBoundingBox(box);
      m_box.AddInside(box);
    }
  }
  return m_box;
}

VGTDomain_var RZQMoFaceGroup::GetDomain() const
{
  VGTFace* seed = GetSeed();
  if (!seed)
    return VGTDomain_var();
  return RZQMoCell::GetTopDomainContainingCell(VGTBody_var(m_body), VGTCell_var(seed));
}

bool RZQMoFaceGroup::IsFaceFilletLikely(RZQMoFaceGroup* other, double threshold)
{
  if (!other)
    return true;
  VGTListPtrVGTEdge shared;
  if (GetBoundary().Intersection(other->GetBoundary(), shared) > 0)
    return false;
  VGTMathVector mine, theirs;
  if (m_faces.Size() == 1 && other->m_faces.Size() == 1 && RZQMoFace::HasPlane(m_faces[1], &mine) &&
      RZQMoFace::HasPlane(other->m_faces[1], &theirs) && mine.IsParallel(theirs))
    return false;
  const VGTMathBox& box = GetBoundingBox();
  const VGTMathBox& far = other->GetBoundingBox();
  return box.SquareDistanceTo(far.GetHigh()) < threshold || box.SquareDistanceTo(far.GetLow()) < threshold;
}

void RZQMoFaceGroup::DeleteFaceGroups(VGTRawCollPV& groups)
{
  for (void* group : groups)
    delete static_cast<RZQMoFaceGroup*>(group);
  groups.RemoveAll();
}

void RZQMoFaceGroup::ProcessFaceGroups(VGTSoftwareConfiguration* /*config*/, VGTBody* /*body*/,
                                       VGTListPtrVGTEdge& /*edges*/, VGTListPtrVGTFace& /*faces*/, bool /*flag*/,
                                       VGTRawCollPV& /*groups*/)
{
}
