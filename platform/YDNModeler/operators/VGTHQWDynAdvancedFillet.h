#ifndef VGTHQWDynAdvancedFillet_H
#define VGTHQWDynAdvancedFillet_H

#include <vector>

#include "VGTDynFilletRibbon.h"
#include "VGTEdge.h"
#include "VGTYDNOperator.h"

// The advanced fillet operator: rounds edges of a body with constant-radius
// ribbons (OCCT's BRepFilletAPI_MakeFillet on the input's shape, which it
// leaves as it was). Each ribbon hands its edges and its radius (the radius
// of its radius points, which must all be one radius without ratio: the
// variable radii, setbacks and blend vertices of the modeler are not built
// in this layer yet); OCCT blends each edge's whole tangent chain.
//
// Result. A new body in the factory, the filleted solid.
//
// Journal. Under a context with a journal, the run appends, through the
// history writer (VGTYDNHistoryWriter), what became of the input's cells:
// a face, edge or vertex that the result holds itself is kept; one that
// OCCT trimmed is modified into its image (OCCT's Modified); each blend
// face is created from the two faces that its edge bounds in the input
// (the input's edge-to-face map), and each corner blend from its vertex;
// what remains of the input is deleted (by membership in the result: OCCT
// reports edges and vertices deleted that the result still holds), what
// remains of the result created; the body's volume is modified into the
// result's.
//
// A run fails with a VGTOperatorError when it has no ribbon, when the body
// has been removed or lies in another factory, when a ribbon has no edge,
// an edge that is not the body's, no radius point, a radius point with a
// ratio, points of several radii or a radius that is not a positive finite
// number, and when OCCT cannot blend: the message then names the edges of
// the faulty contour by their tags ("edges 17, 21").
class VGTHQWDynAdvancedFillet : public VGTYDNOperator
{
public:
  // The edge-ribbon entry: the ribbon's edges and radius are copied now;
  // the ribbon stays its maker's. A null ribbon is ignored.
  void AddRibbon(const VGTDynEdgeFilletRibbon* ribbon);

private:
  friend VGTHQWDynAdvancedFillet* VGTHQWCreateDynAdvancedFillet(VGTGeoFactory*, VGTTopData*, VGTBody*);
  VGTHQWDynAdvancedFillet(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body);
  ~VGTHQWDynAdvancedFillet() override = default;
  void DoRun() override;

  struct Strip
  {
    std::vector<VGTEdge_var> edges;
    std::vector<double> radii;
    bool variable = false;
  };
  VGTBody_var m_body;
  std::vector<Strip> m_strips;
};

// The advanced fillet of `body` in `factory` under `context` (may be null):
// ribbons are added, then the operator runs. The caller holds its
// reference. Null for a null or closed factory and a null or removed body.
VGTHQWDynAdvancedFillet* VGTHQWCreateDynAdvancedFillet(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body);

#endif
