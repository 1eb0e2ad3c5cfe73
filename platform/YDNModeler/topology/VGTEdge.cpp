/*
 * Answers queries on an edge from the OCCT shape in its VGTEdgeImpl. The end vertices and the
 * curve are built on first demand, kept in that record under a read flag and tied to the edge as
 * supports; tangent, side, limits and convexity are worked out anew at each call. Orientation is
 * carried as a sign, 1 for FORWARD and -1 for REVERSED, so GetConvexity can combine an edge's side
 * with a face's by multiplying.
 */
#include "VGTEdge.h"

#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRepLProp_CLProps.hxx>
#include <BRep_Tool.hxx>
#include <ChFi3d.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include "VGTBody.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTListPtrVGTFace.h"
#include "VGTOCCTConvert.hxx"
#include "VGTMetaClass.h"
#include "VGTTopologyImpl.hxx"
#include "VGTVertex.h"

const IID IID_VGTEdge = {0x95dfbe66, 0x2564, 0x4d01, {0x8b, 0x0c, 0x26, 0x95, 0x84, 0x9a, 0xf6, 0xb6}};

VGTImplementClass(VGTEdge, VGTCell, "VGTYDNObject", "YDNModeler", IID_VGTEdge)

using namespace VGTTopologyInternals;

namespace
{
VGTEdgeImpl& EdgeImpl(const VGTEdge* edge)
{
  return static_cast<VGTEdgeImpl&>(CellImpl(edge));
}

// INTERNAL and EXTERNAL have no side and give 0, which GetSide passes on unchanged.
short SignOf(TopAbs_Orientation orientation)
{
  return orientation == TopAbs_FORWARD ? 1 : (orientation == TopAbs_REVERSED ? -1 : 0);
}

[[noreturn]] void RaiseConvexity(const char* why)
{
  std::string message("edge convexity: ");
  message += why;
  VGTGeometryError::Raise(message.c_str(), __FILE__, __LINE__);
}
}  // namespace

VGTEdgeImpl& VGTTopologyInternals::Vertices(const VGTCell* edge)
{
  auto& impl = static_cast<VGTEdgeImpl&>(CellImpl(edge));
  if (!impl.verticesRead)
  {
    TopoDS_Vertex first, last;
    // Without its cumulative flag, TopExp::Vertices takes the FORWARD vertex as first and the
    // REVERSED one as last, so start and end do not swap with the orientation of the stored edge.
    TopExp::Vertices(TopoDS::Edge(impl.shape), first, last);
    impl.start = static_cast<VGTVertex*>(InternCell(impl.factory, first, VGTShapeRole::Vertex));
    impl.end = static_cast<VGTVertex*>(InternCell(impl.factory, last, VGTShapeRole::Vertex));
    VGTGeometry* vertices[2] = {impl.start, impl.end};
    // A closed edge has one interned vertex at both ends, so it is added once, not twice.
    AddSupports(edge, vertices, impl.start == impl.end ? 1 : 2);
    impl.verticesRead = true;
  }
  return impl;
}

unsigned int VGTEdge::GetTypeCode() const
{
  return VGTEdgeType;
}

VGTEdgeCurve* VGTEdge::GetCurve(short* orientation) const
{
  if (!IsLive(this))
  {
    if (orientation)
      *orientation = 0;
    return nullptr;
  }
  VGTEdgeImpl& impl = EdgeImpl(this);
  // A flag marks the read, not the pointer, because null is a lasting answer for an edge without a
  // 3-D curve.
  if (!impl.curveRead)
  {
    impl.curve = VGTGeoFactoryInternals::WithSupport(this, MakeEdgeCurve(impl.factory, impl.shape));
    impl.curveRead = true;
  }
  if (orientation)
    *orientation = impl.curve ? 1 : 0;
  return impl.curve;
}

void VGTEdge::GetLimits(VGTCrvParam& start, VGTCrvParam& end) const
{
  double first = 0.0, last = 0.0;
  BRep_Tool::Range(TopoDS::Edge(EdgeImpl(this).shape), first, last);
  start.SetParam(first);
  end.SetParam(last);
}

void VGTEdge::GetVertices(VGTVertex*& start, VGTVertex*& end) const
{
  start = end = nullptr;
  if (!IsLive(this))
    return;
  const VGTEdgeImpl& impl = Vertices(this);
  start = impl.start;
  end = impl.end;
}

