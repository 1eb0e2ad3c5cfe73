/*
 * Splits the target with OCCT's splitter and gathers the splitter's answers into one history that
 * the rest of the run works from. That history settles whether a new body is made at all, leads
 * the tracking UUIDs from split cells to their pieces and is what the journal is written from, so
 * the order of pieces is fixed while it is filled. The result body has to exist before the UUID
 * step, which looks the pieces up as cells of the factory. The walk over the results keeps an
 * index and reads the stored result.
 */
#include "VGTHQWCompatibleForYDN.h"

#include <vector>

#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepClass3d_SolidExplorer.hxx>
#include <BRepTools_History.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include "VGTCell.h"
#include "VGTCellTrackingUuid.hxx"
#include "VGTShapeEntryCheck.hxx"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNBodyOperation.hxx"
#include "VGTYDNHistoryWriter.hxx"
#include "VGTYDNJournalList.h"

using namespace VGTTopologyInternals;

namespace
{
// A point inside the piece (a face or an edge), for its classification;
// false when OCCT finds none.
bool InnerPoint(const TopoDS_Shape& piece, gp_Pnt& point)
{
  // The middle of a face's parameter range may fall in a hole or beyond its trimmed boundary, so
  // OCCT searches for a point that is really in the face.
  if (piece.ShapeType() == TopAbs_FACE)
  {
    double u = 0.0, v = 0.0;
    return BRepClass3d_SolidExplorer::FindAPointInTheFace(TopoDS::Face(piece), point, u, v);
  }
  double first = 0.0, last = 0.0;
  // An edge without a 3D curve, such as a degenerated one, has no point to offer and ends in
  // false.
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(piece), first, last);
  if (curve.IsNull())
    return false;
  // The middle parameter keeps clear of the end vertices, which may lie on the tool's boundary: an
  // edge from 2 to 6 is read at 4.
  point = curve->Value(0.5 * (first + last));
  return true;
}

// The pieces of one split cell in the operator's order: those outside the
// tool first, then those inside, alternating while both kinds last, each
// kind in OCCT's order. A piece whose inner point is not found counts as
// outside.
TopTools_ListOfShape OrderedPieces(const TopTools_ListOfShape& pieces, const TopoDS_Shape& tool, double tolerance)
{
  std::vector<TopoDS_Shape> outside, inside;
  for (const TopoDS_Shape& piece : pieces)
  {
    gp_Pnt point;
    bool in = false;
    if (InnerPoint(piece, point))
    {
      // Every state but TopAbs_OUT counts as inside, so a piece lying on the tool's boundary goes
      // with the inner ones.
      BRepClass3d_SolidClassifier classifier(tool, point, tolerance);
      in = classifier.State() != TopAbs_OUT;
    }
    (in ? inside : outside).push_back(piece);
  }
  TopTools_ListOfShape ordered;
  // The loop runs to the length of the longer list and skips the one that has run out: outside A,
  // B, C with inside X gives A, X, B, C.
  for (std::size_t i = 0; i < outside.size() || i < inside.size(); ++i)
  {
    if (i < outside.size())
      ordered.Append(outside[i]);
    if (i < inside.size())
      ordered.Append(inside[i]);
  }
  return ordered;
}

// Tells whether a shape can serve to sort pieces into outside and inside. A null shape or one
// without a solid answers false, and the pieces then keep OCCT's order.
bool HoldsSolid(const TopoDS_Shape& shape)
{
  return !shape.IsNull() && TopExp_Explorer(shape, TopAbs_SOLID).More();
}
}  // namespace

VGTHQWCompatibleForYDN::VGTHQWCompatibleForYDN(VGTGeoFactory* factory, VGTTopData* context, VGTBody* target,
                                               VGTBody* wire)
  : VGTYDNOperator("VGTHQWCompatibleForYDN", factory, context, {target, wire}), m_target(target), m_wire(wire)
{
}

int VGTHQWCompatibleForYDN::GetNumberOfResults() const { return GetResult() ? 1 : 0; }

bool VGTHQWCompatibleForYDN::NextResult()
{
  // The index counts from 0. With one result, 0 + 1 >= 1 ends the walk at once; with none, 0 + 1
  // >= 0 does the same, so the index stays at 0.
  if (m_current + 1 >= GetNumberOfResults())
    return false;
  ++m_current;
  return true;
}

VGTBody* VGTHQWCompatibleForYDN::GetCurrentResult(VGTYDNJournalList** journal) const
{
  if (journal)
    *journal = GetTopData().GetJournal();
  // Index 0 is in range only once a result is stored, so the test also gives null before a run.
  return m_current < GetNumberOfResults() ? GetResult() : nullptr;
}

