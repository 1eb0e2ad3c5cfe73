// The journal queries of RZQMoJournalList: a table of small hand-built
// journals over the cells of a cube, one row per case, and the journals
// that real booleans write (a 10-cube cut by a cylinder through it, and the
// union of the 10-cube and a plate through it), checked against what was
// worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>

#include "RZQMoBody.h"
#include "RZQMoJournalIterator.h"
#include "RZQMoJournalList.h"
#include "RZQMoStringJournalInfo.h"
#include "RZQTestDebugOutput.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestProvenance.h"
#include "RZQTestShapes.h"
#include "RZQTestTopology.h"
#include "RZQUtTraceTime.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTEdge.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTString.h"
#include "VGTVertex.h"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNOutput.h"

// The private search of the class, for its tests.
struct RZQMoJournalListPrivate
{
  // A caller outside the class can reach a private member only as a friend, so this struct stays
  // in the global namespace under exactly this name; inside the anonymous namespace below it would
  // be a different type.
  static void SearchReportsAbout(VGTYDNJournalList* journal, VGTFace* face, VGTListPtrVGTYDNJournal& reports)
  {
    RZQMoJournalList::SearchReportsAbout(journal, face, reports);
  }
};

namespace
{
using Cells = std::vector<VGTCell*>;
using T = VGTYDNJournal;

// Sets the application's performance switch for one scope.
class PerformanceSwitch
{
public:
  // The old state is read in the initializer, before the body overwrites it; the other way round
  // the destructor would restore the new value.
  explicit PerformanceSwitch(bool on) : m_was(RZQUtTraceTime::ActivateFeatureSetPerformance())
  {
    RZQUtTraceTime::SetFeatureSetPerformance(on);
  }
  // Puts back what was found rather than plain off, so scopes can nest, and a failed assertion
  // that leaves the test early still restores the switch for later tests.
  ~PerformanceSwitch() { RZQUtTraceTime::SetFeatureSetPerformance(m_was); }

private:
  bool m_was;
};

// The point of a vertex.
gp_Pnt PointOf(VGTCell* vertex) { return BRep_Tool::Pnt(TopoDS::Vertex(VGTShapeOf(vertex))); }

// The cube [0, 10]^3 and its cells under names: faces F1 to F6 in the
// body's order (x = 0, x = 10, y = 0, y = 10, z = 0, z = 10), each edge
// "e<i><j>" after its two faces, each vertex "v<x><y><z>" after its corner
// (0 or 1 for 0 or 10), the volume "C"; and the faces G1 to G6 of a second
// cube far away. Journals are written with these names.
class RZQMoJournalListTest : public ::testing::Test
{
protected:
  // Runs once for each TEST_F, not once for each row of the table, so the rows share these bodies
  // and names and differ only in the journal and the lists.
  RZQMoJournalListTest()
  {
    cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
    other = VGTMakeBodyFromShape(factory, RZQTestCuboid(50, 0, 0, 60, 10, 10));
    const Cells faces = RZQTestCellsOf(cube, 2);
    for (std::size_t i = 0; i < faces.size(); ++i)
      Name("F" + std::to_string(i + 1), faces[i]);
    for (VGTCell* edge : RZQTestCellsOf(cube, 1))
    {
      // Declared inside the loop so that the faces of the previous edge cannot leak into the next
      // name.
      VGTListPtrVGTFace bounded;
      cube->GetEdgeFaces(static_cast<VGTEdge*>(edge), bounded);
      std::string name = "e";
      // The faces are tried in ascending order, so the smaller number comes first: the edge at x =
      // 0, y = 0 bounds F1 and F3 and is "e13", never "e31".
      for (std::size_t i = 0; i < faces.size(); ++i)
        if (bounded.Locate(static_cast<VGTFace*>(faces[i])))
          name += std::to_string(i + 1);
      Name(name, edge);
    }
    for (VGTCell* vertex : RZQTestCellsOf(cube, 0))
    {
      const gp_Pnt p = PointOf(vertex);
      // 5 is the middle of the cube, so rounding in a coordinate cannot change a digit: the corner
      // (10, 0, 0) becomes "v100".
      Name(std::string("v") + (p.X() > 5 ? "1" : "0") + (p.Y() > 5 ? "1" : "0") + (p.Z() > 5 ? "1" : "0"), vertex);
    }
    Name("C", RZQTestCellsOf(cube, 3).at(0));
    const Cells otherFaces = RZQTestCellsOf(other, 2);
    for (std::size_t i = 0; i < otherFaces.size(); ++i)
      Name("G" + std::to_string(i + 1), otherFaces[i]);
  }

  // Keeps the two maps inverse to each other, which holds as long as no name and no object is
  // given twice.
  void Name(const std::string& name, VGTGeometry* object)
  {
    byName[name] = object;
    nameOf[object] = name;
  }
  // The objects named in the text (blank-separated; "null" for a null entry).
  VGTListPtrVGTGeometry L(const std::string& names)
  {
    // An empty text yields an empty list, which the rows use both for "no parents" and for "no
    // objects asked for".
    VGTListPtrVGTGeometry list;
    std::istringstream in(names);
    for (std::string name; in >> name;)
    {
      if (name == "null")
        list.Append(nullptr);
      else
      {
        // An EXPECT and not an ASSERT, since the ASSERT macros return without a value and cannot
        // stand in a function that returns a list.
        EXPECT_TRUE(byName.count(name)) << "no object named " << name;
        // For an unknown name the map supplies a null pointer, so the failure above is recorded
        // and the row goes on with a null entry.
        list.Append(byName[name]);
      }
    }
    return list;
  }
  // The toolkit's lists count from 1, unlike the standard vectors in this file, so index 1 is the
  // first and only object here.
  VGTGeometry* O(const std::string& name) { return L(name)[1]; }
  // The cast is unchecked. It holds because the names given in the constructor belong to cells
  // only.
  VGTCell* Cell(const std::string& name) { return static_cast<VGTCell*>(O(name)); }
  std::string NameOf(const void* object) const
  {
    // Null and unknown objects get texts of their own, so a wrong answer shows up as a readable
    // mismatch instead of ending the run.
    if (!object)
      return "null";
    const auto found = nameOf.find(object);
    return found == nameOf.end() ? "?" : found->second;
  }
  std::string Names(const VGTListPtrVGTGeometry& list) const
  {
    std::string text;
    for (VGTGeometry* object : list)
      text += (text.empty() ? "" : " ") + NameOf(object);
    return text;
  }
  // For answers whose order is not part of what a row promises. Capitals sort before small
  // letters, so faces come before edges: "F4 F6 e13".
  std::string SortedNames(const VGTListPtrVGTGeometry& list) const
  {
    std::vector<std::string> names;
    for (VGTGeometry* object : list)
      names.push_back(NameOf(object));
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names)
      text += (text.empty() ? "" : " ") + name;
    return text;
  }
  // Takes a list of any pointer type; the names are found by address alone, which is why the item
  // lists can go through the same map as the cells.
  template <class List>
  std::string Items(const List& items) const
  {
    std::string text;
    for (auto* item : items)
      text += (text.empty() ? "" : " ") + NameOf(item);
    return text;
  }

