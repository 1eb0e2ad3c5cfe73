#ifndef VGTSoftwareConfiguration_H
#define VGTSoftwareConfiguration_H

#include "VGTBaseUnknown.h"

// Versions the modeler's behaviour: operators made under a configuration
// behave as its level says. Reference counted: the creator holds the first
// reference and gives it back with Release.
class VGTSoftwareConfiguration : public VGTBaseUnknown
{
public:
  // The level of the current modeler.
  static constexpr int CurrentLevel = 1;

  int GetLevel() const { return m_level; }

private:
  friend VGTSoftwareConfiguration* VGTCreateSoftwareConfiguration(int level);
  explicit VGTSoftwareConfiguration(int level) : m_level(level) {}
  ~VGTSoftwareConfiguration() override = default;

  int m_level;
};

// A new configuration at the given level (the current one by default).
VGTSoftwareConfiguration* VGTCreateSoftwareConfiguration(int level = VGTSoftwareConfiguration::CurrentLevel);

#endif
