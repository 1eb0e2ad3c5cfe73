/*
 * Turns a copy of a profile about an axis to make a body. The constructor notes a negative angle
 * as a diagnostic without stopping anything, and the run passes the signed angle on to OCCT.
 * Checking the profile, reading the result into the factory and writing the journal go through the
 * helpers shared with the prism.
 */
#include "VGTHQWTopRevol.h"

#include <cmath>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>

#include "VGTHQWTopSweep.hxx"
#include "VGTMathConstants.h"
#include "VGTOCCTConvert.hxx"

VGTHQWTopRevol::VGTHQWTopRevol(VGTGeoFactory* factory, VGTTopData* context, VGTBody* profile,
                               const VGTMathLine& axis, double angle)
  : VGTIHQWTopExtrude("VGTHQWTopRevol", factory, context, profile), m_axis(axis), m_angle(angle)
{
  if (angle < 0.0)
    AddDiagnostic(VGTHQWTopExtrudeDiagnostic::ReversedExtent, "the angle of the revolution is negative");
}

void VGTHQWTopRevol::DoRun()
{
  TopoDS_Shape profile;
  if (const char* wrong = VGTHQWTopSweep::CheckProfile(GetProfile(), GetFactory(), profile))
    Fail(wrong);
  // On a copy, so that no cell of the result (the first cap in particular)
  // is one of the profile.
  BRepBuilderAPI_Copy copy(profile);
  // gp_Dir normalises its vector, so the length of the axis direction has no effect on the result.
  const gp_Ax1 axis(VGTToOCCT(m_axis.GetOrigin()), gp_Dir(VGTToOCCT(m_axis.GetDirection())));
  BRepPrimAPI_MakeRevol revolution(copy.Shape(), axis, m_angle, Standard_True);
  if (!revolution.IsDone() || revolution.Shape().IsNull())
    Fail("OCCT's revolution failed");
  // The sweep was built from the copy, so the lambda leads from a cell of the original profile to
  // its copy.
  VGTBody* result = VGTHQWTopSweep::MakeResult(GetFactory(), GetTopData().GetJournal(), GetProfile(), profile, revolution,
                                                [&copy](const TopoDS_Shape& cell) { return copy.ModifiedShape(cell); });
  if (!result)
    Fail("the result could not be read into the factory");
  SetResult(result);
}

VGTHQWTopRevol* VGTHQWCreateTopRevol(VGTGeoFactory* factory, VGTTopData* context, VGTBody* profile,
                                     const VGTMathLine& axis, double angle)
{
  if (!factory || factory->IsNull() || !profile || profile->IsNull())
    return nullptr;
  // Written as a negated comparison so that a NaN length is refused along with a zero one.
  if (!(axis.GetDirection().Norm() > 0.5))
    return nullptr;
  // The margin of 1e-9 lets a full turn through when rounding puts it slightly above VGT2PI; the
  // sign is free, so -VGT2PI is accepted too.
  if (!std::isfinite(angle) || std::fabs(angle) <= 1.0e-9 || std::fabs(angle) > VGT2PI + 1.0e-9)
    return nullptr;
  return new VGTHQWTopRevol(factory, context, profile, axis, angle);
}
