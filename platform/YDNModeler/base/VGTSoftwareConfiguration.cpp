/*
 * Implements the function through which a configuration is made, its constructor being private.
 */
#include "VGTSoftwareConfiguration.h"

VGTSoftwareConfiguration* VGTCreateSoftwareConfiguration(int level)
{
  return new VGTSoftwareConfiguration(level);
}
