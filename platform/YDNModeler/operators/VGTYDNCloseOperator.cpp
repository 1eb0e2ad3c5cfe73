/*
 * Turns the shells of a body into one solid. A run checks the body, collects its shells, refuses
 * any with free edges, and only then builds and orients the solid. The solid is read into the
 * factory next, because the journal needs the resulting body, and it becomes the operator's result
 * last. A failure at an earlier step therefore leaves no result set.
 */
#include "VGTYDNCloseOperator.h"

#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include "VGTShapeEntryCheck.hxx"
#include "VGTTopologyImpl.hxx"
#include "VGTYDNBodyOperation.hxx"
#include "VGTYDNHistoryWriter.hxx"

namespace
{
// The shells of the body's shape, in domain order: its shells, its faces
// that lie in no shell (each as a shell of one face), and the shells of its
// solids.
std::vector<TopoDS_Shell> ShellsOf(const TopoDS_Shape& shape)
{
  std::vector<TopoDS_Shell> shells;
  // Only the shape's direct children are domains. Exploring for shells from the top would miss a
  // face that lies in none.
  for (TopoDS_Iterator it(shape); it.More(); it.Next())
  {
    const TopoDS_Shape& domain = it.Value();
    if (domain.ShapeType() == TopAbs_SHELL)
      shells.push_back(TopoDS::Shell(domain));
    else if (domain.ShapeType() == TopAbs_FACE)
    {
      TopoDS_Shell shell;
      BRep_Builder builder;
      builder.MakeShell(shell);
      builder.Add(shell, domain);
      shells.push_back(shell);
    }
    else if (domain.ShapeType() == TopAbs_SOLID || domain.ShapeType() == TopAbs_COMPSOLID)
      for (TopExp_Explorer shell(domain, TopAbs_SHELL); shell.More(); shell.Next())
        shells.push_back(TopoDS::Shell(shell.Current()));
  }
  return shells;
}

// How many free edges the shell has (edges on one face only).
int FreeEdges(const TopoDS_Shell& shell)
{
  // Built without a tolerance, the analysis goes by shared edges: faces whose borders merely
  // coincide still count as open along them.
  ShapeAnalysis_FreeBounds bounds(shell, Standard_False, Standard_True);
  int count = 0;
  // Free edges may chain into open or closed wires, and both count. A box lacking one face has a
  // closed wire of 4 edges, so the run reports 4 free edges.
  for (TopExp_Explorer edge(bounds.GetOpenWires(), TopAbs_EDGE); edge.More(); edge.Next())
    ++count;
  for (TopExp_Explorer edge(bounds.GetClosedWires(), TopAbs_EDGE); edge.More(); edge.Next())
    ++count;
  return count;
}
}  // namespace

VGTYDNCloseOperator::VGTYDNCloseOperator(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body)
  : VGTYDNOperator("VGTYDNCloseOperator", factory, context, {body}), m_body(body)
{
}

void VGTYDNCloseOperator::DoRun()
{
  TopoDS_Shape shape;
  // The body was alive when the operator was created but may have been removed since, so it is
  // checked again at the run.
  if (const char* fault = VGTYDNBodyOperation::CheckInput(m_body, GetFactory(), shape))
    Fail(fault);
  const std::vector<TopoDS_Shell> shells = ShellsOf(shape);
  if (shells.empty())
    Fail("the body holds no shell");
  BRepBuilderAPI_MakeSolid make;
  for (std::size_t i = 0; i < shells.size(); ++i)
  {
    // Shells are numbered from 1 in the message, in the order ShellsOf gives.
    if (const int free = FreeEdges(shells[i]))
      Fail(("shell " + std::to_string(i + 1) + " is open: " + std::to_string(free) + " free edges").c_str());
    make.Add(shells[i]);
  }
  make.Build();
  if (!make.IsDone())
    Fail("OCCT made no solid of the shells");
  TopoDS_Solid solid = make.Solid();
  // Orientation is settled before the solid is read, so that the new body is made from the final
  // shape.
  BRepLib::OrientClosedSolid(solid);
  VGTBody* result = VGTTopologyInternals::OwnBody(GetFactory(), solid);
  if (!result)
    Fail("the result could not be read into the factory");
  // No history is passed, since the solid reuses the input's shells and faces and none of them has
  // a changed image.
  if (VGTYDNJournalList* journal = GetTopData().GetJournal())
    VGTYDNHistoryWriter::Write(journal, {m_body}, result, nullptr);
  SetResult(result);
}

VGTYDNCloseOperator* VGTYDNCreateCloseOperator(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body)
{
  if (!factory || factory->IsNull() || !body || body->IsNull())
    return nullptr;
  return new VGTYDNCloseOperator(factory, context, body);
}
