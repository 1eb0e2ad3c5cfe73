/*
 * Gathers the edges that a journal reports between a body and its silhouette. Run stores its
 * inputs and starts Process; the handlers and AddPair pass their objects to AddEdge, which ignores
 * null and anything that is not an edge.
 */
#include "RZQMoSilhouetteTracker.h"

#include "VGTGeometricType.h"
#include "VGTGeometry.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

RZQMoSilhouetteTracker::RZQMoSilhouetteTracker(VGTBody* body, VGTBody* silhouette)
  : m_first(body), m_second(silhouette)
{
}
RZQMoSilhouetteTracker::RZQMoSilhouetteTracker(const RZQMoSilhouetteTracker& other) = default;
RZQMoSilhouetteTracker& RZQMoSilhouetteTracker::operator=(const RZQMoSilhouetteTracker& other) = default;

RZQMoSilhouetteTracker::~RZQMoSilhouetteTracker()
{
  m_journal = nullptr;
  m_first = nullptr;
  m_second = nullptr;
}

void RZQMoSilhouetteTracker::Run(VGTYDNJournalList* journal, VGTBody* body, VGTBody* silhouette)
{
  if (!journal)
    return;
  m_journal = journal;
  // A null body keeps the one given to the constructor or to an earlier Run; the silhouette below
  // follows the same rule.
  if (body)
    m_first = body;
  if (silhouette)
    m_second = silhouette;
  VGTYDNJournalList::Tass(journal);
  Process(journal);
}

void RZQMoSilhouetteTracker::AddEdge(VGTGeometry* object)
{
  if (object && object->IsATypeOf(VGTEdgeType))
    m_edges.Append(object);
}

unsigned char RZQMoSilhouetteTracker::OnCreation(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& last = item->GetLastObjs();
  if (last.Size() == 0 || item->GetFirstObjs().Size() != 1)
    return 0;
  // One source with several results is accepted but adds nothing: with three last objects the
  // method returns 1 and m_edges is unchanged.
  if (last.Size() == 1)
    AddEdge(last[1]);
  return 1;
}

unsigned char RZQMoSilhouetteTracker::AddFirstPiece(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
  const VGTListPtrVGTGeometry& last = item->GetLastObjs();
  if (first.Size() == 0 || last.Size() == 0)
    return 0;
  // An object split into three pieces adds only the first. An item with several sources, such as a
  // merge, adds none yet still returns 1.
  if (first.Size() == 1)
    AddEdge(last[1]);
  return 1;
}

unsigned char RZQMoSilhouetteTracker::OnModification(VGTYDNJournalItem* item) { return AddFirstPiece(item); }

unsigned char RZQMoSilhouetteTracker::OnSubdivision(VGTYDNJournalItem* item) { return AddFirstPiece(item); }

void RZQMoSilhouetteTracker::AddPair(VGTGeometry*, VGTGeometry* edge, VGTGeometry*, VGTGeometry*, int, int, bool)
{
  AddEdge(edge);
}
