#ifndef RZQMoJournalList_H
#define RZQMoJournalList_H

#include "RZQUtMap.h"
#include "VGTListPtrVGTBody.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTGeometry.h"
#include "VGTListPtrVGTYDNJournal.h"
#include "VGTListPtrVGTYDNJournalItem.h"
#include "VGTUnicodeString.h"

class VGTBody;
class VGTCell;
class VGTEdge;
class VGTFace;
class VGTString;
class VGTVertex;
class VGTYDNJournal;
class VGTYDNJournalInfo;
class VGTYDNJournalItem;
class VGTYDNJournalList;

// Reading and editing the modeler's journal of one operation, for the code
// that runs a modeler operator with a journal and then asks what it did.
// Static functions only; the class is never instantiated.
//
// Walks. A function walks either the top level of the journal (the
// elements of the given list in order; sub-lists are passed over, not
// entered) or the whole tree (depth first, each list's elements in order,
// a sub-list's items where the sub-list stands, as RZQMoJournalIterator
// walks). Each function says which, and whether it first compacts the
// journal (VGTYDNJournalList::Tass, which drops its inactive elements):
// the walks that do not compact see inactive items like the others.
//
// Lists given by reference are filled as each function says; where a
// function appends, the list is not emptied first. The common objects of
// two lists are those that VGTListPtr::Intersection gives (an object
// listed twice on one side and once on the other is common once).
//
// Modeler errors raised by the journal, list or cell operations pass to the
// caller; the lists keep what was put in them so far.
class RZQMoJournalList
{
public:
  // ---- what an operation created, modified and left as results

  // The creation items (21) of the journal's top level that were made from
  // exactly the given objects: as many first objects as there are given
  // objects, all of them common with the given ones (in any order); every
  // top-level creation item when `objects` is empty. Compacts the journal
  // first. `items` is emptied, then holds the items in journal order;
  // answers its count (0, with `items` empty, for a null journal).
  static int GetCreation(VGTYDNJournalList* journal, const VGTListPtrVGTGeometry& objects,
                         VGTListPtrVGTYDNJournalItem& items);
  // The last objects of those items, item by item in journal order: with
  // an empty `objects`, everything that a top-level creation item made.
  // `created` is emptied first (it may be `objects`); answers its count.
  static int GetCreation(VGTYDNJournalList* journal, const VGTListPtrVGTGeometry& objects,
                         VGTListPtrVGTGeometry& created);
  // The form above when `body` is null, `search` is false or `faces` is
  // empty. Otherwise `created` is not emptied, and each top-level creation
  // item is matched against the faces: of its first objects that are cells
  // of the body, a face is collected as itself and an edge as those of the
  // faces it bounds in the body that are among `faces`; the item matches
  // when the collected faces cover every given face. An exact match (as
  // many faces collected as given) puts its last objects in front of
  // `created`, so that the last exact match comes first; any other match
  // appends them. `created` ends as: exact matches, what it held before,
  // other matches in journal order. Answers the count of `created`.
  static int GetCreation(VGTYDNJournalList* journal, const VGTListPtrVGTGeometry& faces,
                         VGTListPtrVGTGeometry& created, VGTBody* body, bool search);

  // The objects of the modification items (23) of the journal's top level:
  // each of their first objects is appended to `oldObjects` and each of
  // their last objects to `newObjects`, each once per call (null entries
  // are passed over). Compacts the journal first. `newObjects` is emptied
  // first, `oldObjects` is not (and what it held is not looked at: a second
  // call appends the same objects again). Answers the count of `newObjects`
  // (0, with `newObjects` empty, for a null journal).
  static int GetModification(VGTYDNJournalList* journal, VGTListPtrVGTGeometry& oldObjects,
                             VGTListPtrVGTGeometry& newObjects);

  // What the first modification item (23) of the journal's top level whose
  // first objects hold the cell made of it: its only last object when it
  // has exactly one and that is a cell; null when it has none or several,
  // when no item names the cell, and for a null cell. The search stops at
  // that first item either way. Compacts the journal first.
  static VGTCell* GetNewCell(VGTYDNJournalList& journal, VGTCell* cell);

  // Appends to `cells` what the journal (the whole tree from the node: a
  // list or a single item) leaves as results: the last objects of every
  // item but a deletion, and then takes out of `cells`, also where they
  // stood before the call, every object that a deletion (26) deletes or a
  // modification, subdivision or absorption (23 to 25) consumes. The rest
  // keeps its order. Does not compact. A null journal raises the soft
  // assertion "null journal" and changes nothing.
  static void GetNewCells(VGTYDNJournal* journal, VGTListPtrVGTGeometry& cells);

