/*
 * Finds the outline edges of a body as seen along a fixed direction, using OCCT's
 * HLRAppli_ReflectLines, and makes a new body of them. The create function screens the arguments,
 * the constructor normalizes the direction, and the run gathers the edges into one compound that
 * becomes the result. Under a journal, each outline edge is also traced back to an input face by
 * measuring distances, since the compound carries no link to the faces.
 */
#include "VGTYDNTopReflectLine.h"

#include <cmath>
#include <limits>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <HLRAppli_ReflectLines.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include "VGTCell.h"
#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTOCCTConvert.hxx"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNBodyOperation.hxx"
#include "VGTYDNHistoryWriter.hxx"

namespace
{
// A unit vector square to the direction, the viewer's up.
gp_Dir UpOf(const gp_Dir& direction)
{
  const gp_Dir x(1, 0, 0), y(0, 1, 0);
  // The cross product must not vanish, so y replaces x once the direction is nearly along x. A
  // unit vector cannot reach 0.9 on both axes, as 0.81 + 0.81 exceeds 1. For (1, 0, 0) the result
  // is (0, 0, -1) or its opposite, never a null vector.
  const gp_Dir& other = std::fabs(direction.Dot(x)) < 0.9 ? x : y;
  return direction.Crossed(other);
}

// The face of the body that the edge lies on: the nearest to its middle
// point; of faces equally near within `resolution`, the first in the
// body's order. Null when the body has no face.
VGTCell* FaceUnder(const TopoDS_Edge& edge, const std::vector<VGTCell*>& faces, double resolution)
{
  const BRepAdaptor_Curve curve(edge);
  const gp_Pnt middle = curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2);
  const TopoDS_Shape point = BRepBuilderAPI_MakeVertex(middle).Shape();
  std::vector<double> distances;
  double nearest = std::numeric_limits<double>::infinity();
  for (VGTCell* face : faces)
  {
    BRepExtrema_DistShapeShape distance(point, VGTShapeOf(face));
    // A failed measurement still adds an entry, so that distances and faces share their indices.
    distances.push_back(distance.IsDone() ? distance.Value() : std::numeric_limits<double>::infinity());
    nearest = std::fmin(nearest, distances.back());
  }
  // A second pass, because the minimum is known only after all faces are measured. With distances
  // 0.0004 and 0 and a resolution of 0.001, the first face wins, so an edge shared by two faces
  // gets a repeatable origin.
  for (std::size_t i = 0; i < faces.size(); ++i)
    if (distances[i] <= nearest + resolution)
      return faces[i];
  return nullptr;
}
}  // namespace

VGTYDNTopReflectLine::VGTYDNTopReflectLine(VGTGeoFactory* factory, VGTBody* body, const VGTMathVector& direction,
                                           VGTTopData* context)
  : VGTYDNOperator("VGTYDNTopReflectLine", factory, context, {body}), m_body(body), m_direction(direction)
{
  m_direction.Normalize();
}

void VGTYDNTopReflectLine::DoRun()
{
  TopoDS_Shape input;
  if (const char* wrong = VGTYDNBodyOperation::CheckInput(m_body, GetFactory(), input))
    Fail(wrong);
  Bnd_Box box;
  BRepBndLib::Add(input, box);
  // The view is centred on the body's bounding box; a void box has no corners to read, hence the
  // origin.
  const gp_Pnt at = box.IsVoid() ? gp_Pnt() : gp_Pnt((box.CornerMin().XYZ() + box.CornerMax().XYZ()) / 2);
  const gp_Dir direction(VGTToOCCT(m_direction));
  const gp_Dir up = UpOf(direction);
  HLRAppli_ReflectLines lines(input);
  lines.SetAxes(direction.X(), direction.Y(), direction.Z(), at.X(), at.Y(), at.Z(), up.X(), up.Y(), up.Z());
  lines.Perform();

  BRep_Builder builder;
  TopoDS_Compound outline;
  builder.MakeCompound(outline);
  int count = 0;
  for (const bool visible : {true, false})
  {
    if (!visible && !m_hidden)
      continue;
    // The last argument asks for the edges in space, not their projection into the view plane.
    const TopoDS_Shape edges = lines.GetCompoundOf3dEdges(HLRBRep_OutLine, visible, Standard_True);
    if (edges.IsNull())
      continue;
    for (TopExp_Explorer it(edges, TopAbs_EDGE); it.More(); it.Next(), ++count)
      builder.Add(outline, it.Current());
  }
  // An empty outline is no failure: the run ends without setting a result or writing to the
  // journal.
  if (count == 0)
    return;
  VGTBody* result = VGTMakeBodyFromShape(GetFactory(), outline);
  if (!result)
    Fail("the outline could not be read into the factory");
  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
  {
    const std::vector<VGTCell*>& faces = VGTTopologyInternals::Map(m_body).cells[2];
    VGTYDNHistoryWriter::Origins origins;
    for (TopExp_Explorer it(outline, TopAbs_EDGE); it.More(); it.Next())
      if (VGTCell* face = FaceUnder(TopoDS::Edge(it.Current()), faces, GetFactory()->GetResolution()))
        origins.emplace_back(it.Current(), face);
    VGTYDNHistoryWriter::Write(journal, {}, result, nullptr, origins);
  }
  SetResult(result);
}

VGTYDNTopReflectLine* VGTYDNCreateTopReflectLine(VGTGeoFactory* factory, VGTBody* body,
                                                 const VGTMathVector& direction, double angle, VGTTopData* context)
{
  // Written as a negated comparison so that a NaN direction is refused along with a zero one,
  // which could not be normalized.
  if (!factory || factory->IsNull() || !body || body->IsNull() || !(direction.SquareNorm() > 0.0))
    return nullptr;
  // The angle is only checked, not passed on; NaN fails this test too.
  if (!(std::fabs(angle - VGTPIBY2) <= 1.0e-9))
    return nullptr;
  return new VGTYDNTopReflectLine(factory, body, direction, context);
}
