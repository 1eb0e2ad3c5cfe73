// Queries around a vertex: its edges and faces in a body, its type from the
// convexity of its edges, and whether two vertices lie at one place.

#include "RZQMoVertex.h"

#include "RZQMoEdge.h"
#include "RZQUtTolerance.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTIYDNDistanceMinBodyBody.h"
#include "VGTListPtrVGTFace.h"
#include "VGTMathPoint.h"
#include "VGTPoint.h"
#include "VGTVertex.h"

namespace
{
// The edges around the vertex in the body, in the body's order.
void EdgesAround(VGTVertex* vertex, VGTBody* body, VGTListPtrVGTEdge& edges)
{
  edges.RemoveAll();
  VGTListPtrVGTEdge found;
  body->GetVertexEdges(vertex, found);
  for (VGTEdge* edge : found)
    if (edge && edge->IsATypeOf(VGTEdgeType))
      edges.Append(edge);
}

// The edges in an order in which each edge and the next one lie on a common
// face, from the first edge on; the list stays as it is when the walk does
// not reach every edge.
void OrderAroundVertex(VGTVertex* vertex, VGTBody* body, VGTListPtrVGTEdge& edges)
{
  VGTListPtrVGTEdge ordered;
  VGTListPtrVGTFace crossed;
  VGTListPtrVGTEdge rest = edges;
  VGTEdge* current = rest[1];
  while (current)
  {
    ordered.Append(current);
    rest.RemoveValue(current);
    if (rest.Size() == 0)
      break;
    VGTListPtrVGTFace faces;
    body->GetEdgeFaces(current, faces);
    VGTEdge* next = nullptr;
    if (faces.Size() == 2)
    {
      VGTVertex* start = nullptr;
      VGTVertex* end = nullptr;
      current->GetVertices(start, end);
      VGTFace* face = start == vertex ? (crossed.Locate(faces[1]) ? faces[2] : faces[1]) : faces[2];
      crossed.Append(face);
      VGTListPtrVGTCell faceEdges;
      face->GetAllCells(faceEdges, 1);
      for (VGTEdge* candidate : rest)
        if (faceEdges.Locate(candidate))
        {
          next = candidate;
          break;
        }
    }
    current = next;
  }
  if (ordered.Size() == edges.Size())
    edges = ordered;
}
}  // namespace

void RZQMoVertex::GetEdges(VGTVertex* vertex, VGTBody* body, VGTListPtrVGTEdge& edges, bool ordered)
{
  edges.RemoveAll();
  if (!vertex || !body)
    return;
  EdgesAround(vertex, body, edges);
  if (ordered && edges.Size() > 0)
    OrderAroundVertex(vertex, body, edges);
}

void RZQMoVertex::GetFaces(VGTVertex* vertex, VGTBody* body, VGTListPtrVGTFace& faces)
{
  if (!vertex || !body)
    return;
  VGTListPtrVGTEdge edges;
  EdgesAround(vertex, body, edges);
  for (VGTEdge* edge : edges)
  {
    VGTListPtrVGTFace edgeFaces;
    body->GetEdgeFaces(edge, edgeFaces);
    faces.Append(edgeFaces);
  }
  faces.RemoveDuplicates();
}

int RZQMoVertex::GetType(VGTSoftwareConfiguration* config, VGTVertex* vertex, VGTBody* body, int& count)
{
  if (!config || !vertex || !body || !vertex->IsATypeOf(VGTVertexType))
    return -2;
  VGTListPtrVGTEdge edges;
  EdgesAround(vertex, body, edges);
  count = edges.Size();
  if (edges.Size() == 0)
    return 2;
  int type = 0;
  for (int i = 1; i <= edges.Size(); ++i)
  {
    const int code = RZQMoEdge::GetConvexity(edges[i], body, config);
    if (code == -4)
      return 4;
    if (code == -2)
      return 5;
    if (code == -3)
      return 3;
    if (i == 1)
      type = code;
    else if (code != type)
      return 3;
  }
  return type;
}

bool RZQMoVertex::IsSameLocation(VGTVertex* first, VGTVertex* second)
{
  if (!first || !second)
    return false;
  VGTMathPoint points[2];
  VGTVertex* vertices[2] = {first, second};
  for (int k = 0; k < 2; ++k)
    if (VGTPoint* point = vertices[k]->GetPoint())
      points[k] = point->GetMathPoint();
  return points[0].SquareDistanceTo(points[1]) < RZQUtTolerance().ModelResolutionSq();
}

void RZQMoVertex::GetSmoothVertices(VGTListPtrVGTEdge& edges, VGTListPtrVGTBody& bodies, VGTListPtrVGTVertex& vertices)
{
  vertices.RemoveAll();
  // The vertices met once so far, and those that two listed edges share.
  VGTListPtrVGTVertex metOnce;
  VGTListPtrVGTVertex shared;
  for (int i = 1; i <= edges.Size(); ++i)
  {
    VGTEdge* edge = edges[i];
    if (!edge)
      continue;
    VGTVertex* ends[2] = {nullptr, nullptr};
    edge->GetVertices(ends[0], ends[1]);
    for (VGTVertex* end : ends)
    {
      if (!end)
        continue;
      if (const int at = metOnce.Locate(end))
      {
        metOnce.RemovePosition(at);
        shared.Append(end);
      }
      else
        metOnce.Append(end);
    }
  }
  // Half a degree: the angle within which two tangents count as continuous.
  const double continuityAngle = 0.0087266463;
  for (int i = 1; i <= shared.Size(); ++i)
  {
    VGTVertex* vertex = shared[i];
    if (!vertex)
      continue;
    VGTBody* holder = nullptr;
    for (int b = 1; b <= bodies.Size() && !holder; ++b)
      if (bodies[b] && bodies[b]->Contains(vertex))
        holder = bodies[b];
    if (!holder)
      continue;
    VGTListPtrVGTEdge around;
    GetEdges(vertex, holder, around, false);
    VGTListPtrVGTEdge listed;
    for (int e = 1; e <= around.Size(); ++e)
      if (edges.Locate(around[e]))
        listed.Append(around[e]);
    if (listed.Size() == 2 && vertex->GetContinuity(listed[1], listed[2], continuityAngle) == 2)
      vertices.Append(vertex);
  }
}

VGTBody* RZQMoVertex::MakePointBody(VGTGeoFactory* factory, VGTTopData* topData, VGTPoint* point)
{
  return VGTHQWCreateVertex(factory, topData, point);
}