  // Reports an item into the list (the journal by default) and names it
  // "i<n>", n counting the items reported for the case.
  VGTYDNJournalItem* R(VGTYDNJournalList* list, VGTYDNJournal::Type type, const std::string& first,
                       const std::string& last, VGTYDNJournalInfo* info = nullptr)
  {
    VGTYDNJournalItem* item = list->Report(type, L(first), L(last), info);
    // The number follows the order of the calls, not the place in the tree: an item put in a
    // sub-list or deactivated afterwards uses up a number too. Writing the entry also replaces a
    // stale name if a released item of an earlier row had the same address.
    nameOf[item] = "i" + std::to_string(++reported);
    return item;
  }
  VGTYDNJournalItem* R(VGTYDNJournal::Type type, const std::string& first, const std::string& last,
                       VGTYDNJournalInfo* info = nullptr)
  {
    return R(journal, type, first, last, info);
  }
  // The same, deactivated.
  VGTYDNJournalItem* Inactive(VGTYDNJournal::Type type, const std::string& first, const std::string& last)
  {
    // Reported active first and switched off afterwards, so it takes its normal place and number
    // and differs from its neighbours in the mode alone.
    VGTYDNJournalItem* item = R(type, first, last);
    item->SetActiveMode(0);
    return item;
  }
  // A new sub-list at the end of the journal.
  VGTYDNJournalList* Sub()
  {
    // The second argument makes the journal the parent. Items reported into the sub-list are
    // nested, which separates the queries that look at the top level only from those that walk the
    // whole tree.
    VGTYDNJournalList* sub = new VGTYDNJournalList(nullptr, journal);
    sub->Release();  // the journal holds it
    return sub;
  }
  // How many items the journal's tree still holds.
  int ItemsLeft() const
  {
    // The walk goes into sub-lists and counts inactive items too. That makes the number a witness
    // of compaction: it drops when a query has thrown inactive items away and stays when the query
    // only read.
    RZQMoJournalIterator walk(journal);
    int count = 0;
    while (walk.Next())
      ++count;
    return count;
  }
  // The text, then how many items the journal holds after the text was
  // made (an argument is evaluated before the call: the order is sure).
  std::string Left(const std::string& text) const { return text + " left " + std::to_string(ItemsLeft()); }
  // The dump with each line replaced by the name of the item whose own dump
  // it is, the lines joined by "|".
  std::string DumpShape(const VGTUnicodeString& dump) const
  {
    // Keyed by the text of a dump, so a row that uses this must report items whose dumps differ;
    // of two equal texts the later name would win.
    std::map<std::string, std::string> lines;
    RZQMoJournalIterator walk(journal);
    while (VGTYDNJournalItem* item = walk.Next())
    {
      VGTYDNOutput out;
      // Dumped alone with 0, so a nested item is recognised only if the dump of the whole journal
      // writes it in the same way as one at the top level.
      item->Dump(out, 0);
      lines[out.GetText()] = NameOf(item);
    }
    const std::string text = dump.CastToCharPtr();
    std::string shape;
    std::size_t from = 0;
    for (;;)
    {
      const std::size_t end = text.find('\n', from);
      const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
      // A line that is no item's dump is shown in angle brackets. A stray newline therefore cannot
      // hide: one item followed by a newline gives "i1|<>" instead of "i1", and an empty text
      // gives "<>".
      shape += lines.count(line) ? lines[line] : "<" + line + ">";
      // The last line has no newline after it, so the end is tested after the line has been
      // translated; testing first would lose that line.
      if (end == std::string::npos)
        return shape;
      shape += "|";
      from = end + 1;
    }
  }

  RZQTestFactory factory;
  VGTBody* cube = nullptr;
  VGTBody* other = nullptr;
  std::map<std::string, VGTGeometry*> byName;
  // Keyed by untyped address so that cells and journal items fit in one map. A lookup works only
  // if the pointer converts to the same address whichever class of the hierarchy it is typed as.
  std::map<const void*, std::string> nameOf;
  // R, Sub, ItemsLeft and DumpShape all work on this pointer, so a test must set it before using
  // them and release it itself; the fixture does neither.
  VGTYDNJournalList* journal = nullptr;
  // Set back to 0 for each row, so the names in the expected texts start at i1 again.
  int reported = 0;
};

// One case: the journal that `build` writes, what `ask` answers on it, and
// what it must answer.
struct Row
{
  const char* name;
  // Runs after the lists have been emptied. It may also put objects in the out lists beforehand,
  // to show whether the query empties them or adds to them.
  std::function<void()> build;
  // Runs right after `build` and returns the whole answer as one text, so that one comparison
  // covers the count, the objects and their order.
  std::function<std::string()> ask;
  std::string expected;
};
}  // namespace

