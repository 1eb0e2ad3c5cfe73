#include "RZQMoMeasure.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "IUnknown.h"
#include "VGTEdge.h"
#include "VGTListPtrVGTCell.h"
#include "RZQMoOperatorProtocol.h"
#include "VGTGeoFactory.h"
#include "VGTHQWDynMassProperties3D.h"
#include "VGTShell.h"
#include "VGTTransfoManager.h"
#include "VGTYDNDistancePointBody.h"
#include "YDNTkCompatCtx.h"

namespace
{
// Removes a temporary body from its factory when it is gone out of scope,
// on every path.
class TemporaryBody
{
public:
  TemporaryBody() = default;
  ~TemporaryBody() { Reset(); }
  TemporaryBody(const TemporaryBody&) = delete;
  TemporaryBody& operator=(const TemporaryBody&) = delete;

  VGTBody* Get() const { return m_body; }
  void Reset(VGTBody* body = nullptr)
  {
    if (m_body)
      if (VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(m_body))
        factory->Remove(m_body, 0);
    m_body = body;
  }

private:
  VGTBody* m_body = nullptr;
};

// A temporary body holding the face, in the face's factory: an empty body
// given at once to `held`, then a shell of the face, and the body
// completed. 0 or 0x80004005 (a null face, a face in no factory, a modeler
// error caught).
long MakeTempBodyFromFace(VGTFace* face, TemporaryBody& held)
{
  VGTGeoFactory* factory = face ? RZQMoOperatorProtocol::FactoryOf(face) : nullptr;
  if (!factory)
    return E_FAIL;
  const bool made = YDNTkCompatCtx::Run([&] {
    held.Reset(factory->CreateBody(1, "Unknown"));
    VGTBody* body = held.Get();
    if (!body)
      return;
    VGTShell* shell = body->CreateShell(3);
    shell->AddCell(face);
    body->AddDomain(shell, 3);
    body->Complete();
  });
  return made && held.Get() ? 0 : E_FAIL;
}

// A copy of the body moved by the transformation, in the body's factory
// (the transformation manager of type 10); null when none could be made.
VGTBody* MovedCopy(VGTBody* body, const VGTMathTransformation& transformation)
{
  VGTGeoFactory* factory = RZQMoOperatorProtocol::FactoryOf(body);
  VGTBody* copy = nullptr;
  if (!factory)
    return nullptr;
  YDNTkCompatCtx::Run([&] {
    VGTTransfoManager manager(transformation, factory, VGTTransfoManager::PlainMode, nullptr);
    manager.Add(body);
    manager.Run();
    copy = dynamic_cast<VGTBody*>(manager.ReadImage(body));
  });
  return copy;
}
// The edges that bound an odd number of the faces, in the order first met
// (the faces' boundary edges; a null face adds nothing).
void BoundaryEdges(const VGTListPtrVGTFace& faces, std::vector<VGTEdge*>& edges)
{
  std::vector<std::pair<VGTEdge*, int>> counts;
  for (int i = 1; i <= faces.Size(); ++i)
  {
    if (!faces[i])
      continue;
    VGTListPtrVGTCell cells;
    faces[i]->GetAllCells(cells, 1);
    for (int j = 1; j <= cells.Size(); ++j)
    {
      VGTEdge* edge = static_cast<VGTEdge*>(cells[j]);
      auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == edge; });
      if (found == counts.end())
        counts.emplace_back(edge, 1);
      else
        ++found->second;
    }
  }
  for (const auto& c : counts)
    if (c.second % 2 == 1)
      edges.push_back(c.first);
}
}  // namespace

long RZQMoMeasure::RZQMoGetLength(VGTEdge_var edge, double& length)
{
  if (!edge)
    return E_FAIL;
  length = VGTYDNGetEdgeLength(edge);
  return 0;
}

long RZQMoMeasure::RZQMoGetPerimeter(VGTListPtrVGTFace& faces, double& perimeter)
{
  perimeter = 0.0;
  if (faces.Size() == 0)
    return E_FAIL;
  std::vector<VGTEdge*> edges;
  BoundaryEdges(faces, edges);
  for (VGTEdge* edge : edges)
    if (edge)
      perimeter += VGTYDNGetEdgeLength(edge);
  return 0;
}

long RZQMoMeasure::RZQMoGetPerimeter(VGTFace_var face, double& perimeter)
{
  perimeter = 0.0;
  if (!face)
    return E_FAIL;
  VGTListPtrVGTFace faces;
  faces.Append(face);
  return RZQMoGetPerimeter(faces, perimeter);
}

long RZQMoMeasure::RZQMoGetArea(VGTFace_var face, double& area)
{
  if (!face)
    return E_FAIL;
  TemporaryBody body;
  if (MakeTempBodyFromFace(face, body) != 0)
    return E_FAIL;
  int volumes = 0, faces = 0, edges = 0, vertices = 1;
  VGTYDNGetCellStatistics(body.Get(), volumes, faces, edges, vertices);
  if (edges < 1)
    return E_FAIL;
  long result = E_FAIL;
  RZQMoOperatorProtocol::Run([&] { return VGTHQWDynCreateMassProperties3D(body.Get()); },
                             [&](VGTHQWDynMassProperties3D& op) {
                               area = op.GetWetArea();
                               result = 0;
                             });
  return result;
}

long RZQMoMeasure::RZQMoGetDistance(VGTSoftwareConfiguration* configuration, VGTMathPoint& point, VGTBody* body,
                                    double& distance, VGTMathPoint& closest)
{
  if (!body || !RZQMoOperatorProtocol::FactoryOf(body))
    return E_FAIL;
  RZQMoOperatorProtocol::Context context(configuration);
  long result = E_FAIL;
  RZQMoOperatorProtocol::Run([&] { return VGTYDNCreateDistancePointBody(body, context.Get()); },
                             [&](VGTYDNDistancePointBody& op) {
                               op.SetPoint(point);
                               op.Run();
                               distance = op.GetDistance();
                               closest = op.GetClosestPoint();
                               result = 0;
                             });
  return result;
}

long RZQMoMeasure::RZQMoGetDistance(VGTSoftwareConfiguration* configuration, VGTMathPoint& point, VGTBody* body,
                                    const VGTMathTransformation& transformation, double& distance,
                                    VGTMathPoint& closest)
{
  if (!body || !RZQMoOperatorProtocol::FactoryOf(body))
    return E_FAIL;
  TemporaryBody copy;
  copy.Reset(MovedCopy(body, transformation));
  if (!copy.Get())
    return E_FAIL;
  return RZQMoGetDistance(configuration, point, copy.Get(), distance, closest);
}
