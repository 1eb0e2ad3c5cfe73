#ifndef VGTTolerance_H
#define VGTTolerance_H

// The modeler's tolerance object of a container: the lengths under which the
// modeler takes two points as one. It belongs to its container, which hands
// out pointers to it; callers never free it.
class VGTTolerance
{
public:
  explicit VGTTolerance(double resolution = 0.001) : m_resolution(resolution) {}

  // The resolution: the usual geometric tolerance of the container.
  double GetResolution() const { return m_resolution; }

private:
  double m_resolution;
};

#endif
