// Utilities of the library on the modeler's edges.

#include "RZQMoEdge.h"

#include "RZQMoYDNContainer.h"
#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "YDNTkCompatCtx.h"

// Saves edges to a path through RZQMoYDNContainer, and tells whether an edge borders exactly one
// face of a body.
int RZQMoEdge::Save(VGTListPtrVGTEdge& objects, const char* path)
{
  return RZQMoYDNContainer::SaveList(objects, path);
}

int RZQMoEdge::Save(VGTEdge* object, const char* path)
{
  return RZQMoYDNContainer::SaveOne(object, path);
}

unsigned char RZQMoEdge::IsLaminar(VGTEdge* edge, VGTBody* body, VGTListPtrVGTCell* faces)
{
  if (!edge || !body)
    return 0;
  VGTListPtrVGTFace edgeFaces;
  if (!YDNTkCompatCtx::Run([&] { body->GetEdgeFaces(edge, edgeFaces); }))
    return 0;
  if (faces)
  {
    // Cleared only once the query has succeeded, so a failed call leaves the caller's list as it
    // was.
    faces->RemoveAll();
    for (VGTFace* face : edgeFaces)
      faces->Append(face);
  }
  return edgeFaces.Size() == 1 ? 1 : 0;
}