TEST_F(RZQMoJournalListTest, HandBuiltJournals)
{
  // The rows capture these three lists by reference and share them, which is why the loop at the
  // end empties them before each row.
  VGTListPtrVGTGeometry out;
  VGTListPtrVGTGeometry old;
  VGTListPtrVGTYDNJournalItem items;
  const auto none = [] {};
  // The count a function answers and the list it filled.
  const auto counted = [this](int n, const VGTListPtrVGTGeometry& list) {
    // The list comes in by reference and is read only in here, after the arguments are evaluated.
    // A query can therefore stand in the first argument and fill the list named in the second,
    // whichever the compiler evaluates first.
    return std::to_string(n) + ":" + Names(list);
  };
  // The item form's answer and items (the call made before they are read).
  const auto itemForm = [&](int n) { return std::to_string(n) + ":" + Items(items); };
  const auto creation = [&](const std::string& objects) {
    return counted(RZQMoJournalList::GetCreation(journal, L(objects), out), out);
  };
  // The body form with its flag on: a parent that is an edge of the cube can count through the
  // faces it bounds.
  const auto bodyForm = [&](const std::string& faces) {
    return counted(RZQMoJournalList::GetCreation(journal, L(faces), out, cube, true), out);
  };
  const auto modification = [&] {
    // The call needs a statement of its own: the names of `out` are read in the same expression as
    // the count, and the order within that expression is not fixed.
    const int n = RZQMoJournalList::GetModification(journal, old, out);
    return counted(n, old) + "|" + Names(out);
  };
  const auto newCell = [&](const std::string& cell) {
    // This query takes the journal by reference, so unlike the others it has no row for a null
    // journal.
    return NameOf(RZQMoJournalList::GetNewCell(*journal, cell == "null" ? nullptr : Cell(cell)));
  };
  const auto newCells = [&] {
    RZQMoJournalList::GetNewCells(journal, out);
    return Names(out);
  };
  const auto label = [&](VGTYDNJournalItem* item) {
    // Starts with a text, so that "[]" in an answer shows the label was emptied and not merely
    // left alone.
    VGTString text("before");
    RZQMoJournalList::GetStringLabel(item, text);
    return "[" + text.Std() + "]";
  };
  const auto missing = [&](const VGTListPtrVGTBody& inputs) {
    // `out` is not cleared between two calls in one row, so a second answer also contains what the
    // first one found.
    RZQMoJournalList::FindMissingCells(journal, cube, inputs, out);
    return Names(out);
  };
  const auto sortedMissing = [&](const VGTListPtrVGTBody& inputs) {
    RZQMoJournalList::FindMissingCells(journal, cube, inputs, out);
    return SortedNames(out);
  };
  // The _var keeps the copy alive to the end of the test, as long as the rows that use it can run.
  const VGTBody_var copy = RZQMoBody::CopyBody(cube);  // holds the cube's very faces
  VGTListPtrVGTBody noInputs;
  VGTListPtrVGTBody theOther;
  theOther.Append(other);
  VGTListPtrVGTBody copyTwice;
  copyTwice.Append(copy);
  // A null between the two entries checks that it is passed over and that the body behind it is
  // still read.
  copyTwice.Append(nullptr);
  copyTwice.Append(copy);

  // The lambdas are only stored here and run in the loop below. They capture the locals by
  // reference, so nothing in a row is evaluated while the table is being built.
  const std::vector<Row> rows = {
    // ---- GetCreation, item form
    {"item form: a null journal empties the items",
     [&] { items.Append(R(T::Creation, "F1", "e13")); },
     [&] {
       // `build` has put i1 in the items, so "0:" shows that they were emptied and not just left
       // unfilled.
       return itemForm(RZQMoJournalList::GetCreation(nullptr, L("F1"), items));
     },
     "0:"},
    {"item form: no objects take every top-level creation, not a nested one, not another type",
     [&] {
       // The items are i1 to i4. The modification i2 has the wrong type and i4 sits in the
       // sub-list, which leaves i1 and i3.
       R(T::Creation, "F1 F3", "e13");
       R(T::Modification, "F2", "F4");
       R(T::Creation, "", "v000");
       R(Sub(), T::Creation, "F1 F3", "e13");
     },
     [&] { return itemForm(RZQMoJournalList::GetCreation(journal, L(""), items)); },
     "2:i1 i3"},
    {"item form: exactly the given objects, in any order",
     [&] {
       // Asked for F1 and F3: i1 and i5 match in the other order, i2 lacks F3, i3 has F5 too many,
       // and i4 has the right number of parents but names F1 twice and F3 not at all.
       R(T::Creation, "F3 F1", "e13");
       R(T::Creation, "F1", "e15");
       R(T::Creation, "F1 F3 F5", "v000");
       R(T::Creation, "F1 F1", "e14");
       R(T::Creation, "F3 F1", "e23");
     },
     [&] {
       return itemForm(RZQMoJournalList::GetCreation(journal, L("F1 F3"), items));
     },
     "2:i1 i5"},
    {"item form: an object given twice must be a parent twice",
     [&] {
       // Both items have two parents, so the number alone does not decide; only i2 has F1 as often
       // as it is asked for.
       R(T::Creation, "F1 F3", "e13");
       R(T::Creation, "F1 F1", "e14");
     },
     [&] {
       return itemForm(RZQMoJournalList::GetCreation(journal, L("F1 F1"), items));
     },
     "1:i2"},
    {"item form: inactive items are compacted away first",
     [&] {
       // Three items go in and one is left: the compaction removes the inactive item at the top
       // and also the one in the sub-list, although the query itself does not look there.
       Inactive(T::Creation, "F1", "e13");
       R(T::Creation, "F1", "e15");
       R(Sub(), T::Creation, "F1", "e16")->SetActiveMode(0);
     },
     [&] {
       const int n = RZQMoJournalList::GetCreation(journal, L("F1"), items);
       return Left(itemForm(n));
     },
     "1:i2 left 1"},
    // ---- GetCreation, object form
    {"object form: no objects give every new object, item by item", [&] {
       // F6 was in the list before and is missing from the answer, so this form empties it first.
       // The count is of objects, not items: two from i1 and one from i3.
       out = L("F6");
       R(T::Creation, "F1 F3", "e13 v000");
       R(T::Deletion, "F2", "");
       R(T::Creation, "F2", "e23");
     },
     [&] { return creation(""); }, "3:e13 v000 e23"},
    {"object form: a null journal empties the out list", [&] { out = L("F6"); },
     [&] { return counted(RZQMoJournalList::GetCreation(nullptr, L(""), out), out); }, "0:"},
    {"object form: one list for the objects and the out list", [&] { R(T::Creation, "F1 F3", "e13"); },
     [&] {
       VGTListPtrVGTGeometry both = L("F3 F1");
       return counted(RZQMoJournalList::GetCreation(journal, both, both), both);
     },
     "1:e13"},
    // ---- GetCreation, body form
    {"body form: without a body it is the object form",
     [&] {
       // The old F6 disappears, which tells this path from the real body form, where earlier
       // entries stay.
       out = L("F6");
       R(T::Creation, "F1", "e13");
     },
     [&] { return counted(RZQMoJournalList::GetCreation(journal, L("F1"), out, nullptr, true), out); }, "1:e13"},
    {"body form: with the flag off it is the object form",
     [&] {
       // e13 borders F1, so the body form would find v000 from F1. With the flag off the parent
       // must be F1 itself, and the answer is empty.
       out = L("F6");
       R(T::Creation, "e13", "v000");
     },
     [&] { return counted(RZQMoJournalList::GetCreation(journal, L("F1"), out, cube, false), out); }, "0:"},
    {"body form: without faces it is the object form",
     [&] {
       // With no faces given, the body does not matter and the creations are taken without a
       // filter, after the out list has been emptied.
       out = L("F6");
       R(T::Creation, "F1", "e13");
     },
     [&] { return bodyForm(""); }, "1:e13"},
    {"body form: a null journal leaves the out list as it was", [&] { out = L("F6"); },
     [&] { return counted(RZQMoJournalList::GetCreation(nullptr, L("F1"), out, cube, true), out); }, "1:F6"},
    {"body form: exact matches in front, the later first; other matches behind",
     [&] {
       // The list grows as F6; then v000 F6 (exact, in front); then v000 F6 v100 (not exact,
       // behind); i3 adds nothing; then e15 e16 v000 F6 v100. The pair of i4 keeps its own order
       // in front, and the count of 5 includes the F6 that was there before.
       out = L("F6");
       R(T::Creation, "e13", "v000");     // the edge gives F1: exact
       R(T::Creation, "e13 F2", "v100");  // F1 and F2 collected: a match, not exact
       R(T::Creation, "F3", "v010");      // no F1: no match
       R(T::Creation, "F1", "e15 e16");   // exact, later
     },
     [&] { return bodyForm("F1"); }, "5:e15 e16 v000 F6 v100"},
    {"body form: cells of another body and null entries are passed over",
     [&] {
       // From i1 only e13 counts, and it gives F1, so the match is still found. i2 has a parent of
       // the other body alone, so nothing is collected and it does not match.
       R(T::Creation, "e13 null G2", "v000");
       R(T::Creation, "G1", "v100");
     },
     [&] { return bodyForm("F1"); }, "1:v000"},
    {"body form: an edge between two given faces covers both",
     [&] {
       // Asked for F1 and F3: i1 has both through its one edge, i2 lacks F3, and i3 has both with
       // F5 besides, so it matches without being exact and comes behind.
       R(T::Creation, "e13", "v000");
       R(T::Creation, "F1", "v100");
       R(T::Creation, "e13 F5", "v001");
     },
     [&] { return bodyForm("F1 F3"); }, "2:v000 v001"},
    {"body form: nested and inactive items are not looked at",
     [&] {
       // Neither item is found, yet for different reasons: the inactive one has been compacted
       // away, while the nested one is still in the journal and makes up the "left 1".
       R(Sub(), T::Creation, "F1", "v000");
       Inactive(T::Creation, "F1", "v100");
     },
     [&] { return Left(bodyForm("F1")); }, "0: left 1"},
    // ---- GetModification
    {"modification: a null journal empties the new objects only",
     [&] {
       old = L("F6");
       out = L("F5");
     },
     [&] {
       // The two lists are treated differently: F6 stays among the old objects while F5 is cleared
       // from the new ones.
       const int n = RZQMoJournalList::GetModification(nullptr, old, out);
       return counted(n, old) + "|" + Names(out);
     },
     "0:F6|"},
    {"modification: top-level modifications, each object once a call, nulls passed over",
     [&] {
       // The F1 placed here does not stop F1 from being added again, since duplicates are
       // suppressed only within one call.
       old = L("F1");
       // i1 adds F1 and F2, the repeated i3 adds nothing, i4 adds F3 and F6, and i7 adds F4 and
       // e23 without its nulls. The subdivision i2 and the nested i6 are skipped, and the inactive
       // i5 is removed, so 6 of 7 are left. The 3 counts the new objects.
       R(T::Modification, "F1", "F2");
       R(T::Subdivision, "F3", "F4 F5");
       R(T::Modification, "F1", "F2");
       R(T::Modification, "F3 F1", "F6");
       Inactive(T::Modification, "e13", "e14");
       R(Sub(), T::Modification, "e15", "e16");
       R(T::Modification, "null F4", "e23 null");
     },
     [&] { return Left(modification()); }, "3:F1 F1 F3 F4|F2 F6 e23 left 6"},
    {"modification: a second call appends the old objects again", [&] { R(T::Modification, "F1", "F2"); },
     [&] {
       // The first call leaves F1 and F2 in the lists. The second appends F1 to the old objects
       // but starts the new ones afresh, hence two F1 and a single F2.
       modification();
       return modification();
     },
     "1:F1 F1|F2"},
    // ---- GetNewCell
    {"new cell: the first modification naming the cell decides, even with two results",
     [&] {
       // A replacement is answered only when it is a single cell. The first item turns F1 into
       // two, and the search stops there instead of going on to F4.
       R(T::Modification, "F1", "F2 F3");
       R(T::Modification, "F1", "F4");
     },
     [&] { return newCell("F1"); }, "null"},
    {"new cell: nested, inactive and other items are passed over",
     [&] {
       // i4 is the only item that qualifies, and it answers for both of its old objects, F1 and
       // F2. The inactive item is the only one naming F3 as old, so F3 has no answer.
       R(T::Creation, "F1", "F5");
       R(Sub(), T::Modification, "F1", "F6");
       Inactive(T::Modification, "F1", "F3");
       R(T::Modification, "F2 F1", "F4");
     },
     [&] { return Left(newCell("F1") + " " + newCell("F2") + " " + newCell("F3") + " " + newCell("null")); },
     "F4 F4 null null left 3"},
    {"new cell: a modification without a result", [&] { R(T::Modification, "F1", ""); }, [&] { return newCell("F1"); },
     "null"},
    // ---- GetNewCells
    {"new cells: a null journal changes nothing", [&] { out = L("F1"); },
     [&] {
       // Must exist before the call, so that the message written during the call is caught.
       const RZQTestDebugOutput debug;
       RZQMoJournalList::GetNewCells(nullptr, out);
       return Names(out) + (debug.Text().find("null journal") != std::string::npos ? " asserted" : "");
     },
     "F1 asserted"},
    {"new cells: a face created then modified leaves the second; deleted objects go from the list too",
     [&] {
       // The list goes from F3 F1 F5 to a state where F1 is replaced by F2 at the end, then F3 is
       // deleted, and last F4 is kept and so comes in: F5 F2 F4. Entries the journal does not
       // mention, here F5, stay.
       out = L("F3 F1 F5");
       R(T::Creation, "", "F1");
       R(T::Modification, "F1", "F2");
       R(T::Deletion, "F3", "");
       R(T::Keep, "F4", "F4");
     },
     newCells, "F5 F2 F4"},
    {"new cells: the whole tree, inactive items too, nothing compacted",
     [&] {
       // F6 goes again when i3 subdivides it, and e15 and e16 give way to e23. All 4 items are
       // still there afterwards: this query only reads, unlike the ones that compact first.
       R(Sub(), T::Creation, "", "F5");
       Inactive(T::Creation, "", "F6");
       R(T::Subdivision, "F6", "e13 e14");
       R(T::Absorption, "e15 e16", "e23");
     },
     [&] { return Left(newCells()); }, "F5 e13 e14 e23 left 4"},
    {"new cells: a single item as the node", [&] { R(T::Subdivision, "F1", "e13 e14"); },
     [&] {
       out = L("F1 F2");
       // Takes the item itself in place of a list: F1 leaves, its two pieces come in at the end,
       // and F2 is not touched.
       RZQMoJournalList::GetNewCells(journal->GetReport(1), out);
       return Names(out);
     },
     "F2 e13 e14"},
    // ---- vertex and edge parents
    {"edge parent: the first edge of the first creation of the vertex alone",
     [&] {
       // i1 creates two vertices at once and so says nothing about v000 alone. i2 is next in the
       // walk although it is nested; its face and its null are passed over and e15 comes before
       // e13. The later i3 is not reached.
       R(T::Creation, "e13", "v000 v100");
       R(Sub(), T::Creation, "F1 null e15 e13", "v000");
       R(T::Creation, "e16", "v000");
     },
     [&] { return NameOf(RZQMoJournalList::FindEdgeParentOfVertex(journal, static_cast<VGTVertex*>(O("v000")))); },
     "e15"},
    {"edge parent: none among the parents, none created, null vertex",
     [&] { R(T::Creation, "F1 F3", "v000"); },
     [&] {
       // In order: v000 has only faces as parents, v100 is not created at all, then no vertex,
       // then no journal.
       return NameOf(RZQMoJournalList::FindEdgeParentOfVertex(journal, static_cast<VGTVertex*>(O("v000")))) +
              " " + NameOf(RZQMoJournalList::FindEdgeParentOfVertex(journal, static_cast<VGTVertex*>(O("v100")))) +
              " " + NameOf(RZQMoJournalList::FindEdgeParentOfVertex(journal, nullptr)) + " " +
              NameOf(RZQMoJournalList::FindEdgeParentOfVertex(nullptr, static_cast<VGTVertex*>(O("v000"))));
     },
     "null null null null"},
    {"edge parent: an inactive creation is walked", [&] { Inactive(T::Creation, "e13", "v000"); },
     [&] {
       // The answer comes from the inactive item and the item is still there, so this search
       // neither filters by mode nor compacts.
       return Left(NameOf(RZQMoJournalList::FindEdgeParentOfVertex(journal, static_cast<VGTVertex*>(O("v000")))));
     },
     "e13 left 1"},
    {"other parent: passing over the only parent gives null",
     [&] {
       // v000 has e13 as its only parent, so the answer depends on whether e13 is passed over. For
       // v100 the null and e13 are skipped and F1 remains.
       R(T::Creation, "e13", "v000");
       R(T::Creation, "null e13 F1", "v100");
     },
     [&] {
       // Hides the fixture's body of the same name within this lambda.
       const auto other = [&](const char* vertex, VGTCell* passOver) {
         return NameOf(
           RZQMoJournalList::FindOtherParentOfVertex(journal, static_cast<VGTVertex*>(O(vertex)), passOver));
       };
       return other("v000", Cell("e13")) + " " + other("v000", nullptr) + " " + other("v100", Cell("e13")) + " " +
              other("v010", nullptr) + " " +
              NameOf(RZQMoJournalList::FindOtherParentOfVertex(nullptr, static_cast<VGTVertex*>(O("v000")),
                                                               nullptr));
     },
     "null e13 F1 null null"},
    {"two face parents: one face and one edge are not two faces",
     [&] {
       // Faces are counted, not parents: e15 has one face and an edge, e16 two faces among four
       // entries. For e23 the first creation decides with its one face, although a later one has
       // two.
       R(T::Creation, "F1 e13", "e15");
       R(T::Creation, "F1 null F3 e13", "e16");
       R(T::Creation, "F5", "e23");
       R(T::Creation, "F2 F3", "e23");
     },
     [&] {
       const auto two = [&](const char* edge) {
         return RZQMoJournalList::HasTwoFaceParents(journal, static_cast<VGTEdge*>(O(edge))) ? "true" : "false";
       };
       return std::string(two("e15")) + " " + two("e16") + " " + two("e23") + " " + two("e24") + " " +
              (RZQMoJournalList::HasTwoFaceParents(nullptr, static_cast<VGTEdge*>(O("e16"))) ? "true" : "false");
     },
     "false true false false false"},
    // ---- GetStringLabel
    {"label: a text label, a numbered info, no info, no item",
     [&] {
       RZQMoStringJournalInfo* info = new RZQMoStringJournalInfo;
       info->SetString("p1 m2");
       R(T::Creation, "F1", "e13", info);
       // An info that carries a number instead of a text has no label to give, so it answers like
       // an item without info.
       R(T::Creation, "F1", "e14", new VGTYDNJournalInfo(7));
       R(T::Creation, "F1", "e15");
     },
     [&] {
       return label(journal->GetReport(1)->CastToReportItem()) + label(journal->GetReport(2)->CastToReportItem()) +
              label(journal->GetReport(3)->CastToReportItem()) + label(nullptr);
     },
     "[p1 m2][][][]"},
    // ---- FindMissingCells
    {"missing: no inputs and an empty journal give every face once", none,
     [&] { return sortedMissing(noInputs); }, "F1 F2 F3 F4 F5 F6"},
    {"missing: what the journal leaves (inactive items too) and what the inputs hold are accounted for",
     [&] {
       // e13 was in the list before and stays, as the missing cells are appended.
       out = L("e13");
       // F1, F2, F3 and F5 are each left by some item, nested or inactive ones included. F4 is
       // created but then modified into G2, so the journal no longer leaves it, and F6 is not
       // mentioned: these two are missing. The other body holds none of these faces.
       R(T::Keep, "F1", "F1");
       R(T::Modification, "G1", "F2");
       R(Sub(), T::Creation, "", "F3");
       R(T::Creation, "", "F4");
       R(T::Modification, "F4", "G2");
       Inactive(T::Creation, "", "F5");
     },
     [&] { return Left(sortedMissing(theOther)); }, "F4 F6 e13 left 6"},
    {"missing: an input listed twice counts once; every face of the result accounted", none,
     [&] { return missing(copyTwice); }, ""},
    {"missing: nothing without a journal or a result", [&] { out = L("e13"); },
     [&] {
       // Both calls return without touching the list, so e13 is neither removed nor joined by the
       // faces of the cube.
       RZQMoJournalList::FindMissingCells(nullptr, cube, noInputs, out);
       RZQMoJournalList::FindMissingCells(journal, nullptr, noInputs, out);
       return Names(out);
     },
     "e13"},
    {"missing: under the performance switch, the body's order of faces",
     [&] {
       // The journal leaves F2 and F6 of the cube's faces, so F1, F3, F4 and F5 are missing,
       // compared here unsorted because the order is part of the promise.
       R(T::Keep, "F2", "F2");
       R(T::Subdivision, "F5", "F6 G1");
     },
     [&] {
       const PerformanceSwitch on(true);
       // Kept as text before the second call writes into the same list. That call finds nothing
       // new, since the copy holds all the faces, so the same four names appear again.
       const std::string first = missing(theOther);
       return first + " / " + missing(copyTwice);
     },
     "F1 F3 F4 F5 / F1 F3 F4 F5"},
    // ---- Dump
    {"dump: an empty and a null journal give the empty text", [&] { Sub(); },
     [&] {
       // The journal is not quite bare: it holds a sub-list without items, which must not leave a
       // blank line. The dumps are temporaries that live to the end of the whole expression, so
       // their character pointers stay valid in it.
       return "'" + std::string(RZQMoJournalList::Dump(journal).CastToCharPtr()) + "' '" +
              RZQMoJournalList::Dump(nullptr).CastToCharPtr() + "'";
     },
     "'' ''"},
    {"dump: one item has no newline before or after", [&] { R(T::Creation, "F1", "e13"); },
     [&] { return DumpShape(RZQMoJournalList::Dump(journal)); }, "i1"},
    {"dump: every item of the tree in its order, inactive ones too",
     [&] {
       // The sub-list stands between i1 and i3, so i4, though reported last, comes before i3.
       R(T::Creation, "F1", "e13");
       VGTYDNJournalList* sub = Sub();
       R(sub, T::Modification, "F2", "F3");
       Inactive(T::Deletion, "F4", "");
       R(sub, T::Keep, "F5", "F5");
     },
     [&] { return Left(DumpShape(RZQMoJournalList::Dump(journal))); }, "i1|i2|i4|i3 left 4"},
  };

  for (const Row& row : rows)
  {
    // Puts the row's name in the failure message, without which a mismatch in the table could not
    // be placed.
    SCOPED_TRACE(row.name);
    // A new journal for each row, since several queries compact the one they are asked about and
    // would change what the next row sees.
    journal = new VGTYDNJournalList;
    reported = 0;
    out.RemoveAll();
    old.RemoveAll();
    items.RemoveAll();
    row.build();
    // An EXPECT, so that one failing row does not keep the rest from running or skip the release
    // below.
    EXPECT_EQ(row.ask(), row.expected);
    journal->Release();
  }
}

