// Body checks and the topology queries of bodies: the modeler's body
// checker, the smoothness of a face set's boundary, shells, faces, validity,
// the boundary walk of a sheet, the wires of a body and the ordered edges of
// a wire, and the count of a body's domains by kind.

#include "RZQMoBody.h"

#include <memory>
#include <vector>

#include "RZQMoEdge.h"
#include "RZQMoFace.h"
#include "RZQMoOperatorProtocol.h"
#include "RZQUtDebugVariableBool.h"
#include "VGTBody.h"
#include "VGTBoundedCellsIterator.h"
#include "VGTCell.h"
#include "VGTDomain.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTIYDNBodyChecker.h"
#include "VGTShell.h"
#include "VGTTopData.h"
#include "VGTVertex.h"
#include "VGTWire.h"
#include "YDNTkCompatCtx.h"

namespace
{
// The checks CheckBody asks for, in order: topology and geometry in the
// full mode only, then closed shells and orientation, and self-interference.
VGTRawCollint CheckCodes(VGTYDNBodyCheckMode mode)
{
  VGTRawCollint codes;
  if (mode == VGTYDNBodyCheckFull)
  {
    codes.Append(VGTIYDNBodyChecker::VGTYDNBodyCheckTopology);
    codes.Append(VGTIYDNBodyChecker::VGTYDNBodyCheckGeometry);
  }
  codes.Append(VGTIYDNBodyChecker::VGTYDNBodyCheckShells);
  codes.Append(VGTIYDNBodyChecker::VGTYDNBodyCheckSelfInterference);
  return codes;
}

struct IteratorRemover
{
  void operator()(VGTBoundedCellsIterator* iterator) const { VGTRemove(iterator); }
};

// The first shell that bounds one of the lump's volumes (the volumes'
// domains in order), or null.
VGTDomain* FirstShellOfLump(VGTDomain* lump)
{
  VGTListPtrVGTCell volumes;
  lump->GetAllCells(volumes, 3);
  for (VGTCell* volume : volumes)
  {
    if (!volume)
      continue;
    for (int i = 1; i <= volume->GetNbDomains(); ++i)
    {
      VGTDomain* domain = volume->GetDomain(i);
      if (domain && domain->IsATypeOf(VGTShellType))
        return domain;
    }
  }
  return nullptr;
}

// The start and end vertices of an edge run with the orientation (1 along
// it, -1 against it).
void RunEnds(VGTEdge* edge, int orientation, VGTVertex*& start, VGTVertex*& end)
{
  VGTVertex *first = nullptr, *last = nullptr;
  edge->GetVertices(first, last);
  start = orientation == 1 ? first : last;
  end = orientation == 1 ? last : first;
}

// Whether each edge of the run starts where the one before it ends.
bool RunsEndToEnd(const VGTListPtrVGTEdge& edges, const VGTRawCollint& orientations)
{
  VGTVertex* previousEnd = nullptr;
  for (int i = 1; i <= edges.Size(); ++i)
  {
    VGTVertex *start = nullptr, *end = nullptr;
    RunEnds(edges[i], orientations[i], start, end);
    if (i > 1 && (!start || start != previousEnd))
      return false;
    previousEnd = end;
  }
  return true;
}

}  // namespace

int RZQMoBody::CheckBody(VGTSoftwareConfiguration* config, VGTBody* body, VGTYDNBodyCheckMode mode)
{
  if (!IsValidObject(body))
    return 0;
  RZQMoOperatorProtocol::Context context(config);
  if (!config)
    return 0;
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(body);
  const VGTRawCollint codes = CheckCodes(mode);
  int count = 0;
  RZQMoOperatorProtocol::Run([&] { return VGTIYDNBodyChecker::Create(factory, context.Get(), body); },
                             [&](VGTIYDNBodyChecker& checker) {
                               checker.SetMode(mode);
                               checker.SetChecks(codes);
                               const int answer = checker.Check();
                               // A pass counts 1, and so does the start of a
                               // failed run, so that its diagnostics take the
                               // count above 1.
                               count = 1;
                               int diagnostics = 0;
                               checker.StartDiagnostics();
                               while (checker.NextDiagnostic())
                               {
                                 (void)checker.GetDiagnosticText();
                                 ++diagnostics;
                               }
                               count += answer != 0 && diagnostics == 0 ? 1 : diagnostics;
                             });
  return count;
}

