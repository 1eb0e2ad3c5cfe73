/*
 * Rounds edges of one body with constant radii in a single OCCT fillet pass. AddRibbon reduces a
 * ribbon to its edges, its radii and a flag for ratios; DoRun later rejects what is not one plain
 * radius and gives the rest to one builder. Ribbons must be queued before the run, and one faulty
 * ribbon fails them all. When the build fails, the builder is asked which contours were at fault
 * so that the message can name their edges.
 */
#include "VGTHQWDynAdvancedFillet.h"

#include <cmath>
#include <string>

#include <BRepFilletAPI_MakeFillet.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

#include "VGTYDNBlendOperation.hxx"
#include "VGTYDNBodyOperation.hxx"

VGTHQWDynAdvancedFillet::VGTHQWDynAdvancedFillet(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body)
  : VGTYDNOperator("VGTHQWDynAdvancedFillet", factory, context, {body}), m_body(body)
{
}

void VGTHQWDynAdvancedFillet::AddRibbon(const VGTDynEdgeFilletRibbon* ribbon)
{
  if (!ribbon)
    return;
  Strip strip;
  for (VGTEdge* edge : ribbon->GetEdges())
    strip.edges.emplace_back(edge);
  for (const VGTDynFilletRadius* point : ribbon->GetRadii())
  {
    // Null points are skipped, so a ribbon holding nothing else ends with no radii and fails in
    // DoRun.
    if (!point)
      continue;
    // One point with a ratio marks the whole strip, whatever the other points hold.
    strip.variable = strip.variable || point->HasRatio();
    strip.radii.push_back(point->GetRadius());
  }
  m_strips.push_back(std::move(strip));
}

void VGTHQWDynAdvancedFillet::DoRun()
{
  if (m_strips.empty())
    Fail("it has no ribbon");
  TopoDS_Shape input;
  if (const char* wrong = VGTYDNBodyOperation::CheckInput(m_body, GetFactory(), input))
    Fail(wrong);
  TopTools_IndexedMapOfShape edges;
  TopExp::MapShapes(input, TopAbs_EDGE, edges);

  BRepFilletAPI_MakeFillet fillet(input);
  std::vector<TopoDS_Shape> given;
  for (const Strip& strip : m_strips)
  {
    if (strip.edges.empty())
      Fail("a ribbon has no edge");
    if (strip.radii.empty())
      Fail("a ribbon has no radius point");
    if (strip.variable)
      Fail("a ribbon has a variable radius, which this modeler does not blend yet");
    const double radius = strip.radii.front();
    // The comparison is exact, without tolerance: 2.0 and 2.0 pass as one radius, 2.0 and 2.001 do
    // not.
    for (double other : strip.radii)
      if (other != radius)
        Fail("a ribbon has a variable radius, which this modeler does not blend yet");
    // Equal infinite radii get through the loop above, so finiteness still has to be tested here.
    if (!std::isfinite(radius) || !(radius > 0.0))
      Fail("a ribbon's radius is not a positive length");
    for (const VGTEdge_var& edge : strip.edges)
    {
      const TopoDS_Shape occurrence = VGTYDNBlendOperation::Occurrence(edges, edge);
      if (occurrence.IsNull())
        Fail("a ribbon's edge is not an edge of the body");
      fillet.Add(radius, TopoDS::Edge(occurrence));
      // Kept only for the failure message, as the fallback when OCCT names no contour.
      given.push_back(occurrence);
    }
  }

  if (!VGTYDNBlendOperation::Build(fillet))
  {
    // Name the contours OCCT could not blend; all the edges when it names
    // none.
    std::vector<TopoDS_Shape> faulty;
    for (int i = 1; i <= fillet.NbFaultyContours(); ++i)
    {
      // OCCT counts from 1 and numbers faulty contours apart from contours: the first faulty one
      // may be contour 3, and NbEdges and Edge need that 3.
      const int contour = fillet.FaultyContour(i);
      for (int j = 1; j <= fillet.NbEdges(contour); ++j)
        faulty.push_back(fillet.Edge(contour, j));
    }
    if (faulty.empty())
      faulty = given;
    Fail(("OCCT cannot blend the contour of " + VGTYDNBlendOperation::EdgeTags(m_body, faulty) +
          " (a radius too large for the faces it joins, or a faulty contour)")
           .c_str());
  }

  VGTBody* result =
    VGTYDNBlendOperation::ReadResult(GetFactory(), GetTopData().GetJournal(), m_body, input, fillet);
  if (!result)
    Fail("the result could not be read into the factory");
  SetResult(result);
}

VGTHQWDynAdvancedFillet* VGTHQWCreateDynAdvancedFillet(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body)
{
  if (!factory || factory->IsNull() || !body || body->IsNull())
    return nullptr;
  return new VGTHQWDynAdvancedFillet(factory, context, body);
}
