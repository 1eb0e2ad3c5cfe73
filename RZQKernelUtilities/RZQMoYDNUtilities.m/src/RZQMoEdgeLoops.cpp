// An edge among the faces it bounds and the loops it lies in: the face on a
// side, the edges before and after it in a loop, the walk along a sheet's
// free boundary, and the edges where two face sets meet.

#include "RZQMoEdge.h"

#include "IUnknown.h"
#include "RZQMoBody.h"
#include "RZQMoFace.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTListPtrVGTCell.h"
#include "VGTRawCollVGTLONG32.h"
#include "VGTShell.h"
#include "VGTVertex.h"
#include "YDNTkCompatCtx.h"

namespace
{
bool IsSign(short value)
{
  return value == 1 || value == -1;
}

// The faces of the edge in the body with the edge's side on each, asked
// inside the try context: false on a modeler error (dropped).
bool AskFaces(VGTEdge* edge, VGTBody* body, VGTListPtrVGTFace& faces, VGTRawCollVGTLONG32* sides)
{
  const bool asked = YDNTkCompatCtx::Run([&] { body->GetEdgeFaces(edge, faces, sides); });
  if (!asked)
  {
    faces.RemoveAll();
    if (sides)
      sides->RemoveAll();
  }
  return asked;
}

// The shell of the walk: the given one, else the face's shell in the body.
VGTShell* ShellOfWalk(VGTFace* face, VGTBody* body, VGTShell* shell)
{
  if (shell)
    return shell;
  return body ? RZQMoFace::GetShell(face, body) : nullptr;
}

// What a loop step knows of the edge in the face: its side and the face's
// orientation in the shell, both 1 or -1, else false.
bool SideAndOrientation(VGTEdge* edge, VGTFace* face, VGTShell* shell, short& side, short& orientation)
{
  side = edge->GetSide(face);
  orientation = shell->GetOrientation(face);
  return IsSign(side) && IsSign(orientation);
}

// One step along the face's loop as the shell sees it (against it with
// `reversed`; backwards with `backwards`): the following-edge query when
// the face is oriented with the shell and the walk runs forwards, the
// preceding-edge query otherwise.
VGTEdge* LoopStep(VGTEdge* edge, VGTFace* face, VGTShell* shell, bool reversed, bool backwards)
{
  short side = 0, orientation = 0;
  if (!SideAndOrientation(edge, face, shell, side, orientation))
    return nullptr;
  short unused = 0;
  const bool following = ((orientation == 1) != reversed) != backwards;
  return following ? edge->GetFollowingEdge(side, face, &unused) : edge->GetPrecedingEdge(side, face, &unused);
}

// The run of the edge in the face's loop as the shell sees it: its first
// and last vertex and its orientation. False for a side or an orientation
// other than 1 or -1 and for an edge without both vertices.
bool RunOfEdge(VGTEdge* edge, VGTFace* face, VGTShell* shell, bool reversed, VGTVertex*& start, VGTVertex*& end,
               short& run)
{
  short side = 0, orientation = 0;
  if (!SideAndOrientation(edge, face, shell, side, orientation))
    return false;
  run = static_cast<short>(reversed ? -side * orientation : side * orientation);
  VGTVertex* first = nullptr;
  VGTVertex* last = nullptr;
  edge->GetVertices(first, last);
  if (!first || !last)
    return false;
  start = run == 1 ? first : last;
  end = run == 1 ? last : first;
  return true;
}

VGTEdge* WalkLoop(VGTEdge* edge, VGTFace* face, VGTBody* body, VGTShell* shell, bool reversed, bool backwards)
{
  if (!edge || !face)
    return nullptr;
  shell = ShellOfWalk(face, body, shell);
  return shell ? LoopStep(edge, face, shell, reversed, backwards) : nullptr;
}
}  // namespace

VGTFace* RZQMoEdge::GetFace(VGTEdge* edge, VGTBody* body, short side)
{
  if (!edge || !body || !body->Contains(edge))
    return nullptr;
  VGTListPtrVGTFace faces;
  VGTRawCollVGTLONG32 sides;
  AskFaces(edge, body, faces, &sides);
  for (int i = 1; i <= faces.Size(); ++i)
    if (sides[i] == side)
      return faces[i];
  return nullptr;
}

VGTFace* RZQMoEdge::GetLeftFace(VGTEdge* edge, VGTBody* body)
{
  return GetFace(edge, body, 1);
}

VGTFace* RZQMoEdge::GetFaceInShellContext(VGTEdge* edge, VGTBody* body, short side)
{
  if (!edge || !body)
    return nullptr;
  VGTListPtrVGTFace faces;
  VGTRawCollVGTLONG32 sides;
  AskFaces(edge, body, faces, &sides);
  for (int i = 1; i <= faces.Size(); ++i)
  {
    bool oriented = true;
    if (!RZQMoFace::GetShell(body, faces[i], &oriented, nullptr))
      oriented = true;
    const short wanted = !oriented && IsSign(side) ? static_cast<short>(-side) : side;
    if (sides[i] == wanted)
      return faces[i];
  }
  return nullptr;
}

