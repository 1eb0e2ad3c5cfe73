// Faces related to a picked face: pair tests by plane, axis and radius, the
// ring-wise search across edges of chosen convexity, and the recognition of
// bosses and holes into sheet bodies. The walks that grow over faces keep
// their own stack, so that a body of many faces cannot exhaust the call
// stack.

#include "RZQMoConnectedFaces.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "IUnknown.h"
#include "RZQMoCell.h"
#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQMoSurface.h"
#include "RZQUtTolerance.h"
#include "VGTCylinder.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeoFactory.h"
#include "VGTGeometricType.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTDomain.h"
#include "VGTLoop.h"
#include "VGTMathAxis.h"
#include "VGTMathLine.h"
#include "VGTMathPlane.h"
#include "VGTSurface.h"
#include "VGTTopData.h"
#include "YDNTkCompatCtx.h"

namespace
{
// The tolerance of the axis tests and of the planarity of faces.
constexpr double kAxisTolerance = 7e-05;

// ---- Helpers

// The face's outer loop and its inner loops
// (RZQMoFace::GetFaceOuterAndInnerLoops), the inner ones as loops.
bool OuterAndInnerLoops(VGTFace* face, VGTLoop*& outer, std::vector<VGTLoop*>& inners)
{
  inners.clear();
  outer = nullptr;
  VGTListPtrVGTDomain domains;
  if (!RZQMoFace::GetFaceOuterAndInnerLoops(face, outer, domains))
    return false;
  for (VGTDomain* domain : domains)
    inners.push_back(static_cast<VGTLoop*>(domain));
  return true;
}

VGTCylinder* CylinderOf(VGTFace* face)
{
  return face ? RZQMoSurface::ToVGTCylinder(face->GetSurface()) : nullptr;
}

// The faces of a sheet body.
VGTListPtrVGTCell FacesOfSheet(VGTBody* sheet)
{
  VGTListPtrVGTCell faces;
  if (sheet)
    sheet->GetAllCells(faces, 2);
  return faces;
}

// Takes a sheet that served only to read its faces out of its factory; the
// face cells it shares with the body stay.
void RemoveSheet(VGTBody_var& sheet)
{
  if (VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(sheet))
    YDNTkCompatCtx::Run([&] { factory->Remove(sheet, 0); });
  sheet = nullptr;
}

// Appends the finder's related faces (see the header).
template <class Test>
void FindRelated(VGTFace* face, VGTBody* body, VGTListPtrVGTFace& faces, Test related)
{
  if (!face || !body)
    return;
  VGTFace* excluded = faces.Size() == 1 ? faces[1] : nullptr;
  VGTListPtrVGTCell cells;
  body->GetAllCells(cells, 2);
  for (VGTCell* cell : cells)
  {
    VGTFace* candidate = static_cast<VGTFace*>(cell);
    if (candidate != excluded && related(candidate, face, body))
      faces.Append(candidate);
  }
}
}  // namespace

// ---- Pair tests

bool RZQMoConnectedFaces::AreFacesConcentric(VGTFace* faceA, VGTFace* faceB, VGTBody* body)
{
  if (!faceA || !faceB || !body)
    return false;
  VGTCylinder* a = CylinderOf(faceA);
  VGTCylinder* b = CylinderOf(faceB);
  if (!a || !b)
    return false;
  const VGTMathAxis axisA = a->GetAxis();
  const VGTMathLine line(axisA.GetOrigin(), VGTMathVector(axisA.GetThirdDirection()));
  return line.DistanceTo(b->GetAxis().GetOrigin()) < kAxisTolerance;
}

bool RZQMoConnectedFaces::AreFacesCoRadial(VGTFace* faceA, VGTFace* faceB, VGTBody* body)
{
  if (!AreFacesConcentric(faceA, faceB, body))
    return false;
  return std::fabs(CylinderOf(faceA)->GetRadius() - CylinderOf(faceB)->GetRadius()) < RZQUtTolerance().LengthTol();
}

