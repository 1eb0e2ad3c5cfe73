#include "VGTOCCTTransform.hxx"

#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// The OCCT transformation of a modeler one, in its general form.
gp_GTrsf ToOCCT(const VGTMathTransformation& t)
{
  gp_GTrsf occt;
  for (int i = 1; i <= 3; ++i)
  {
    for (int j = 1; j <= 3; ++j)
      occt.SetValue(i, j, t.GetMatrix().GetCoef(i, j));
  }
  const VGTMathVector& v = t.GetVector();
  occt.SetValue(1, 4, v.GetX());
  occt.SetValue(2, 4, v.GetY());
  occt.SetValue(3, 4, v.GetZ());
  return occt;
}

// The transformation as a rigid motion or similarity, when it is one
// (columns orthogonal and of one length); false when it scales unequally or
// shears. gp_GTrsf::Trsf would keep the scale inside the matrix and
// gp_Trsf::SetValues would orthogonalise a shear silently, so the test is
// made here.
bool AsTrsf(const VGTMathTransformation& t, gp_Trsf& trsf)
{
  const VGTMath3x3Matrix& m = t.GetMatrix();
  const VGTMathVector c[3] = {m.GetColumn(1), m.GetColumn(2), m.GetColumn(3)};
  const double squared = c[0] * c[0];
  const double tolerance = 1.0e-12 * std::max(1.0, squared);
  for (int i = 0; i < 3; ++i)
  {
    if (std::abs(c[i] * c[i] - squared) > tolerance || std::abs(c[i] * c[(i + 1) % 3]) > tolerance)
      return false;
  }
  const VGTMathVector& v = t.GetVector();
  trsf.SetValues(m.GetCoef(1, 1), m.GetCoef(1, 2), m.GetCoef(1, 3), v.GetX(), m.GetCoef(2, 1), m.GetCoef(2, 2),
                 m.GetCoef(2, 3), v.GetY(), m.GetCoef(3, 1), m.GetCoef(3, 2), m.GetCoef(3, 3), v.GetZ());
  return true;
}
} // namespace

std::unique_ptr<BRepBuilderAPI_ModifyShape> VGTMoveShape(const TopoDS_Shape& shape,
                                                         const VGTMathTransformation& transformation,
                                                         std::string& failure)
{
  const gp_GTrsf general = ToOCCT(transformation);
  if (std::abs(general.VectorialPart().Determinant()) < 1.0e-12)
  {
    failure = "the transformation is singular";
    return nullptr;
  }
  std::unique_ptr<BRepBuilderAPI_ModifyShape> mover;
  gp_Trsf trsf;
  if (AsTrsf(transformation, trsf))
    mover = std::make_unique<BRepBuilderAPI_Transform>(shape, trsf, Standard_True);
  else
    mover = std::make_unique<BRepBuilderAPI_GTransform>(shape, general, Standard_True);
  if (!mover->IsDone())
  {
    failure = "OCCT could not transform the shape";
    return nullptr;
  }
  return mover;
}
