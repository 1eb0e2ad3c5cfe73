#ifndef VGTYDNHistoryWriter_HXX
#define VGTYDNHistoryWriter_HXX

// Platform-internal: the one writer of an operator's journal from OCCT's
// history of the operation. Every operator that writes a journal goes
// through it, then adds what its trackers need beyond OCCT's history.

#include <utility>
#include <vector>

#include <BRepTools_History.hxx>
#include <TopoDS_Shape.hxx>

class VGTBody;
class VGTGeometry;
class VGTYDNJournalList;

class VGTYDNHistoryWriter
{
public:
  // Appends to the top level of `journal` what became of the input cells:
  // the faces, edges, vertices and volumes of the input bodies (a cell that
  // two inputs share counts once), against the cells of `result` (null: the
  // operation made nothing). `history` is OCCT's history of the inputs'
  // shapes (null: the operation has none, so every cell is kept, deleted or
  // created). For an input cell S with its images M(S) (the cells of the
  // result that OCCT reports as modified from S, S itself excepted) and a
  // result cell T with its parents P(T) (the input cells whose images hold
  // T; a kept T is not counted among its own parents, so that no item but
  // a keep names its own last object among its first objects):
  //   - S in the result:                 keep (27), S -> S, and nothing more
  //                                      about S;
  //   - T with two or more parents:      absorption (25), P(T) -> T;
  //   - S with two or more images:       subdivision (24), S -> M(S);
  //   - S with one image T, P(T) = {S}:  modification (23), S -> T (an S
  //                                      whose one image has other parents
  //                                      is told by the absorption alone);
  //   - S not in the result, no image:   deletion (26), S;
  //   - T with no parent:                creation (21), the input cells that
  //                                      OCCT reports T generated from -> T.
  // Kept and deleted follow membership in the result, never OCCT's
  // IsRemoved, which some of its algorithms report wrongly.
  //
  // Items come in this order: for each input cell, in input order (faces,
  // edges, vertices, then volumes of each body), its keep, subdivision,
  // modification or deletion; then, for each result cell in the result's
  // order (faces, edges, vertices, volumes), its absorption or creation.
  // Images and parents keep the order OCCT and the inputs give them.
  //
  // `origins` names, for shapes of the result, the modeler objects outside
  // the input bodies that the operation made them from (the curves of a
  // wire): a created cell names them as first objects too, after the input
  // cells OCCT reports, each once.
  //
  // Answers the number of items written; 0, with nothing written, for a
  // null journal.
  using Origins = std::vector<std::pair<TopoDS_Shape, VGTGeometry*>>;
  static int Write(VGTYDNJournalList* journal, const std::vector<VGTBody*>& inputs, VGTBody* result,
                   const BRepTools_History* history, const Origins& origins = Origins());
};

#endif