  // The parents of a created vertex or edge: the first creation item (21)
  // of the whole tree (not compacted) whose last objects are exactly that
  // one cell, and of its first objects, in order:
  //   FindEdgeParentOfVertex:  the first edge; null when there is none;
  //   FindOtherParentOfVertex: the first cell other than `passOver` (null
  //                            entries and objects that are no cells are
  //                            passed over); null when there is none;
  //   HasTwoFaceParents:       whether at least two of them are faces.
  // A later creation item for the same cell is not looked at. Null journal,
  // null cell or no such item: null, null, false.
  static VGTEdge* FindEdgeParentOfVertex(VGTYDNJournalList* journal, VGTVertex* vertex);
  static VGTCell* FindOtherParentOfVertex(VGTYDNJournalList* journal, VGTVertex* vertex, VGTCell* passOver);
  static bool HasTwoFaceParents(VGTYDNJournalList* journal, VGTEdge* edge);

  // The label of the item: its info's name (for an RZQMoStringJournalInfo
  // its text), the empty string for a null item or one without info.
  static void GetStringLabel(VGTYDNJournalItem* item, VGTString& label);

  // Appends to `missing` the faces of `result` that neither a face of an
  // input body nor a result of the journal (what GetNewCells leaves, whole
  // tree, not compacted) accounts for, each once. Null input bodies are
  // passed over and a body listed twice counts once. The order depends on
  // the application's performance switch
  // (RZQUtTraceTime::ActivateFeatureSetPerformance): off, an order of the
  // faces' identity (ordered sets); on, the result body's order of faces.
  // Nothing happens unless the journal and the result are given; `missing`
  // is never emptied.
  static void FindMissingCells(VGTYDNJournal* journal, VGTBody* result, const VGTListPtrVGTBody& inputs,
                               VGTListPtrVGTGeometry& missing);

  // The dump of every item of the whole tree (not compacted), each item's
  // own text (VGTYDNJournalItem::Dump, detail 0), one after the other with
  // "\n" between them and none after the last; empty for a null or an
  // empty journal.
  static VGTUnicodeString Dump(VGTYDNJournalList* journal);

  // ---- rewriting a journal for the features that read it
  //
  // These change the journal in place. A rewrite never deletes an item: it
  // deactivates it (SetActiveMode(0)) and reports its replacement in the
  // list that holds it (its owner), where the walk that is under way does
  // not reach it. The whole-tree rewrites walk depth first, each list's
  // elements in order, and pass over inactive items and the items of
  // inactive lists: those are reports withdrawn before, which a rewrite
  // must not bring back. None compacts unless it says so.
  //
  // A label is a new RZQMoStringJournalInfo with the text, one for every
  // report that gets one; a numbered info is a new VGTYDNJournalInfo. Where
  // a label is carried over, it is the text GetStringLabel reads, and an
  // empty text gives the replacement no info at all.
  //
  // Null arguments make no change; AddJournalEntries and DoNotDeleteFaces
  // raise a soft assertion for them too.

  // A creation from nothing of each non-null object, numbered 10000 plus
  // the object's position in the list. "null journal" for a null journal.
  static void AddJournalEntries(VGTYDNJournalList* journal, const VGTListPtrVGTGeometry& objects);

  // A numbered info attached after the item's info: the numbered info
  // itself when the item had none, else a merge of (old info, number),
  // whose number is the new one's when `allowOverload` is set.
  static void AppendAssociatedInteger(VGTYDNJournalItem* item, int number, bool allowOverload);
  // The same before it: a merge of (number, old info), never overloaded.
  static void PrependAssociatedInteger(VGTYDNJournalItem* item, int number);

  // Grafts the creations of `source` onto `target`. For each top-level
  // creation item of the source (which is compacted first) and each of its
  // last objects that is a face of neither body, each item that the
  // target's reports about that face (SearchReportsAbout) holds is
  // reported again in the target: a creation of each of its last objects
  // from its own first objects followed by the source item's, numbered
  // 1, 2, ... when it has several last objects, without info when it has
  // one. The items found stay as they are. The two journals may be one.
  static void CombineCreationJournal(VGTYDNJournalList* target, VGTYDNJournalList* source, VGTBody* body1,
                                     VGTBody* body2);

  // Re-reports every creation item of the whole tree from the root parents
  // of its first last object: what its parents came from, through the
  // creations, modifications, subdivisions and absorptions of the journal,
  // back to objects that no such item made (or that an item names as made
  // from itself, as a kept object). Each root once, in the order met; an
  // object created from nothing gives none, and parents made from each
  // other in a loop lead to nothing. The replacement holds all the item's
  // last objects and a label of its text; an item without last objects is
  // left alone.
  static void CompressParents(VGTYDNJournalList* journal);

