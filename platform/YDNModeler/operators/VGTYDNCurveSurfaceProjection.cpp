/*
 * Projects a limited curve onto a limited surface along the surface's normals and keeps the 3D
 * pieces with their parameter ranges. The creation function does the whole computation, so the
 * operator it hands out is complete and the walk only moves an index over the stored pieces.
 * GetCurve makes a factory curve from the current piece on request.
 */
#include "VGTYDNCurveSurfaceProjection.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <BRepAlgo_NormalProjection.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include "VGTGeometryError.h"
#include "VGTGeometryImpl.hxx"
#include "VGTOCCTBridge.h"

// Defined here so that the header needs no OCCT type.
struct VGTYDNCurveSurfaceProjection::Pieces
{
  struct Piece
  {
    Handle(Geom_Curve) curve;
    double first;
    double last;
  };
  std::vector<Piece> pieces;
};

namespace
{
// The face of the surface within the limits. OCCT cannot bound a surface
// by limits that reach its singular points (a whole sphere): limits that
// cover the surface's natural bounds give the surface's natural face.
TopoDS_Face FaceOf(const Handle(Geom_Surface)& surface, const VGTSurLimits& limits)
{
  double lowU = 0.0, lowV = 0.0, highU = 0.0, highV = 0.0;
  limits.GetExtremities(lowU, lowV, highU, highV);
  // Limits may be given high end first: 5 to 2 becomes 2 to 5. The comparison with the natural
  // bounds below needs this order.
  if (highU < lowU)
    std::swap(lowU, highU);
  if (highV < lowV)
    std::swap(lowV, highV);
  // A failure here, thrown or told by IsDone, is not final: the natural face is tried next.
  try
  {
    BRepBuilderAPI_MakeFace bounded(surface, lowU, highU, lowV, highV, Precision::Confusion());
    if (bounded.IsDone())
      return bounded.Face();
  }
  catch (const Standard_Failure&)
  {
  }
  double u1 = 0.0, u2 = 0.0, v1 = 0.0, v2 = 0.0;
  surface->Bounds(u1, u2, v1, v2);
  // A sphere's v runs from -pi/2 to pi/2. Limits ending at v = pi/2 pass, but limits ending at v =
  // 1 do not, and raise rather than give a face larger than was asked for.
  const double tolerance = Precision::PConfusion();
  if (lowU <= u1 + tolerance && highU >= u2 - tolerance && lowV <= v1 + tolerance && highV >= v2 - tolerance)
  {
    BRepBuilderAPI_MakeFace natural(surface, Precision::Confusion());
    if (natural.IsDone())
      return natural.Face();
  }
  VGTGeometryError::Raise("curve projection: the surface's limits make no face", __FILE__, __LINE__);
}
}  // namespace

VGTYDNCurveSurfaceProjection::VGTYDNCurveSurfaceProjection(VGTGeoFactory* factory)
  : m_factory(factory), m_pieces(new Pieces)
{
}

// Defined where Pieces is complete, as the unique_ptr needs to delete it.
VGTYDNCurveSurfaceProjection::~VGTYDNCurveSurfaceProjection() = default;

int VGTYDNCurveSurfaceProjection::GetNumberOfCurves() const
{
  return static_cast<int>(m_pieces->pieces.size());
}

VGTCurve* VGTYDNCurveSurfaceProjection::GetCurve() const
{
  // The index is 0 before the first NextCurve and passes the count after the last: with 3 pieces,
  // 1 to 3 are valid.
  if (m_current < 1 || m_current > GetNumberOfCurves())
    VGTGeometryError::Raise("curve projection: no current curve", __FILE__, __LINE__);
  const Pieces::Piece& piece = m_pieces->pieces[static_cast<std::size_t>(m_current - 1)];
  VGTCurve* curve = VGTMakeCurveFromGeom(m_factory, piece.curve);
  // The piece may cover just a stretch of its underlying geometry, so its range must be set as
  // limits.
  if (curve)
    curve->SetLimits(VGTCrvLimits(VGTCrvParam(piece.first), VGTCrvParam(piece.last)));
  return curve;
}

VGTYDNCurveSurfaceProjection* VGTYDNCreateProjection(VGTGeoFactory* factory, VGTSoftwareConfiguration* /*config*/,
                                                     VGTCurve* curve, const VGTCrvLimits& curveLimits,
                                                     VGTSurface* surface, const VGTSurLimits& surfaceLimits,
                                                     const VGTMathDirection* direction, int /*skill*/)
{
  const Handle(Geom_Curve) geometry = VGTGeomCurveOf(curve);
  const Handle(Geom_Surface) support = VGTGeomSurfaceOf(surface);
  // Unusable arguments give null before anything is allocated; failures from here on are raised
  // instead.
  if (!factory || factory->IsNull() || direction || geometry.IsNull() || support.IsNull())
    return nullptr;
  double first = curveLimits.GetLow().GetParam(), last = curveLimits.GetHigh().GetParam();
  if (last < first)
    std::swap(first, last);

  auto* projection = new VGTYDNCurveSurfaceProjection(factory);
  try
  {
    VGTRunOCCT("curve projection", [&] {
      BRepBuilderAPI_MakeEdge edge(geometry, first, last);
      if (!edge.IsDone())
        VGTGeometryError::Raise("curve projection: the curve's limits make no edge", __FILE__, __LINE__);
      BRepAlgo_NormalProjection normal(FaceOf(support, surfaceLimits));
      normal.Add(edge.Edge());
      // Asks for 3D curves on the resulting edges, which the loop below reads; an edge without one
      // is skipped.
      normal.Compute3d(true);
      normal.Build();
      if (!normal.IsDone())
        VGTGeometryError::Raise("curve projection: OCCT could not project the curve", __FILE__, __LINE__);
      for (TopExp_Explorer it(normal.Projection(), TopAbs_EDGE); it.More(); it.Next())
      {
        double low = 0.0, high = 0.0;
        Handle(Geom_Curve) piece = BRep_Tool::Curve(TopoDS::Edge(it.Current()), low, high);
        if (!piece.IsNull())
          projection->m_pieces->pieces.push_back({piece, low, high});
      }
    });
  }
  catch (...)
  {
    // Gives back the only reference before the error goes on to the caller, who never receives the
    // operator.
    projection->Release();
    throw;
  }
  return projection;
}