void VGTHQWCompatibleForYDN::DoRun()
{
  TopoDS_Shape target, wire;
  // CheckInput does two things: it answers with a fault text or null, and it fills the shape that
  // the splitter is given below.
  for (const auto& [body, shape] : {std::pair<VGTBody*, TopoDS_Shape*>(m_target, &target), {m_wire, &wire}})
    if (const char* fault = VGTYDNBodyOperation::CheckInput(body, GetFactory(), *shape))
      Fail(fault);
  const TopoDS_Shape tool = LiveImplOf<VGTBodyImpl>(m_wire).sectionTool;

  BRepAlgoAPI_Splitter splitter;
  TopTools_ListOfShape objects, tools;
  objects.Append(target);
  tools.Append(wire);
  splitter.SetArguments(objects);
  splitter.SetTools(tools);
  // Without this setting OCCT may change the input shapes themselves, for instance by raising
  // tolerances on their cells.
  splitter.SetNonDestructive(Standard_True);
  splitter.SetToFillHistory(Standard_True);
  splitter.Build();
  if (!splitter.IsDone() || splitter.HasErrors())
    Fail("OCCT's splitter failed");
  const TopoDS_Shape shape = splitter.Shape();
  if (shape.IsNull())
    Fail("OCCT's splitter gave nothing");

  // The history of the target's cells, with the pieces of each split cell
  // in the operator's order (OCCT hands out one list object that its next
  // query refills: each list is copied at once).
  BRepTools_History history;
  bool split = false;
  const bool ordered = HoldsSolid(tool);
  // These are the kinds a BRepTools_History can record; shells, wires and compounds have no
  // entries of their own in it.
  for (TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX, TopAbs_SOLID})
  {
    TopTools_IndexedMapOfShape cells;
    TopExp::MapShapes(target, kind, cells);
    for (int i = 1; i <= cells.Extent(); ++i)
    {
      const TopTools_ListOfShape modified = splitter.Modified(cells(i));
      // A single image needs no ordering, and solids stay out because InnerPoint can read only
      // faces and edges.
      const TopTools_ListOfShape images = ordered && modified.Extent() >= 2 && kind != TopAbs_SOLID
                                            ? OrderedPieces(modified, tool, GetFactory()->GetResolution())
                                            : modified;
      for (const TopoDS_Shape& image : images)
        if (!image.IsSame(cells(i)))
        {
          // An image that is the cell itself is no change and is left out. Any other image counts,
          // even a single one that replaces its cell, and is enough to call for a new body.
          history.AddModified(cells(i), image);
          split = true;
        }
      const TopTools_ListOfShape generated = splitter.Generated(cells(i));
      for (const TopoDS_Shape& made : generated)
        history.AddGenerated(cells(i), made);
    }
  }
  // Nothing split: the target itself, every cell of it kept.
  VGTBody* result = split ? OwnBody(GetFactory(), shape) : static_cast<VGTBody*>(m_target);
  if (!result)
    Fail("the result could not be read into the factory");

  // Tracking UUIDs along the history: the target's split cells to their
  // pieces, the wire's edges to the trace edges that copy them.
  const auto inherit = [&](const TopoDS_Shape& input, const TopTools_ListOfShape& images, VGTShapeRole role) {
    const auto* parent = static_cast<const VGTCell*>(Find(GetFactory(), input, role));
    // An image is passed over unless it is a cell of the factory that the result holds, so copies
    // of wire edges that did not get into the result receive nothing.
    for (const TopoDS_Shape& image : images)
      if (auto* child = static_cast<VGTCell*>(Find(GetFactory(), image, role)); child && result->Contains(child))
      {
        InheritTrackingUuid(child, parent);
        // The mark is only ever added: a parent without it leaves the child's mark as it is.
        if (parent && CellImpl(parent).hiddenSeam)
          CellImpl(child).hiddenSeam = true;
      }
  };
  for (const auto& [kind, role] :
       {std::pair(TopAbs_FACE, VGTShapeRole::Face), {TopAbs_EDGE, VGTShapeRole::Edge}})
  {
    TopTools_IndexedMapOfShape cells;
    TopExp::MapShapes(target, kind, cells);
    // An unchanged cell has an empty list here, so it keeps its own UUID and nothing is handed on.
    for (int i = 1; i <= cells.Extent(); ++i)
      inherit(cells(i), history.Modified(cells(i)), role);
  }
  TopTools_IndexedMapOfShape wireEdges;
  TopExp::MapShapes(wire, TopAbs_EDGE, wireEdges);
  for (int i = 1; i <= wireEdges.Extent(); ++i)
  {
    // The splitter is asked directly, because the history above was filled from the target's cells
    // alone.
    const TopTools_ListOfShape copies = splitter.Modified(wireEdges(i));
    inherit(wireEdges(i), copies, VGTShapeRole::Edge);
  }

  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
    VGTYDNHistoryWriter::Write(journal, {m_target}, result, &history);
  SetResult(result);
}

VGTHQWCompatibleForYDN* VGTHQWCreateCompatibleForYDN(VGTGeoFactory* factory, VGTTopData* context, VGTBody* target,
                                                     VGTBody* wire)
{
  if (!factory || factory->IsNull() || !target || target->IsNull() || !wire || wire->IsNull())
    return nullptr;
  return new VGTHQWCompatibleForYDN(factory, context, target, wire);
}
