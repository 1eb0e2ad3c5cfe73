/*
 * Measures a body's volume, area and length in one run and keeps the numbers for the getters. The
 * first getter triggers the run through EnsureRun; later ones read the stored members. Centre and
 * inertia come from just one of the three measurements, chosen in DoRun. Two free functions at the
 * end count cells and measure a single edge directly, without an operator.
 */
#include "VGTHQWDynMassProperties3D.h"

#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <gp_Mat.hxx>

#include "VGTEdge.h"
#include "VGTGeometryImpl.hxx"
#include "VGTOCCTBridge.h"
#include "VGTOCCTConvert.hxx"
#include "VGTYDNBodyOperation.hxx"
#include "VGTYDNGeometryOperators.hxx"

namespace
{
VGTMath3x3Matrix MatrixOf(const gp_Mat& m)
{
  return VGTMath3x3Matrix(m(1, 1), m(1, 2), m(1, 3), m(2, 1), m(2, 2), m(2, 3), m(3, 1), m(3, 2), m(3, 3));
}

int CountOf(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind)
{
  // The map holds a shape once however many parents share it, regardless of orientation. A box
  // gives 12 edges, where an explorer would visit 24.
  TopTools_IndexedMapOfShape cells;
  TopExp::MapShapes(shape, kind, cells);
  return cells.Extent();
}
}  // namespace

VGTHQWDynMassProperties3D::VGTHQWDynMassProperties3D(VGTBody* body, VGTSoftwareConfiguration* config)
  : VGTYDNOperator("VGTHQWDynMassProperties3D", VGTGeometryAccess::Factory(body), VGTContextOf(VGTTopData(config)),
                   {body}),
    m_body(body)
{
}

void VGTHQWDynMassProperties3D::DoRun()
{
  TopoDS_Shape shape;
  if (const char* wrong = VGTYDNBodyOperation::CheckInput(m_body, GetFactory(), shape))
    Fail(wrong);
  // Each kind is measured on the body's own cells, each counted once: a
  // face shared by two solids of a compound is not counted twice.
  GProp_GProps volume;
  // Without solids the volume stays 0, which lets a sheet fall through to its area below. The flag
  // here restricts the sum to closed shells; in the two calls that follow, the same argument
  // position means skipping shared cells.
  if (CountOf(shape, TopAbs_SOLID) > 0)
    BRepGProp::VolumeProperties(shape, volume, Standard_True);
  GProp_GProps surface;
  BRepGProp::SurfaceProperties(shape, surface, Standard_True);
  GProp_GProps linear;
  BRepGProp::LinearProperties(shape, linear, Standard_True);
  m_volume = volume.Mass();
  m_area = surface.Mass();
  m_length = linear.Mass();
  // The highest dimension with a positive measure wins. A unit cube has volume 1, area 6 and
  // length 12, so its solid is used; a unit square sheet has volume 0 and area 1, so its face is.
  const GProp_GProps* carrier = m_volume > 0.0 ? &volume : m_area > 0.0 ? &surface : &linear;
  if (!(carrier->Mass() > 0.0))
    Fail("the body has nothing to measure");
  m_centre = VGTFromOCCT(carrier->CentreOfMass());
  m_inertia = MatrixOf(carrier->MatrixOfInertia());
}

void VGTHQWDynMassProperties3D::EnsureRun()
{
  if (!m_tried)
  {
    // Set before Run, so that a run which raises is not repeated: the next getter skips it and
    // fails at the HasRun test instead.
    m_tried = true;
    Run();
  }
  if (!HasRun())
    Fail("an earlier run failed");
}

double VGTHQWDynMassProperties3D::GetVolume()
{
  EnsureRun();
  return m_volume;
}

double VGTHQWDynMassProperties3D::GetWetArea()
{
  EnsureRun();
  return m_area;
}

double VGTHQWDynMassProperties3D::GetLength()
{
  EnsureRun();
  return m_length;
}

VGTMathPoint VGTHQWDynMassProperties3D::GetCenterOfGravity()
{
  EnsureRun();
  return m_centre;
}

VGTMath3x3Matrix VGTHQWDynMassProperties3D::GetInertiaMatrix()
{
  EnsureRun();
  return m_inertia;
}

VGTHQWDynMassProperties3D* VGTHQWDynCreateMassProperties3D(VGTBody* body, VGTSoftwareConfiguration* config)
{
  // Must precede the constructor, which asks the body for its factory.
  if (!body || body->IsNull() || !VGTGeometryAccess::LiveImpl(body))
    return nullptr;
  return new VGTHQWDynMassProperties3D(body, config);
}

void VGTYDNGetCellStatistics(VGTBody* body, int& volumes, int& faces, int& edges, int& vertices)
{
  // Zeroed first, so the early return leaves defined counts.
  volumes = faces = edges = vertices = 0;
  if (!body || body->IsNull() || !VGTGeometryAccess::LiveImpl(body))
    return;
  const TopoDS_Shape shape = VGTShapeOf(body);
  volumes = CountOf(shape, TopAbs_SOLID);
  faces = CountOf(shape, TopAbs_FACE);
  edges = CountOf(shape, TopAbs_EDGE);
  vertices = CountOf(shape, TopAbs_VERTEX);
}

double VGTYDNGetEdgeLength(VGTEdge* edge)
{
  if (!edge || edge->IsNull() || !VGTGeometryAccess::LiveImpl(edge))
    return 0.0;
  const TopoDS_Shape shape = VGTShapeOf(edge);
  // The order matters: ShapeType raises on a null shape, and the cast to an edge raises on another
  // kind. A degenerated edge, such as a sphere's pole, has no 3D curve to measure.
  if (shape.IsNull() || shape.ShapeType() != TopAbs_EDGE || BRep_Tool::Degenerated(TopoDS::Edge(shape)))
    return 0.0;
  GProp_GProps linear;
  BRepGProp::LinearProperties(shape, linear);
  return linear.Mass();
}
