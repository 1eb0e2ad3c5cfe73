#ifndef VGTHQWCompatibleForYDN_H
#define VGTHQWCompatibleForYDN_H

#include "VGTYDNOperator.h"

class VGTYDNJournalList;

// The compatible operator: a target body whose faces (and edges) are split
// along the edges of a wire that lies on them, such as the intersection
// wire of the target with a tool (VGTHQWTopIntersect); OCCT's
// BRepAlgoAPI_Splitter in its non-destructive mode, the target as the
// object, the wire as the tool. The target and the wire stay as they were;
// the result is a new body in the factory holding the split target (the
// wire's edges themselves are not in it: the splitter copies them where they
// divide a face), or the target itself when nothing was split.
//
// Results. The operator hands out its results one after another, as the
// modeler's compatible operator does: after a run there is one (none
// before a run and after a failed one). BeginningResult puts the walk on the
// first, NextResult moves it on (false, with nothing changed, past the
// last), GetCurrentResult gives the one it stands on.
//
// Journal. When the context has a journal, the run appends to it what
// became of the target's cells (VGTYDNHistoryWriter): only the target's
// cells are inputs, so the trace edges of the split are creations without
// first objects, and the wire's edges are not named (nothing split: every
// cell of the target is kept). The pieces of a split
// face or edge come in a fixed order: when the wire was cut with a solid
// tool (VGTHQWTopIntersect), the pieces outside that solid first, then
// those inside it (on its boundary counts as inside), alternating while
// both kinds last, each kind in OCCT's order (a point inside each piece is
// classified, BRepClass3d_SolidClassifier); with any other wire, OCCT's
// order.
//
// Tracking UUIDs. A piece of a split cell gets its parent's tracking UUID,
// and a trace edge that copies an edge of the wire gets that edge's. The
// pieces of an edge that divides a closed face (a hidden seam,
// VGTHQWTopHiddenSeamCellQuery) are hidden seams too.
//
// A run fails with a VGTOperatorError when an input has been removed or lies
// in another factory, or when OCCT's splitter fails.
class VGTHQWCompatibleForYDN : public VGTYDNOperator
{
public:
  // The number of results: 1 after a successful run, else 0.
  int GetNumberOfResults() const;
  // Puts the walk on the first result.
  void BeginningResult() { m_current = 0; }
  // Moves the walk on to the next result; false, the walk unmoved, when it
  // stands on the last one or there is none.
  bool NextResult();
  // The result the walk stands on (null when there is none), and, when
  // asked, the journal that tells its history (the context's, null without
  // one).
  VGTBody* GetCurrentResult(VGTYDNJournalList** journal = nullptr) const;

private:
  friend VGTHQWCompatibleForYDN* VGTHQWCreateCompatibleForYDN(VGTGeoFactory*, VGTTopData*, VGTBody*, VGTBody*);
  VGTHQWCompatibleForYDN(VGTGeoFactory* factory, VGTTopData* context, VGTBody* target, VGTBody* wire);
  ~VGTHQWCompatibleForYDN() override = default;
  void DoRun() override;

  VGTBody_var m_target;
  VGTBody_var m_wire;
  int m_current = 0;
};

// The compatible operator of `target` split by `wire`, in `factory` under
// `context` (may be null). The caller holds its reference. Null for a null
// or closed factory and a null or removed body.
VGTHQWCompatibleForYDN* VGTHQWCreateCompatibleForYDN(VGTGeoFactory* factory, VGTTopData* context, VGTBody* target,
                                                     VGTBody* wire);

#endif