bool RZQMoConnectedFaces::AreFacesCoplanar(VGTFace* faceA, VGTFace* faceB, VGTBody* body)
{
  VGTMathPlane planeA, planeB;
  if (!faceA || !faceB || !RZQMoFace::IsEffectivelyPlanar(faceA, body, kAxisTolerance, nullptr, &planeA) ||
      !RZQMoFace::IsEffectivelyPlanar(faceB, body, kAxisTolerance, nullptr, &planeB))
    return false;
  VGTMathLine line;
  return planeA.Intersect(planeB, line) == 2;
}

bool RZQMoConnectedFaces::AreFacesParallel(VGTFace* faceA, VGTFace* faceB, VGTBody* body)
{
  if (!faceA || !faceB || !RZQMoFace::IsEffectivelyPlanar(faceA, body, kAxisTolerance, nullptr, nullptr) ||
      !RZQMoFace::IsEffectivelyPlanar(faceB, body, kAxisTolerance, nullptr, nullptr))
    return false;
  const VGTMathDirection normalA = RZQMoFace::GetNormalOutward(body, faceA);
  const VGTMathDirection normalB = RZQMoFace::GetNormalOutward(body, faceB);
  return normalA.IsParallel(normalB) && normalA.Dot(normalB) > 0.0;
}

// ---- Finders

void RZQMoConnectedFaces::FindCoRadialFaces(VGTFace* face, VGTBody* body, VGTListPtrVGTFace& faces)
{
  FindRelated(face, body, faces, &RZQMoConnectedFaces::AreFacesCoRadial);
}

void RZQMoConnectedFaces::FindConcentricFaces(VGTFace* face, VGTBody* body, VGTListPtrVGTFace& faces)
{
  FindRelated(face, body, faces, &RZQMoConnectedFaces::AreFacesConcentric);
}

void RZQMoConnectedFaces::FindCoplanarFaces(VGTFace* face, VGTBody* body, VGTListPtrVGTFace& faces)
{
  FindRelated(face, body, faces, &RZQMoConnectedFaces::AreFacesCoplanar);
}

void RZQMoConnectedFaces::FindParallelFaces(VGTFace* face, VGTBody* body, VGTListPtrVGTFace& faces)
{
  FindRelated(face, body, faces, &RZQMoConnectedFaces::AreFacesParallel);
}

// ---- Ring-wise search

bool RZQMoConnectedFaces::IsConvexityDesirable(const RZQMoConnectedFacesFilterOptions& options,
                                               VGTSoftwareConfiguration* config, VGTEdge* edge, VGTBody* body)
{
  if (!config || !edge || !body)
    return false;
  if (options.coplanarMode || options.concentricMode || options.parallelMode)
    return true;
  switch (RZQMoEdge::GetConvexityWithCache(config, edge, body))
  {
    case 1:
      return options.acceptConvex;
    case -1:
      return options.acceptConcave;
    case 0:
      return options.acceptSmooth;
    default:
      return false;
  }
}

