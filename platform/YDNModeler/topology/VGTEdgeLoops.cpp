// The loop queries of an edge in a face and the neighbour of a face across
// an edge. OCCT keeps a face's wires but has no query for the edge next to
// another in a wire, nor for the face across an edge: both are read from
// the loops and the body's adjacency that this layer keeps.

#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTLoop.h"
#include "VGTTopologyImpl.hxx"

using namespace VGTTopologyInternals;

namespace
{
// The edge `step` places away from the edge with the side in one of the
// face's loops (step 1 the following one, -1 the preceding one), wrapping
// round the loop.
VGTEdge* EdgeBeside(const VGTEdge* edge, short side, const VGTFace* face, int step, short* otherSide)
{
  if (otherSide)
    *otherSide = 0;
  if (!face || (side != 1 && side != -1) || !IsLive(edge) || !IsLive(face))
    return nullptr;
  for (const VGTLoop* loop : Loops(face).loops)
  {
    const VGTDomainImpl& data = Cells(loop);
    const int count = static_cast<int>(data.cells.size());
    for (int i = 0; i < count; ++i)
    {
      if (data.cells[i] != edge || data.orientations[i] != side)
        continue;
      const int beside = ((i + step) % count + count) % count;
      if (otherSide)
        *otherSide = data.orientations[beside];
      return static_cast<VGTEdge*>(data.cells[beside]);
    }
  }
  return nullptr;
}
}  // namespace

VGTEdge* VGTEdge::GetFollowingEdge(short side, const VGTFace* face, short* otherSide) const
{
  return EdgeBeside(this, side, face, 1, otherSide);
}

VGTEdge* VGTEdge::GetPrecedingEdge(short side, const VGTFace* face, short* otherSide) const
{
  return EdgeBeside(this, side, face, -1, otherSide);
}

VGTFace* VGTFace::GetNeighbour(const VGTEdge* edge, const VGTBody* body, int) const
{
  if (!edge || !body)
    return nullptr;
  VGTListPtrVGTFace faces;
  body->GetEdgeFaces(edge, faces);
  int here = 0;
  VGTFace* other = nullptr;
  for (VGTFace* face : faces)
  {
    if (face == this)
      ++here;
    else if (!other)
      other = face;
  }
  if (!here)
    return nullptr;
  if (other)
    return other;
  return here > 1 ? const_cast<VGTFace*>(this) : nullptr;
}
