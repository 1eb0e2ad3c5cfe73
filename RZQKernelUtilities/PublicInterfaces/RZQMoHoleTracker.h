#ifndef RZQMoHoleTracker_H
#define RZQMoHoleTracker_H

#include "RZQMoOperatorTracker.h"
#include "RZQUtMap.h"

class VGTBody;
class VGTCell;

// Reads the modeler's journal of a hole operation: it accepts or rejects
// each creation item (a wall face made from nothing or from one cell) and
// records nothing; after a run it holds the two bodies alone. Its map is
// kept for the form of the trackers and never filled. The application runs
// it after a hole. It owns no cell and no body.
class RZQMoHoleTracker : public RZQMoOperatorTracker
{
public:
  RZQMoHoleTracker();
  RZQMoHoleTracker(const RZQMoHoleTracker& other);
  RZQMoHoleTracker& operator=(const RZQMoHoleTracker& other);
  ~RZQMoHoleTracker() override;

  // The common run: with the journal, the original and the result all
  // given, the tracker is cleared, stores the bodies, compacts the journal
  // and processes it; otherwise nothing happens.
  void Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result) override;
  // Forgets the bodies and empties the map.
  void Clear() override;

  // 1 for a creation of exactly one last object, a face, from no object or
  // from a first first object that is a cell; 0 otherwise (a null item
  // included). Nothing is recorded.
  unsigned char OnCreation(VGTYDNJournalItem* item) override;

private:
  RZQUtMap<VGTCell*, VGTCell*> m_map;
};

#endif
