/*
 * Runs the chosen checks on one body and turns the faults into diagnostics that carry a text and
 * the body's cells at fault. DoRun sets up a short-lived run object over the body's shape and a
 * local list, and moves that list into the checker at the very end, so a run that fails midway
 * leaves no diagnostics behind. The checks find faults on OCCT shapes, CellOf leads from these
 * back to cells, and Add files the result. The walk over the diagnostics starts before the first
 * one, so NextDiagnostic has to be called before the queries.
 */
#include "VGTIYDNBodyChecker.h"

#include <algorithm>
#include <set>
#include <utility>

#include <BOPAlgo_CheckResult.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include "VGTCell.h"
#include "VGTIYDNBodyChecker.hxx"
#include "VGTOCCTBridge.h"
#include "VGTShapeEntryCheck.hxx"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNGeometryOperators.hxx"

// The run of the checks on one body: finds the faults, names the cells of
// the body they lie on, and files the diagnostics.
struct VGTBodyCheckRun
{
  using Diagnostic = VGTIYDNBodyChecker::Diagnostic;

  VGTGeoFactory* factory;
  const VGTBody* body;
  TopoDS_Shape shape;
  bool full;
  // The caller's list, which must outlive the run. Enough reads it to see what was found, so it
  // has to start empty.
  std::vector<Diagnostic>& diagnostics;
  // The texts filed so far. A text holds the code, the fault and the cell names, so equal texts
  // count as the same diagnostic.
  std::set<std::string> seen;

  // Null marks an unknown code, which DoRun uses to refuse it before a check starts.
  static const char* CodeName(int code)
  {
    switch (code)
    {
      case VGTIYDNBodyChecker::VGTYDNBodyCheckTopology:
        return "topology";
      case VGTIYDNBodyChecker::VGTYDNBodyCheckGeometry:
        return "geometry";
      case VGTIYDNBodyChecker::VGTYDNBodyCheckShells:
        return "closed shells and orientation";
      case VGTIYDNBodyChecker::VGTYDNBodyCheckSelfInterference:
        return "self-interference";
      default:
        return nullptr;
    }
  }

  // In quick mode a check stops once it has found a fault.
  bool Enough(int code) const
  {
    // Counted by code, so a topology fault in quick mode does not keep the geometry faults of the
    // same analysis from being filed.
    return !full && std::any_of(diagnostics.begin(), diagnostics.end(),
                                [code](const Diagnostic& diagnostic) { return diagnostic.code == code; });
  }

  // The body's cell for a vertex, edge, face or solid of its shape; null for
  // any other shape and one the body does not hold.
  VGTCell* CellOf(const TopoDS_Shape& sub) const
  {
    VGTShapeRole role;
    switch (sub.ShapeType())
    {
      case TopAbs_VERTEX:
        role = VGTShapeRole::Vertex;
        break;
      case TopAbs_EDGE:
        role = VGTShapeRole::Edge;
        break;
      case TopAbs_FACE:
        role = VGTShapeRole::Face;
        break;
      case TopAbs_SOLID:
        role = VGTShapeRole::Volume;
        break;
      default:
        return nullptr;
    }
    // The lookup goes by factory and not by body, so the Contains test is what keeps out cells of
    // other bodies.
    auto* cell = static_cast<VGTCell*>(VGTTopologyInternals::Find(factory, sub, role));
    return cell && body->Contains(cell) ? cell : nullptr;
  }

  // The cells of the kind in the shape, each once.
  std::vector<VGTCell*> CellsIn(const TopoDS_Shape& sub, TopAbs_ShapeEnum kind) const
  {
    std::vector<VGTCell*> cells;
    TopTools_IndexedMapOfShape map;
    // The map holds a shape once whatever its orientation, so an edge shared by two faces gives
    // one cell. Its indices start at 1.
    TopExp::MapShapes(sub, kind, map);
    for (int i = 1; i <= map.Extent(); ++i)
      if (VGTCell* cell = CellOf(map(i)))
        cells.push_back(cell);
    return cells;
  }

  static std::string CellName(const VGTCell* cell)
  {
    const char* kind = "volume";
    switch (cell->GetDimension())
    {
      case 0:
        kind = "vertex";
        break;
      case 1:
        kind = "edge";
        break;
      case 2:
        kind = "face";
        break;
      default:
        break;
    }
    return std::string(kind) + " " + std::to_string(cell->GetTag());
  }

