#ifndef VGTICkeUnit_H
#define VGTICkeUnit_H

#include "VGTBaseUnknown.h"
#include "VGTHandle.h"
#include "VGTUnicodeString.h"

// A unit of the parameters' units dictionary (VGTParmDictionary): its
// name, its symbol, the magnitude it measures ("LENGTH", "MASS", "ANGLE",
// "AREA", "VOLUME", "DENSITY", "INERTIA") and the factor that turns a
// value in the unit into the model's unit of that magnitude (millimetres,
// kilograms, radians, and their products: 1 for "mm", 1000 for "m").
class VGTICkeUnit : public VGTBaseUnknown
{
public:
  VGTICkeUnit(const VGTUnicodeString& name, const VGTUnicodeString& symbol, const VGTUnicodeString& magnitude,
              double factor);

  const VGTUnicodeString& GetName() const { return m_name; }
  const VGTUnicodeString& GetSymbol() const { return m_symbol; }
  const VGTUnicodeString& GetMagnitude() const { return m_magnitude; }
  double GetFactor() const { return m_factor; }

protected:
  ~VGTICkeUnit() override = default;

private:
  VGTUnicodeString m_name;
  VGTUnicodeString m_symbol;
  VGTUnicodeString m_magnitude;
  double m_factor;
};

using VGTICkeUnit_var = VGTHandle<VGTICkeUnit>;

#endif
