#ifndef RZQMoCreateShellFromClosedWireTracker_H
#define RZQMoCreateShellFromClosedWireTracker_H

#include "RZQMoOperatorTracker.h"
#include "RZQUtMap.h"

class VGTBody;
class VGTCell;

// Follows the cells of a closed wire into the shell made from it: the
// modeler's journal of the shell names each edge and vertex of the shell
// with the wire cell it was made from. Its one map goes from wire cell (an
// edge or a vertex) to shell cell (keys ordered by address; a later item
// about the same wire cell replaces the value). The application runs it
// after making a shell from a closed wire. It owns no cell and no body.
class RZQMoCreateShellFromClosedWireTracker : public RZQMoOperatorTracker
{
public:
  enum Qualifier_e : int
  {
    // Wire cell to the shell cell made from it.
    Created = 0
  };

  RZQMoCreateShellFromClosedWireTracker();
  RZQMoCreateShellFromClosedWireTracker(const RZQMoCreateShellFromClosedWireTracker& other);
  RZQMoCreateShellFromClosedWireTracker& operator=(const RZQMoCreateShellFromClosedWireTracker& other);
  ~RZQMoCreateShellFromClosedWireTracker() override;

  // The common run: with the journal, the wire and the shell all given, the
  // tracker is cleared, stores the bodies, compacts the journal and
  // processes it; otherwise nothing happens.
  void Run(VGTYDNJournalList* journal, VGTBody* wire, VGTBody* shell) override;
  // Forgets the bodies and empties the map.
  void Clear() override;

  // A creation of exactly one last object, a cell but not a face: with
  // first objects, the first of them must be a cell but not a face, and it
  // maps to the last object; without first objects nothing is recorded. 1
  // then; 0 for a null item and for any other item (nothing recorded).
  unsigned char OnCreation(VGTYDNJournalItem* item) override;

  // For qualifier 0, the shell cell recorded for the wire cell; null when
  // there is none and for any other qualifier.
  VGTCell* GetChild(Qualifier_e q, VGTCell* cell);

private:
  RZQUtMap<VGTCell*, VGTCell*> m_map;
};

#endif