void RZQMoConnectedFaces::RecognizeAdjacent(const RZQMoConnectedFacesFilterOptions& options, int ring,
                                            VGTFace* face, VGTFace* stopFace, VGTBody* body, VGTTopData* context,
                                            VGTListPtrVGTFace& result, VGTListPtrVGTFace* visited, int limit)
{
  if (!context || !body || !face)
    return;
  if (options.parallelMode)
    return FindParallelFaces(face, body, result);
  if (options.coplanarMode)
    return FindCoplanarFaces(face, body, result);
  if (options.concentricMode)
    return FindConcentricFaces(face, body, result);
  if (options.coRadialMode)
    return FindCoRadialFaces(face, body, result);
  if (options.ringCount == 0)
  {
    if (!result.Locate(face))
      result.Append(face);
    return;
  }

  // One expansion of a face at its ring: the new faces of its next ring,
  // each expanded in turn before the next is looked at (depth first). A
  // face's later rings find nothing new (its neighbours are all in the
  // result by then), so one ring per expansion is all there is to do.
  struct Expansion
  {
    int ring;
    std::vector<VGTFace*> found;
    std::size_t next;
  };
  VGTSoftwareConfiguration* config = context->GetSoftwareConfiguration();
  const int rings = options.ringCount == 4 ? limit : options.ringCount;
  std::vector<Expansion> stack;
  auto expand = [&](VGTFace* current, int at) {
    if (!visited || !(options.ringCount == 4 || at <= options.ringCount) || visited->Locate(current) ||
        current == stopFace)
      return;
    visited->Append(current);
    if (!config || visited->Size() == limit || at >= rings)
      return;
    Expansion expansion{at + 1, {}, 0};
    VGTListPtrVGTFace alone;
    alone.Append(current);
    VGTListPtrVGTEdge edges;
    RZQMoFace::GetBoundaryEdges(alone, edges);
    VGTListPtrVGTFace across;
    for (VGTEdge* edge : edges)
    {
      if (!IsConvexityDesirable(options, config, edge, body))
        continue;
      RZQMoEdge::GetFaces(edge, body, across);
      for (VGTFace* neighbour : across)
      {
        if (neighbour == current || result.Locate(neighbour))
          continue;
        result.Append(neighbour);
        expansion.found.push_back(neighbour);
      }
    }
    stack.push_back(std::move(expansion));
  };

  expand(face, ring);
  while (!stack.empty())
  {
    Expansion& top = stack.back();
    if (top.next == top.found.size())
    {
      stack.pop_back();
      continue;
    }
    VGTFace* neighbour = top.found[top.next++];
    if (neighbour == stopFace)
      return;
    const int at = top.ring;
    expand(neighbour, at);
  }
}

// ---- Bosses and holes

bool RZQMoConnectedFaces::IsAcceptableNeighbour(bool polarity, VGTFace* faceA, VGTFace* faceB, VGTBody* body,
                                                VGTTopData* context)
{
  if (!faceA || !faceB || !context)
    return false;
  const VGTListPtrVGTEdge common = RZQMoFace::GetBorderedEdges(faceA, faceB);
  VGTLoop* outerA = nullptr;
  VGTLoop* outerB = nullptr;
  std::vector<VGTLoop*> innersA, innersB;
  OuterAndInnerLoops(faceA, outerA, innersA);
  OuterAndInnerLoops(faceB, outerB, innersB);
  auto inAnInnerLoop = [](const std::vector<VGTLoop*>& loops, VGTEdge* edge) {
    for (VGTLoop* loop : loops)
      if (loop->HoldsEdge(edge))
        return true;
    return false;
  };
  const int wanted = polarity ? 1 : -1;
  for (VGTEdge* edge : common)
  {
    const int code = RZQMoEdge::GetConvexityWithCache(context->GetSoftwareConfiguration(), edge, body);
    if (code != 0 && code != wanted)
      return false;
    if (inAnInnerLoop(innersA, edge))
      return false;
    if (outerB && outerB->HoldsEdge(edge))
      return true;
    if (inAnInnerLoop(innersB, edge))
      return false;
  }
  return true;
}

void RZQMoConnectedFaces::VisitFaces(bool polarity, VGTFace* face, VGTBody* body, VGTTopData* context,
                                     VGTListPtrVGTFace& visited, VGTListPtrVGTFace& rejected)
{
  if (visited.Locate(face))
    return;
  // Each visit: the face's neighbours, taken in turn; an acceptable one not
  // visited yet is visited before the next neighbour is looked at.
  struct Visit
  {
    VGTFace* face;
    VGTListPtrVGTCell neighbours;
    int next;
  };
  std::vector<Visit> stack;
  auto visit = [&](VGTFace* current) {
    visited.Append(current);
    VGTListPtrVGTCell alone;
    alone.Append(current);
    Visit entry{current, {}, 1};
    RZQMoFace::GetAllNeighbors(alone, body, entry.neighbours);
    stack.push_back(std::move(entry));
  };
  visit(face);
  while (!stack.empty())
  {
    Visit& top = stack.back();
    if (top.next > top.neighbours.Size())
    {
      stack.pop_back();
      continue;
    }
    VGTFace* neighbour = static_cast<VGTFace*>(top.neighbours[top.next++]);
    if (visited.Locate(neighbour))
      continue;
    if (IsAcceptableNeighbour(polarity, top.face, neighbour, body, context))
      visit(neighbour);
    else
      rejected.Append(neighbour);
  }
}

