#ifndef RZQTestHistory_H
#define RZQTestHistory_H

// Reading what an operation's journal says about its inputs and result, in
// tests of the operators and of the trackers that read their journals.

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <BRepAlgoAPI_Fuse.hxx>
#include <TopoDS_Shape.hxx>

#include "VGTListPtrVGTBody.h"
#include "VGTListPtrVGTGeometry.h"
#include "VGTTopData.h"

class VGTBody;
class VGTCell;
class VGTGeometry;
class VGTSoftwareConfiguration;
class VGTYDNJournalList;
class VGTYDNOperator;

// A software configuration and an operator context with a journal of its
// own, for tests of operations that write journals.
struct RZQTestJournalledContext
{
  RZQTestJournalledContext();
  ~RZQTestJournalledContext();
  RZQTestJournalledContext(const RZQTestJournalledContext&) = delete;
  RZQTestJournalledContext& operator=(const RZQTestJournalledContext&) = delete;

  VGTSoftwareConfiguration* config;
  VGTYDNJournalList* journal;
  VGTTopData context;
};

// Runs the operator (null: nothing) and gives back its reference: its
// result, or null when the run raised a modeler error, whose kind goes to
// `error` when given (empty when it raised none).
VGTBody* RZQTestRunOperator(VGTYDNOperator* op, std::string* error = nullptr);

// A modeler list of the objects, in order.
template <class T>
VGTListPtr<T> RZQTestList(std::initializer_list<T*> objects)
{
  VGTListPtr<T> list;
  for (T* object : objects)
    list.Append(object);
  return list;
}
inline VGTListPtrVGTBody RZQTestBodyList(std::initializer_list<VGTBody*> bodies) { return RZQTestList(bodies); }
inline VGTListPtrVGTGeometry RZQTestGeometryList(std::initializer_list<VGTGeometry*> objects)
{
  return RZQTestList(objects);
}

// A box between two opposite corners.
TopoDS_Shape RZQTestCuboid(double x0, double y0, double z0, double x1, double y1, double z1);
// Builds OCCT's non-destructive fuse of the two shapes (serial).
void RZQTestBuildFuse(BRepAlgoAPI_Fuse& fuse, const TopoDS_Shape& first, const TopoDS_Shape& second);

// How many active items of the journal (whole tree) have each (type,
// dimension): the dimension of the cell the item is about, its first last
// object for a creation or an item without first objects, else its first
// object; -1 for an item naming no cell there.
using RZQTestItemCensus = std::map<std::pair<int, int>, int>;
RZQTestItemCensus RZQTestCountItems(const VGTYDNJournalList* journal);

// The provenance check on faces (RZQTestLiesOn): whether the result face
// lies on the surface of the input face it is said to come from, so that a
// journal that names the wrong parent fails even when the counts agree.
bool RZQTestFaceLiesOn(VGTCell* piece, VGTCell* parent, double tolerance = 0.001);

// What the journal of an operation from `inputs` to `result` must account
// for: every input cell (faces, edges, vertices, volumes) is the first
// object of exactly one keep, modification, subdivision or deletion item,
// or is a parent in an absorption; every result cell is the last object of
// some item; a creation's cell has no other item making it; every face that
// a modification, subdivision or absorption derives from an input face lies
// on that face's surface. Empty when all holds, else what failed.
std::string RZQTestCheckJournalAccounts(const VGTYDNJournalList* journal, const std::vector<VGTBody*>& inputs,
                                        VGTBody* result);

#endif
