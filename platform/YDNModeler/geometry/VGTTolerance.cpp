/*
 * Hands every caller the same default tolerance, built on first use.
 */
#include "VGTTolerance.h"

#include "VGTMathConstants.h"

const VGTTolerance& VGTGetDefaultTolerance()
{
  static const VGTTolerance tolerance(VGTMathDefaultTolerance);
  return tolerance;
}
