/*
 * Holds a set of faces of one body and answers for it as a whole: area, boundary edges, bounding
 * box and domain. The first three are computed on request and kept, so a change to the face list
 * must reset them, as AddFaces does. IsFaceFilletLikely compares two groups through their
 * boundaries, planes and boxes.
 */
#include "RZQMoFaceGroup.h"

#include "RZQMoCell.h"
#include "RZQMoFace.h"
#include "RZQUtTolerance.h"
#include "VGTBody.h"
#include "VGTFace.h"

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
  // Each pass adds the ring of smooth neighbours around the group; faces already in it are not
  // returned, so the loop ends once nothing new is found.
  while (RZQMoFace::GetSmoothNeighbors(config, body, m_faces, ring) > 0)
  {
    m_faces.Append(ring);
    ring.RemoveAll();
  }
}

void RZQMoFaceGroup::AddFaces(const VGTListPtrVGTFace& faces)
{
  m_faces.Append(faces);
  // A face listed twice would count twice in the area and cancel its own edges in
  // GetBoundaryEdges.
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
  // Negative means not computed yet, so an area of 0 is kept too.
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
  // A closed group has no boundary edges and is therefore gone through again on each call.
  if (m_boundary.Size() == 0)
    RZQMoFace::GetBoundaryEdges(m_faces, m_boundary);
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
  // The distances are squared, so a reach of 5 needs a threshold of 25.
  return box.SquareDistanceTo(far.GetHigh()) < threshold || box.SquareDistanceTo(far.GetLow()) < threshold;
}

void RZQMoFaceGroup::DeleteFaceGroups(VGTRawCollPV& groups)
{
  // The list owns its groups, and the cast from void* lets their destructor run.
  for (void* group : groups)
    delete static_cast<RZQMoFaceGroup*>(group);
  groups.RemoveAll();
}

void RZQMoFaceGroup::ProcessFaceGroups(VGTSoftwareConfiguration* /*config*/, VGTBody* /*body*/,
                                       VGTListPtrVGTEdge& /*edges*/, VGTListPtrVGTFace& /*faces*/, bool /*flag*/,
                                       VGTRawCollPV& /*groups*/)
{
}
