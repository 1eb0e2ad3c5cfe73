#ifndef VGTNumberCheck_HXX
#define VGTNumberCheck_HXX

// Platform-internal: the numbers that the modeler takes from its callers
// (coordinates, lengths, angles, tolerances, resolutions) must be finite and
// within what a factory can represent. OCCT takes NaN and infinities without
// a word and then computes nonsense or never ends; every entry that takes
// such a number checks it first.
//
//   resolution   in [MinResolution, MaxResolution] (a factory's infinity and
//                model size are fixed multiples of it);
//   coordinate   finite, of magnitude at most the factory's infinity (a
//                parameter, a knot and a limit too);
//   length       finite, positive or zero, at most the factory's infinity
//                (a radius, a distance, a step, a weight);
//   tolerance    finite, positive, at most the factory's model size;
//   angle        finite, of magnitude at most MaxAngle radians;
//   direction    finite components, not all zero.

#include <initializer_list>
#include <string>

class VGTGeoFactory;
class VGTMathPlane;
class VGTMathPoint;
class VGTMathVector;
class VGTPoint;

namespace VGTGeoFactoryInternals
{
// Below OCCT's confusion (1e-7) OCCT cannot tell points apart; above 1 the
// infinity (1e13 x the resolution) leaves the range where doubles keep the
// resolution.
inline constexpr double MinResolution = 1.0e-7;
inline constexpr double MaxResolution = 1.0;
// A thousand turns and more is no angle a model is made with.
inline constexpr double MaxAngle = 1.0e4;

bool IsResolution(double value);
bool IsCoordinate(const VGTGeoFactory* factory, double value);
bool IsPosition(const VGTGeoFactory* factory, const VGTMathPoint& point);
bool IsLength(const VGTGeoFactory* factory, double value);
bool IsTolerance(const VGTGeoFactory* factory, double value);
bool IsAngle(double value);
bool IsDirection(const VGTMathVector& vector);
// A frame: its origin a position, its two directions directions.
bool IsFrame(const VGTGeoFactory* factory, const VGTMathPlane& plane);

// Empty when the value is sound, else "<argument> is not ..." for the
// caller's error message.
std::string PositionFault(const VGTGeoFactory* factory, const VGTMathPoint& point, const char* argument);
std::string LengthFault(const VGTGeoFactory* factory, double value, const char* argument);
std::string ToleranceFault(const VGTGeoFactory* factory, double value, const char* argument);
std::string AngleFault(double value, const char* argument);
std::string CoordinateFault(const VGTGeoFactory* factory, double value, const char* argument);

// The point object at the point, unchecked: the point of a vertex of the
// modeler's own bodies (a body from outside came in checked). Null for a
// closed factory.
VGTPoint* OwnPoint(VGTGeoFactory* factory, const VGTMathPoint& point);

// Raises a VGTGeometryError naming the argument unless every parameter is
// a coordinate of the factory (a null factory takes any finite number).
void RequireParams(const VGTGeoFactory* factory, std::initializer_list<double> params, const char* argument);
}  // namespace VGTGeoFactoryInternals

#endif