TEST_F(RZQMoJournalListTest, TheSearchForReportsAboutAFaceFallsBackOnCreationsOnItsSurface)
{
  // The union of the cube and a plate through it cuts the cube's face
  // x = 0 in two pieces that lie on that face's plane.
  RZQTestJournalledContext run;
  // The plate sticks out 5 beyond the cube in x and z and covers y from 4 to 6, so it leaves the
  // strips y = 0 to 4 and y = 6 to 10 of the face x = 0.
  VGTBody* plate = VGTMakeBodyFromShape(factory, RZQTestCuboid(-5, 4, -5, 15, 6, 15));
  VGTBody* result = RZQMoBody::Boolean(&run.context, cube, plate, VGTDynUnion);
  ASSERT_NE(result, nullptr);
  VGTListPtrVGTGeometry pieces;
  VGTListPtrVGTGeometry x0 = L("F1");
  for (VGTCell* face : RZQTestCellsOf(result, 2))
    if (RZQTestLiesOn(face, Cell("F1")))
      pieces.Append(face);
  // Asserted because the pieces are used by index further down.
  ASSERT_EQ(pieces.Size(), 2);
  VGTListPtrVGTGeometry x10;
  for (VGTCell* face : RZQTestCellsOf(result, 2))
    if (RZQTestLiesOn(face, Cell("F2")))
      x10.Append(face);
  ASSERT_EQ(x10.Size(), 2);

  VGTFace* face = static_cast<VGTFace*>(Cell("F1"));
  // Also reused for the later searches, which shows that each of them starts by emptying the list.
  VGTListPtrVGTYDNJournal reports;
  RZQMoJournalListPrivate::SearchReportsAbout(run.journal, face, reports);
  // The journal's own search: the subdivision of the face, and the
  // creations of the two edges where the plate meets it.
  ASSERT_EQ(reports.Size(), 3);
  // A multiset, as the type Creation is expected twice and the order of the reports is left open.
  std::multiset<VGTYDNJournal::Type> types;
  for (VGTYDNJournal* report : reports)
  {
    VGTYDNJournalItem* item = report->CastToReportItem();
    ASSERT_NE(item, nullptr);
    types.insert(item->GetType());
    EXPECT_TRUE(item->GetFirstObjs().Locate(face));
  }
  EXPECT_EQ(types, (std::multiset<VGTYDNJournal::Type>{VGTYDNJournal::Creation, VGTYDNJournal::Creation,
                                                       VGTYDNJournal::Subdivision}));

  // A journal that does not name the face: the top-level creations of faces
  // on its surface, an item once per such face; a nested one is not seen.
  journal = new VGTYDNJournalList;
  VGTListPtrVGTGeometry both = pieces;
  // Three results, of which two lie on the plane x = 0 and one on x = 10, so the item is due to be
  // found twice.
  both.Append(x10[1]);
  VGTYDNJournalItem* twoPieces = journal->Report(VGTYDNJournal::Creation, L("e13"), both);
  // Its faces lie on x = 10 only, so it must not be found.
  journal->Report(VGTYDNJournal::Creation, L("e13"), x10);
  VGTListPtrVGTGeometry first;
  first.Append(pieces[1]);
  // No parents at all: the fallback goes by the surface of what was created, not by what it was
  // created from.
  VGTYDNJournalItem* onePiece = journal->Report(VGTYDNJournal::Creation, VGTListPtrVGTGeometry(), first);
  // The right faces but not a creation, so it must be passed over.
  journal->Report(VGTYDNJournal::Modification, L("e14"), pieces);
  VGTYDNJournalList* sub = Sub();
  sub->Report(VGTYDNJournal::Creation, L("e15"), pieces);
  // A leftover entry: if the search did not empty the list, the size below would be more than 3.
  reports.Append(journal);
  RZQMoJournalListPrivate::SearchReportsAbout(journal, face, reports);
  ASSERT_EQ(reports.Size(), 3);
  // One entry for each piece on the plane, so the same item stands at 1 and 2, and the item with a
  // single piece follows in journal order.
  EXPECT_EQ(reports[1], twoPieces);
  EXPECT_EQ(reports[2], twoPieces);
  EXPECT_EQ(reports[3], onePiece);

  // Once the journal names the face, its own search is the answer.
  VGTYDNJournalItem* named = journal->Report(VGTYDNJournal::Deletion, x0, VGTListPtrVGTGeometry());
  RZQMoJournalListPrivate::SearchReportsAbout(journal, face, reports);
  // The creations from before are still in the journal, so a size of 1 shows that the surface
  // search is not added to the direct one.
  ASSERT_EQ(reports.Size(), 1);
  EXPECT_EQ(reports[1], named);

  RZQMoJournalListPrivate::SearchReportsAbout(journal, nullptr, reports);
  EXPECT_EQ(reports.Size(), 0);
  // The previous call left the list empty; without an entry here the check on the null journal
  // would prove nothing.
  reports.Append(journal);
  RZQMoJournalListPrivate::SearchReportsAbout(nullptr, face, reports);
  EXPECT_EQ(reports.Size(), 0);
  journal->Release();
}

