#ifndef VGTHQWThickSurface_H
#define VGTHQWThickSurface_H

#include "VGTYDNOperator.h"

// The thick-surface operator: thickens a sheet into a solid that lies
// between two offsets of the sheet along its faces' normals. OCCT's simple
// offset of the sheet by the first offset
// (BRepOffsetAPI_MakeOffsetShape::PerformBySimple; skipped for 0), then its
// simple thick solid by the difference of the two
// (BRepOffsetAPI_MakeThickSolid::MakeThickSolidBySimple), run on a copy of
// the sheet and oriented (BRepLib::OrientClosedSolid: OCCT can hand back an
// inside-out solid that its own check passes). The sheet is left as it was.
//
// Result. A new body in the factory, the thickened solid.
//
// Journal. Under a context with a journal, the run appends through the
// history writer (VGTYDNHistoryWriter) the creation of each sheet face's two
// sides from it, numbered 1 for the side at the smaller offset and 2 for the
// other, the creation of each side wall from the sheet edge it stands on
// (the wall's edge on the first offset's side, found by adjacency: OCCT
// gives the walls no history), each sheet edge and vertex modified into its
// image on the first offset's side and the other edges and vertices created
// from the sheet cells OCCT names; the sheet faces are deleted.
//
// A run fails with a VGTOperatorError when the sheet has been removed or
// lies in another factory, or when one of OCCT's steps fails or gives no
// solid.
class VGTHQWThickSurface : public VGTYDNOperator
{
public:
  double GetFirstOffset() const { return m_first; }
  double GetSecondOffset() const { return m_second; }

private:
  friend VGTHQWThickSurface* VGTHQWCreateThickSurface(VGTTopData*, VGTBody*, double, double, int);
  VGTHQWThickSurface(VGTGeoFactory* factory, VGTTopData* context, VGTBody* sheet, double first, double second);
  ~VGTHQWThickSurface() override = default;
  void DoRun() override;

  VGTBody_var m_sheet;
  double m_first;
  double m_second;
};

// The thickening of `sheet` between the offsets `first` and `second`
// (lengths along the sheet's normals) under `context` (may be null), in the
// sheet's factory. `mode` is accepted for the modeler's form of the call
// (1). The caller holds its reference. Null for a null or removed sheet, a
// sheet in no factory or a closed one, offsets that are not finite, or that
// differ by no more than the factory's resolution.
VGTHQWThickSurface* VGTHQWCreateThickSurface(VGTTopData* context, VGTBody* sheet, double first, double second,
                                             int mode);

#endif
