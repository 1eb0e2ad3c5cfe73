#ifndef VGTIYDNDistanceMin_H
#define VGTIYDNDistanceMin_H

#include "VGTYDNOperator.h"

class VGTSoftwareConfiguration;

// The minimum distance between two objects, each curve taken within its
// current limits (OCCT's minimal distance between shapes: interior closest
// points, the ends of the limits, parallel pieces). The queries run the
// operator when it has not run yet: a failure raises its VGTOperatorError
// there, and again at every later query.
class VGTIYDNDistanceMin : public VGTYDNOperator
{
public:
  // The smallest distance between the two objects.
  double GetDistance();

protected:
  VGTIYDNDistanceMin(const char* name, VGTGeoFactory* factory, VGTSoftwareConfiguration* config);
  ~VGTIYDNDistanceMin() override = default;
  // Runs the operator once; raises when that run failed.
  void EnsureRun();
  void SetDistance(double distance) { m_distance = distance; }

private:
  bool m_tried = false;
  double m_distance = 0.0;
};

#endif
