#include "RZQMoFilletTracker.h"

#include "RZQMoCell.h"
#include "RZQMoFace.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQMoTrackerCellMaps.h"
#include "VGTBody.h"
#include "VGTCurve.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"
#include "VGTListPtrVGTEdge.h"
#include "VGTListPtrVGTFace.h"
#include "VGTSurface.h"
#include "VGTTopData.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
bool IsFace(const VGTCell* cell)
{
  return cell && cell->IsATypeOf(VGTFaceType);
}

// The faces of the list, as faces.
VGTListPtrVGTFace FacesOf(const VGTListPtrVGTCell& cells)
{
  VGTListPtrVGTFace faces;
  for (VGTCell* cell : cells)
    if (IsFace(cell))
      faces.Append(static_cast<VGTFace*>(cell));
  return faces;
}

// Removes from `list` every element of `gone`.
void RemoveAll(VGTListPtrVGTCell& list, const VGTListPtrVGTCell& gone)
{
  for (VGTCell* cell : gone)
    while (list.RemoveValue(cell))
    {
    }
}

// The faces of the original that hold the cell, appended.
void AppendFacesOf(VGTCell* cell, VGTBody* body, VGTListPtrVGTCell& faces)
{
  RZQMoCell::GetFacesContainingCell(cell, faces, body);
}
}  // namespace

RZQMoFilletTracker::RZQMoFilletTracker() = default;
RZQMoFilletTracker::RZQMoFilletTracker(const RZQMoFilletTracker& other) = default;
RZQMoFilletTracker& RZQMoFilletTracker::operator=(const RZQMoFilletTracker& other) = default;
RZQMoFilletTracker::~RZQMoFilletTracker() = default;

void RZQMoFilletTracker::Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result)
{
  if (!journal || !original || !result)
    return;
  Clear();
  SetBodies(original, result);
  // OnCreation records only faces of the result: gathered before the walk.
  result->GetAllCells(m_resultFaces, 2);
  journal->Tass();
  Process(journal);
}

void RZQMoFilletTracker::Clear()
{
  RZQMoOperatorTracker::Clear();
  m_records = RZQUtVector<FilletFaceRecord>();
  m_resultFaces.RemoveAll();
}

unsigned char RZQMoFilletTracker::OnCreation(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& last = item->GetLastObjs();
  if (last.Size() != 1 || !last[1])
    return 0;
  VGTCell* made = RZQMoAsCell(last[1]);
  if (!IsFace(made) || !m_resultFaces.Locate(made))
    return 1;
  // The journal's first objects as cells; an object that is no cell (a
  // curve the operation was given) cannot be a parent, and the face then
  // goes unrecorded as for any candidate that is not the original's.
  VGTListPtrVGTCell candidates;
  for (VGTGeometry* first : item->GetFirstObjs())
  {
    VGTCell* cell = RZQMoAsCell(first);
    if (first && !cell)
      return 1;
    candidates.Append(cell);
  }
  FilletFaceRecord record;
  record.face = made;
  if (GetParentFaces(made, candidates, record.parents, 0))
    m_records.PushBack(record);
  return 1;
}

void RZQMoFilletTracker::GetChildFaces(VGTListPtrVGTCell& out)
{
  out.RemoveAll();
  for (int i = 0; i < m_records.Size(); ++i)
    out.Append(m_records.At(static_cast<std::size_t>(i)).face);
}

void RZQMoFilletTracker::GetParentOfChild(VGTCell* face, VGTListPtrVGTCell& out)
{
  for (int i = 0; i < m_records.Size(); ++i)
  {
    const FilletFaceRecord& record = m_records.At(static_cast<std::size_t>(i));
    if (record.face == face)
      out = record.parents;
  }
}

