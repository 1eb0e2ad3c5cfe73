#ifndef VGTHQWNewTopAssemble_H
#define VGTHQWNewTopAssemble_H

#include "VGTListPtrVGTBody.h"
#include "VGTListPtrVGTCell.h"
#include "VGTYDNOperator.h"

// The assemble (knit) operator: the bodies of the list sewn into one body
// along their free edges (OCCT's BRepBuilderAPI_Sewing): edges that lie on
// one another within the tolerance become one edge, their vertices one
// vertex. The result is a new body in the factory whose domains are what
// the sewing gives (a shell for faces that now hang together, closed or
// not; faces and edges left apart stay as further domains); faces none of
// whose edges were sewn are carried into it unchanged (the same cells). The
// inputs stay as they were.
//
// Options: the tolerance (the factory's resolution unless set); the
// non-manifold mode (OCCT's: an edge may then join more than two faces);
// the check level and the cells, which are recorded and read back (this
// platform sews every free edge and checks nothing more).
//
// Journal. Sewing is not one of OCCT's shape builders with a history: the
// run reads what became of each face, edge and vertex of the inputs from
// the sewing (IsModifiedSubShape, ModifiedSubShape) and writes it through
// the history writer (VGTYDNHistoryWriter): a cell carried over is kept;
// two edges sewn into one are an absorption of both into it (also when
// OCCT keeps one of them as the sewn edge), likewise vertices; a face
// whose edges were replaced is modified into its new face.
//
// A run fails with a VGTOperatorError when an input has been removed or
// lies in another factory, when OCCT's sewing fails, or when it gives
// nothing.
class VGTHQWNewTopAssemble : public VGTYDNOperator
{
public:
  // The sewing tolerance, above 0 (other values raise a VGTOperatorError).
  void SetTolerance(double tolerance);
  double GetTolerance() const { return m_tolerance; }
  void SetNonManifold(bool nonManifold) { m_nonManifold = nonManifold; }
  bool IsNonManifold() const { return m_nonManifold; }
  void SetCheckLevel(int level) { m_checkLevel = level; }
  int GetCheckLevel() const { return m_checkLevel; }
  // The list is copied.
  void SetCells(const VGTListPtrVGTCell& cells) { m_cells = cells; }
  const VGTListPtrVGTCell& GetCells() const { return m_cells; }

private:
  friend VGTHQWNewTopAssemble* VGTHQWCreateNewTopAssemble(VGTGeoFactory*, VGTTopData*, const VGTListPtrVGTBody&);
  VGTHQWNewTopAssemble(VGTGeoFactory* factory, VGTTopData* context, const VGTListPtrVGTBody& bodies);
  ~VGTHQWNewTopAssemble() override = default;
  void DoRun() override;

  std::vector<VGTBody_var> m_bodies;
  double m_tolerance;
  bool m_nonManifold = false;
  int m_checkLevel = 0;
  VGTListPtrVGTCell m_cells;
};

// The assemble operator on the bodies of the list, in `factory` under
// `context` (may be null); the caller holds its reference. Null for a null
// or closed factory, an empty list, and a null or removed body in it.
VGTHQWNewTopAssemble* VGTHQWCreateNewTopAssemble(VGTGeoFactory* factory, VGTTopData* context,
                                                 const VGTListPtrVGTBody& bodies);

#endif