bool VGTEdge::GetTangent(const VGTCrvParam& param, VGTMathVector& tangent, int) const
{
  if (!IsLive(this))
    return false;
  const TopoDS_Edge edge = TopoDS::Edge(EdgeImpl(this).shape.Oriented(TopAbs_FORWARD));
  // BRepAdaptor_Curve throws on an edge that has neither a 3-D curve nor a p-curve, so such an
  // edge leaves here.
  if (!BRep_Tool::IsGeometric(edge))
    return false;
  gp_Dir direction;
  const bool found = VGTRunOCCT("edge tangent", [&] {
    const BRepAdaptor_Curve curve(edge);
    BRepLProp_CLProps properties(curve, param.GetParam(), 2, gp::Resolution());
    if (!properties.IsTangentDefined())
      return false;
    properties.Tangent(direction);
    return true;
  });
  if (found)
    tangent = VGTFromOCCT(direction);
  return found;
}

short VGTEdge::GetSide(const VGTFace* face) const
{
  if (!face || !IsLive(this) || !IsLive(face))
    return 0;
  const TopoDS_Shape& edge = EdgeImpl(this).shape;
  // IsSame ignores orientation, so either occurrence of a seam matches and the first one explored
  // answers.
  for (TopExp_Explorer explorer(CellImpl(face).shape, TopAbs_EDGE); explorer.More(); explorer.Next())
    if (explorer.Current().IsSame(edge))
      return SignOf(explorer.Current().Orientation());
  return 0;
}

int VGTEdge::GetFaceCount(const VGTBody* body) const
{
  if (!body)
    return 0;
  VGTListPtrVGTFace faces;
  body->GetEdgeFaces(this, faces);
  return faces.Size();
}

void VGTEdge::GetConvexity(VGTTopData*, const VGTBody* body, const VGTFace* first, const VGTFace* second,
                           short& sharpness, short& convexity, double angularTolerance) const
{
  const TopoDS_Shape& edge = EdgeImpl(this).shape;
  if (!body || !first || !second || !body->Contains(this))
    RaiseConvexity("the body does not hold the edge");

  // The first face's side and the two faces, as the body has them around
  // the edge.
  VGTListPtrVGTFace faces;
  VGTRawCollVGTLONG32 sides;
  body->GetEdgeFaces(this, faces, &sides);
  int firstAt = 0, secondAt = 0;
  // Each list position serves one of the two faces. For a seam listed as A, A with first and
  // second both A, the first takes position 1 and the second position 2; if A were listed once,
  // the second would stay 0 and the call would raise.
  for (int i = 1; i <= faces.Size(); ++i)
    if (!firstAt && faces[i] == first)
      firstAt = i;
    else if (!secondAt && faces[i] == second)
      secondAt = i;
  if (!firstAt || !secondAt)
    RaiseConvexity("the faces do not both bound the edge in the body");
  // Zero means undetermined, so a sign that GetFaceShell does not set is caught by the test below.
  short firstSign = 0, secondSign = 0;
  body->GetFaceShell(first, &firstSign);
  body->GetFaceShell(second, &secondSign);
  const short side = static_cast<short>(sides[firstAt]);
  if (firstSign == 0 || secondSign == 0 || side == 0)
    RaiseConvexity("a face's orientation in its shell, or the edge's in the face, is not determined");

  // Both faces as they occur in their shells, the edge as it occurs in the
  // first of them.
  const TopoDS_Face face1 = TopoDS::Face(CellImpl(first).shape.Oriented(firstSign == 1 ? TopAbs_FORWARD : TopAbs_REVERSED));
  const TopoDS_Face face2 =
    TopoDS::Face(CellImpl(second).shape.Oriented(secondSign == 1 ? TopAbs_FORWARD : TopAbs_REVERSED));
  // The side holds for the face taken FORWARD, so a face reversed in its shell flips it: side 1
  // with face sign -1 gives -1, hence REVERSED.
  const TopoDS_Edge inFace = TopoDS::Edge(edge.Oriented(side * firstSign == 1 ? TopAbs_FORWARD : TopAbs_REVERSED));
  const ChFiDS_TypeOfConcavity type = VGTRunOCCT("edge convexity", [&] {
    // DefineConnectType expects the sine of the tolerance angle, not the angle itself.
    return ChFi3d::DefineConnectType(inFace, face1, face2, std::sin(angularTolerance), Standard_False);
  });
  switch (type)
  {
    case ChFiDS_Convex:
      sharpness = 1;
      // The result is relative to the first face's sign: a convex edge gives -1 when that face is
      // reversed in its shell, and a concave one then gives 1.
      convexity = firstSign;
      break;
    case ChFiDS_Concave:
      sharpness = 1;
      convexity = static_cast<short>(-firstSign);
      break;
    case ChFiDS_Tangential:
      sharpness = 0;
      convexity = 0;
      break;
    default:
      RaiseConvexity("OCCT finds no connection type of the two faces");
  }
}
