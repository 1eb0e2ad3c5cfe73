/*
 * Applies the modeler objects' kind tree to the stored code.
 */
#include "VGTMathCurve.h"

#include "VGTGeometricType.h"

bool VGTMathCurve::IsATypeOf(unsigned int type) const
{
  return VGTIsATypeOf(m_type, type);
}