long RZQMoConnectedFaces::RecognizeBasicBossOrHole(bool polarity, VGTFace* face, VGTBody* body, VGTTopData* context,
                                                   VGTBody_var& sheet, bool)
{
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(face);
  if (!face || !body || !context || !factory)
    return E_FAIL;
  VGTListPtrVGTFace visited, rejected;
  VisitFaces(polarity, face, body, context, visited, rejected);
  // A face rejected from one side and reached from another does not count.
  VGTListPtrVGTCell kept;
  for (VGTFace* visitedFace : visited)
    if (!rejected.Locate(visitedFace))
      kept.Append(visitedFace);
  sheet = RZQMoFace::MakeSheetFromFaces(kept, factory, context);
  return sheet ? 0 : E_FAIL;
}

bool RZQMoConnectedFaces::CollectFacesFromInnerLoop(bool polarity, VGTEdge* edge, VGTFace* face, VGTLoop* loop,
                                                    VGTBody* body, VGTTopData* context, VGTListPtrVGTFace& faces)
{
  if (!loop || !edge || !body)
    return false;
  bool collected = false;
  // The walk goes once round the loop; a loop whose walk does not come back
  // to its start (a seam on the way) stops after as many steps as it has
  // edges.
  VGTEdge* current = edge;
  for (int step = 0; step < loop->GetNbCells(); ++step)
  {
    const short orientation = current->GetSide(face);
    VGTEdge* next = current->GetFollowingEdge(orientation, face);
    if (!next)
      break;
    VGTFace* across = RZQMoEdge::GetFace(next, body, static_cast<short>(-orientation));
    if (!across)
      break;
    if (across != face)
    {
      VGTBody_var sheet;
      if (RecognizeBasicBossOrHole(polarity, across, body, context, sheet, true) == 0 && sheet)
      {
        const VGTListPtrVGTCell feature = FacesOfSheet(sheet);
        for (VGTCell* cell : feature)
          if (cell != face && !faces.Locate(static_cast<VGTFace*>(cell)))
            faces.Append(static_cast<VGTFace*>(cell));
        collected = feature.Size() > 0;
      }
      RemoveSheet(sheet);
    }
    current = next;
    if (current == edge)
      break;
  }
  return collected;
}

long RZQMoConnectedFaces::ProcessOuterLoop(bool polarity, VGTFace* face, VGTBody* body, VGTTopData* context,
                                           VGTListPtrVGTFace& faces)
{
  VGTLoop* outer = nullptr;
  std::vector<VGTLoop*> inners;
  const bool read = OuterAndInnerLoops(face, outer, inners);
  if (!outer)
    return read ? 1 : 0;
  for (int i = 1; i <= outer->GetNbCells(); ++i)
  {
    VGTEdge* edge = static_cast<VGTEdge*>(outer->GetCell(i));
    VGTFace* left = RZQMoEdge::GetFace(edge, body, 1);
    VGTFace* other = left == face ? RZQMoEdge::GetFace(edge, body, -1) : left;
    VGTLoop* otherOuter = nullptr;
    std::vector<VGTLoop*> otherInners;
    if (!other || !OuterAndInnerLoops(other, otherOuter, otherInners))
      continue;
    for (VGTLoop* inner : otherInners)
    {
      if (!inner->HoldsEdge(edge))
        continue;
      if (CollectFacesFromInnerLoop(polarity, edge, other, inner, body, context, faces))
        return 0;
      break;
    }
  }
  return read ? 1 : 0;
}

