#ifndef RZQMoCurveRecognitionShared_H
#define RZQMoCurveRecognitionShared_H

// What the curve recognisers of RZQMoCurve share (RZQMoCurveRecognition.cpp,
// RZQMoCurveCircles.cpp): their optional outputs and the small reads of a
// curve. Internal to the library (not installed).

#include "VGTConic.h"
#include "VGTCurve.h"
#include "VGTMathDirection.h"
#include "VGTMathPoint.h"
#include "VGTMathVector.h"

namespace RZQMoCurveRecognitionShared
{
// The optional outputs of the circle and ellipse recognisers. A circle has
// one radius (the second stays null).
struct ConicOutputs
{
  VGTMathPoint* centre;
  VGTMathVector* normal;
  double* firstRadius;
  double* secondRadius;
  VGTMathVector* startVector;
  VGTMathDirection* firstDirection;
  VGTMathDirection* secondDirection;
  double* startAngle;
  double* endAngle;

  void WriteDefaults() const
  {
    SetCentre(VGTMathPoint(0.0, 0.0, 0.0));
    SetNormal(VGTMathVector(1.0, 0.0, 0.0));
    SetRadii(-1.0, -1.0);
    if (startVector)
      *startVector = VGTMathVector(1.0, 0.0, 0.0);
    SetDirections(VGTMathDirection(), VGTMathDirection());
    SetAngles(0.0, 0.0);
  }
  void SetCentre(const VGTMathPoint& value) const
  {
    if (centre)
      *centre = value;
  }
  void SetNormal(const VGTMathVector& value) const
  {
    if (normal)
      *normal = value;
  }
  void SetRadii(double first, double second) const
  {
    if (firstRadius)
      *firstRadius = first;
    if (secondRadius)
      *secondRadius = second;
  }
  void SetDirections(const VGTMathDirection& first, const VGTMathDirection& second) const
  {
    if (firstDirection)
      *firstDirection = first;
    if (secondDirection)
      *secondDirection = second;
  }
  void SetAngles(double start, double end) const
  {
    if (startAngle)
      *startAngle = start;
    if (endAngle)
      *endAngle = end;
  }
  // The centre, plane and angles of a conic in space.
  void SetFromConic(const VGTConic& conic, const VGTMathPoint& conicCentre, double start, double end) const
  {
    const VGTMathPlane plane = conic.GetPlane();
    SetCentre(conicCentre);
    SetNormal(plane.GetNormal());
    SetDirections(plane.GetFirstDirection(), plane.GetSecondDirection());
    SetAngles(start, end);
  }
};

inline ConicOutputs CircleOutputs(VGTMathPoint* centre, VGTMathVector* normal, double* radius, VGTMathVector* startVector,
                           VGTMathDirection* firstDirection, VGTMathDirection* secondDirection, double* startAngle,
                           double* endAngle)
{
  return {centre, normal, radius, nullptr, startVector, firstDirection, secondDirection, startAngle, endAngle};
}

inline bool IsMissing(const VGTGeometry* object)
{
  return !object || object->IsNull();
}

// The point of the curve at the start of its current limits.
inline VGTMathPoint StartPoint(const VGTCurve& curve)
{
  VGTCrvLimits limits;
  curve.GetLimits(limits);
  return curve.EvalPoint(limits.GetLow());
}

}  // namespace RZQMoCurveRecognitionShared

#endif
