/*
 * Bevels edges of one body in a single OCCT chamfer pass. AddRibbon only queues copies of what the
 * caller's ribbons hold; DoRun checks them and feeds them to one builder, so a single bad ribbon
 * stops the whole run and no result is set. Ribbons therefore have to be added before the run. The
 * checks rely on Fail not returning, since the lines after them use the values just tested.
 */
#include "VGTHQWDynAdvancedChamfer.h"

#include <cmath>
#include <string>

#include <BRepFilletAPI_MakeChamfer.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>

#include "VGTMathConstants.h"
#include "VGTOCCTBridge.h"
#include "VGTYDNBlendOperation.hxx"
#include "VGTYDNBodyOperation.hxx"

VGTHQWDynAdvancedChamfer::VGTHQWDynAdvancedChamfer(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body)
  : VGTYDNOperator("VGTHQWDynAdvancedChamfer", factory, context, {body}), m_body(body)
{
}

// Type and values are stored unchecked; a ribbon with a wrong distance is reported by DoRun, not
// here.
void VGTHQWDynAdvancedChamfer::AddRibbon(const VGTDynChamferRibbon* ribbon)
{
  if (!ribbon)
    return;
  Strip strip{{}, {}, ribbon->GetType(), ribbon->GetFirstValue(), ribbon->GetSecondValue()};
  const VGTListPtrVGTFace& faces = ribbon->GetFaces();
  for (int i = 1; i <= ribbon->GetEdges().Size(); ++i)
  {
    strip.edges.emplace_back(ribbon->GetEdges()[i]);
    // Keeps faces as long as edges so that DoRun can index both with one i. Three edges with one
    // face give that face, null, null, and a null asks for the default face.
    strip.faces.emplace_back(i <= faces.Size() ? faces[i] : nullptr);
  }
  m_strips.push_back(std::move(strip));
}

void VGTHQWDynAdvancedChamfer::DoRun()
{
  if (m_strips.empty())
    Fail("it has no ribbon");
  TopoDS_Shape input;
  if (const char* wrong = VGTYDNBodyOperation::CheckInput(m_body, GetFactory(), input))
    Fail(wrong);
  TopTools_IndexedMapOfShape edges;
  TopExp::MapShapes(input, TopAbs_EDGE, edges);
  // The unique form lists a face once even where it meets the edge twice, as a cylinder's side
  // face does at its seam.
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
  TopExp::MapShapesAndUniqueAncestors(input, TopAbs_EDGE, TopAbs_FACE, edgeFaces);

  BRepFilletAPI_MakeChamfer chamfer(input);
  std::vector<TopoDS_Shape> given;
  for (const Strip& strip : m_strips)
  {
    if (strip.edges.empty())
      Fail("a ribbon has no edge");
    if (strip.type != VGTDynChamferRibbon::TwoDistances && strip.type != VGTDynChamferRibbon::DistanceAngle)
      Fail("a ribbon's type is not one of the plain chamfers (two distances, distance and angle)");
    const bool angle = strip.type == VGTDynChamferRibbon::DistanceAngle;
    // The second value is a distance or an angle in degrees, depending on the type, so the upper
    // bound applies only to angles: 45 passes, 90 does not.
    if (!std::isfinite(strip.first) || !(strip.first > 0.0) || !std::isfinite(strip.second) ||
        !(strip.second > 0.0) || (angle && !(strip.second < 90.0)))
      Fail("a ribbon's distances or angle are out of range");
    for (std::size_t i = 0; i < strip.edges.size(); ++i)
    {
      const TopoDS_Shape occurrence = VGTYDNBlendOperation::Occurrence(edges, strip.edges[i]);
      if (occurrence.IsNull())
        Fail("a ribbon's edge is not an edge of the body");
      // FindFromKey raises on an unknown key, so the null test has to come first. A free edge is
      // in the map with an empty list, on which First would raise too.
      const TopTools_ListOfShape& around = edgeFaces.FindFromKey(occurrence);
      if (around.IsEmpty())
        Fail("a ribbon's edge bounds no face");
      TopoDS_Shape reference = around.First();
      if (strip.faces[i])
      {
        reference = TopoDS_Shape();
        const TopoDS_Shape face = VGTShapeOf(strip.faces[i]);
        // IsSame ignores orientation, so the face matches whichever way round the body holds it.
        for (const TopoDS_Shape& candidate : around)
          if (candidate.IsSame(face))
            reference = candidate;
        if (reference.IsNull())
          Fail("a ribbon's reference face is not a face of its edge");
      }
      const TopoDS_Edge& edge = TopoDS::Edge(occurrence);
      // The reference face decides the side: the first distance is laid off on it, and the angle
      // is taken from it. OCCT wants radians, so 45 degrees goes in as about 0.785.
      if (angle)
        chamfer.AddDA(strip.first, strip.second * VGTPI / 180.0, edge, TopoDS::Face(reference));
      else
        chamfer.Add(strip.first, strip.second, edge, TopoDS::Face(reference));
      given.push_back(occurrence);
    }
  }

  if (!VGTYDNBlendOperation::Build(chamfer))
    Fail(("OCCT cannot chamfer the contour of " + VGTYDNBlendOperation::EdgeTags(m_body, given) +
          " (distances too large for the faces it joins, or a faulty contour)")
           .c_str());

  VGTBody* result =
    VGTYDNBlendOperation::ReadResult(GetFactory(), GetTopData().GetJournal(), m_body, input, chamfer);
  if (!result)
    Fail("the result could not be read into the factory");
  SetResult(result);
}

VGTHQWDynAdvancedChamfer* VGTHQWCreateDynAdvancedChamfer(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body)
{
  if (!factory || factory->IsNull() || !body || body->IsNull())
    return nullptr;
  return new VGTHQWDynAdvancedChamfer(factory, context, body);
}