int RZQMoBody::DebugCheck(VGTSoftwareConfiguration* config, VGTBody* body)
{
  const RZQUtDebugVariableBool* check = RZQUtDebugVariableBool::Find("YDN Body Check");
  if (!check || !*check)
    return -1;
  int result = -1;
  YDNTkCompatCtx::Run(
    [&] {
      if (body)
        result = CheckBody(config, body, VGTYDNBodyCheckFull);
    },
    [](VGTXHContextCxx& caught) { caught.Flush(); });
  return result;
}

bool RZQMoBody::CheckBndrySmoothness(VGTBody_var body, VGTTopData& context, VGTListPtrVGTFace& faces, double angle)
{
  if (!body || faces.Size() == 0)
    return false;
  VGTListPtrVGTCell all;
  body->GetAllCells(all, 2);
  VGTListPtrVGTFace others;
  for (VGTCell* cell : all)
    if (!faces.Locate(static_cast<VGTFace*>(cell)))
      others.Append(static_cast<VGTFace*>(cell));

  VGTListPtrVGTCell edges;
  body->GetAllCells(edges, 1);
  for (VGTCell* cell : edges)
  {
    auto* edge = static_cast<VGTEdge*>(cell);
    std::unique_ptr<VGTBoundedCellsIterator, IteratorRemover> bounded(VGTCreateBoundedCellsIterator(body, edge));
    VGTFace *other = nullptr, *listed = nullptr;
    for (VGTTopology* item = bounded ? bounded->Next() : nullptr; item; item = bounded->Next())
    {
      auto* face = static_cast<VGTFace*>(item);
      if (others.Locate(face))
        other = face;
      if (faces.Locate(face))
        listed = face;
    }
    if (!other || !listed)
      continue;
    short sharpness = 1, convexity = 0;
    edge->GetConvexity(&context, body, other, listed, sharpness, convexity, angle);
    if (sharpness != 0)
      return false;
  }
  return true;
}

unsigned char RZQMoBody::HasClosedShell(VGTBody* body)
{
  if (!body)
    return 0;
  for (int i = 1; i <= body->GetNbDomains(); ++i)
  {
    VGTDomain* domain = body->GetDomain(i);
    if (!domain)
      return 0;
    VGTDomain* shell = nullptr;
    if (domain->IsATypeOf(VGTLumpType))
      shell = FirstShellOfLump(domain);
    else if (domain->IsATypeOf(VGTShellType))
      shell = domain;
    if (shell)
      return shell->IsClosed() ? 1 : 0;
  }
  return 0;
}

bool RZQMoBody::HasFace(VGTBody* body, VGTFace* face)
{
  if (!body || !face)
    return false;
  VGTListPtrVGTCell faces;
  body->GetAllCells(faces, 2);
  for (VGTCell* cell : faces)
    if (cell && cell->IsEqual(face))
      return true;
  return false;
}

bool RZQMoBody::IsValid(const VGTBody_var& body)
{
  return body && IsValidObject(body);
}