  // Files a diagnostic unless the same one is filed already.
  void Add(int code, const std::string& what, std::vector<VGTCell*> cells)
  {
    std::string text = std::string("check ") + std::to_string(code) + " (" + CodeName(code) + "): " + what;
    // The text names at most twelve cells: with 15 it lists the first twelve and ends in ", ...
    // (15 cells)". The diagnostic itself keeps the whole list.
    constexpr std::size_t named = 12;
    for (std::size_t i = 0; i < cells.size() && i < named; ++i)
      text += (i == 0 ? ": " : ", ") + CellName(cells[i]);
    if (cells.size() > named)
      text += ", ... (" + std::to_string(cells.size()) + " cells)";
    if (!seen.insert(text).second)
      return;
    diagnostics.push_back({code, text, std::move(cells)});
  }

  // ---- 1 and 2: OCCT's shape check.

  static bool IsGeometric(BRepCheck_Status status)
  {
    // A status not listed here counts as topological, so each fault falls under exactly one of the
    // two codes.
    switch (status)
    {
      case BRepCheck_InvalidPointOnCurve:
      case BRepCheck_InvalidPointOnCurveOnSurface:
      case BRepCheck_InvalidPointOnSurface:
      case BRepCheck_No3DCurve:
      case BRepCheck_Multiple3DCurve:
      case BRepCheck_Invalid3DCurve:
      case BRepCheck_NoCurveOnSurface:
      case BRepCheck_InvalidCurveOnSurface:
      case BRepCheck_InvalidCurveOnClosedSurface:
      case BRepCheck_InvalidSameRangeFlag:
      case BRepCheck_InvalidSameParameterFlag:
      case BRepCheck_InvalidDegeneratedFlag:
      case BRepCheck_InvalidRange:
      case BRepCheck_SelfIntersectingWire:
      case BRepCheck_NoSurface:
      case BRepCheck_IntersectingWires:
      case BRepCheck_InvalidImbricationOfWires:
      case BRepCheck_InvalidPolygonOnTriangulation:
      case BRepCheck_InvalidToleranceValue:
        return true;
      default:
        return false;
    }
  }

  // The cells a status of `sub` (in the context `context`, when not null)
  // names: the sub-shape when it is a cell, else the context when that is
  // one, else the faces of a shell or the edges of a wire.
  std::vector<VGTCell*> Offending(const TopoDS_Shape& sub, const TopoDS_Shape* context) const
  {
    // A wire, for example, has no cell of its own: with a face as its context that face is named,
    // and without a context the edges of the wire are.
    if (VGTCell* cell = CellOf(sub))
      return {cell};
    if (context)
      if (VGTCell* cell = CellOf(*context))
        return {cell};
    return CellsIn(sub, sub.ShapeType() == TopAbs_WIRE ? TopAbs_EDGE : TopAbs_FACE);
  }

  // Files one status of the shape analysis under the code it belongs to. The two flags say which
  // codes were asked for; a status of the other kind is dropped, because the one analysis can
  // yield both.
  void File(BRepCheck_Status status, bool topology, bool geometry, const TopoDS_Shape& sub,
            const TopoDS_Shape* context)
  {
    if (status == BRepCheck_NoError)
      return;
    const int code = IsGeometric(status) ? VGTIYDNBodyChecker::VGTYDNBodyCheckGeometry
                                         : VGTIYDNBodyChecker::VGTYDNBodyCheckTopology;
    if ((code == VGTIYDNBodyChecker::VGTYDNBodyCheckGeometry ? !geometry : !topology) || Enough(code))
      return;
    // Indexed by TopAbs_ShapeEnum, so the order must stay that of the enum, from compound at 0 to
    // vertex at 7.
    static const char* const kinds[] = {"compound", "compsolid", "solid", "shell", "face", "wire", "edge", "vertex"};
    std::string what = VGTShapeEntry::StatusText(status) + " on a " + kinds[sub.ShapeType()];
    if (context)
      what += std::string(" in a ") + kinds[context->ShapeType()];
    Add(code, what, Offending(sub, context));
  }

  void ShapeCheck(bool topology, bool geometry)
  {
    // The second argument switches OCCT's geometric controls, which are left out when just
    // topology is asked for. When just geometry is asked for, topological statuses can still turn
    // up, and File drops them.
    const BRepCheck_Analyzer analyzer(shape, geometry ? Standard_True : Standard_False);
    if (analyzer.IsValid())
      return;
    VGTShapeEntry::ForEachFault(shape, analyzer,
                                [&](const TopoDS_Shape& sub, int, int, const TopoDS_Shape* context,
                                    BRepCheck_Status status) {
                                  File(status, topology, geometry, sub, context);
                                  return true;
                                });
  }

