/*
 * Chains two operators: target and tool give a section wire, then the target is split along it.
 * The wire is an input of the second run, so it is removed only afterwards.
 */
#include "RZQTestImprint.h"

#include "RZQTestHistory.h"
#include "VGTBody.h"
#include "VGTGeoFactory.h"
#include "VGTHQWCompatibleForYDN.h"
#include "VGTHQWTopIntersect.h"

VGTBody* RZQTestImprint(VGTGeoFactory* factory, VGTTopData& context, VGTBody* target, VGTBody* tool, VGTBody** wire)
{
  if (wire)
    *wire = nullptr;
  VGTBody* section = RZQTestRunOperator(VGTHQWCreateTopIntersect(factory, &context, target, tool));
  if (!section)
    return nullptr;
  VGTBody* split = RZQTestRunOperator(VGTHQWCreateCompatibleForYDN(factory, &context, target, section));
  if (wire)
    *wire = section;
  else
    factory->Remove(section, 0);
  return split;
}
