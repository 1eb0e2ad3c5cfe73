/*
 * Records what a boolean operation did to the cells of its two operands and answers which cells
 * came from which. Run resets the tracker, stores the bodies and processes the journal; the On
 * handlers turn journal items into map entries. Entries are written through SetEntry and
 * AppendEntry, which also keep an index from value back to keys, so that GetChild and GetParent
 * can look up either way without walking a map. Cells that the operation left alone get entries
 * only through the two Add methods for unchanged and dummy modifications.
 */
#include "RZQMoBooleanTracker.h"

#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTMfTopoServices.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
// The object as a cell: null when it is null or not a cell.
VGTCell* AsCell(VGTGeometry* object)
{
  return object && object->IsAKindOf("VGTCell") ? static_cast<VGTCell*>(object) : nullptr;
}

// The cells that the body's generic naming follows (its faces, edges and
// vertices).
VGTListPtrVGTCell NamedCellsOf(VGTBody* body)
{
  VGTListPtrVGTCell cells;
  VGTMfTopoServices::GetBodyGNCells(body, cells);
  return cells;
}
}  // namespace

RZQMoBooleanTracker::RZQMoBooleanTracker() = default;
RZQMoBooleanTracker::RZQMoBooleanTracker(const RZQMoBooleanTracker& other) = default;
RZQMoBooleanTracker& RZQMoBooleanTracker::operator=(const RZQMoBooleanTracker& other) = default;
RZQMoBooleanTracker::~RZQMoBooleanTracker() { m_second = nullptr; }

void RZQMoBooleanTracker::Run(VGTYDNJournalList*, VGTBody*, VGTBody*) {}

// A null argument leaves the tracker's earlier results in place. The base class holds the first
// operand as the original; the second is kept only here.
void RZQMoBooleanTracker::Run(VGTYDNJournalList* journal, VGTBody* first, VGTBody* second, VGTBody* result)
{
  if (!journal || !first || !second || !result)
    return;
  Run(journal, first, second);
  // Clear comes before the bodies are stored, because it also resets m_second.
  Clear();
  SetBodies(first, result);
  m_second = second;
  VGTYDNJournalList::Tass(journal);
  Process(journal);
}

void RZQMoBooleanTracker::Clear()
{
  RZQMoOperatorTracker::Clear();
  m_second = nullptr;
  m_created.RemoveAll();
  m_modified.RemoveAll();
  m_modifiedReversed.RemoveAll();
  m_subdividedReversed.RemoveAll();
  m_subdivided.RemoveAll();
  m_absorbed.RemoveAll();
  // The indexes are emptied with the maps: a leftover index entry would make GetParent answer with
  // cells of an earlier run.
  for (KeysByValue& index : m_index)
    index.Clear();
}

void RZQMoBooleanTracker::KeysByValue::Remove(VGTCell* value, VGTCell* key)
{
  const auto found = m_keys.find(value);
  if (found == m_keys.end())
    return;
  found->second.erase(key);
  // A value that loses its last key leaves the index altogether, so KeysOf answers null and not an
  // empty set. GetParent relies on this when it takes the first key without a test.
  if (found->second.empty())
    m_keys.erase(found);
}

const RZQMoBooleanTracker::KeySet* RZQMoBooleanTracker::KeysByValue::KeysOf(VGTCell* value) const
{
  const auto found = m_keys.find(value);
  return found == m_keys.end() ? nullptr : &found->second;
}

// A key has one value here, and the latest wins. If A led to B and is now set to C, A leaves B's
// keys and joins C's; otherwise B would still name A as its parent.
void RZQMoBooleanTracker::SetEntry(CellMap& map, KeysByValue& index, VGTCell* key, VGTCell* value)
{
  // An entry that is overwritten leaves the index of its former value.
  if (VGTCell** former = FindMapValue(key, map))
    index.Remove(*former, key);
  map[key] = value;
  index.Add(value, key);
}

void RZQMoBooleanTracker::AppendEntry(CellListMap& map, KeysByValue& index, VGTCell* key, VGTCell* value)
{
  map[key].Append(value);
  index.Add(value, key);
}

// Null for a qualifier outside the range from Absorbed to SubdividedReversed; within it, the
// qualifier itself is the position in m_index.
RZQMoBooleanTracker::KeysByValue* RZQMoBooleanTracker::GetIndex(Qualifier_e q)
{
  return q >= Absorbed && q <= SubdividedReversed ? &m_index[q] : nullptr;
}

