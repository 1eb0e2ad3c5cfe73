#include "VGTYDNDynBoolean.h"

#include <cstddef>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <BOPAlgo_Alerts.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <Message_Report.hxx>
#include <TopoDS_Iterator.hxx>

#include "VGTOCCTBridge.h"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNHistoryWriter.hxx"

namespace
{
// The shapes that a body made from the shape would take as its domains:
// the shape's parts, compounds opened.
void AppendParts(const TopoDS_Shape& shape, std::vector<TopoDS_Shape>& parts)
{
  if (shape.ShapeType() != TopAbs_COMPOUND)
  {
    parts.push_back(shape);
    return;
  }
  for (TopoDS_Iterator it(shape); it.More(); it.Next())
    AppendParts(it.Value(), parts);
}

// Whether the shape is the body's own: the same domain shapes, each with
// the same orientation, and no other.
bool IsShapeOf(const std::vector<TopoDS_Shape>& parts, VGTBody* body)
{
  std::vector<TopoDS_Shape> domains;
  AppendParts(VGTShapeOf(body), domains);
  if (domains.size() != parts.size())
    return false;
  for (const TopoDS_Shape& part : parts)
  {
    bool found = false;
    for (const TopoDS_Shape& domain : domains)
      found = found || part.IsEqual(domain);
    if (!found)
      return false;
  }
  return true;
}

std::unique_ptr<BRepAlgoAPI_BooleanOperation> MakeOperation(VGTDynBooleanType type)
{
  switch (type)
  {
    case VGTDynUnion:
      return std::make_unique<BRepAlgoAPI_Fuse>();
    case VGTDynIntersection:
      return std::make_unique<BRepAlgoAPI_Common>();
    default:
      return std::make_unique<BRepAlgoAPI_Cut>();
  }
}

// From this many faces in the two inputs together, OCCT's parallel mode is
// faster than its serial one (the boolean benchmark: about even at 44 faces,
// 10 % faster at 140, 15 to 20 % at 460; slower or even for two boxes).
constexpr std::size_t ParallelFromFaces = 100;

// The names of OCCT's warnings of the run that mean a broken result, each
// once, in the order OCCT gave them; empty when there is none:
//   - a self-intersection acquired (parts of an input meet through others);
//   - faces the solid builder left unused, edges the face builder left
//     unused, shells that could not be split (the result misses them);
//   - too small edges, and a positioning that makes edges without a valid
//     range (edges without a range have no geometry to stand on);
//   - a pair of shapes whose intersection failed, an edge whose curve on a
//     face could not be built, a shape that could not be oriented.
// The run goes on with the others: a self-interfering or an empty input
// (they describe the inputs; the result is built right from them), an edge
// too small to be split (it stays whole, within its tolerance), and the
// warnings of operations that these booleans do not run (removal of
// internal boundaries, periodic shapes, unsupported or unknown kinds).
std::string BrokenResultWarnings(const BRepAlgoAPI_BooleanOperation& operation)
{
  static const Handle(Standard_Type) broken[] = {
    STANDARD_TYPE(BOPAlgo_AlertAcquiredSelfIntersection), STANDARD_TYPE(BOPAlgo_AlertSolidBuilderUnusedFaces),
    STANDARD_TYPE(BOPAlgo_AlertFaceBuilderUnusedEdges),    STANDARD_TYPE(BOPAlgo_AlertShellSplitterFailed),
    STANDARD_TYPE(BOPAlgo_AlertTooSmallEdge),              STANDARD_TYPE(BOPAlgo_AlertBadPositioning),
    STANDARD_TYPE(BOPAlgo_AlertIntersectionOfPairOfShapesFailed),
    STANDARD_TYPE(BOPAlgo_AlertBuildingPCurveFailed),      STANDARD_TYPE(BOPAlgo_AlertUnableToOrientTheShape)};
  std::string names;
  const Handle(Message_Report)& report = operation.GetReport();
  if (report.IsNull())
    return names;
  for (const Handle(Message_Alert)& alert : report->GetAlerts(Message_Warning))
  {
    bool isBroken = false;
    for (const Handle(Standard_Type)& type : broken)
      isBroken = isBroken || alert->IsInstance(type);
    if (!isBroken)
      continue;
    const std::string name = alert->GetMessageKey();
    if (names.find(name) != std::string::npos)
      continue;
    names += (names.empty() ? "" : ", ") + name;
  }
  return names;
}

bool InFactory(VGTBody* body, const VGTGeoFactory* factory)
{
  return VGTTopologyInternals::LiveImplOf<VGTBodyImpl>(body).factory == factory;
}
}  // namespace