void RZQMoEdge::GetFaces(VGTEdge* edge, VGTBody* body, VGTListPtrVGTFace& faces)
{
  faces.RemoveAll();
  if (!edge || !body || !edge->IsATypeOf(VGTEdgeType) || !body->Contains(edge))
    return;
  AskFaces(edge, body, faces, nullptr);
}

void RZQMoEdge::GetFaces(VGTBody* body, VGTListPtrVGTEdge& edges, VGTListPtrVGTFace& faces)
{
  VGTListPtrVGTFace ofEdge;
  for (VGTEdge* edge : edges)
  {
    GetFaces(edge, body, ofEdge);
    faces.Append(ofEdge);
  }
  faces.RemoveDuplicates();
}

VGTEdge* RZQMoEdge::GetNextInLoop(VGTEdge* edge, VGTFace* face, VGTBody* body, VGTShell* shell, bool reversed)
{
  return WalkLoop(edge, face, body, shell, reversed, false);
}

VGTEdge* RZQMoEdge::GetPreviousInLoop(VGTEdge* edge, VGTFace* face, VGTBody* body, VGTShell* shell, bool reversed)
{
  return WalkLoop(edge, face, body, shell, reversed, true);
}

long RZQMoEdge::GetStartEndVertexInLoop(VGTEdge* edge, VGTFace* face, VGTBody* body, VGTShell* shell,
                                        bool reversed, VGTVertex*& start, VGTVertex*& end, short& orientation)
{
  start = end = nullptr;
  if (!edge || !face || !body)
    return E_FAIL;
  shell = ShellOfWalk(face, body, shell);
  VGTVertex* first = nullptr;
  VGTVertex* last = nullptr;
  short run = 0;
  if (!shell || !RunOfEdge(edge, face, shell, reversed, first, last, run))
    return E_FAIL;
  start = first;
  end = last;
  orientation = run;
  return 0;
}

long RZQMoEdge::GetSheetNextBoundaryEdge(VGTEdge* edge, VGTFace* face, VGTBody* body, VGTShell* shell,
                                         bool reversed, VGTEdge*& next, VGTFace*& nextFace, VGTVertex*& start,
                                         VGTVertex*& end, short& orientation)
{
  next = nullptr;
  nextFace = nullptr;
  start = end = nullptr;
  orientation = 2;
  if (!edge || !face || !body || !shell || body->GetNbDomains() != 1 || !RZQMoBody::IsSheet(body))
    return E_FAIL;
  VGTListPtrVGTFace faces;
  if (!AskFaces(edge, body, faces, nullptr) || faces.Size() != 1)
    return E_FAIL;

  // Each step crosses one edge round the vertex that the walk turns about;
  // on a sound sheet it meets a free edge before it has crossed every edge
  // of the body. A walk that goes on longer turns in a circle (a
  // non-manifold or inconsistently oriented sheet) and fails.
  VGTListPtrVGTCell bodyEdges;
  body->GetAllCells(bodyEdges, 1);
  const int steps = bodyEdges.Size();
  VGTEdge* current = edge;
  VGTFace* currentFace = face;
  for (int step = 0; step < steps; ++step)
  {
    VGTEdge* following = LoopStep(current, currentFace, shell, reversed, false);
    if (!following)
      return E_FAIL;
    VGTFace* neighbour = nullptr;
    YDNTkCompatCtx::Run([&] { neighbour = currentFace->GetNeighbour(following, body, 0); });
    if (!neighbour)
    {
      VGTVertex* first = nullptr;
      VGTVertex* last = nullptr;
      short run = 0;
      if (!RunOfEdge(following, currentFace, shell, reversed, first, last, run))
        return E_FAIL;
      next = following;
      nextFace = currentFace;
      start = first;
      end = last;
      orientation = run;
      return 0;
    }
    currentFace = neighbour;
    current = following;
    if (current == edge)
      return 0;
  }
  return E_FAIL;
}

void RZQMoEdge::GetSharedBoundaryEdges(const VGTListPtrVGTFace& faces1, const VGTListPtrVGTFace& faces2,
                                       VGTListPtrVGTEdge& edges)
{
  edges.RemoveAll();
  VGTListPtrVGTEdge boundary1, boundary2;
  RZQMoFace::GetBoundaryEdges(faces1, boundary1);
  VGTListPtrVGTFace others(faces2);
  for (int i = others.Size(); i >= 1; --i)
    if (faces1.Locate(others[i]))
      others.RemovePosition(i);
  RZQMoFace::GetBoundaryEdges(others, boundary2);
  boundary1.Intersection(boundary2, edges);
}