  // ---- 31: closed shells, consistent orientation, solids not inside out.

  // One occurrence of an edge in a face of a shell.
  struct Use
  {
    // The position of the face in ShellCheck's list, from 0.
    int face;
    // The direction of the edge combined with that of its face, so two uses can be compared
    // directly to see whether their faces run the edge the same way.
    TopAbs_Orientation orientation;
  };

  // Checks one shell as it occurs (orientation composed from the body
  // down); `bounding` when it bounds a volume. True when it passes.
  bool ShellCheck(const TopoDS_Shape& shell, bool bounding, const std::string& owner)
  {
    const int code = VGTIYDNBodyChecker::VGTYDNBodyCheckShells;
    std::vector<TopoDS_Shape> faces;
    TopTools_IndexedMapOfShape edges;
    std::vector<std::vector<Use>> uses;
    for (TopExp_Explorer face(shell, TopAbs_FACE); face.More(); face.Next())
    {
      const int f = static_cast<int>(faces.size());
      faces.push_back(face.Current());
      for (TopExp_Explorer edge(face.Current(), TopAbs_EDGE); edge.More(); edge.Next())
      {
        // A degenerated edge, such as the one at the pole of a sphere, shrinks to a point and
        // borders a single face. Counted, it would pass for a free edge.
        if (BRep_Tool::Degenerated(TopoDS::Edge(edge.Current())))
          continue;
        // Add answers the existing index when the edge is in the map already, in either
        // orientation, so the uses of one edge gather in one entry. Map indices start at 1 and the
        // vector at 0, hence the e - 1 below.
        const int e = edges.Add(edge.Current());
        if (e > static_cast<int>(uses.size()))
          uses.resize(static_cast<std::size_t>(e));
        uses[static_cast<std::size_t>(e - 1)].push_back({f, edge.Current().Orientation()});
      }
    }
    bool passes = true;

    // Closed: every edge bounded by two faces of the shell (or twice by one).
    if (bounding)
    {
      // The seam of a full cylinder face has two uses, both by that face, and so is not free; an
      // edge at a hole in the shell has one use and is.
      std::vector<VGTCell*> free;
      for (int e = 1; e <= edges.Extent(); ++e)
        if (uses[static_cast<std::size_t>(e - 1)].size() == 1)
          if (VGTCell* cell = CellOf(edges(e)))
            free.push_back(cell);
      if (!free.empty())
      {
        // Set even when quick mode withholds the diagnostic, since ShellsCheck relies on the
        // answer to decide whether to test the solid further.
        passes = false;
        if (!Enough(code))
          Add(code, "the shell of " + owner + " is open along its free edges", free);
      }
    }

    // Orientation: each face gets a side (0 or 1) relative to the first one
    // of its connected part; an edge between two faces that run it the same
    // way puts them on opposite sides. The faces on the smaller side are the
    // reversed ones; an edge whose two faces cannot be put on consistent
    // sides (a one-sided shell) names both.
    std::vector<int> side(faces.size(), -1);
    // For each face, its neighbours across shared edges, with 1 when the two must lie on opposite
    // sides and 0 when they must lie on the same one.
    std::vector<std::vector<std::pair<int, int>>> links(faces.size());
    // Only an edge shared by exactly two different faces tells how they lie to each other; seams
    // and edges with more uses are passed over.
    for (const std::vector<Use>& use : uses)
      if (use.size() == 2 && use[0].face != use[1].face)
      {
        // Well-oriented neighbours run their common edge in opposite directions: forward in one
        // and reversed in the other gives 0, forward in both gives 1.
        const int flip = use[0].orientation == use[1].orientation ? 1 : 0;
        links[static_cast<std::size_t>(use[0].face)].push_back({use[1].face, flip});
        links[static_cast<std::size_t>(use[1].face)].push_back({use[0].face, flip});
      }
    std::vector<VGTCell*> reversed, oneSided;
    for (std::size_t start = 0; start < faces.size(); ++start)
    {
      if (side[start] != -1)
        continue;
      // Collects one connected part, starting from a face without a side. Sides are comparable
      // only within a part, so the smaller side is worked out for each part by itself.
      std::vector<int> part{static_cast<int>(start)}, pending{static_cast<int>(start)};
      side[start] = 0;
      while (!pending.empty())
      {
        const int f = pending.back();
        pending.pop_back();
        for (const auto& [other, flip] : links[static_cast<std::size_t>(f)])
        {
          // The exclusive or carries the side across the edge: from side 1 over a flip of 1 the
          // neighbour belongs on side 0. A face reached a second time must agree with the side it
          // has; on a Möbius band it does not, whatever the start.
          const int wanted = side[static_cast<std::size_t>(f)] ^ flip;
          int& got = side[static_cast<std::size_t>(other)];
          if (got == -1)
          {
            got = wanted;
            part.push_back(other);
            pending.push_back(other);
          }
          else if (got != wanted)
            for (int g : {f, other})
              if (VGTCell* cell = CellOf(faces[static_cast<std::size_t>(g)]))
                if (std::find(oneSided.begin(), oneSided.end(), cell) == oneSided.end())
                  oneSided.push_back(cell);
        }
      }
      const auto flipped = std::count_if(part.begin(), part.end(),
                                         [&](int f) { return side[static_cast<std::size_t>(f)] == 1; });
      // With 5 faces and 1 flipped, 2 is not above 5 and side 1 is the smaller; with 4 flipped, 8
      // is above 5 and side 0 is. A tie goes against side 1, so the starting face counts as right.
      // With none flipped, side 1 is chosen but empty, and no face is reported.
      const int minority = 2 * flipped <= static_cast<long>(part.size()) ? 1 : 0;
      for (int f : part)
        if (side[static_cast<std::size_t>(f)] == minority)
          if (VGTCell* cell = CellOf(faces[static_cast<std::size_t>(f)]))
            reversed.push_back(cell);
    }
    // In a shell that cannot be oriented, the sides depend on the order of the walk, so the
    // reversed faces mean nothing and are not reported.
    if (!oneSided.empty())
    {
      passes = false;
      if (!Enough(code))
        Add(code, "the shell of " + owner + " cannot be oriented", oneSided);
    }
    else if (!reversed.empty())
    {
      passes = false;
      if (!Enough(code))
        Add(code, "faces reversed in the shell of " + owner, reversed);
    }
    return passes;
  }