  // The faces of the body stay the body's: in the whole tree, a
  // modification (23) that consumes one of them becomes a creation (21),
  // and a deletion (26) of one is deactivated. "null journal or body" for
  // a null argument.
  static void DoNotDeleteFaces(VGTYDNJournalList* journal, VGTBody* body);

  // The item forgets all its first objects.
  static void ForgetParents(VGTYDNJournalItem* item);

  // Takes the non-null cells out of every absorption (25) of the whole tree
  // that absorbs one of them: such an item is deactivated and re-reported
  // with the other first objects and the same last objects, labelled with
  // `label`, as an absorption when two or more are left, a modification
  // when one is, a creation from nothing when none is. Absorptions that
  // absorb none of the cells stay as they are. Answers 0, or 0x80004005
  // for a null journal.
  static long RemoveFromAbsorption(VGTYDNJournalList* journal, VGTListPtrVGTCell& cells, const VGTString& label);

  // Every modification (23) of the whole tree becomes creations: one of
  // each non-null last object from all its first objects, each with its
  // own label; the modification is deactivated.
  static void ReplaceMofificationWithCreation(VGTYDNJournalList* journal, const VGTString& label);

  // The creation items of the tree from `journal` (a list or one item) get
  // a label, in place of any info they had. The filter forms act only on
  // the creation items whose constructed object (the first last object)
  // `filter` holds.
  static void SetCreationLabel(VGTYDNJournal* journal, const VGTString& label);
  static void SetCreationLabel(VGTYDNJournal* journal, const VGTString& label, const VGTListPtrVGTGeometry& filter);
  // The same, and the items forget their first objects.
  static void SetCreationLabelAndForgetParents(VGTYDNJournal* journal, const VGTString& label);
  static void SetCreationLabelAndForgetParents(VGTYDNJournal* journal, const VGTString& label,
                                               const VGTListPtrVGTGeometry& filter);
  // The creation items of the whole tree (filtered the same way) are
  // deactivated and re-reported from `parents`, with their last objects and
  // a new label.
  static void SetCreationLabelAndSetParents(VGTYDNJournalList* journal, const VGTString& label,
                                            const VGTListPtrVGTGeometry& parents);
  static void SetCreationLabelAndSetParents(VGTYDNJournalList* journal, const VGTString& label,
                                            const VGTListPtrVGTGeometry& parents,
                                            const VGTListPtrVGTGeometry& filter);

  // The creation items of the tree from `node` (filtered by `filter` when
  // it is given) are deactivated and re-reported from `parents`, with their
  // last objects and their label's text as a new label (no info when the
  // text is empty). Each item is re-reported in the list that holds it: a
  // list node holds its elements; a single item node is re-reported in
  // `owner`, and left alone when `owner` is null.
  static void SetParents(VGTYDNJournal* node, VGTYDNJournalList* owner, const VGTListPtrVGTGeometry& parents,
                         const VGTListPtrVGTGeometry* filter);
  // The same on the whole tree of the list.
  static void SetParents(VGTYDNJournalList* journal, const VGTListPtrVGTGeometry& parents);
  static void SetParents(VGTYDNJournalList* journal, const VGTListPtrVGTGeometry& parents,
                         const VGTListPtrVGTGeometry& filter);

  // Attaches a new label with the text, in place of the item's info.
  static void SetStringLabel(VGTYDNJournalItem* item, const VGTString& label);

  // Hands infos down the journal by the cells' tags (VGTGeometry::GetTag).
  // Compacts the journal first unless `compacted` says it is. For each item
  // of the top level, whatever its type: the infos that `infos` holds under
  // the tags of its first objects that are cells are merged in order (one
  // alone, else a merge of the first two, then of that and the third, ...);
  // when there are some, the item forgets those first objects and takes
  // the merge, merged before its own info when it had one. Then the item's
  // info, when it has one, is stored under the tag of each of its last
  // objects that is a cell. The map holds no reference on its infos: an
  // info the map loses stays with whoever holds it.
  static void TransferAssociatedInfo(VGTYDNJournalList* journal, RZQUtMap<int, VGTYDNJournalInfo*>& infos,
                                     bool compacted);

private:
  // The reports about a face, into `reports` (emptied first; nothing more
  // for a null journal or a null face): those that the journal's own search
  // (VGTYDNJournalList::SearchReportsAbout) finds; when it finds none, the
  // creation items of the top level (not compacted), an item once for each
  // of its last objects that is a face on the same surface as `face`.
  static void SearchReportsAbout(VGTYDNJournalList* journal, VGTFace* face, VGTListPtrVGTYDNJournal& reports);
  // The tests reach the private search through this.
  friend struct RZQMoJournalListPrivate;

  RZQMoJournalList();
  virtual ~RZQMoJournalList();
};

#endif
