#ifndef RZQMoBooleanTracker_H
#define RZQMoBooleanTracker_H

#include <cstdint>
#include <set>
#include <unordered_map>

#include "RZQMoOperatorTracker.h"
#include "RZQUtMap.h"
#include "VGTListPtrVGTCell.h"

class VGTBody;
class VGTCell;
class VGTUnicodeString;

// Follows the cells of both operands of a boolean through the modeler's
// journal of that boolean: for an input face, edge or vertex, which result
// cells it became; for a result cell, which input cells it came from.
//
// RZQMoBody::Boolean runs it after the modeler's boolean, with a journal of
// the items that boolean wrote into the operator context's journal (and no
// other operation's), the two operands and the result. Modification
// (23), subdivision (24) and absorption (25) items fill its maps; creation,
// deletion and keep items record nothing (a kept cell is its own image: see
// AddUnchangedToModify).
//
// The maps, by qualifier:
//   0 absorbed             result cell -> the input cells it absorbed
//   1 subdivided           input cell  -> its pieces, in item order
//   2 created              (nothing fills it)
//   3 modified             input cell  -> the result cell it became
//   4 modified, reversed   result cell -> the input cell it came from
//   5 subdivided, reversed piece       -> the input cell it came from
// Keys are ordered by address. The tracker owns no cell and no body.
//
// Each map has a reverse index kept in step with it (cell -> the keys whose
// value is that cell or whose list holds it), so that every query by value
// costs a lookup rather than a walk of the map.
class RZQMoBooleanTracker : public RZQMoOperatorTracker
{
public:
  enum Qualifier_e : int
  {
    Absorbed = 0,
    Subdivided = 1,
    Created = 2,
    Modified = 3,
    ModifiedReversed = 4,
    SubdividedReversed = 5
  };

  RZQMoBooleanTracker();
  RZQMoBooleanTracker(const RZQMoBooleanTracker& other);
  RZQMoBooleanTracker& operator=(const RZQMoBooleanTracker& other);
  ~RZQMoBooleanTracker() override;

  // Reads the journal of the boolean of `first` and `second` that made
  // `result`: when none of the four is null, the tracker is cleared, the
  // operands and the result stored (the first operand as the original),
  // the journal compacted (its inactive reports removed) and processed.
  // Otherwise nothing happens and the tracker keeps what it held.
  void Run(VGTYDNJournalList* journal, VGTBody* first, VGTBody* second, VGTBody* result);
  // The base's three-argument run, which a boolean tracker does not use:
  // it does nothing.
  void Run(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result) override;
  // Forgets the bodies and the second operand, and empties the six maps.
  void Clear() override;

  // A modification of exactly one input cell into exactly one result cell
  // is recorded both ways (a later one for the same cells overwrites); any
  // other shape, or objects that are not cells, record nothing. 0 for a
  // null item, else 1.
  unsigned char OnModification(VGTYDNJournalItem* item) override;
  // A subdivision of exactly one input cell: each result object that is a
  // cell is appended to the input cell's pieces, and its reversed entry
  // set. 0 for a null item or a single input that is not a cell (nothing
  // recorded); 1 otherwise (an item of another number of inputs records
  // nothing).
  unsigned char OnSubdivision(VGTYDNJournalItem* item) override;
  // An absorption into exactly one result cell: each input object that is a
  // cell is appended to the result cell's absorbed list. 0 for a null item
  // or a single result that is not a cell; 1 otherwise.
  unsigned char OnAbsorption(VGTYDNJournalItem* item) override;

  // The second operand of the last run.
  VGTBody* GetSecondOperand() const { return m_second; }

