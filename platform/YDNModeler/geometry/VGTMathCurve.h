#ifndef VGTMathCurve_H
#define VGTMathCurve_H

// The mathematical form of a curve (VGTCurve::CreateMathCurve): the kind of
// the unbounded carrier the curve runs on, with no limits and no factory.
// It belongs to the caller, who deletes it.
//
// Its kind is one of the curve kinds with a mathematical description: a
// line, a circle, an ellipse or a NURBS curve (VGTGeometricType.h). A curve
// in space has its form in space (dimension 3); a p-curve has the form of
// its 2-D curve in its surface's parameter plane (dimension 2), so a p-line
// is a line there whatever it is in space.
class VGTMathCurve
{
public:
  VGTMathCurve(unsigned int typeCode, int dimension) : m_type(typeCode), m_dimension(dimension) {}
  virtual ~VGTMathCurve() = default;
  VGTMathCurve(const VGTMathCurve&) = default;
  VGTMathCurve& operator=(const VGTMathCurve&) = default;

  // The code of the form's kind.
  unsigned int GetTypeCode() const { return m_type; }
  // The type test of the modeler's objects: true for the form's own kind
  // and every kind above it (a circle is also a conic and a curve).
  bool IsATypeOf(unsigned int type) const;
  // 3 for a form in space, 2 for one in a parameter plane.
  int GetDimension() const { return m_dimension; }

private:
  unsigned int m_type;
  int m_dimension;
};

#endif
