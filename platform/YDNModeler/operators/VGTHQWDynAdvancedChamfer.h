#ifndef VGTHQWDynAdvancedChamfer_H
#define VGTHQWDynAdvancedChamfer_H

#include <vector>

#include "VGTDynFilletRibbon.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTYDNOperator.h"

// The advanced chamfer operator: bevels edges of a body with ribbons of
// two distances or of a distance and an angle (OCCT's
// BRepFilletAPI_MakeChamfer on the input's shape, which it leaves as it
// was). Each edge is given with its reference face: the face at its
// position in the ribbon's faces, else its first face in the body. The
// ribbon types of hold lines are not built in this layer yet.
//
// Result and journal: as for the advanced fillet (VGTHQWDynAdvancedFillet):
// each chamfer face is created from the two faces that its edge bounds in
// the input, each corner face from its vertex.
//
// A run fails with a VGTOperatorError when it has no ribbon, when the body
// has been removed or lies in another factory, when a ribbon has no edge,
// an edge that is not the body's, a reference face that the edge does not
// bound, another type than the two plain ones, a distance that is not a
// positive finite number or an angle not strictly between 0 and 90
// degrees, and when OCCT cannot chamfer: the message then names the edges
// of the ribbons by their tags.
class VGTHQWDynAdvancedChamfer : public VGTYDNOperator
{
public:
  // The ribbon entry: the ribbon's edges, faces, type and values are copied
  // now; the ribbon stays its maker's. A null ribbon is ignored.
  void AddRibbon(const VGTDynChamferRibbon* ribbon);

private:
  friend VGTHQWDynAdvancedChamfer* VGTHQWCreateDynAdvancedChamfer(VGTGeoFactory*, VGTTopData*, VGTBody*);
  VGTHQWDynAdvancedChamfer(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body);
  ~VGTHQWDynAdvancedChamfer() override = default;
  void DoRun() override;

  struct Strip
  {
    std::vector<VGTEdge_var> edges;
    std::vector<VGTFace_var> faces;
    int type;
    double first;
    double second;
  };
  VGTBody_var m_body;
  std::vector<Strip> m_strips;
};

// The advanced chamfer of `body` in `factory` under `context` (may be
// null). The caller holds its reference. Null for a null or closed factory
// and a null or removed body.
VGTHQWDynAdvancedChamfer* VGTHQWCreateDynAdvancedChamfer(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body);

#endif
