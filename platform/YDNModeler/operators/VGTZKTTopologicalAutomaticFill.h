#ifndef VGTZKTTopologicalAutomaticFill_H
#define VGTZKTTopologicalAutomaticFill_H

#include <map>

#include "VGTListPtrVGTBody.h"
#include "VGTTopologicalFillType.h"
#include "VGTYDNOperator.h"

// The automatic fill: a sheet bounded by a closed wire. The wire is copied
// first (OCCT's BRepBuilderAPI_Copy, geometry included) and the face is made
// on the copy, because MakeFace puts the wire's own edges into the face: so
// the sheet holds new cells and the wire body stays as it was. A wire that
// lies in a plane gets a face on that plane (BRepBuilderAPI_MakeFace); any
// other a surface fitted through its edges (BRepOffsetAPI_MakeFilling, on
// new edges that lie on the wire's within OCCT's tolerance). The result is
// a new sheet body in the factory with one shell domain of one face.
//
// This platform fills one wire without supports: more than one wire, a
// wire body that holds anything but one closed wire, support sheets, and a
// wire that OCCT cannot fill make the run fail with a VGTOperatorError.
//
// Options. The modeler's settings are recorded and can be read back; the
// fill of this platform is one planar face bounded by the wire whatever
// they say.
//
// Journal. Under a context with a journal, the run appends, through the
// history writer (VGTYDNHistoryWriter), the creation of each sheet edge
// from its wire edge and of each sheet vertex from its wire vertex, the
// creation of the face from the wire's edges, and a deletion for each wire
// edge and vertex (none of them is a cell of the sheet).
class VGTZKTTopologicalAutomaticFill : public VGTYDNOperator
{
public:
  // The setting of boundary `boundary` (1-based wire position; 0 for every
  // boundary) to `value`; a later call for the same boundary replaces it.
  void SetBoundaryValue(int boundary, int value);
  // The value set for the boundary; 0 when none was.
  int GetBoundaryValue(int boundary) const;
  // The two settings without argument.
  void SetSimpleSurface() { m_simpleSurface = true; }
  void SetSingleFace() { m_singleFace = true; }
  bool IsSimpleSurface() const { return m_simpleSurface; }
  bool IsSingleFace() const { return m_singleFace; }
  // The setting with a flag (the callers pass 1 for a planar boundary).
  void SetPlanarFill(int flag) { m_planarFill = flag; }
  int GetPlanarFill() const { return m_planarFill; }

private:
  friend VGTZKTTopologicalAutomaticFill* VGTZKTCreateTopologicalAutomaticFill(VGTGeoFactory*, VGTTopData*,
                                                                               const VGTListPtrVGTBody&,
                                                                               const VGTListPtrVGTBody&,
                                                                               VGTTopologicalFillType);
  VGTZKTTopologicalAutomaticFill(VGTGeoFactory* factory, VGTTopData* context, const VGTListPtrVGTBody& wires,
                                 const VGTListPtrVGTBody& supports);
  ~VGTZKTTopologicalAutomaticFill() override = default;
  void DoRun() override;

  std::vector<VGTBody_var> m_wires;
  std::vector<VGTBody_var> m_supports;
  std::map<int, int> m_boundaryValues;
  bool m_simpleSurface = false;
  bool m_singleFace = false;
  int m_planarFill = 0;
};

// The automatic fill of the wire bodies, with the support sheets (may be
// empty), of type `type`, in `factory` under `context` (may be null); the
// caller holds its reference. Null for a null or closed factory, an empty
// wire list, a null or removed body in either list, and a type other than
// 6.
VGTZKTTopologicalAutomaticFill* VGTZKTCreateTopologicalAutomaticFill(VGTGeoFactory* factory, VGTTopData* context,
                                                                      const VGTListPtrVGTBody& wires,
                                                                      const VGTListPtrVGTBody& supports,
                                                                      VGTTopologicalFillType type);

#endif
