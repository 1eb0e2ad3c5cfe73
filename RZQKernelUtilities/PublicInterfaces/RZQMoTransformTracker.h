#ifndef RZQMoTransformTracker_H
#define RZQMoTransformTracker_H

#include "RZQMoOperatorTracker.h"
#include "RZQUtMap.h"

class VGTBody;
class VGTCell;

// Follows every cell of a body through a transformation or a copy: the
// manager's report names each cell with its image, by creation or by
// modification items alike. Its one map goes from source cell to image
// (keys ordered by address; a later item about the same cell replaces the
// value). It owns no cell and no body.
class RZQMoTransformTracker : public RZQMoOperatorTracker
{
public:
  RZQMoTransformTracker();
  RZQMoTransformTracker(const RZQMoTransformTracker& other);
  RZQMoTransformTracker& operator=(const RZQMoTransformTracker& other);
  ~RZQMoTransformTracker() override;

  // The common run: with the journal, the source and the image all given,
  // the tracker is cleared, stores them, compacts the journal and processes
  // it; otherwise nothing happens.
  void Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result) override;
  // Forgets the bodies and empties the map.
  void Clear() override;

  // 1 for an item without last objects. Otherwise each last object in
  // turn: a null one answers 0 at once; when the item has first objects,
  // the first of them is the parent, and a null parent or a parent that is
  // the last object itself answers 0 at once; otherwise the parent maps to
  // the last object, when both are cells (the report's item about the
  // bodies is passed over). Then 1. So a parent of several last objects
  // maps to the last of them, and an item without first objects records
  // nothing. 0 for a null item.
  unsigned char OnCreation(VGTYDNJournalItem* item) override;
  // The creation handler, through its virtual slot, on the same item.
  unsigned char OnModification(VGTYDNJournalItem* item) override;

  // The image recorded for the cell; null when there is none.
  VGTCell* GetChild(VGTCell* cell);

private:
  using CellMap = RZQUtMap<VGTCell*, VGTCell*>;
  CellMap& GetMap() { return m_map; }

  CellMap m_map;
};

#endif
