#include "VGTHQWBodyDatumiser.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

#include "VGTBody.h"
#include "VGTOCCTBridge.h"

namespace
{
// The OCCT transformation of a modeler one, as a general transformation
// (OCCT's rigid and similarity transformations are a special case of it).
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
  // Finds out whether it is a rigid motion or similarity, which Trsf needs.
  occt.SetForm();
  return occt;
}

// A rigid motion or similarity of the general transformation; false when it
// scales unequally or shears (OCCT refuses such a gp_Trsf).
bool AsTrsf(const gp_GTrsf& general, gp_Trsf& trsf)
{
  try
  {
    trsf = general.Trsf();
    return true;
  }
  catch (const Standard_Failure&)
  {
    return false;
  }
}
} // namespace

VGTHQWBodyDatumiser::VGTHQWBodyDatumiser(VGTGeoFactory* factory, VGTBody* body, VGTTopData* context)
  : VGTYDNOperator("VGTHQWBodyDatumiser", factory, context, {body}), m_source(body)
{
}

void VGTHQWBodyDatumiser::Setup()
{
  m_transformed = false;
  m_transformation = VGTMathTransformation();
}

void VGTHQWBodyDatumiser::SetTransformation(const VGTMathTransformation& transformation)
{
  m_transformed = true;
  m_transformation = transformation;
}

void VGTHQWBodyDatumiser::DoRun()
{
  const TopoDS_Shape source = VGTShapeOf(m_source);
  if (source.IsNull())
    Fail("the source body is not alive");
  TopoDS_Shape copy;
  if (!m_transformed)
  {
    BRepBuilderAPI_Copy copier(source, true, false);
    if (!copier.IsDone())
      Fail("OCCT could not copy the body");
    copy = copier.Shape();
  }
  else
  {
    const gp_GTrsf general = ToOCCT(m_transformation);
    if (std::abs(general.VectorialPart().Determinant()) < 1.0e-12)
      Fail("the transformation is singular");
    gp_Trsf trsf;
    if (AsTrsf(general, trsf))
    {
      BRepBuilderAPI_Transform mover(source, trsf, true);
      if (!mover.IsDone())
        Fail("OCCT could not transform the body");
      copy = mover.Shape();
    }
    else
    {
      BRepBuilderAPI_GTransform mover(source, general, true);
      if (!mover.IsDone())
        Fail("OCCT could not transform the body");
      copy = mover.Shape();
    }
  }
  VGTBody* result = VGTMakeBodyFromShape(GetFactory(), copy);
  if (!result)
    Fail("the copy could not be read into the factory");
  SetResult(result);
}

VGTHQWBodyDatumiser* VGTHQWCreateBodyDatumiser(VGTGeoFactory* factory, VGTBody* body, VGTTopData* context,
                                               const VGTMathTransformation* transformation)
{
  if (!factory || factory->IsNull() || !body || body->IsNull())
    return nullptr;
  VGTHQWBodyDatumiser* datumiser = new VGTHQWBodyDatumiser(factory, body, context);
  if (datumiser && transformation)
    datumiser->SetTransformation(*transformation);
  return datumiser;
}