  // Shells of solids have to be closed and consistently oriented, other shells just the latter.
  // The solids go first, so that the second loop can tell which shells are left.
  void ShellsCheck()
  {
    const int code = VGTIYDNBodyChecker::VGTYDNBodyCheckShells;
    // The solids with the orientation of their first occurrence, then the
    // shells that bound none.
    TopTools_IndexedMapOfShape solids;
    TopExp::MapShapes(shape, TopAbs_SOLID, solids);
    TopTools_IndexedMapOfShape bounding;
    for (int i = 1; i <= solids.Extent() && !Enough(code); ++i)
    {
      VGTCell* volume = CellOf(solids(i));
      const std::string owner = volume ? CellName(volume) : "a volume";
      bool passes = true;
      for (TopoDS_Iterator child(solids(i)); child.More(); child.Next())
        if (child.Value().ShapeType() == TopAbs_SHELL)
        {
          bounding.Add(child.Value());
          // ShellCheck stands first in the expression so that it runs for each shell; after the &&
          // it would be skipped once an earlier shell had failed.
          passes = ShellCheck(child.Value(), true, owner) && passes;
        }
      // Asked only when the shells pass, because an open or badly oriented shell has no dependable
      // inside, and the answer would merely repeat the fault already filed.
      if (passes && !Enough(code) && !VGTShapeEntry::IsOutsideOut(solids(i)))
        Add(code, "the solid is inside out (a point far outside it does not classify as outside)",
            volume ? std::vector<VGTCell*>{volume} : std::vector<VGTCell*>{});
    }
    TopTools_IndexedMapOfShape shells;
    TopExp::MapShapes(shape, TopAbs_SHELL, shells);
    for (int i = 1; i <= shells.Extent() && !Enough(code); ++i)
      if (!bounding.Contains(shells(i)))
        ShellCheck(shells(i), false, "a sheet");
  }

  // ---- 33: OCCT's self-interference analysis.

  void SelfInterferenceCheck()
  {
    const int code = VGTIYDNBodyChecker::VGTYDNBodyCheckSelfInterference;
    BOPAlgo_ArgumentAnalyzer analyzer;
    // In quick mode OCCT itself stops at the first fault, which spares the rest of the search.
    VGTSetUpSelfInterferenceAnalyzer(analyzer, shape, !full);
    analyzer.Perform();
    if (!analyzer.HasFaulty())
      return;
    for (const BOPAlgo_CheckResult& result : analyzer.GetCheckResult())
    {
      if (Enough(code))
        return;
      std::vector<VGTCell*> cells;
      // The analyzer was given one shape, as its first argument, so the faulty shapes are read
      // from the list of that argument. Two shapes that lead to the same cell name it once.
      for (const TopoDS_Shape& faulty : result.GetFaultyShapes1())
        if (VGTCell* cell = CellOf(faulty))
          if (std::find(cells.begin(), cells.end(), cell) == cells.end())
            cells.push_back(cell);
      switch (result.GetCheckStatus())
      {
        case BOPAlgo_SelfIntersect:
          Add(code, "cells of the body interfere", cells);
          break;
        case BOPAlgo_OperationAborted:
          Add(code, "the self-interference analysis was aborted", cells);
          break;
        default:
          Add(code, "the self-interference analysis reports a fault", cells);
          break;
      }
    }
  }
};

