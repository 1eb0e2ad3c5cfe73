/*
 * Decides whether numbers handed to the modeler are usable and words the error when they are not.
 * The predicates build on each other: a position is three coordinates, a frame is a position and
 * two directions. Each function ending in Fault runs its predicate and turns the answer into text,
 * leaving it to the caller to raise; RequireParams raises by itself. The limits come from the
 * factory passed in, so one number can pass in one factory and fail in another.
 */
#include "VGTNumberCheck.hxx"

#include <cmath>

#include "VGTGeoFactory.h"
#include "VGTGeometryError.h"
#include "VGTMathPlane.h"
#include "VGTMathPoint.h"
#include "VGTMathVector.h"

namespace
{
// `what` must read on from "is not": Fault(false, "radius", "a finite length") gives "the argument
// 'radius' is not a finite length".
std::string Fault(bool sound, const char* argument, const char* what)
{
  return sound ? std::string() : std::string("the argument '") + argument + "' is not " + what;
}
}  // namespace

bool VGTGeoFactoryInternals::IsResolution(double value)
{
  return std::isfinite(value) && value >= MinResolution && value <= MaxResolution;
}

bool VGTGeoFactoryInternals::IsCoordinate(const VGTGeoFactory* factory, double value)
{
  // The bound is inclusive and holds for both signs: with an infinity of 1e10, -1e10 passes and
  // 1.1e10 fails. The factory is dereferenced, so it must not be null.
  return std::isfinite(value) && std::abs(value) <= factory->GetInfinite();
}

bool VGTGeoFactoryInternals::IsPosition(const VGTGeoFactory* factory, const VGTMathPoint& point)
{
  return IsCoordinate(factory, point.GetX()) && IsCoordinate(factory, point.GetY()) &&
         IsCoordinate(factory, point.GetZ());
}

bool VGTGeoFactoryInternals::IsLength(const VGTGeoFactory* factory, double value)
{
  return IsCoordinate(factory, value) && value >= 0.0;
}

bool VGTGeoFactoryInternals::IsTolerance(const VGTGeoFactory* factory, double value)
{
  // Zero fails here, though it passes as a length, and the upper bound is the model size instead
  // of the infinity.
  return std::isfinite(value) && value > 0.0 && value <= factory->GetModelSize();
}

bool VGTGeoFactoryInternals::IsAngle(double value)
{
  // Negative angles and angles beyond a full turn pass, up to 1e4 radians or about 1591 turns.
  return std::isfinite(value) && std::abs(value) <= MaxAngle;
}

bool VGTGeoFactoryInternals::IsDirection(const VGTMathVector& vector)
{
  const double x = vector.GetX(), y = vector.GetY(), z = vector.GetZ();
  // The components are compared with exact zero and no unit length is asked for, so (0, 0, 0.001)
  // is a direction.
  return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && (x != 0.0 || y != 0.0 || z != 0.0);
}

bool VGTGeoFactoryInternals::IsFrame(const VGTGeoFactory* factory, const VGTMathPlane& plane)
{
  return IsPosition(factory, plane.GetOrigin()) && IsDirection(plane.GetFirstDirection()) &&
         IsDirection(plane.GetSecondDirection());
}

std::string VGTGeoFactoryInternals::PositionFault(const VGTGeoFactory* factory, const VGTMathPoint& point,
                                                  const char* argument)
{
  return Fault(IsPosition(factory, point), argument, "a point of finite coordinates within the factory's infinity");
}

std::string VGTGeoFactoryInternals::LengthFault(const VGTGeoFactory* factory, double value, const char* argument)
{
  return Fault(IsLength(factory, value), argument, "a finite length within the factory's infinity");
}

std::string VGTGeoFactoryInternals::ToleranceFault(const VGTGeoFactory* factory, double value, const char* argument)
{
  return Fault(IsTolerance(factory, value), argument, "a positive tolerance within the factory's model size");
}

std::string VGTGeoFactoryInternals::AngleFault(double value, const char* argument)
{
  return Fault(IsAngle(value), argument, "a finite angle");
}

std::string VGTGeoFactoryInternals::CoordinateFault(const VGTGeoFactory* factory, double value, const char* argument)
{
  // The null test has to come first, because IsCoordinate would dereference the factory.
  return Fault(factory ? IsCoordinate(factory, value) : std::isfinite(value), argument,
               "a finite number within the factory's infinity");
}

void VGTGeoFactoryInternals::RequireParams(const VGTGeoFactory* factory, std::initializer_list<double> params,
                                           const char* argument)
{
  // Stops at the first bad number. CoordinateFault repeats this test to build the text, so both
  // must keep the same rule, or the error would be raised with an empty message.
  for (const double param : params)
    if (factory ? !IsCoordinate(factory, param) : !std::isfinite(param))
      VGTGeometryError::Raise(CoordinateFault(factory, param, argument).c_str(), __FILE__, __LINE__);
}
