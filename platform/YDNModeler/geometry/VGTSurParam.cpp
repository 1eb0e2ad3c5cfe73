/*
 * Places a parameter by fractions of the limits: with u from 2 to 6, fu 0.25 gives 3.
 */
#include "VGTSurParam.h"

#include "VGTSurLimits.h"

void VGTSurParam::SetParam(double fu, double fv, const VGTSurLimits& limits)
{
  double lowU = 0.0, lowV = 0.0, highU = 0.0, highV = 0.0;
  limits.GetExtremities(lowU, lowV, highU, highV);
  m_u = lowU + (highU - lowU) * fu;
  m_v = lowV + (highV - lowV) * fv;
}