  // The cells that `cell` became under the qualifier. For 1 (subdivided),
  // `out` becomes the cell's pieces when it has any, and is left as it is
  // otherwise; every other qualifier appends to `out`: for 0 the result
  // cells that absorbed the cell (in address order), for 2 to 5 the cell's
  // value in that map. Any other qualifier leaves `out` unchanged.
  void GetChild(Qualifier_e q, VGTCell* cell, VGTListPtrVGTCell& out);
  // The cells that became `cell` under the qualifier. For 0 (absorbed),
  // `out` becomes the cells it absorbed when it absorbed any, and is left as
  // it is otherwise; for 1 the input cells that have it among their pieces
  // are appended (in address order); for 4 and 5, a cell that is a key of
  // that reversed map (a result cell) has its value appended (the input cell
  // it came from); otherwise, and for 2 and 3, the first key of that map (in
  // address order) whose value is the cell is appended. Any other qualifier
  // leaves `out` unchanged.
  void GetParent(Qualifier_e q, VGTCell* cell, VGTListPtrVGTCell& out);

  // Enters every face, edge and vertex of both operands that is a cell of
  // the result and has no modification yet as its own image (a kept cell).
  // Nothing when an operand is missing.
  void AddUnchangedToModify();
  // Enters every face, edge and vertex of the body as its own image,
  // whatever the maps hold; a null body does nothing.
  void AddDummyModifyEntriesForBody(VGTBody* body);

  // Self-test: false without an original or a result body. For each face
  // of the original (index i from 1) and qualifier 2 then 3 ("Created",
  // "Modified"): a first child must be a face of the result whose parent
  // under the same qualifier lists the face; each such pair is written to
  // "<directory>/BooleanTracker_AutoTest_<label><i>.NYDN" when the
  // directory is not empty. For qualifiers 1 then 0: a first child must be
  // a face of the result. True when every check passes.
  unsigned char AutoTest(const VGTUnicodeString& directory);
  // The same on a tracker made for the call and run on the arguments; false
  // when one of them is null.
  static unsigned char AutoTest(VGTYDNJournalList* journal, VGTBody* first, VGTBody* second, VGTBody* result,
                                const VGTUnicodeString& directory);

private:
  using CellMap = RZQUtMap<VGTCell*, VGTCell*>;
  using CellListMap = RZQUtMap<VGTCell*, VGTListPtrVGTCell>;

  // Records newCell as the image of oldCell, both ways.
  void AddModification(VGTCell* newCell, VGTCell* oldCell);
  CellMap* GetMap(Qualifier_e q);
  CellListMap* GetCellListMap(Qualifier_e q);

  // Keys ordered as the maps order them: by unsigned address.
  struct AddressLess
  {
    bool operator()(const VGTCell* a, const VGTCell* b) const
    {
      return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b);
    }
  };
  using KeySet = std::set<VGTCell*, AddressLess>;

  // The reverse index of one map: for each cell, the keys whose value is it
  // (single-cell maps) or whose list holds it (cell-list maps), each once,
  // in the map's key order.
  class KeysByValue
  {
  public:
    void Add(VGTCell* value, VGTCell* key) { m_keys[value].insert(key); }
    void Remove(VGTCell* value, VGTCell* key);
    // The keys of the value; null when there are none.
    const KeySet* KeysOf(VGTCell* value) const;
    void Clear() { m_keys.clear(); }

  private:
    std::unordered_map<VGTCell*, KeySet> m_keys;
  };

  // Sets the entry of key in a single-cell map and keeps its index in step.
  static void SetEntry(CellMap& map, KeysByValue& index, VGTCell* key, VGTCell* value);
  // Appends value to the list of key in a cell-list map, with its index.
  static void AppendEntry(CellListMap& map, KeysByValue& index, VGTCell* key, VGTCell* value);
  KeysByValue* GetIndex(Qualifier_e q);

  VGTBody* m_second = nullptr;
  CellMap m_created;
  CellMap m_modified;
  CellMap m_modifiedReversed;
  CellMap m_subdividedReversed;
  CellListMap m_subdivided;
  CellListMap m_absorbed;

  // The reverse indexes of the six maps, by qualifier.
  KeysByValue m_index[6];
};

#endif
