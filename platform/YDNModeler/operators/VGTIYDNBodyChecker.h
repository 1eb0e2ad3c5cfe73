#ifndef VGTIYDNBodyChecker_H
#define VGTIYDNBodyChecker_H

#include <string>
#include <vector>

#include "VGTBody.h"
#include "VGTListPtrVGTCell.h"
#include "VGTRawCollint.h"
#include "VGTUnicodeString.h"
#include "VGTYDNBodyCheckMode.h"
#include "VGTYDNOperator.h"

// The body checker: the checks named by their codes, run on one body, each
// fault found reported as a diagnostic that names its code, says what is
// wrong and lists the offending cells of the body. The checks over OCCT:
//
//   1  topology (VGTYDNBodyCheckTopology): OCCT's shape check
//      (BRepCheck_Analyzer), its topological statuses: free or redundant
//      edges and faces, wires that are empty, not closed or not connected,
//      bad orientations of sub-shapes, shells not closed inside a solid,
//      sub-shapes missing from their shape;
//   2  geometry (VGTYDNBodyCheckGeometry): the same check's geometric
//      statuses: points off their curves or surfaces, missing or invalid
//      3-D curves and p-curves, same-range and same-parameter flags,
//      self-intersecting or intersecting face wires, tolerances;
//   31 closed shells and orientation (VGTYDNBodyCheckShells): every shell
//      that bounds a volume is closed (no edge bounded by one face of it);
//      every shell, of a volume or a sheet, is consistently oriented (each
//      edge between two of its faces runs one way in one and the other way
//      in the other); every solid whose shells pass is not inside out (a
//      point far outside it classifies as outside,
//      BRepClass3d_SolidClassifier) -- OCCT's shape check sees neither a
//      face reversed in its shell reliably nor an inside-out solid;
//   33 self-interference (VGTYDNBodyCheckSelfInterference): OCCT's
//      argument analyzer (BOPAlgo_ArgumentAnalyzer, self-interference mode
//      only, non-destructive): faces, edges and vertices of the body that
//      touch, cross or overlap where the topology does not join them.
//
// The checker only reads the body; it makes nothing and writes no journal.
//
//   checker->SetMode(VGTYDNBodyCheckFull);
//   checker->SetChecks(codes);
//   if (checker->Check() != 0)
//     for (checker->StartDiagnostics(); checker->NextDiagnostic();)
//       ... checker->GetDiagnosticText(), GetDiagnosticCode(), GetDiagnosticCells(cells)
class VGTIYDNBodyChecker : public VGTYDNOperator
{
public:
  enum Code
  {
    VGTYDNBodyCheckTopology = 1,
    VGTYDNBodyCheckGeometry = 2,
    VGTYDNBodyCheckShells = 31,
    VGTYDNBodyCheckSelfInterference = 33
  };

  // The checker of the body in `factory` under `context` (may be null); the
  // caller holds its reference. Null for a null or closed factory and a
  // body that is null or not alive in that factory.
  static VGTIYDNBodyChecker* Create(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body);

  // The mode (VGTYDNBodyCheckQuick unless set). Any other value counts as
  // VGTYDNBodyCheckFull.
  void SetMode(VGTYDNBodyCheckMode mode) { m_mode = mode; }
  VGTYDNBodyCheckMode GetMode() const { return m_mode; }
  // The checks to run, by code, in order (a code listed twice runs once).
  // The list is copied. Without checks the run checks nothing.
  void SetChecks(const VGTRawCollint& codes) { m_codes = codes; }
  const VGTRawCollint& GetChecks() const { return m_codes; }

  // Runs the checks once (VGTYDNOperator::Run) and answers the number of
  // diagnostics: 0 when the body passed every check. The run fails with a
  // VGTOperatorError for an unknown code, a body removed since, and when an
  // OCCT check itself fails; the checker then holds no diagnostic.
  int Check();

  // The walk over the diagnostics of the run: StartDiagnostics goes before
  // the first; NextDiagnostic moves to the next one and answers false past
  // the last. The queries below read the diagnostic the walk stands on (an
  // empty text, code 0 and no cells when it stands on none).
  void StartDiagnostics() { m_current = 0; }
  bool NextDiagnostic();
  int GetNbDiagnostics() const { return static_cast<int>(m_diagnostics.size()); }
  // "check <code> (<name>): <what is wrong>: <cells>", the cells named by
  // kind and tag ("face 12", "edge 31").
  VGTUnicodeString GetDiagnosticText() const;
  int GetDiagnosticCode() const;
  // The offending cells (the list is emptied first), in the order found.
  void GetDiagnosticCells(VGTListPtrVGTCell& cells) const;

private:
  struct Diagnostic
  {
    int code;
    std::string text;
    std::vector<VGTCell*> cells;
  };
  friend struct VGTBodyCheckRun;

  VGTIYDNBodyChecker(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body);
  ~VGTIYDNBodyChecker() override = default;
  void DoRun() override;

  VGTBody_var m_body;
  VGTYDNBodyCheckMode m_mode = VGTYDNBodyCheckQuick;
  VGTRawCollint m_codes;
  std::vector<Diagnostic> m_diagnostics;
  std::size_t m_current = 0;
};

#endif
