#ifndef RZQMoSilhouetteTracker_H
#define RZQMoSilhouetteTracker_H

#include "RZQMoOperatorTracker.h"
#include "VGTListPtrVGTGeometry.h"

class VGTBody;
class VGTGeometry;

// Collects the edges of a silhouette from the modeler's journal of the
// reflect-line operator: each edge that a creation, modification or
// subdivision item makes from one object. RZQMoBody's silhouette operation
// runs it. It is never cleared: the edges of successive runs accumulate
// from its construction to its destruction. It owns no edge and no body.
class RZQMoSilhouetteTracker : public RZQMoOperatorTracker
{
public:
  // On the body seen and its silhouette (either may be null), with no
  // journal and no edge.
  RZQMoSilhouetteTracker(VGTBody* body, VGTBody* silhouette);
  RZQMoSilhouetteTracker(const RZQMoSilhouetteTracker& other);
  RZQMoSilhouetteTracker& operator=(const RZQMoSilhouetteTracker& other);
  ~RZQMoSilhouetteTracker() override;

  // With a journal: stores it; each body given replaces the body at its
  // position (the first the body seen, the second the silhouette), a null
  // one keeps it; the journal is compacted and processed, the edges found
  // added to those of the runs before. Without a journal nothing happens.
  void Run(VGTYDNJournalList* journal, VGTBody* body, VGTBody* silhouette) override;

  // 0 for a null item, without last objects, or unless there is exactly one
  // first object; then the last object, when it is the only one and an
  // edge, is added; 1.
  unsigned char OnCreation(VGTYDNJournalItem* item) override;
  // 0 for a null item, without first or without last objects. With exactly
  // one first object, the first last object (that one alone) is added when
  // it is an edge. 1 then and with several first objects (nothing added).
  unsigned char OnModification(VGTYDNJournalItem* item) override;
  // The same rule as a modification.
  unsigned char OnSubdivision(VGTYDNJournalItem* item) override;

  // Adds `edge` when it is an edge (not null); the other arguments, kept
  // for the form of the modeler's pair reports, have no effect.
  void AddPair(VGTGeometry* first, VGTGeometry* edge, VGTGeometry* third, VGTGeometry* fourth, int firstIndex,
               int secondIndex, bool flag);

  // The edges collected so far, in the order they were found.
  VGTListPtrVGTGeometry& GetSilhouetteEdges() { return m_edges; }

  // The journal of the last run and the two bodies.
  VGTYDNJournalList* GetJournal() const { return m_journal; }
  VGTBody* GetFirstBody() const { return m_first; }
  VGTBody* GetSecondBody() const { return m_second; }

private:
  // Adds the object when it is an edge.
  void AddEdge(VGTGeometry* object);
  // The rule of modifications and subdivisions.
  unsigned char AddFirstPiece(VGTYDNJournalItem* item);

  VGTYDNJournalList* m_journal = nullptr;
  VGTBody* m_first = nullptr;
  VGTBody* m_second = nullptr;
  VGTListPtrVGTGeometry m_edges;
};

#endif