namespace
{
// A 10-cube at the origin, and a journalled context for one boolean.
class RZQMoJournalListOnBooleansTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  // `context` and `journal` come from the second base and are new for each test. A test makes one
  // boolean before it asks anything, so the journal tells of that one alone.
  RZQMoJournalListOnBooleansTest()
  {
    cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
    cubeFaces = RZQTestCellsOf(cube, 2);
  }
  // The cube cut by a cylinder of radius 2 about the line x = y = 5,
  // running from z = -5 to z = 15 through it.
  VGTBody* Cut()
  {
    // Starts at z = -5 with height 20 and so ends at z = 15. Both caps lie clear of the cube, and
    // only the side surface meets it.
    cylinder = VGTMakeBodyFromShape(
      factory, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5, 5, -5), gp_Dir(0, 0, 1)), 2, 20).Shape());
    return RZQMoBody::Boolean(&context, cube, cylinder, VGTDynRemoval);
  }
  // The union of the cube and the plate [-5, 15] x [4, 6] x [-5, 15]
  // through it.
  VGTBody* Union()
  {
    plate = VGTMakeBodyFromShape(factory, RZQTestCuboid(-5, 4, -5, 15, 6, 15));
    return RZQMoBody::Boolean(&context, cube, plate, VGTDynUnion);
  }
  static Cells AsCells(const VGTListPtrVGTGeometry& list)
  {
    Cells cells;
    for (VGTGeometry* object : list)
    {
      // The type is checked before the unchecked cast below; a wrong object is reported but still
      // cast.
      EXPECT_TRUE(object && object->IsATypeOf(VGTCellType));
      cells.push_back(static_cast<VGTCell*>(object));
    }
    return cells;
  }
  // Dimension 0 is a vertex, 1 an edge, 2 a face and 3 a volume. The order of the given cells is
  // kept.
  static Cells OfDimension(const Cells& cells, int dimension)
  {
    Cells found;
    for (VGTCell* cell : cells)
      if (cell->GetDimension() == dimension)
        found.push_back(cell);
    return found;
  }
  // A set, so that it can be compared with a query's answer without regard to order.
  static std::set<VGTCell*> AllCellsOf(VGTBody* body)
  {
    std::set<VGTCell*> all;
    for (int dimension = 0; dimension <= 3; ++dimension)
      for (VGTCell* cell : RZQTestCellsOf(body, dimension))
        all.insert(cell);
    return all;
  }

  RZQTestFactory factory;
  VGTBody* cube = nullptr;
  // Null until Cut() has run, as is the plate until Union() has; a test must make its boolean
  // before it uses them.
  VGTBody* cylinder = nullptr;
  VGTBody* plate = nullptr;
  Cells cubeFaces;  // x = 0, x = 10, y = 0, y = 10, z = 0, z = 10
};
}  // namespace

