/*
 * Runs operators and checks the journals they write against the real bodies. ForEachActiveItem
 * flattens the journal tree for both readers, the census and the account check. The account check
 * first tallies what the items claim, then walks the cells of the inputs and the result and
 * compares them with the tallies. Claims about faces are also tested by geometry, through
 * RZQTestFaceLiesOn.
 */
#include "RZQTestHistory.h"

#include <set>
#include <unordered_map>

#include <BRepPrimAPI_MakeBox.hxx>

#include "RZQTestFactory.h"
#include "RZQTestProvenance.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTYDNJournalItem.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNOperator.h"

RZQTestJournalledContext::RZQTestJournalledContext()
  : config(VGTCreateSoftwareConfiguration()), journal(new VGTYDNJournalList(config)), context(config, journal)
{
  // The context holds the journal's use from here on.
  journal->Release();
}

VGTBody* RZQTestRunOperator(VGTYDNOperator* op, std::string* error)
{
  if (!op)
    return nullptr;
  // Stays null when Run or GetResult raises a modeler error, because the assignment is the last
  // step of the guarded call.
  VGTBody* result = nullptr;
  const std::string kind = RZQTestModelerErrorKind([&] {
    op->Run();
    result = op->GetResult();
  });
  if (error)
    *error = kind;
  // Comes after the result has been taken, and is reached after a modeler error as well, so the
  // caller must not use the operator again.
  op->Release();
  return result;
}

RZQTestJournalledContext::~RZQTestJournalledContext()
{
  config->Release();
}

namespace
{
VGTCell* AsCell(VGTGeometry* object)
{
  return object && object->IsATypeOf(VGTCellType) ? static_cast<VGTCell*>(object) : nullptr;
}

template <class Visit>
void ForEachActiveItem(const VGTYDNJournalList* journal, Visit&& visit)
{
  // Modeler lists and journals count from 1, so the end is inclusive.
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournal* element = journal->GetReport(i);
    // An inactive list hides its whole subtree, even active items in it, because the recursion is
    // not entered.
    if (!element->IsActive())
      continue;
    if (VGTYDNJournalList* list = element->CastToReportList())
      ForEachActiveItem(list, visit);
    else
      visit(*element->CastToReportItem());
  }
}

std::vector<VGTCell*> AllCells(VGTBody* body)
{
  std::vector<VGTCell*> all;
  // Runs from vertices (0) through edges and faces to volumes (3).
  for (int dimension = 0; dimension <= 3; ++dimension)
  {
    VGTListPtrVGTCell cells;
    body->GetAllCells(cells, dimension);
    for (int i = 1; i <= cells.Size(); ++i)
      all.push_back(cells[i]);
  }
  return all;
}
}  // namespace

TopoDS_Shape RZQTestCuboid(double x0, double y0, double z0, double x1, double y1, double z1)
{
  return BRepPrimAPI_MakeBox(gp_Pnt(x0, y0, z0), gp_Pnt(x1, y1, z1)).Shape();
}

void RZQTestBuildFuse(BRepAlgoAPI_Fuse& fuse, const TopoDS_Shape& first, const TopoDS_Shape& second)
{
  TopTools_ListOfShape arguments, tools;
  arguments.Append(first);
  tools.Append(second);
  fuse.SetArguments(arguments);
  fuse.SetTools(tools);
  // Without this OCCT may change the argument shapes, for instance their tolerances, while it
  // builds the fuse.
  fuse.SetNonDestructive(Standard_True);
  fuse.Build();
}

RZQTestItemCensus RZQTestCountItems(const VGTYDNJournalList* journal)
{
  RZQTestItemCensus census;
  ForEachActiveItem(journal, [&](const VGTYDNJournalItem& item) {
    const bool byLast = item.GetType() == VGTYDNJournal::Creation || item.GetFirstObjs().Size() == 0;
    const VGTListPtrVGTGeometry& named = byLast ? item.GetLastObjs() : item.GetFirstObjs();
    VGTCell* cell = named.Size() > 0 ? AsCell(named[1]) : nullptr;
    // A new key starts at 0. A creation (21) whose first last object is a face counts under {21,
    // 2}; an item that names no cell there counts under its type with -1.
    ++census[{static_cast<int>(item.GetType()), cell ? cell->GetDimension() : -1}];
  });
  return census;
}