// Note the argument order, new cell first. Both directions are written together: when F becomes G,
// m_modified holds F to G and m_modifiedReversed holds G to F. If two old cells become one new
// cell, the reversed map keeps only the later one.
void RZQMoBooleanTracker::AddModification(VGTCell* newCell, VGTCell* oldCell)
{
  SetEntry(m_modified, m_index[Modified], oldCell, newCell);
  SetEntry(m_modifiedReversed, m_index[ModifiedReversed], newCell, oldCell);
}

unsigned char RZQMoBooleanTracker::OnModification(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
  const VGTListPtrVGTGeometry& last = item->GetLastObjs();
  // Only one-to-one items make an entry. Other items still return 1, as only a null item is a
  // failure here.
  if (first.Size() == 1 && last.Size() == 1)
  {
    VGTCell* oldCell = AsCell(first[1]);
    VGTCell* newCell = AsCell(last[1]);
    // Only cells go into the cell maps.
    if (oldCell && newCell)
      AddModification(newCell, oldCell);
  }
  return 1;
}

unsigned char RZQMoBooleanTracker::OnSubdivision(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& first = item->GetFirstObjs();
  // An item without exactly one parent is passed over with 1, whereas a single parent that is not
  // a cell returns 0.
  if (first.Size() != 1)
    return 1;
  VGTCell* parent = AsCell(first[1]);
  if (!parent)
    return 0;
  for (VGTGeometry* object : item->GetLastObjs())
  {
    if (VGTCell* piece = AsCell(object))
    {
      // The parent gathers a list of pieces, while each piece has a single parent in the reversed
      // map; a later subdivision that yields the same piece replaces that parent.
      AppendEntry(m_subdivided, m_index[Subdivided], parent, piece);
      SetEntry(m_subdividedReversed, m_index[SubdividedReversed], piece, parent);
    }
  }
  return 1;
}

// The mirror of OnSubdivision: many cells go into one. The map is keyed by the absorbing cell, so
// GetParent reads it directly and GetChild goes through the index.
unsigned char RZQMoBooleanTracker::OnAbsorption(VGTYDNJournalItem* item)
{
  if (!item)
    return 0;
  const VGTListPtrVGTGeometry& last = item->GetLastObjs();
  if (last.Size() != 1)
    return 1;
  VGTCell* absorbing = AsCell(last[1]);
  if (!absorbing)
    return 0;
  for (VGTGeometry* object : item->GetFirstObjs())
    if (VGTCell* absorbed = AsCell(object))
      AppendEntry(m_absorbed, m_index[Absorbed], absorbing, absorbed);
  return 1;
}

RZQMoBooleanTracker::CellMap* RZQMoBooleanTracker::GetMap(Qualifier_e q)
{
  switch (q)
  {
  case Created:
    return &m_created;
  case Modified:
    return &m_modified;
  case ModifiedReversed:
    return &m_modifiedReversed;
  case SubdividedReversed:
    return &m_subdividedReversed;
  // Absorbed and Subdivided end here because their values are lists; GetChild and GetParent handle
  // those two before they ask for a map.
  default:
    return nullptr;
  }
}

RZQMoBooleanTracker::CellListMap* RZQMoBooleanTracker::GetCellListMap(Qualifier_e q)
{
  switch (q)
  {
  case Absorbed:
    return &m_absorbed;
  case Subdivided:
    return &m_subdivided;
  default:
    return nullptr;
  }
}

namespace
{
// The list of the key, copied into out; out stays as it is when the key is
// absent.
void CopyListOf(RZQUtMap<VGTCell*, VGTListPtrVGTCell>& map, VGTCell* key, VGTListPtrVGTCell& out)
{
  if (VGTListPtrVGTCell* list = FindMapValue(key, map))
    out = *list;
}

// Appends the keys, in their order; nothing for null.
template <class Keys>
void AppendKeys(const Keys* keys, VGTListPtrVGTCell& out)
{
  if (keys)
    for (VGTCell* key : *keys)
      out.Append(key);
}

}  // namespace

// For Subdivided a found list replaces what out held; the other qualifiers append to it. A caller
// that gathers over several calls must allow for that.
void RZQMoBooleanTracker::GetChild(Qualifier_e q, VGTCell* cell, VGTListPtrVGTCell& out)
{
  if (q == Absorbed)
  {
    // Every result cell whose absorbed list holds the cell, in key order.
    AppendKeys(m_index[Absorbed].KeysOf(cell), out);
  }
  else if (q == Subdivided)
    CopyListOf(m_subdivided, cell, out);
  else if (CellMap* map = GetMap(q))
  {
    // With a reversed qualifier the key is a result cell, so the value appended is the input cell
    // it came from.
    if (VGTCell** value = FindMapValue(cell, *map))
      out.Append(*value);
  }
}