long RZQMoConnectedFaces::RecognizeBossOrHoleWithSecondary(bool polarity, VGTFace* face, VGTBody* body,
                                                           VGTTopData* context, VGTBody_var& sheet,
                                                           VGTListPtrVGTFace& faces)
{
  // One recognition: its sheet and the faces across the inner loops of the
  // sheet's faces, each recognised twice (same polarity, then the opposite
  // one) before the next is looked at. The sheets of inner features are
  // taken out of the factory once their recognition is over.
  struct Recognition
  {
    bool polarity;
    VGTBody_var sheet;
    std::vector<std::pair<VGTFace*, VGTFace*>> inner;  // (sheet face, face across its inner loop)
    std::size_t next;
    int pass;  // 0: the next inner face is to start; 1, 2: its first, second pass ran
  };
  std::vector<Recognition> stack;
  // Steps 1 to 5 of a recognition; true when it goes on with inner faces
  // (then on the stack), false when it is over with `status`.
  auto start = [&](bool withPolarity, VGTFace* from, VGTBody_var& into, long& status) {
    status = 0;
    if (faces.Locate(from))
      return false;
    status = RecognizeBasicBossOrHole(withPolarity, from, body, context, into, true);
    if (status != 0)
      return false;
    if (!into)
    {
      status = E_FAIL;
      return false;
    }
    if (faces.Size() == 0)
      ProcessOuterLoop(withPolarity, from, body, context, faces);
    const VGTListPtrVGTCell own = FacesOfSheet(into);
    for (VGTCell* cell : own)
      if (!faces.Locate(static_cast<VGTFace*>(cell)))
        faces.Append(static_cast<VGTFace*>(cell));
    Recognition recognition{withPolarity, into, {}, 0, 0};
    for (VGTCell* cell : own)
    {
      VGTFace* sheetFace = static_cast<VGTFace*>(cell);
      VGTLoop* outer = nullptr;
      std::vector<VGTLoop*> inners;
      OuterAndInnerLoops(sheetFace, outer, inners);
      for (VGTLoop* loop : inners)
      {
        VGTListPtrVGTCell holders;
        RZQMoCell::GetFacesContainingCell(loop->GetEdge(1), holders, body);
        if (holders.Size() < 2)
          continue;
        for (VGTCell* holder : holders)
          recognition.inner.emplace_back(sheetFace, static_cast<VGTFace*>(holder));
      }
    }
    stack.push_back(std::move(recognition));
    return true;
  };
  // A recognition of an inner feature, whose sheet serves only to read its
  // faces.
  auto startInner = [&](bool withPolarity, VGTFace* from) {
    VGTBody_var own;
    long ignored = 0;
    if (!start(withPolarity, from, own, ignored))
      RemoveSheet(own);
  };

  long status = 0;
  if (!start(polarity, face, sheet, status))
    return status;
  while (!stack.empty())
  {
    const std::size_t at = stack.size() - 1;
    Recognition& top = stack[at];
    if (top.pass == 0)
    {
      while (top.next < top.inner.size() &&
             (top.inner[top.next].second == top.inner[top.next].first || faces.Locate(top.inner[top.next].second)))
        ++top.next;
      if (top.next == top.inner.size())
      {
        // Over: an inner feature's sheet leaves the factory; the first
        // recognition's is the caller's.
        if (at > 0)
          RemoveSheet(top.sheet);
        stack.pop_back();
        continue;
      }
      top.pass = 1;
      startInner(top.polarity, top.inner[top.next].second);
      continue;
    }
    VGTFace* inner = top.inner[top.next].second;
    if (top.pass == 1)
    {
      const bool opposite = !top.polarity;
      top.pass = 2;
      // The first pass put the face into the list; the second takes it out
      // again so that it can start from it.
      faces.RemoveValue(inner);
      startInner(opposite, inner);
      continue;
    }
    if (!faces.Locate(inner))
      faces.Append(inner);
    top.pass = 0;
    ++top.next;
  }
  return 0;
}