bool RZQTestFaceLiesOn(VGTCell* piece, VGTCell* parent, double tolerance)
{
  const TopoDS_Shape pieceShape = VGTShapeOf(piece);
  const TopoDS_Shape parentShape = VGTShapeOf(parent);
  // RZQTestLiesOn also accepts an edge or a vertex that lies on a face, so both shapes must be
  // faces before it is asked.
  if (pieceShape.IsNull() || parentShape.IsNull() || pieceShape.ShapeType() != TopAbs_FACE ||
      parentShape.ShapeType() != TopAbs_FACE)
    return false;
  return RZQTestLiesOn(piece, parent, tolerance);
}

std::string RZQTestCheckJournalAccounts(const VGTYDNJournalList* journal, const std::vector<VGTBody*>& inputs,
                                        VGTBody* result)
{
  std::unordered_map<const VGTCell*, int> told;     // input cell: keep, modification, subdivision, deletion
  std::set<const VGTCell*> absorbed;                // input cells named by an absorption
  std::unordered_map<const VGTCell*, int> made;     // result cell: items naming it as a last object
  std::set<const VGTCell*> created;
  std::string failure;
  // Keeps the first failure only; later ones are often consequences of it. Tag 0 stands for a
  // failure tied to no cell.
  auto fail = [&](const std::string& what, const VGTCell* cell) {
    if (failure.empty())
      failure = what + " (cell " + std::to_string(cell ? cell->GetTag() : 0) + ")";
  };
  ForEachActiveItem(journal, [&](const VGTYDNJournalItem& item) {
    const VGTListPtrVGTGeometry& first = item.GetFirstObjs();
    const VGTListPtrVGTGeometry& last = item.GetLastObjs();
    const int type = item.GetType();
    for (int i = 1; i <= last.Size(); ++i)
    {
      VGTCell* cell = AsCell(last[i]);
      // Counts each naming, so a cell listed twice in one item has 2. Objects that are not cells
      // gather under the null key, which the checks below do not look up.
      ++made[cell];
      if (type == 21)
        created.insert(cell);
    }
    // An absorption may have several parents, so its first objects go to a set of their own and
    // escape the rule of one first object below.
    if (type == 25)
    {
      for (int i = 1; i <= first.Size(); ++i)
        absorbed.insert(AsCell(first[i]));
    }
    else if (type != 21)
    {
      if (first.Size() != 1)
        fail("an item of type " + std::to_string(type) + " has " + std::to_string(first.Size()) + " first objects",
             nullptr);
      else
        ++told[AsCell(first[1])];
    }
    // Tests every parent against every piece: when faces A and B are absorbed into C, C must lie
    // on the surface of A and on that of B.
    if (type == 23 || type == 24 || type == 25)
      for (int i = 1; i <= first.Size(); ++i)
        for (int j = 1; j <= last.Size(); ++j)
        {
          VGTCell* parent = AsCell(first[i]);
          VGTCell* piece = AsCell(last[j]);
          if (parent && piece && parent->GetDimension() == 2 && piece->GetDimension() == 2 &&
              !RZQTestFaceLiesOn(piece, parent))
            fail("a face does not lie on the face it is said to come from", piece);
        }
  });
  std::set<const VGTCell*> inputCells;
  for (VGTBody* input : inputs)
    for (VGTCell* cell : AllCells(input))
      if (inputCells.insert(cell).second)
      {
        const int count = told.count(cell) ? told[cell] : 0;
        // One telling passes, with or without an absorption. None passes only for an absorbed
        // cell, and two fail in either case.
        if (count > 1 || (count == 0 && !absorbed.count(cell)))
          fail("an input cell is told " + std::to_string(count) + " times", cell);
      }
  // Without a result only the inputs are held to account.
  if (result)
    for (VGTCell* cell : AllCells(result))
    {
      if (!made.count(cell))
        fail("a result cell comes from no item", cell);
      else if (created.count(cell) && made[cell] != 1)
        fail("a created cell is made by another item too", cell);
    }
  return failure;
}