VGTIYDNBodyChecker::VGTIYDNBodyChecker(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body)
  : VGTYDNOperator("VGTIYDNBodyChecker", factory, context, {body}), m_body(body)
{
}

VGTIYDNBodyChecker* VGTIYDNBodyChecker::Create(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body)
{
  if (!factory || factory->IsNull() || !VGTIsAliveIn(body, factory))
    return nullptr;
  return new VGTIYDNBodyChecker(factory, context, body);
}

void VGTIYDNBodyChecker::DoRun()
{
  m_diagnostics.clear();
  m_current = 0;
  const TopoDS_Shape shape = VGTShapeOf(m_body);
  // Create made sure of this too, but the body may have been removed between then and the run.
  if (shape.IsNull())
    Fail("the body is not alive");
  bool topology = false, geometry = false;
  // The codes are all read before a check starts: an unknown one fails the run before any work is
  // done, and the shape check has to know in advance whether both of its codes are wanted.
  for (int code : m_codes)
  {
    if (!VGTBodyCheckRun::CodeName(code))
      Fail(("there is no check of code " + std::to_string(code)).c_str());
    topology = topology || code == VGTYDNBodyCheckTopology;
    geometry = geometry || code == VGTYDNBodyCheckGeometry;
  }
  std::vector<Diagnostic> found;
  VGTBodyCheckRun run{GetFactory(), m_body, shape, m_mode != VGTYDNBodyCheckQuick, found, {}};
  // The checks run in the order of the codes given.
  std::set<int> done;
  for (int code : m_codes)
  {
    if (!done.insert(code).second)
      continue;
    // With the codes 1, 31, 2 the shape check runs at 1 for both 1 and 2, then the shells are
    // checked, and at 2 nothing is left to do. Geometry faults then come before those of the
    // shells.
    if (code == VGTYDNBodyCheckTopology || code == VGTYDNBodyCheckGeometry)
    {
      // One analysis serves both codes.
      if (done.count(code == VGTYDNBodyCheckTopology ? VGTYDNBodyCheckGeometry : VGTYDNBodyCheckTopology) == 0)
        run.ShapeCheck(topology, geometry);
    }
    else if (code == VGTYDNBodyCheckShells)
      run.ShellsCheck();
    else
      run.SelfInterferenceCheck();
  }
  m_diagnostics = std::move(found);
}

int VGTIYDNBodyChecker::Check()
{
  // Cleared here as well as in DoRun, so that no diagnostic of an earlier run remains if Run fails
  // before it gets there.
  m_diagnostics.clear();
  Run();
  return GetNbDiagnostics();
}

bool VGTIYDNBodyChecker::NextDiagnostic()
{
  // The position counts from 1, with 0 before the first diagnostic and one above the count past
  // the last, where it stays. With 2 diagnostics, four calls move it to 1, 2, 3 and 3 and answer
  // true, true, false, false.
  if (m_current <= m_diagnostics.size())
    ++m_current;
  return m_current <= m_diagnostics.size();
}

VGTUnicodeString VGTIYDNBodyChecker::GetDiagnosticText() const
{
  if (m_current < 1 || m_current > m_diagnostics.size())
    return VGTUnicodeString();
  return VGTUnicodeString(m_diagnostics[m_current - 1].text);
}

int VGTIYDNBodyChecker::GetDiagnosticCode() const
{
  if (m_current < 1 || m_current > m_diagnostics.size())
    return 0;
  return m_diagnostics[m_current - 1].code;
}

void VGTIYDNBodyChecker::GetDiagnosticCells(VGTListPtrVGTCell& cells) const
{
  cells.RemoveAll();
  if (m_current < 1 || m_current > m_diagnostics.size())
    return;
  // The diagnostics keep plain pointers and hold no reference to the cells, so they are to be read
  // while those cells still exist.
  for (VGTCell* cell : m_diagnostics[m_current - 1].cells)
    cells.Append(cell);
}