void RZQMoBooleanTracker::GetParent(Qualifier_e q, VGTCell* cell, VGTListPtrVGTCell& out)
{
  if (q == Absorbed)
    CopyListOf(m_absorbed, cell, out);
  else if (q == Subdivided)
  {
    // Every input cell whose pieces hold the cell, in key order.
    AppendKeys(m_index[Subdivided].KeysOf(cell), out);
  }
  else if (CellMap* map = GetMap(q))
  {
    // The reversed maps are keyed by result cells: a result cell's parent
    // is its own entry there.
    if (q == ModifiedReversed || q == SubdividedReversed)
    {
      // A cell without its own entry falls through to the index below, where it is looked up as a
      // value instead.
      if (VGTCell** value = FindMapValue(cell, *map))
      {
        out.Append(*value);
        return;
      }
    }
    // The first key, in key order, whose value is the cell.
    if (const KeySet* keys = GetIndex(q)->KeysOf(cell))
      out.Append(*keys->begin());
  }
}

// Meant to follow Run, since it skips cells that already have a modification entry. The same test
// keeps a cell shared by both operands from being entered twice.
void RZQMoBooleanTracker::AddUnchangedToModify()
{
  // Handles keep the bodies alive for the walk.
  const VGTBody_var result(GetResult());
  const VGTBody_var operands[] = {VGTBody_var(GetOriginal()), VGTBody_var(m_second)};
  if (!operands[0] || !operands[1] || !result)
    return;
  for (const VGTBody_var& operand : operands)
  {
    for (VGTCell* cell : NamedCellsOf(operand))
    {
      // A kept cell is one that the result holds itself and that no
      // modification turned into another cell.
      if (!result->Contains(cell) || FindMapValue(cell, m_modified))
        continue;
      // Mapping the cell to itself makes a Modified query answer with the cell rather than with
      // nothing.
      AddModification(cell, cell);
    }
  }
}

void RZQMoBooleanTracker::AddDummyModifyEntriesForBody(VGTBody* body)
{
  if (!body)
    return;
  // Unlike AddUnchangedToModify, this asks neither whether the result holds the cell nor whether
  // an entry exists: an earlier modification of the same cell is overwritten.
  for (VGTCell* cell : NamedCellsOf(body))
    AddModification(cell, cell);
}

// Needs the original and result bodies set, as they are after a Run without null arguments. The
// faces walked below are those of the first operand.
unsigned char RZQMoBooleanTracker::AutoTest(const VGTUnicodeString& directory)
{
  const auto children = [this](int q, VGTCell* cell, VGTListPtrVGTCell& out) { GetChild(Qualifier_e(q), cell, out); };
  const auto parents = [this](int q, VGTCell* cell, VGTListPtrVGTCell& out) { GetParent(Qualifier_e(q), cell, out); };
  if (!CheckFacePairs({{Created, "Created"}, {Modified, "Modified"}}, children, parents, "BooleanTracker_AutoTest_",
                      directory))
    return 0;
  VGTListPtrVGTCell originalFaces;
  VGTListPtrVGTCell resultFaces;
  GetOriginal()->GetAllCells(originalFaces, 2);
  GetResult()->GetAllCells(resultFaces, 2);
  const SortedCells sortedResultFaces(resultFaces);
  for (int i = 1; i <= originalFaces.Size(); ++i)
  {
    for (Qualifier_e q : {Subdivided, Absorbed})
    {
      VGTListPtrVGTCell children;
      GetChild(q, originalFaces[i], children);
      // Only the first child is checked: it must be a face of the result. A face with no child
      // under the qualifier passes.
      VGTCell* child = children.Size() > 0 ? children[1] : nullptr;
      if (child && (!child->IsATypeOf(VGTFaceType) || !sortedResultFaces.Holds(child)))
        return 0;
    }
  }
  return 1;
}

unsigned char RZQMoBooleanTracker::AutoTest(VGTYDNJournalList* journal, VGTBody* first, VGTBody* second,
                                            VGTBody* result, const VGTUnicodeString& directory)
{
  if (!journal || !first || !second || !result)
    return 0;
  // A tracker of its own does the run, so the maps of the tracker in use stay untouched.
  RZQMoBooleanTracker tracker;
  tracker.Run(journal, first, second, result);
  return tracker.AutoTest(directory);
}
