/*
 * Finds a unit by scanning a constant table and builds a new reference-counted object for each
 * match, so two lookups of one unit give distinct objects.
 */
#include "VGTParmDictionary.h"

namespace
{
// Factors of derived units follow from the base ones: a metre is 1000 mm, so a cubic metre is
// 1.0e9 cubic millimetres and one kilogram per cubic metre is 1.0e-9.
struct Entry
{
  const char* name;
  const char* symbol;
  const char* magnitude;
  double factor;  // to millimetres, kilograms, radians and their products
};

constexpr double sPi = 3.14159265358979323846;

// The units the application knows.
constexpr Entry sUnits[] = {
    {"Millimeter", "mm", "LENGTH", 1.0},
    {"Centimeter", "cm", "LENGTH", 10.0},
    {"Meter", "m", "LENGTH", 1000.0},
    {"Inch", "in", "LENGTH", 25.4},
    {"Foot", "ft", "LENGTH", 304.8},
    {"Kilogram", "kg", "MASS", 1.0},
    {"Gram", "g", "MASS", 0.001},
    {"Pound", "lb", "MASS", 0.45359237},
    {"Radian", "rad", "ANGLE", 1.0},
    {"Degree", "deg", "ANGLE", sPi / 180.0},
    {"SquareMillimeter", "mm2", "AREA", 1.0},
    {"SquareMeter", "m2", "AREA", 1.0e6},
    {"CubicMillimeter", "mm3", "VOLUME", 1.0},
    {"CubicMeter", "m3", "VOLUME", 1.0e9},
    {"KilogramPerCubicMillimeter", "kg_mm3", "DENSITY", 1.0},
    {"KilogramPerCubicMeter", "kg_m3", "DENSITY", 1.0e-9},
    {"KilogramSquareMillimeter", "kgxmm2", "INERTIA", 1.0},
    {"KilogramSquareMeter", "kgxm2", "INERTIA", 1.0e6},
};
}  // namespace

VGTICkeUnit_var VGTParmDictionary::FindUnit(const VGTUnicodeString& name)
{
  for (const Entry& entry : sUnits)
    if (name == VGTUnicodeString(entry.name) || name == VGTUnicodeString(entry.symbol))
    {
      VGTICkeUnit* unit = new VGTICkeUnit(entry.name, entry.symbol, entry.magnitude, entry.factor);
      VGTICkeUnit_var held(unit);
      // Must come after the handle is built: released earlier, the object would lose its only
      // reference before anything else held it.
      unit->Release();  // the handle keeps its own reference
      return held;
    }
  return VGTICkeUnit_var();
}