unsigned char RZQMoFilletTracker::GetParentFaces(VGTCell* face, VGTListPtrVGTCell& candidates,
                                                 VGTListPtrVGTCell& parents, unsigned char reduce)
{
  VGTBody* original = GetOriginal();
  parents = candidates;
  VGTListPtrVGTCell others;
  for (int i = 1; i <= parents.Size();)
  {
    VGTCell* cell = parents[i];
    if (!cell)
      return 0;
    if (IsFace(cell))
    {
      ++i;
      continue;
    }
    others.Append(cell);
    parents.RemovePosition(i);
  }

  // Each edge or vertex adds those of its faces that meet, along an edge,
  // the faces of the candidates after it or the parents found so far.
  for (int k = 1; k <= others.Size(); ++k)
  {
    VGTCell* cell = others[k];
    if (!cell || !cell->IsAKindOf("VGTTopology") || !original || !original->Contains(cell))
      return 0;
    VGTListPtrVGTCell around;
    AppendFacesOf(cell, original, around);
    if (around.Size() == 0)
      continue;
    VGTListPtrVGTCell beyond;
    for (int later = k + 1; later <= others.Size(); ++later)
      AppendFacesOf(others[later], original, beyond);
    beyond.Append(parents);
    RemoveAll(around, beyond);
    for (VGTCell* candidate : around)
      if (RZQMoCell::GetFaceCommonEdges(candidate, beyond, nullptr))
        parents.Append(candidate);
  }
  parents.RemoveDuplicates();

  if (parents.Size() < 2)
  {
    for (VGTCell* cell : others)
      AppendFacesOf(cell, original, parents);
    parents.RemoveDuplicates();
    return 1;
  }
  if (parents.Size() <= 3 && !reduce)
    return 1;

  // The parents split into groups of smoothly meeting faces.
  VGTTopData context;
  VGTListPtrVGTCell rest = parents;
  VGTListPtrVGTCell first;
  RZQMoFace::GetContinuousFacesInBody(static_cast<VGTFace*>(rest[1]), &context, original, first, &parents, nullptr,
                                      nullptr, true);
  RemoveAll(rest, first);
  if (rest.Size() == 0)
    return 1;
  VGTListPtrVGTCell second;
  if (rest.Size() == 1)
    second = rest;
  else
  {
    VGTListPtrVGTCell allowed = rest;
    RZQMoFace::GetContinuousFacesInBody(static_cast<VGTFace*>(rest[1]), &context, original, second, &allowed,
                                        nullptr, nullptr, true);
  }
  RemoveAll(rest, second);
  if (rest.Size() > 0)
  {
    if (rest.Size() >= 2)
      parents = rest;
    return 1;
  }

  // Two groups: the blended edge is the boundary edge they share nearest to
  // the new face.
  VGTListPtrVGTEdge firstBoundary, secondBoundary, shared;
  RZQMoFace::GetBoundaryEdges(FacesOf(first), firstBoundary);
  RZQMoFace::GetBoundaryEdges(FacesOf(second), secondBoundary);
  secondBoundary.Intersection(firstBoundary, shared);
  if (shared.Size() == 0)
    return 1;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(original);
  VGTSurface* surface = IsFace(face) ? static_cast<VGTFace*>(face)->GetSurface() : nullptr;
  if (!factory || !surface)
    return 0;
  VGTSurParam inside = surface->GetParamReference();
  static_cast<VGTFace*>(face)->GetParamInFace(inside);
  const VGTMathPoint point = surface->EvalPoint(inside);
  double best = factory->GetModelSize();
  VGTEdge* nearest = shared[1];
  for (VGTEdge* edge : shared)
  {
    VGTEdgeCurve* curve = edge ? edge->GetCurve() : nullptr;
    if (!curve)
      return 0;
    VGTCrvParam start, end;
    edge->GetLimits(start, end);
    const double distance = point.DistanceTo(curve->EvalPoint(VGTCrvParam((start.GetParam() + end.GetParam()) * 0.5)));
    if (distance < best)
    {
      best = distance;
      nearest = edge;
    }
  }
  VGTListPtrVGTCell across;
  AppendFacesOf(nearest, original, across);
  if (across.Size() >= 2)
    parents = across;
  return 1;
}