TEST_F(RZQMoJournalListOnBooleansTest, TheCutCreatesTheTwoRimEdgesAndTheirVertices)
{
  VGTBody* result = Cut();
  ASSERT_NE(result, nullptr);
  VGTListPtrVGTGeometry created;
  // With no objects given the query takes all top-level creations: two rims and two vertices, one
  // pair on the bottom and one on the top.
  ASSERT_EQ(RZQMoJournalList::GetCreation(journal, VGTListPtrVGTGeometry(), created), 4);
  const Cells cells = AsCells(created);
  const Cells rims = OfDimension(cells, 1);
  const Cells vertices = OfDimension(cells, 0);
  ASSERT_EQ(rims.size(), 2u);
  ASSERT_EQ(vertices.size(), 2u);
  const Cells wall = RZQTestCellsOf(cylinder, 2);  // the cylinder's side first
  for (VGTCell* rim : rims)
  {
    EXPECT_TRUE(result->Contains(rim));
    // The circumference is 2 * pi * 2, about 12.57, so each rim is one whole circle and not split
    // into arcs.
    EXPECT_NEAR(RZQTestLength(rim), 4 * M_PI, 1e-6) << "a circle of radius 2";
    EXPECT_TRUE(RZQTestLiesOn(rim, wall.at(0)));
    EXPECT_TRUE(RZQTestLiesOn(rim, cubeFaces[4]) || RZQTestLiesOn(rim, cubeFaces[5]));
    // The rim is made from the cube's face and the cylinder's side.
    EXPECT_TRUE(RZQMoJournalList::HasTwoFaceParents(journal, static_cast<VGTEdge*>(rim)));
  }
  std::set<double> heights;
  for (VGTCell* vertex : vertices)
  {
    EXPECT_TRUE(result->Contains(vertex));
    const gp_Pnt p = PointOf(vertex);
    EXPECT_NEAR(std::hypot(p.X() - 5, p.Y() - 5), 2, 1e-9);
    // Rounded so that the exact comparison of the set below does not fail on a tiny error in z.
    heights.insert(std::round(p.Z()));
    // The rim vertex lies where the cylinder's seam meets the cube's face.
    VGTEdge* seam = RZQMoJournalList::FindEdgeParentOfVertex(journal, static_cast<VGTVertex*>(vertex));
    // The seam is handed to the next queries, so the test has to stop here if there is none.
    ASSERT_NE(seam, nullptr);
    EXPECT_TRUE(cylinder->Contains(seam));
    EXPECT_TRUE(RZQTestLiesOn(vertex, seam));
    // With the seam passed over, what remains of the vertex's parents is the cube's face.
    VGTCell* face = RZQMoJournalList::FindOtherParentOfVertex(journal, static_cast<VGTVertex*>(vertex), seam);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face == cubeFaces[4] || face == cubeFaces[5]);
    EXPECT_TRUE(RZQTestLiesOn(vertex, face));
  }
  // Two different heights from two vertices mean that one lies on the bottom and one on the top.
  EXPECT_EQ(heights, (std::set<double>{0, 10}));
}

