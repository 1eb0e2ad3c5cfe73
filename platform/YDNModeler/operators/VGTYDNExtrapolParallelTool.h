#ifndef VGTYDNExtrapolParallelTool_H
#define VGTYDNExtrapolParallelTool_H

#include "VGTBaseUnknown.h"
#include "VGTBody.h"
#include "VGTYDNTopGeodesicDistanceTool.h"

// {7D2F94A8-0B3E-4C61-A5D7-3E8F1C02B649}
extern const IID IID_VGTYDNExtrapolParallelTool;

// What a parallel is taken on: the support body whose faces carry it and
// the geodesic distance tool that says how far and to which side. The
// parallel operator (VGTYDNTopParallel) reads it.
//
// Extrapolation. With mode 1 a parallel point may leave the face it
// starts from: the walk goes on over that face's surface beyond the face's
// boundary. With mode 0 every point of the parallel must lie on the support
// (within the factory's resolution), else the parallel's run fails.
class VGTYDNExtrapolParallelTool : public VGTBaseUnknown
{
  VGTDeclareInterface(VGTYDNExtrapolParallelTool)

  VGTBody* GetSupport() const { return m_support; }
  VGTYDNTopGeodesicDistanceTool* GetDistanceTool() const { return m_distance; }
  int GetMode() const { return m_mode; }

private:
  friend VGTYDNExtrapolParallelTool* VGTYDNCreateExtrapolParallelTool(VGTGeoFactory*, VGTTopData*,
                                                                      VGTYDNTopGeodesicDistanceTool*, VGTBody*, int);
  VGTYDNExtrapolParallelTool(VGTYDNTopGeodesicDistanceTool* distance, VGTBody* support, int mode)
    : m_distance(distance), m_support(support), m_mode(mode)
  {
  }
  ~VGTYDNExtrapolParallelTool() override = default;

  VGTYDNTopGeodesicDistanceTool_var m_distance;
  VGTBody_var m_support;
  int m_mode;
};

VGTDeclareHandle(VGTYDNExtrapolParallelTool);

// The parallel tool on `support` (a live body of `factory` with faces)
// with `distance` (a tool of the same factory) and extrapolation `mode` (0
// or 1), under `context` (may be null; nothing of it is kept); the caller
// holds its reference. Null for a null or closed factory, a null distance
// tool or one of another factory, a null or removed support, one of
// another factory or one without faces, or another mode.
VGTYDNExtrapolParallelTool* VGTYDNCreateExtrapolParallelTool(VGTGeoFactory* factory, VGTTopData* context,
                                                             VGTYDNTopGeodesicDistanceTool* distance,
                                                             VGTBody* support, int mode);

#endif