HRESULT RZQMoBody::GetSheetBoundaryEdges(VGTBody* body, VGTEdge* edge, VGTFace* face, bool direction,
                                         VGTListPtrVGTEdge& edges, VGTListPtrVGTVertex& vertices,
                                         VGTRawCollint& orientations, VGTListPtrVGTFace& faces)
{
  if (!body || !edge || body->GetNbDomains() != 1 || Type(body) != SheetBody || !RZQMoEdge::IsLaminar(edge, body))
    return E_FAIL;
  if (!face)
  {
    VGTListPtrVGTFace ofEdge;
    body->GetEdgeFaces(edge, ofEdge);
    if (ofEdge.Size() != 1)
      return E_FAIL;
    face = ofEdge[1];
  }
  VGTShell* shell = RZQMoFace::GetShell(face, body);
  if (!shell)
    return E_FAIL;

  VGTVertex *start = nullptr, *end = nullptr;
  short orientation = 0;
  if (RZQMoEdge::GetStartEndVertexInLoop(edge, face, body, shell, direction, start, end, orientation) != S_OK ||
      !start || !end)
    return E_FAIL;
  VGTListPtrVGTEdge walkEdges;
  VGTListPtrVGTVertex walkVertices;
  VGTRawCollint walkOrientations;
  VGTListPtrVGTFace walkFaces;
  walkEdges.Append(edge);
  walkVertices.Append(start);
  walkOrientations.Append(orientation);
  walkFaces.Append(face);

  // The walk comes back to its first edge after at most every edge of the
  // body; one that does not (a boundary that never closes on it) fails.
  VGTListPtrVGTCell all;
  body->GetAllCells(all, 1);
  VGTEdge* current = edge;
  VGTFace* currentFace = face;
  for (int step = 0;; ++step)
  {
    if (step > all.Size())
      return E_FAIL;
    VGTEdge* next = nullptr;
    VGTFace* nextFace = nullptr;
    VGTVertex *nextStart = nullptr, *nextEnd = nullptr;
    short nextOrientation = 0;
    if (RZQMoEdge::GetSheetNextBoundaryEdge(current, currentFace, body, shell, direction, next, nextFace, nextStart,
                                            nextEnd, nextOrientation) != S_OK)
      return E_FAIL;
    // The walk round the end of the only boundary edge (a disc's circle)
    // comes back to it and names nothing: the boundary is that edge.
    if (!next && current == edge)
      break;
    if (!next || !nextFace || !nextStart || !nextEnd)
      return E_FAIL;
    if (next == edge)
      break;
    walkEdges.Append(next);
    walkVertices.Append(nextStart);
    walkOrientations.Append(nextOrientation);
    walkFaces.Append(nextFace);
    current = next;
    currentFace = nextFace;
  }

  const int size = walkEdges.Size();
  if (size > 0 && walkVertices.Size() == size && walkOrientations.Size() == size && walkFaces.Size() == size)
  {
    edges.Append(walkEdges);
    vertices.Append(walkVertices);
    orientations.Append(walkOrientations);
    faces.Append(walkFaces);
  }
  return S_OK;
}

int RZQMoBody::GetWires(VGTBody* body, VGTListPtrVGTWire& wires)
{
  wires.RemoveAll();
  if (!body)
    return 0;
  for (int i = 1; i <= body->GetNbDomains(); ++i)
  {
    VGTDomain* domain = body->GetDomain(i);
    if (domain && domain->IsATypeOf(VGTWireType))
      wires.Append(static_cast<VGTWire*>(domain));
  }
  return wires.Size();
}

unsigned char RZQMoBody::GetWireOrderedEdgesWithOrientation(VGTBody* body, VGTListPtrVGTEdge& edges,
                                                            VGTRawCollint& orientations, unsigned char* closed)
{
  if (closed)
    *closed = 0;
  if (!body)
    return 0;
  edges.RemoveAll();
  orientations.RemoveAll();
  VGTWire* wire = GetWire(body, closed);
  if (!wire)
    return 0;
  for (int i = 1; i <= wire->GetNbCells(); ++i)
  {
    short orientation = 0;
    VGTCell* cell = wire->GetCell(i, &orientation);
    if (!cell || (orientation != 1 && orientation != -1))
      return 0;
    edges.Append(static_cast<VGTEdge*>(cell));
    orientations.Append(orientation);
  }
  // A wire built edge by edge holds its edges in the order they were put
  // in: when that order does not run end to end, the chain order does.
  if (!RunsEndToEnd(edges, orientations))
  {
    VGTListPtrVGTEdge chain(edges);
    VGTRawCollint runs;
    if (RZQMoEdge::GetOrderedEdges(chain, runs, nullptr, nullptr, true) && RunsEndToEnd(chain, runs))
    {
      edges = chain;
      orientations = runs;
    }
  }
  return 1;
}

void RZQMoBody::QueryBody(VGTBody* body, int& wires, int& sheets, int& solids)
{
  wires = sheets = solids = 0;
  if (!body || !IsValidObject(body))
    return;
  for (int i = 1; i <= body->GetNbDomains(); ++i)
  {
    VGTDomain* domain = body->GetDomain(i);
    if (!domain)
      return;
    if (domain->IsATypeOf(VGTWireType))
      ++wires;
    else if (domain->IsATypeOf(VGTShellType))
      ++sheets;
    else if (domain->IsATypeOf(VGTLumpType))
      if (VGTDomain* shell = FirstShellOfLump(domain))
        ++(shell->IsClosed() ? solids : sheets);
  }
}
