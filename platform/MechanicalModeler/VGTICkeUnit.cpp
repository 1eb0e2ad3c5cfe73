/*
 * Stores a unit's texts and factor, which have no setters afterwards.
 */
#include "VGTICkeUnit.h"

VGTICkeUnit::VGTICkeUnit(const VGTUnicodeString& name, const VGTUnicodeString& symbol,
                         const VGTUnicodeString& magnitude, double factor)
  : m_name(name), m_symbol(symbol), m_magnitude(magnitude), m_factor(factor)
{
}