TEST_F(RZQMoJournalListOnBooleansTest, TheCutModifiesTheWallTheSeamTheTopTheBottomAndTheVolume)
{
  VGTBody* result = Cut();
  ASSERT_NE(result, nullptr);
  VGTListPtrVGTGeometry oldObjects;
  VGTListPtrVGTGeometry newObjects;
  // The five are the bottom, the top, the cylinder's side, its seam and the cube's volume.
  ASSERT_EQ(RZQMoJournalList::GetModification(journal, oldObjects, newObjects), 5);
  // The returned count speaks for the new objects, so the old ones are checked separately; equal
  // sizes make it valid to index both lists together below.
  ASSERT_EQ(oldObjects.Size(), 5);
  const Cells before = AsCells(oldObjects);
  const Cells after = AsCells(newObjects);
  // Each modification is one old cell into one new one: the lists pair up.
  const Cells side = RZQTestCellsOf(cylinder, 2);
  std::map<VGTCell*, VGTCell*> image;
  for (std::size_t i = 0; i < before.size(); ++i)
  {
    EXPECT_TRUE(result->Contains(after[i]));
    // The old cell must be gone from the result, which is what tells a modification from a cell
    // that was kept.
    EXPECT_FALSE(result->Contains(before[i]));
    EXPECT_EQ(before[i]->GetDimension(), after[i]->GetDimension());
    // The volume is left out here, since it has no single surface or curve to lie on; it is
    // measured further down.
    if (before[i]->GetDimension() != 3)
    {
      EXPECT_TRUE(RZQTestLiesOn(after[i], before[i]));
    }
    image[before[i]] = after[i];
  }
  // Looked up with count() first, because reading a missing key with [] would insert a null cell
  // and measure that.
  ASSERT_TRUE(image.count(cubeFaces[4]) && image.count(cubeFaces[5])) << "the bottom and the top";
  // The square of 100 less the disc of radius 2, about 87.43.
  EXPECT_NEAR(RZQTestProperties(image[cubeFaces[5]], 2).Mass(), 100 - 4 * M_PI, 1e-6);
  ASSERT_TRUE(image.count(side.at(0))) << "the wall comes from the cylinder's side";
  // Circumference times the height inside the cube, 40 * pi or about 125.66; the cylinder's full
  // side, 20 high, would have twice that.
  EXPECT_NEAR(RZQTestProperties(image[side.at(0)], 2).Mass(), 2 * M_PI * 2 * 10, 1e-6);
  VGTCell* volume = RZQTestCellsOf(cube, 3).at(0);
  ASSERT_TRUE(image.count(volume));
  // The hole takes pi * 4 * 10 out of the 1000, leaving about 874.34.
  EXPECT_NEAR(RZQTestVolume(image[volume]), 1000 - 40 * M_PI, 1e-6);
  int seams = 0;
  // The rim circles of the cylinder itself lie at z = -5 and z = 15, outside the cube, and so have
  // no image. Only the seam has one, cut from length 20 to 10.
  for (VGTCell* cell : RZQTestCellsOf(cylinder, 1))
    if (image.count(cell))
    {
      ++seams;
      EXPECT_NEAR(RZQTestLength(image[cell]), 10, 1e-9) << "the seam runs through the cube";
    }
  EXPECT_EQ(seams, 1);
  // The single-cell query has to agree with the pairs read from the lists.
  EXPECT_EQ(RZQMoJournalList::GetNewCell(*journal, cubeFaces[5]), image[cubeFaces[5]]);
  EXPECT_EQ(RZQMoJournalList::GetNewCell(*journal, cubeFaces[0]), nullptr) << "kept, not modified";
}

