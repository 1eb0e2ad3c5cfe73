#ifndef RZQMoHQWOperatorTracker_H
#define RZQMoHQWOperatorTracker_H

class VGTBody;
class VGTYDNJournalItem;
class VGTYDNJournalList;

// The base of the trackers of operations that make a body from no input
// body (the wire builder's): the same handlers, processing and defaults as
// RZQMoOperatorTracker, with the result body only.
//
// A concrete tracker's Run follows the common run: nothing when the journal
// or the result is null (the tracker keeps what it held); otherwise Clear,
// the result stored, the journal compacted (VGTYDNJournalList::Tass) and
// processed. Handlers must accept a null item (AutoTest gives them one).
class RZQMoHQWOperatorTracker
{
public:
  RZQMoHQWOperatorTracker();
  RZQMoHQWOperatorTracker(const RZQMoHQWOperatorTracker&) = default;
  RZQMoHQWOperatorTracker& operator=(const RZQMoHQWOperatorTracker&) = default;
  virtual ~RZQMoHQWOperatorTracker();

  // Reads the journal of the operation that made `result`.
  virtual void Run(VGTYDNJournalList* journal, VGTBody* result) = 0;
  // Forgets the result; overrides call this first, then empty their maps.
  virtual void Clear();

  // The handlers of item types 21, 23, 24, 25, 26 and 27; each default
  // records nothing and answers 1.
  virtual unsigned char OnCreation(VGTYDNJournalItem* item);
  virtual unsigned char OnModification(VGTYDNJournalItem* item);
  virtual unsigned char OnSubdivision(VGTYDNJournalItem* item);
  virtual unsigned char OnAbsorption(VGTYDNJournalItem* item);
  virtual unsigned char OnDeletion(VGTYDNJournalItem* item);
  virtual unsigned char OnKeep(VGTYDNJournalItem* item);

  // The result of the last run; null before the first and after Clear.
  VGTBody* GetResult() const { return m_result; }

protected:
  // As RZQMoOperatorTracker::Process: every item depth first to its
  // handler; the last item's value (0 for a type without handler), 1 for a
  // journal without items.
  unsigned char Process(VGTYDNJournalList* journal);
  // The common run; 0 with nothing changed when the journal or the result is
  // null, else 1.
  unsigned char RunCommon(VGTYDNJournalList* journal, VGTBody* result);
  // Calls the six handlers in their order with a null item; answers 1.
  unsigned char AutoTest();

private:
  VGTBody* m_result = nullptr;
};

#endif
