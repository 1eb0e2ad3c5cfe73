/*
 * Sweeps a profile in a straight line between two signed distances along a direction. The factory
 * function refuses unusable numbers, the constructor only records diagnostics about a reversed or
 * oblique extent, and the run does the geometry. It moves a copy of the profile to the start,
 * sweeps that by the remaining length and leaves the body and its journal to the helpers shared
 * with the revolution.
 */
#include "VGTHQWTopPrism.h"

#include <cmath>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopoDS.hxx>

#include "VGTHQWTopSweep.hxx"
#include "VGTOCCTConvert.hxx"

namespace
{
// The smallest |n . d| over the planar faces of the profile (n their
// normals), 1 when there is none.
double SmallestNormalCosine(const TopoDS_Shape& profile, const gp_Dir& direction)
{
  // The absolute value makes the sense of a normal irrelevant. With one face square to the
  // direction (1.0) and one whose normal is tilted by 60 degrees (0.5), the answer is 0.5. A wire
  // has no faces and keeps 1.0, so it passes both tests made with this value.
  double smallest = 1.0;
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(profile, TopAbs_FACE, faces);
  for (int i = 1; i <= faces.Extent(); ++i)
  {
    const BRepAdaptor_Surface surface(TopoDS::Face(faces(i)), Standard_False);
    if (surface.GetType() == GeomAbs_Plane)
      smallest = std::fmin(smallest, std::fabs(surface.Plane().Axis().Direction().Dot(direction)));
  }
  return smallest;
}

// Compared with cosines, not angles. Near the normal, 1 - cos grows as half the square of the
// angle, so a tilt counts as oblique from about 4.5e-5 radians; near the plane, the cosine is
// practically the angle itself, so the limit there is about 1e-9 radians.
constexpr double AngularTolerance = 1.0e-9;
}  // namespace

VGTHQWTopPrism::VGTHQWTopPrism(VGTGeoFactory* factory, VGTTopData* context, VGTBody* profile,
                               const VGTMathDirection& direction, double start, double end)
  : VGTIHQWTopExtrude("VGTHQWTopPrism", factory, context, profile), m_direction(direction), m_start(start), m_end(end)
{
  if (end < start)
    AddDiagnostic(VGTHQWTopExtrudeDiagnostic::ReversedExtent, "the end of the prism lies before its start");
  const TopoDS_Shape shape = VGTShapeOf(profile);
  if (!shape.IsNull() && SmallestNormalCosine(shape, gp_Dir(VGTToOCCT(direction))) < 1.0 - AngularTolerance)
    AddDiagnostic(VGTHQWTopExtrudeDiagnostic::ObliqueDirection,
                  "the direction of the prism is not normal to its profile");
}

void VGTHQWTopPrism::DoRun()
{
  TopoDS_Shape profile;
  if (const char* wrong = VGTHQWTopSweep::CheckProfile(GetProfile(), GetFactory(), profile))
    Fail(wrong);
  const gp_Dir direction(VGTToOCCT(m_direction));
  if (SmallestNormalCosine(profile, direction) < AngularTolerance)
    Fail("the direction lies in the plane of the profile");
  // The profile moved to the start of the extent, on a copy: the prism then
  // copies it again, so that no cell of the result is one of the profile.
  gp_Trsf toStart;
  // With start 5 and end 2 the copy moves by 5 along the direction and the sweep vector is -3
  // times it, which puts the last cap at 2. A reversed extent thus needs no case of its own.
  toStart.SetTranslation(gp_Vec(direction) * m_start);
  BRepBuilderAPI_Transform moved(profile, toStart, Standard_True);
  BRepPrimAPI_MakePrism prism(moved.Shape(), gp_Vec(direction) * (m_end - m_start), Standard_True);
  if (!prism.IsDone() || prism.Shape().IsNull())
    Fail("OCCT's prism failed");
  // The prism knows only the moved cells, so the lambda translates each cell of the original
  // profile into its moved copy before the history is asked.
  VGTBody* result = VGTHQWTopSweep::MakeResult(GetFactory(), GetTopData().GetJournal(), GetProfile(), profile, prism,
                                                [&moved](const TopoDS_Shape& cell) { return moved.ModifiedShape(cell); });
  if (!result)
    Fail("the result could not be read into the factory");
  SetResult(result);
}

VGTHQWTopPrism* VGTHQWCreateTopPrism(VGTGeoFactory* factory, VGTTopData* context, VGTBody* profile,
                                     const VGTMathDirection& direction, double start, double end)
{
  if (!factory || factory->IsNull() || !profile || profile->IsNull())
    return nullptr;
  if (std::fabs(direction.Norm() - 1.0) > 1.0e-9)
    return nullptr;
  if (!std::isfinite(start) || !std::isfinite(end) || !(std::fabs(end - start) > factory->GetResolution()))
    return nullptr;
  return new VGTHQWTopPrism(factory, context, profile, direction, start, end);
}