TEST_F(RZQMoJournalListOnBooleansTest, TheCutLeavesEveryCellOfTheResultAsANewCell)
{
  VGTBody* result = Cut();
  ASSERT_NE(result, nullptr);
  VGTListPtrVGTGeometry cells;
  RZQMoJournalList::GetNewCells(journal, cells);
  const Cells found = AsCells(cells);
  const std::set<VGTCell*> all = AllCellsOf(result);
  // Compares the size of the list itself, as a cell listed twice would vanish in the set
  // comparison that follows.
  EXPECT_EQ(found.size(), all.size()) << "each once";
  EXPECT_EQ(std::set<VGTCell*>(found.begin(), found.end()), all);
  // The keep items name the untouched ones: the four side faces of the cube.
  for (int i : {0, 1, 2, 3})
    EXPECT_NE(std::find(found.begin(), found.end(), cubeFaces[i]), found.end());
}

TEST_F(RZQMoJournalListOnBooleansTest, EachIntersectionEdgeOfTheUnionComesFromACubeFaceAndAPlateFace)
{
  VGTBody* result = Union();
  ASSERT_NE(result, nullptr);
  const Cells plateFaces = RZQTestCellsOf(plate, 2);  // y = 4 and y = 6 are the third and fourth
  std::set<VGTCell*> edges;
  // The faces x = 0, x = 10, z = 0 and z = 10 cross the plate. The faces y = 0 and y = 10 are
  // parallel to it and not met, so there are 4 * 2 pairs.
  for (int c : {0, 1, 4, 5})
    for (int p : {2, 3})
    {
      SCOPED_TRACE("cube face " + std::to_string(c + 1) + ", plate face " + std::to_string(p + 1));
      VGTListPtrVGTGeometry parents;
      // The order of the two parents is free, since the query compares them as a collection.
      parents.Append(plateFaces[p]);
      parents.Append(cubeFaces[c]);
      VGTListPtrVGTGeometry created;
      // Exactly one creation per pair; the assertion also covers the use of edge[0] below.
      ASSERT_EQ(RZQMoJournalList::GetCreation(journal, parents, created), 1);
      const Cells edge = AsCells(created);
      ASSERT_EQ(edge[0]->GetDimension(), 1);
      EXPECT_TRUE(result->Contains(edge[0]));
      EXPECT_TRUE(RZQTestLiesOn(edge[0], cubeFaces[c]));
      EXPECT_TRUE(RZQTestLiesOn(edge[0], plateFaces[p]));
      // The edge runs right across the cube's face: for x = 0 and y = 4 it goes from z = 0 to z =
      // 10.
      EXPECT_NEAR(RZQTestLength(edge[0]), 10, 1e-9);
      EXPECT_TRUE(RZQMoJournalList::HasTwoFaceParents(journal, static_cast<VGTEdge*>(edge[0])));
      edges.insert(edge[0]);

      // The body form finds it from the cube's face alone (the plate's
      // face is no cell of the cube), among the face's two intersection
      // edges and the four vertices where they cross the cube's edges.
      VGTListPtrVGTGeometry one;
      one.Append(cubeFaces[c]);
      VGTListPtrVGTGeometry fromFace;
      // 2 edges and 4 vertices. A vertex counts because it was made from an edge of the cube, and
      // that edge stands for the faces it bounds, this one among them.
      EXPECT_EQ(RZQMoJournalList::GetCreation(journal, one, fromFace, cube, true), 6);
      EXPECT_TRUE(fromFace.Locate(edge[0]));
    }
  // A set of 8 shows that no two pairs were answered with the same edge.
  EXPECT_EQ(edges.size(), 8u);
}

TEST_F(RZQMoJournalListOnBooleansTest, NothingOfTheUnionIsMissingUntilASubdivisionIsRemoved)
{
  VGTBody* result = Union();
  ASSERT_NE(result, nullptr);
  VGTListPtrVGTBody inputs;
  inputs.Append(cube);
  inputs.Append(plate);
  // The switch selects another way through the search, so both settings have to give the same
  // answer.
  for (bool performance : {false, true})
  {
    const PerformanceSwitch mode(performance);
    VGTListPtrVGTGeometry missing;
    RZQMoJournalList::FindMissingCells(journal, result, inputs, missing);
    EXPECT_EQ(missing.Size(), 0) << "performance switch " << performance;
  }

  // Take out the report that the face x = 0 was cut in two.
  VGTYDNJournalItem* subdivision = nullptr;
  // Next(nullptr) yields the first element. The walk stays on the top level, and an element that
  // is no item gives null from the cast and is skipped.
  for (VGTYDNJournal* element = journal->Next(nullptr); element; element = journal->Next(element))
  {
    VGTYDNJournalItem* item = element->CastToReportItem();
    if (item && item->GetType() == VGTYDNJournal::Subdivision && item->GetFirstObjs()[1] == cubeFaces[0])
      subdivision = item;
  }
  ASSERT_NE(subdivision, nullptr);
  // Copied before the removal, after which the item may no longer exist.
  const VGTListPtrVGTGeometry pieces = subdivision->GetLastObjs();
  ASSERT_EQ(journal->RemoveReport(subdivision, 1, 1), 1);
  for (bool performance : {false, true})
  {
    const PerformanceSwitch mode(performance);
    VGTListPtrVGTGeometry missing;
    RZQMoJournalList::FindMissingCells(journal, result, inputs, missing);
    // The two pieces are new faces that neither input holds, so with their report gone nothing
    // accounts for them.
    ASSERT_EQ(missing.Size(), 2) << "performance switch " << performance;
    // Compared as sets, because the order in which the missing faces come is not what this test is
    // about.
    EXPECT_EQ(std::set<VGTGeometry*>(missing.begin(), missing.end()),
              std::set<VGTGeometry*>(pieces.begin(), pieces.end()));
    for (VGTCell* piece : AsCells(missing))
      EXPECT_TRUE(RZQTestLiesOn(piece, cubeFaces[0]));
  }
}
