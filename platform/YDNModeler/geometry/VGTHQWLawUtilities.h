#ifndef VGTHQWLawUtilities_H
#define VGTHQWLawUtilities_H

class VGTGeoFactory;
class VGTLaw;

// The law utilities of a factory: they make laws (VGTLaw) in it. Made by
// VGTHQWCreateLawUtilities; the caller deletes them (the laws stay in the
// factory until removed from it).
class VGTHQWLawUtilities
{
public:
  ~VGTHQWLawUtilities() = default;
  VGTHQWLawUtilities(const VGTHQWLawUtilities&) = delete;
  VGTHQWLawUtilities& operator=(const VGTHQWLawUtilities&) = delete;

  // The constant law of `value` over [first, last] (OCCT's Law_Constant).
  // Null when a number is not finite, when first is not below last, or
  // once the factory is closed. The parameters may reach beyond the
  // factory's infinity (VGTMathInfinite): a law over every parameter.
  VGTLaw* CreateConstantLaw(double first, double last, double value);

private:
  friend VGTHQWLawUtilities* VGTHQWCreateLawUtilities(VGTGeoFactory*);
  explicit VGTHQWLawUtilities(VGTGeoFactory* factory) : m_factory(factory) {}

  VGTGeoFactory* m_factory;
};

// The law utilities of `factory`; null for a null or closed factory.
VGTHQWLawUtilities* VGTHQWCreateLawUtilities(VGTGeoFactory* factory);

#endif
