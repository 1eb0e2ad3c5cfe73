#ifndef VGTIYDNDistanceMinBodyBody_H
#define VGTIYDNDistanceMinBodyBody_H

#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTIYDNDistanceMin.h"
#include "VGTPoint.h"
#include "VGTSkillValue.h"

class VGTTopData;

// The topological minimum distance between two bodies (OCCT's
// BRepExtrema_DistShapeShape on their shapes, the first solution): the
// distance, the closest point on each side and the closest cell on each
// side (the vertex, edge or face of the body that holds the point).
//
// The closest points are point objects that the operator makes in its
// factory at the run and removes from it when it is released: a caller that
// keeps one past the release reads a removed object.
class VGTIYDNDistanceMinBodyBody : public VGTIYDNDistanceMin
{
public:
  // An option of the modeler's form of the operator, accepted and kept;
  // the computation is the same for every value.
  void SetOption(int option) { m_option = option; }
  int GetOption() const { return m_option; }
  // The closest point on the first and on the second body (null when the
  // run found none).
  void GetClosestPoints(VGTPoint*& first, VGTPoint*& second);
  // The closest cell on the first and on the second body (null when the
  // point lies on no cell of that body the factory knows).
  void GetClosestCells(VGTCell*& first, VGTCell*& second);

private:
  friend VGTIYDNDistanceMinBodyBody* VGTYDNCreateDistanceMinTopo(VGTGeoFactory*, VGTTopData*, VGTBody*, VGTBody*,
                                                                 VGTSkillValue);
  VGTIYDNDistanceMinBodyBody(VGTGeoFactory* factory, VGTTopData* context, VGTBody* first, VGTBody* second);
  ~VGTIYDNDistanceMinBodyBody() override;
  void DoRun() override;

  VGTBody_var m_bodies[2];
  VGTPoint* m_points[2] = {nullptr, nullptr};
  VGTCell* m_cells[2] = {nullptr, nullptr};
  int m_option = 0;
};

// The topological distance operator of the two bodies in `factory` under
// `context` (may be null; its configuration is used, its journal is not).
// The caller holds its reference. Null for a null or closed factory, or a
// body that is null or not alive in that factory. The skill is accepted for
// the modeler's form of the call.
VGTIYDNDistanceMinBodyBody* VGTYDNCreateDistanceMinTopo(VGTGeoFactory* factory, VGTTopData* context,
                                                        VGTBody* first, VGTBody* second, VGTSkillValue skill);

// A new vertex body (one vertex domain) at the point object, in `factory`,
// completed; `context` is accepted for the modeler's form of the call. Null
// for a null or closed factory or a point that is null or not alive in it.
VGTBody* VGTHQWCreateVertex(VGTGeoFactory* factory, VGTTopData* context, VGTPoint* point);

#endif