VGTYDNDynBoolean::VGTYDNDynBoolean(VGTGeoFactory* factory, VGTTopData* context, VGTDynBooleanType type,
                                   VGTBody* first, VGTBody* second)
  : VGTYDNOperator("VGTYDNDynBoolean", factory, context, {first, second}), m_type(type), m_first(first),
    m_second(second)
{
}

void VGTYDNDynBoolean::DoRun()
{
  const TopoDS_Shape first = VGTShapeOf(m_first);
  const TopoDS_Shape second = VGTShapeOf(m_second);
  if (first.IsNull() || second.IsNull())
    Fail("an input body has been removed");
  if (!InFactory(m_first, GetFactory()) || !InFactory(m_second, GetFactory()))
    Fail("an input body lies in another factory");

  std::unique_ptr<BRepAlgoAPI_BooleanOperation> operation = MakeOperation(m_type);
  TopTools_ListOfShape arguments;
  arguments.Append(first);
  TopTools_ListOfShape tools;
  tools.Append(second);
  operation->SetArguments(arguments);
  operation->SetTools(tools);
  operation->SetNonDestructive(Standard_True);
  // OCCT's history is read only to write the journal.
  operation->SetToFillHistory(GetTopData().GetJournal() != nullptr);
  const std::size_t faces = VGTTopologyInternals::Map(m_first).cells[2].size() +
                            VGTTopologyInternals::Map(m_second).cells[2].size();
  operation->SetRunParallel(faces >= ParallelFromFaces);
  operation->Build();
  if (!operation->IsDone() || operation->HasErrors())
  {
    std::ostringstream report;
    operation->DumpErrors(report);
    const std::string text = report.str();
    Fail(("OCCT's boolean failed" + (text.empty() ? std::string() : ": " + text)).c_str());
  }
  if (operation->HasWarnings())
  {
    const std::string broken = BrokenResultWarnings(*operation);
    if (!broken.empty())
      Fail(("OCCT's boolean gave a broken result: " + broken).c_str());
  }

  const TopoDS_Shape shape = operation->Shape();
  std::vector<TopoDS_Shape> parts;
  if (!shape.IsNull())
    AppendParts(shape, parts);
  VGTBody* result = nullptr;
  if (parts.empty())
    result = nullptr;
  else if (IsShapeOf(parts, m_first))
    result = m_first;
  else if (IsShapeOf(parts, m_second))
    result = m_second;
  else if (!(result = VGTMakeBodyFromShape(GetFactory(), shape)))
    Fail("the result could not be read into the factory");

  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
    VGTYDNHistoryWriter::Write(journal, {m_first, m_second}, result, operation->History().get());
  SetResult(result);
}

VGTYDNDynBoolean* VGTYDNCreateDynBoolean(VGTGeoFactory* factory, VGTTopData* context, VGTDynBooleanType type,
                                         VGTBody* first, VGTBody* second)
{
  if (!factory || factory->IsNull() || !first || first->IsNull() || !second || second->IsNull())
    return nullptr;
  if (type != VGTDynUnion && type != VGTDynIntersection && type != VGTDynRemoval)
    return nullptr;
  return new VGTYDNDynBoolean(factory, context, type, first, second);
}
