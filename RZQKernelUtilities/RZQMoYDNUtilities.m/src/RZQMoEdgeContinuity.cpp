// How two edges continue each other, and how the two faces of an edge meet:
// their outward normals, bisector and angle.

#include <utility>
#include <vector>

#include "RZQMoEdge.h"

#include "RZQMoCurve.h"
#include "RZQMoFace.h"
#include "RZQMoOperatorProtocol.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTEdgeCurve.h"
#include "VGTFace.h"
#include "VGTGeoFactory.h"
#include "VGTListPtrVGTFace.h"
#include "VGTMathConstants.h"
#include "VGTMathPoint.h"
#include "VGTMathVector.h"
#include "VGTPoint.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTVertex.h"
#include "YDNTkCompatCtx.h"

// Grades how two edges continue each other at the ends where they meet, and derives the bisector
// and angle at an edge from the outward normals of its two faces. The second part is a chain:
// GetAngle calls GetOutwardBisectingNormal, which calls GetFaceOutwardNormals, and a 0 from the
// last passes up before angle or bisector is written. The work on derivatives, edge faces and the
// curve point runs inside YDNTkCompatCtx::Run, and a failure there ends as orders of -1 or a 0.
void RZQMoEdge::GetContinuity(VGTEdge* edge1, VGTEdge* edge2, int& startOrder, int& endOrder, bool& sameEdge,
                              bool byVertex)
{
  startOrder = -1;
  endOrder = -1;
  if (!edge1 || !edge2)
    return;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(edge1);
  if (!factory)
    return;
  const double lengthResolution = factory->GetResolution(0);
  const double angleTolerance = factory->GetResolution(1);
  const double scale = factory->GetModelSize();
  // Written only after the null and factory checks, so on those early returns the caller's flag
  // keeps its old value. For one and the same edge the orders stay at -1.
  sameEdge = edge1 == edge2;
  if (sameEdge)
    return;

  // A vertex without a point or an edge without a curve on the way leaves
  // both orders at -1, even after a pair was evaluated.
  int orders[2] = {-1, -1};
  bool complete = false;
  const bool ran = YDNTkCompatCtx::Run([&] {
    VGTEdgeCurve* curves[2] = {edge1->GetCurve(), edge2->GetCurve()};
    VGTVertex* vertices[2][2] = {};
    edge1->GetVertices(vertices[0][0], vertices[0][1]);
    edge2->GetVertices(vertices[1][0], vertices[1][1]);
    VGTCrvParam limits[2][2];
    edge1->GetLimits(limits[0][0], limits[0][1]);
    edge2->GetLimits(limits[1][0], limits[1][1]);

    // The pairs (end of edge 1, end of edge 2) that meet; only the first two
    // count.
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
      {
        if (byVertex)
        {
          if (vertices[0][i] && vertices[0][i] == vertices[1][j])
            pairs.emplace_back(i, j);
          continue;
        }
        VGTPoint* first = vertices[0][i] ? vertices[0][i]->GetPoint() : nullptr;
        VGTPoint* second = vertices[1][j] ? vertices[1][j]->GetPoint() : nullptr;
        if (!first || !second)
          return;
        // Squared lengths are compared, and strictly: ends exactly one resolution apart do not
        // meet.
        if (first->GetMathPoint().SquareDistanceTo(second->GetMathPoint()) < lengthResolution * lengthResolution)
          pairs.emplace_back(i, j);
      }
    // Pairs are collected with the start of edge 1 first, so of four matches (0,0), (0,1), (1,0),
    // (1,1) the two at that start remain.
    if (pairs.size() > 2)
      pairs.resize(2);
    for (const auto& [i, j] : pairs)
    {
      if (!curves[0] || !curves[1])
        return;
      const VGTMathVector d1[2] = {curves[0]->EvalFirstDeriv(limits[0][i]), curves[1]->EvalFirstDeriv(limits[1][j])};
      const VGTMathVector d2[2] = {curves[0]->EvalSecondDeriv(limits[0][i]),
                                   curves[1]->EvalSecondDeriv(limits[1][j])};
      // Indexed by the end of edge 1, so startOrder and endOrder speak of that edge's ends,
      // whichever end of edge 2 meets them.
      orders[i] = RZQMoCurve::IsGn(d1, d2, scale, nullptr, nullptr, angleTolerance);
    }
    complete = true;
  });
  if (!ran || !complete)
    return;
  startOrder = orders[0];
  endOrder = orders[1];
}

unsigned char RZQMoEdge::GetFaceOutwardNormals(VGTEdge* edge, const VGTCrvParam& parameter, VGTBody* body,
                                               VGTMathVector normals[2], VGTFace* face, bool firstOnly)
{
  if (!edge || !body || !body->Contains(edge))
    return 0;
  VGTListPtrVGTFace faces;
  if (!YDNTkCompatCtx::Run([&] { body->GetEdgeFaces(edge, faces); }) || faces.Size() != 2)
    return 0;
  // The list counts from 1. A null face, or one that does not border the edge, keeps the list
  // order; a face that does border it gets normals[0].
  const bool givenSecond = face && face == faces[2];
  VGTFace* first = givenSecond ? faces[2] : faces[1];
  VGTFace* second = givenSecond ? faces[1] : faces[2];

  VGTMathPoint point;
  bool evaluated = false;
  YDNTkCompatCtx::Run([&] {
    VGTEdgeCurve* curve = edge->GetCurve();
    if (!curve)
      return;
    point = curve->EvalPoint(parameter);
    // Set last, so it stays false both without a curve and when the evaluation fails.
    evaluated = true;
  });
  if (!evaluated)
    return 0;
  // The normals at the point of the edge, under a configuration of the
  // function's own; both are computed, with or without `firstOnly`.
  (void)firstOnly;
  VGTSoftwareConfiguration* config = VGTCreateSoftwareConfiguration();
  VGTMathPoint onFirst = point;
  VGTMathPoint onSecond = point;
  normals[0] = RZQMoFace::FaceOutwardNormal(config, body, first, &onFirst, true);
  normals[1] = RZQMoFace::FaceOutwardNormal(config, body, second, &onSecond, true);
  config->Release();
  return 1;
}

unsigned char RZQMoEdge::GetOutwardBisectingNormal(VGTEdge* edge, const VGTCrvParam& parameter, VGTBody* body,
                                                   VGTMathVector& bisector, VGTMathVector normals[2],
                                                   double& angle, VGTFace* face)
{
  if (!GetFaceOutwardNormals(edge, parameter, body, normals, face, false))
    return 0;
  // Equal normals, as on a flat joint, give pi; perpendicular ones give pi/2, whether the edge is
  // convex or concave.
  angle = VGTPI - normals[0].GetAngleTo(normals[1]);
  bisector = normals[0] + normals[1];
  bisector.Normalize();
  return 1;
}

unsigned char RZQMoEdge::GetAngle(VGTEdge* edge, const VGTCrvParam& parameter, VGTBody* body, double& angle)
{
  VGTMathVector normals[2];
  VGTMathVector bisector;
  return GetOutwardBisectingNormal(edge, parameter, body, bisector, normals, angle, nullptr);
}
