// The edge convexity code and its process-wide store.

#include <unordered_map>

#include "RZQMoEdge.h"

#include "VGTBody.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTListPtrVGTFace.h"
#include "VGTShell.h"
#include "VGTTopData.h"
#include "YDNTkCompatCtx.h"

namespace
{
// The angle under which the modeler takes two faces as meeting smoothly
// (0.5 degree).
constexpr double ConvexityAngularTolerance = 0.0087266463;

// No answer: bad input, an edge outside the body, a modeler error.
constexpr int NoConvexity = -5;

// The orientation of the face in its shell in the body, preset to 2 (not
// determined) and left so when no shell of the body holds the face.
short FaceOrientationInShell(VGTBody* body, VGTFace* face)
{
  short orientation = 2;
  short found = 2;
  if (body->GetFaceShell(face, &found))
    orientation = found;
  return orientation;
}

// The codes already asked, by edge. Each stored edge keeps a reference, so
// its address stays taken (a dead wrapper once its factory is gone) and no
// later edge can be mistaken for it.
class ConvexityStore
{
public:
  ConvexityStore() = default;
  ConvexityStore(const ConvexityStore&) = delete;
  ConvexityStore& operator=(const ConvexityStore&) = delete;
  ~ConvexityStore() { Clear(); }

  const int* Find(VGTEdge* edge) const
  {
    const auto found = m_codes.find(edge);
    return found == m_codes.end() ? nullptr : &found->second;
  }

  void Add(VGTEdge* edge, int code)
  {
    if (m_codes.emplace(edge, code).second)
      edge->AddRef();
  }

  void Clear()
  {
    for (auto& entry : m_codes)
      entry.first->Release();
    m_codes.clear();
  }

private:
  std::unordered_map<VGTEdge*, int> m_codes;
};
}  // namespace

int RZQMoEdge::GetConvexity(VGTEdge* edge, VGTBody* body, VGTSoftwareConfiguration* config, bool* smooth)
{
  if (smooth)
    *smooth = false;
  if (!edge || !body || !config || !body->Contains(edge))
    return NoConvexity;

  VGTListPtrVGTFace faces;
  VGTRawCollVGTLONG32 sides;
  if (!YDNTkCompatCtx::Run([&] { body->GetEdgeFaces(edge, faces, &sides); }))
    return NoConvexity;
  if (faces.Size() == 1)
    return -2;
  if (faces.Size() == 0)
    return -4;
  if (faces.Size() > 2)
    return -3;

  VGTTopData context(config);
  short sharpness = 1;
  short convexity = 0;
  if (!YDNTkCompatCtx::Run([&] {
        edge->GetConvexity(&context, body, faces[1], faces[2], sharpness, convexity, ConvexityAngularTolerance);
      }))
    return NoConvexity;
  if (smooth && sharpness == 0)
    *smooth = true;
  const short orientation = FaceOrientationInShell(body, faces[1]);
  if (orientation != 1 && orientation != -1)
    return NoConvexity;
  return convexity * orientation;
}

int RZQMoEdge::GetConvexityWithCache(VGTSoftwareConfiguration* config, VGTEdge* edge, VGTBody* body)
{
  static ConvexityStore store;
  if (!config || !edge || !body)
  {
    store.Clear();
    return NoConvexity;
  }
  if (const int* known = store.Find(edge))
    return *known;
  const int code = GetConvexity(edge, body, config, nullptr);
  if (code != NoConvexity)
    store.Add(edge, code);
  return code;
}
