// The journal rewrites of RZQMoJournalList: a table of small hand-built
// journals over the cells of three cubes, each case written as the journal
// it must leave, and the journals that real booleans write (two booleans
// under one context, and a 10-cube cut by a cylinder through it).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <BRepPrimAPI_MakeCylinder.hxx>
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
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTFace.h"
#include "VGTGeometricType.h"
#include "VGTOCCTBridge.h"
#include "VGTReportMergeInfo.h"
#include "VGTString.h"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"

namespace
{
using T = VGTYDNJournal;
using Cells = std::vector<VGTCell*>;
using InfoMap = RZQUtMap<int, VGTYDNJournalInfo*>;

// The letter of an item type in the journal texts.
std::string Letter(T::Type type)
{
  // Types without a letter come out as their number, so an item of an unexpected type makes the
  // compared text differ instead of passing for one of the six lettered types.
  switch (type)
  {
  case T::Creation:
    return "C";
  case T::Modification:
    return "M";
  case T::Subdivision:
    return "S";
  case T::Absorption:
    return "A";
  case T::Deletion:
    return "D";
  case T::Keep:
    return "K";
  default:
    return std::to_string(static_cast<int>(type));
  }
}

// An info as text: a label 'text', a number #n, a merge (first,second)=n
// with "^" when its overload is set, "null" for a missing part.
std::string InfoText(const VGTYDNJournalInfo* info)
{
  if (!info)
    return "null";
  // A merge is written by recursion on its two parts, then its own number. Appending 5 to #3 gives
  // (#3,#5)=3, or (#3,#5)^=5 with the overload, so the text shows the structure as well as the
  // number that stands.
  if (auto* merge = dynamic_cast<const VGTReportMergeInfo*>(info))
    return "(" + InfoText(merge->GetFirstInfo()) + "," + InfoText(merge->GetSecondInfo()) + ")" +
           (merge->IsOverloadAllowed() ? "^" : "") + "=" + std::to_string(merge->GetNumber());
  if (dynamic_cast<const RZQMoStringJournalInfo*>(info))
  {
    VGTString name;
    info->GetName(name);
    return "'" + name.Std() + "'";
  }
  // This is the fallback for an info that is neither a merge nor a label, so it must stay last:
  // placed earlier, it would flatten a merge to its number and lose a label's text.
  return "#" + std::to_string(info->GetNumber());
}

// The cubes [0, 10]^3, [50, 60] x [0, 10]^2 and [100, 110] x [0, 10]^2,
// and their cells under names: the first cube's faces F1 to F6 in the
// body's order (x = 0, x = 10, y = 0, y = 10, z = 0, z = 10), its edges e1
// to e12 and vertices v1 to v8 in the body's order; the second's faces G1
// to G6, the third's H1 to H6. Journals are written and read with these
// names: an item is "<type letter>(<first objects>><last objects>)", then
// its info, with "-" after the letter when it is inactive; a sub-list is
// "[...]", with "-" after it when it is inactive.
class RZQMoJournalListRewritingTest : public ::testing::Test
{
protected:
  // The third cube is never handed to a rewrite, so its H faces can play the part of new results
  // that belong to no input body. Edges and vertices are named for the first cube alone; those of
  // the other two would print as "?".
  RZQMoJournalListRewritingTest()
  {
    cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
    other = VGTMakeBodyFromShape(factory, RZQTestCuboid(50, 0, 0, 60, 10, 10));
    far = VGTMakeBodyFromShape(factory, RZQTestCuboid(100, 0, 0, 110, 10, 10));
    NameAll(RZQTestCellsOf(cube, 2), "F");
    NameAll(RZQTestCellsOf(cube, 1), "e");
    NameAll(RZQTestCellsOf(cube, 0), "v");
    NameAll(RZQTestCellsOf(other, 2), "G");
    NameAll(RZQTestCellsOf(far, 2), "H");
  }

  void NameAll(const Cells& cells, const std::string& prefix)
  {
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
      // Names count from 1 while the vector counts from 0, so cells[0] of the first cube's faces
      // is F1. Both maps are filled together to stay inverses of each other: one serves writing a
      // journal, the other reading it back.
      const std::string name = prefix + std::to_string(i + 1);
      byName[name] = cells[i];
      nameOf[cells[i]] = name;
    }
  }
  // The objects named in the text (blank-separated; "null" for a null entry).
  VGTListPtrVGTGeometry L(const std::string& names)
  {
    VGTListPtrVGTGeometry list;
    std::istringstream in(names);
    // An empty text gives an empty list, which is how the rows write an item without first or last
    // objects. A misspelt name fails the expectation, but the loop goes on and appends the null
    // that the map lookup creates, so the row's text differs too.
    for (std::string name; in >> name;)
    {
      EXPECT_TRUE(name == "null" || byName.count(name)) << "no object named " << name;
      list.Append(name == "null" ? nullptr : byName[name]);
    }
    return list;
  }
  // The lists count from 1, so [1] is the first entry. The downcast holds because the name map is
  // filled with cells alone.
  VGTCell* Cell(const std::string& name) { return static_cast<VGTCell*>(L(name)[1]); }
  std::string Names(const VGTListPtrVGTGeometry& list) const
  {
    std::string text;
    for (VGTGeometry* object : list)
    {
      // The null test comes before the result of the search is used, so a null entry prints as
      // "null" and an object without a name as "?". The two stay apart in the compared text.
      const auto found = nameOf.find(object);
      text += (text.empty() ? "" : " ") + (object ? (found == nameOf.end() ? "?" : found->second) : "null");
    }
    return text;
  }
  // The journal (the test's by default) in the text form above.
  std::string Text(VGTYDNJournalList* list = nullptr) const
  {
    // A member cannot be a default argument in C++, so null stands for the fixture's journal. The
    // recursion below passes a sub-list only after the cast has shown it to be non-null, and so
    // never falls back to the journal by mistake.
    list = list ? list : journal;
    std::string text;
    for (int i = 1; i <= list->GetNumberOfReports(); ++i)
    {
      VGTYDNJournal* element = list->GetReport(i);
      text += text.empty() ? "" : " ";
      const std::string inactive = element->IsActive() ? "" : "-";
      if (VGTYDNJournalList* sub = element->CastToReportList())
        text += "[" + Text(sub) + "]" + inactive;
      else
      {
        VGTYDNJournalItem* item = element->CastToReportItem();
        // An item without an info adds nothing after the closing bracket. The word "null" from
        // InfoText can therefore appear only inside a merge with a missing part.
        text += Letter(item->GetType()) + inactive + "(" + Names(item->GetFirstObjs()) + ">" +
                Names(item->GetLastObjs()) + ")" +
                (item->GetAssociatedInfo() ? InfoText(item->GetAssociatedInfo()) : "");
      }
    }
    return text;
  }
  // The map's entries as "<cell name>=<info>", in the order of the names.
  std::string MapText(InfoMap& infos) const
  {
    // The sorted map makes the text independent of the order in which the info map is walked.
    // Capitals sort before small letters, so F1 and H1 come before e1 in the expected strings.
    std::map<std::string, std::string> entries;
    for (InfoMap::Iterator it = infos.Begin(); it != infos.End(); ++it)
    {
      std::string name = "tag" + std::to_string(it->first);
      // The info map is keyed by tag, not by pointer, so the name is found by comparing the tag of
      // each named cell. An entry that matches none keeps the "tag" text with its number, which
      // makes an unexpected key visible.
      for (const auto& named : nameOf)
        if (static_cast<const VGTGeometry*>(named.first)->GetTag() == it->first)
          name = named.second;
      entries[name] = InfoText(it->second);
    }
    std::string text;
    for (const auto& entry : entries)
      text += (text.empty() ? "" : " ") + entry.first + "=" + entry.second;
    return text;
  }

  // Reports an item into the list (the journal by default).
  VGTYDNJournalItem* R(VGTYDNJournalList* list, T::Type type, const std::string& first, const std::string& last,
                       VGTYDNJournalInfo* info = nullptr)
  {
    // The new item is returned so that a row can switch it off at once with SetActiveMode(0), or
    // keep it for a rewrite that works on a single item.
    return list->Report(type, L(first), L(last), info);
  }
  VGTYDNJournalItem* R(T::Type type, const std::string& first, const std::string& last,
                       VGTYDNJournalInfo* info = nullptr)
  {
    return R(journal, type, first, last, info);
  }
  // A new sub-list at the end of the journal.
  VGTYDNJournalList* Sub()
  {
    // Naming the journal as parent puts the sub-list at the journal's end as it is now. Items
    // reported into the journal later stand after the sub-list, whatever is then added inside it.
    VGTYDNJournalList* sub = new VGTYDNJournalList(nullptr, journal);
    sub->Release();  // the journal holds it
    return sub;
  }
  static VGTYDNJournalInfo* Label(const char* text)
  {
    RZQMoStringJournalInfo* label = new RZQMoStringJournalInfo;
    label->SetString(text);
    return label;
  }
  // A numbered info that the test holds until the case ends, so that an
  // info that no item takes is freed too.
  VGTYDNJournalInfo* Held(int number)
  {
    VGTYDNJournalInfo* info = new VGTYDNJournalInfo(number);
    // This extra reference keeps the number alive after the journal is released. The transfer rows
    // need that, since they put such infos straight into the info map, where no item may ever take
    // them.
    info->AddRef();
    held.push_back(info);
    return info;
  }
  void ReleaseHeld()
  {
    for (VGTYDNJournalInfo* info : held)
      info->Release();
    // Clearing matters as much as releasing: the next row calls this again, and an entry left
    // behind would be released twice.
    held.clear();
  }

  RZQTestFactory factory;
  VGTBody* cube = nullptr;
  VGTBody* other = nullptr;
  VGTBody* far = nullptr;
  std::map<std::string, VGTGeometry*> byName;
  // The key is a bare address. It is stored from a cell pointer and looked up from a geometry
  // pointer, so the lookup relies on both having the same address for one cell.
  std::map<const void*, std::string> nameOf;
  // Each test creates and releases this journal itself. R, Sub and Text use whatever it points to
  // when they run, so it must be set before the first of them is called.
  VGTYDNJournalList* journal = nullptr;
  std::vector<VGTYDNJournalInfo*> held;
};

// One case: the journal that `build` writes, what `act` does to it and
// answers, and what it must answer.
struct Row
{
  const char* name;
  std::function<void()> build;
  // The answer is a finished string, so nothing in the journal has to outlive the call. The loop
  // can release the journal right after the comparison.
  std::function<std::string()> act;
  std::string expected;
};
}  // namespace

// The table is built once and then run row by row. The closures hold the locals below by reference
// and the fixture through this, so a row sees the journal, item and second list that the loop has
// just set, not those from the time the table was built.
TEST_F(RZQMoJournalListRewritingTest, HandBuiltJournals)
{
  using J = RZQMoJournalList;
  VGTYDNJournalItem* item = nullptr;  // the item a case acts on
  VGTYDNJournalList* second = nullptr;  // a second journal of the case
  InfoMap infos;
  VGTListPtrVGTCell cells;
  const auto text = [this] { return Text(); };
  // The rewrite passed as the argument has finished before this body runs, so the text after the
  // colon is the journal as the rewrite left it, next to the code it returned.
  const auto status = [this](long code) { return std::to_string(code) + ":" + Text(); };
  // The loop does not reset the cell list between rows, so fill empties it first. The name "null"
  // puts a null cell in the list, since the cast leaves a null pointer null.
  const auto fill = [this, &cells](const std::string& names) {
    cells.RemoveAll();
    for (VGTGeometry* object : L(names))
      cells.Append(static_cast<VGTCell*>(object));
  };

  const std::vector<Row> rows = {
    // ---- AddJournalEntries
    {"entries: one parentless creation each, numbered by position", [] {},
     [&] {
       J::AddJournalEntries(journal, L("F1 e1 v1"));
       return text();
     },
     "C(>F1)#10001 C(>e1)#10002 C(>v1)#10003"},
    {"entries: after what the journal held; a null entry is passed over, its number too",
     [&] { R(T::Modification, "F2", "H2"); },
     [&] {
       // The number follows the place in the given list, not in the journal. The modification
       // already there does not shift it, and the null in second place uses up 10002, so F3 in
       // third place gets 10003.
       J::AddJournalEntries(journal, L("F1 null F3"));
       return text();
     },
     "M(F2>H2) C(>F1)#10001 C(>F3)#10003"},

    // ---- AppendAssociatedInteger, PrependAssociatedInteger
    {"append: an item without info takes the number itself", [&] { item = R(T::Creation, "F1", "e1"); },
     [&] {
       J::AppendAssociatedInteger(item, 5, true);
       return text();
     },
     "C(F1>e1)#5"},
    {"append: after the old info, the old number standing", [&] { item = R(T::Creation, "F1", "e1", Held(3)); },
     [&] {
       // Without the overload a merge answers with the number of its first part. Appending 5 to 3
       // therefore keeps 3, while the next row, with the overload, answers 5.
       J::AppendAssociatedInteger(item, 5, false);
       return text();
     },
     "C(F1>e1)(#3,#5)=3"},
    {"append with overload: the new number stands", [&] { item = R(T::Creation, "F1", "e1", Held(3)); },
     [&] {
       J::AppendAssociatedInteger(item, 5, true);
       return text();
     },
     "C(F1>e1)(#3,#5)^=5"},
    {"prepend: before the old info, never overloaded", [&] { item = R(T::Creation, "F1", "e1", Label("a")); },
     [&] {
       // The new number becomes the first part of the merge, so it stands without an overload: 5
       // is answered here although the old label is still there as the second part.
       J::PrependAssociatedInteger(item, 5);
       return text();
     },
     "C(F1>e1)(#5,'a')=5"},
    {"prepend then append build merges around merges", [&] { item = R(T::Modification, "F1", "H1", Held(3)); },
     [&] {
       // Step by step: #3 becomes (#1,#3)=1 by the prepend, then ((#1,#3)=1,#9)^=9 by the append.
       // The second call wraps the first merge whole and does not reach into it.
       J::PrependAssociatedInteger(item, 1);
       J::AppendAssociatedInteger(item, 9, true);
       return text();
     },
     "M(F1>H1)((#1,#3)=1,#9)^=9"},
    {"append and prepend on a null item do nothing", [&] { R(T::Creation, "F1", "e1"); },
     [&] {
       J::AppendAssociatedInteger(nullptr, 5, true);
       J::PrependAssociatedInteger(nullptr, 5);
       return text();
     },
     "C(F1>e1)"},

    // ---- CombineCreationJournal (target, source, cube, other): H faces
    // are in neither body
    {"combine: a report with one new object is re-reported without info, from both parents",
     [&] {
       // H1 is the object that both journals report, and that links them. The new report takes the
       // target's parent F1 first, then e1 and e2 from the source; the target's own report stays
       // active.
       R(T::Modification, "F1", "H1");
       second = new VGTYDNJournalList;
       R(second, T::Creation, "e1 e2", "H1");
     },
     [&] {
       J::CombineCreationJournal(journal, second, cube, other);
       return text() + " | " + Text(second);
     },
     "M(F1>H1) C(F1 e1 e2>H1) | C(e1 e2>H1)"},
    {"combine: three new objects give three reports numbered 1, 2, 3",
     [&] {
       // One shared object, H2, is enough to match the two reports. The combined parents F1 and e1
       // are then given to each of the three last objects, also to H1 and H3, which the source
       // does not name.
       R(T::Subdivision, "F1", "H1 H2 H3");
       second = new VGTYDNJournalList;
       R(second, T::Creation, "e1", "H2");
     },
     [&] {
       J::CombineCreationJournal(journal, second, cube, other);
       return text();
     },
     "S(F1>H1 H2 H3) C(F1 e1>H1)#1 C(F1 e1>H2)#2 C(F1 e1>H3)#3"},
    {"combine: faces of either body and objects that are no faces are passed over",
     [&] {
       // Each target report has its match in the source's creation, so it is the object alone that
       // rules it out: G1 is a face of the second body, F3 of the first, and e5 is an edge.
       R(T::Modification, "F1", "G1");
       R(T::Modification, "F2", "F3");
       R(T::Modification, "F4", "e5");
       second = new VGTYDNJournalList;
       R(second, T::Creation, "e1", "G1 F3 e5");
     },
     [&] {
       J::CombineCreationJournal(journal, second, cube, other);
       return text();
     },
     "M(F1>G1) M(F2>F3) M(F4>e5)"},
    {"combine: only the source's active top-level creations, and the source is compacted",
     [&] {
       R(T::Modification, "F1", "H1");
       second = new VGTYDNJournalList;
       // Each source entry fails for one reason: this one is inactive, the next is a modification,
       // the last sits one level down. The inactive one is also gone from the source's text
       // afterwards, which shows the compaction.
       R(second, T::Creation, "e1", "H1")->SetActiveMode(0);
       R(second, T::Modification, "e2", "H1");
       VGTYDNJournalList* nested = new VGTYDNJournalList(nullptr, second);
       nested->Release();
       R(nested, T::Creation, "e3", "H1");
     },
     [&] {
       J::CombineCreationJournal(journal, second, cube, other);
       return text() + " | " + Text(second);
     },
     "M(F1>H1) | M(e2>H1) [C(e3>H1)]"},
    {"combine: a withdrawn report of the target is not brought back",
     [&] {
       R(T::Creation, "e2", "H1")->SetActiveMode(0);
       second = new VGTYDNJournalList;
       R(second, T::Creation, "e1", "H1");
     },
     [&] {
       J::CombineCreationJournal(journal, second, cube, other);
       return text();
     },
     "C-(e2>H1)"},
    {"combine: one journal as target and source ends with one new report",
     [&] { R(T::Creation, "e1", "H1"); },
     [&] {
       // The walk meets the list it is adding to and must not take up its own new report, or it
       // would add without end. The parent e1 comes once from each side and is named twice, so
       // parents are not made unique here.
       J::CombineCreationJournal(journal, journal, cube, other);
       return text();
     },
     "C(e1>H1) C(e1 e1>H1)"},
    {"combine: a null body does nothing",
     [&] {
       R(T::Modification, "F1", "H1");
       second = new VGTYDNJournalList;
       R(second, T::Creation, "e1", "H1");
     },
     [&] {
       // Each of the three calls has one null argument: a body, the source, then the target. The
       // text is taken once at the end, so a change made by any of them would show.
       J::CombineCreationJournal(journal, second, cube, nullptr);
       J::CombineCreationJournal(journal, nullptr, cube, other);
       J::CombineCreationJournal(nullptr, second, cube, other);
       return text();
     },
     "M(F1>H1)"},

    // ---- CompressParents
    {"compress: a creation from a split of a modification goes back to the input",
     [&] {
       // H1 leads to F1 by the modification, and H3 leads to H1 by the subdivision and so to F1 as
       // well. Only the two creations are withdrawn and reported anew; the reports that form the
       // path stay active.
       R(T::Modification, "F1", "H1");
       R(T::Subdivision, "H1", "H2 H3");
       R(T::Creation, "H1", "e1");
       R(T::Creation, "H3", "e2");
     },
     [&] {
       J::CompressParents(journal);
       return text();
     },
     "M(F1>H1) S(H1>H2 H3) C-(H1>e1) C-(H3>e2) C(F1>e1) C(F1>e2)"},
    {"compress: parents created from nothing give no parents",
     [&] {
       // The parentless creation is itself withdrawn and reported again unchanged, so the result
       // holds two new items. H1 is no root for e1, because a creation from nothing ends the path
       // without naming anything.
       R(T::Creation, "", "H1");
       R(T::Creation, "H1", "e1");
     },
     [&] {
       J::CompressParents(journal);
       return text();
     },
     "C-(>H1) C-(H1>e1) C(>H1) C(>e1)"},
    {"compress: a parent cycle ends, leading to nothing",
     [&] {
       // H1 leads to H2 and H2 back to H1, so neither path reaches a root and both are reported
       // without parents. The edge e1 loses H1 for the same reason and keeps F1, which no report
       // made.
       R(T::Creation, "H2", "H1");
       R(T::Creation, "H1", "H2");
       R(T::Creation, "H1 F1", "e1");
     },
     [&] {
       J::CompressParents(journal);
       return text();
     },
     "C-(H2>H1) C-(H1>H2) C-(H1 F1>e1) C(>H1) C(>H2) C(F1>e1)"},
    {"compress: an object made from itself is a root (a kept face)",
     [&] {
       // A report of F1 from F1 is a cycle of one step, yet it must not be treated like the longer
       // ones: F1 would then vanish from e1's parents. F2 has no report at all and is a root for
       // that reason.
       R(T::Modification, "F1", "F1");
       R(T::Creation, "F1 F2", "e1");
     },
     [&] {
       J::CompressParents(journal);
       return text();
     },
     "M(F1>F1) C-(F1 F2>e1) C(F1 F2>e1)"},
    {"compress: a root reached along two paths is named once",
     [&] {
       // H3 leads to H1 and H2, and both lead to F1. Collecting roots without a check for
       // duplicates would give F1 F1 F2 as parents of e1.
       R(T::Subdivision, "F1", "H1 H2");
       R(T::Absorption, "H1 H2", "H3");
       R(T::Creation, "H3 F2", "e1");
     },
     [&] {
       J::CompressParents(journal);
       return text();
     },
     "S(F1>H1 H2) A(H1 H2>H3) C-(H3 F2>e1) C(F1 F2>e1)"},
    {"compress: the label's text is carried, a number is not; every last object stays",
     [&] {
       R(T::Modification, "F1", "H1");
       R(T::Creation, "H1", "e1 e2", Label("lab"));
       R(T::Creation, "H1", "e3", Held(4));
     },
     [&] {
       J::CompressParents(journal);
       return text();
     },
     "M(F1>H1) C-(H1>e1 e2)'lab' C-(H1>e3)#4 C(F1>e1 e2)'lab' C(F1>e3)"},
    {"compress: in the sub-list that holds the creation; inactive items and creations of nothing stay",
     [&] {
       R(T::Modification, "F1", "H1");
       // If this inactive modification were followed, H1 would lead to F2 as well and e1 would get
       // two parents. The creation from F4 has no last object, so there is nothing to report anew
       // and it stays active.
       R(T::Modification, "F2", "H1")->SetActiveMode(0);
       R(T::Creation, "F3", "e2")->SetActiveMode(0);
       R(T::Creation, "F4", "");
       R(Sub(), T::Creation, "H1", "e1");
     },
     [&] {
       J::CompressParents(journal);
       return text();
     },
     "M(F1>H1) M-(F2>H1) C-(F3>e2) C(F4>) [C-(H1>e1) C(F1>e1)]"},

    // ---- DoNotDeleteFaces (the cube)
    {"keep faces: a modification of a body face becomes a creation, its deletion goes",
     [&] {
       // The modification changes its type in place, so it keeps its position and objects, while a
       // deletion is switched off. The entries on e1, G1, G2 and F3 show the limits: an edge,
       // faces of another body, and a subdivision are left as they are.
       R(T::Modification, "F1", "H1");
       R(T::Deletion, "F2", "");
       R(T::Deletion, "e1", "");
       R(T::Modification, "G1", "H2");
       R(T::Deletion, "G2", "");
       R(T::Subdivision, "F3", "H3 H4");
       R(Sub(), T::Deletion, "F4", "");
     },
     [&] {
       J::DoNotDeleteFaces(journal, cube);
       return text();
     },
     "C(F1>H1) D-(F2>) D(e1>) M(G1>H2) D(G2>) S(F3>H3 H4) [D-(F4>)]"},

    // ---- ForgetParents
    {"forget parents: all first objects go, the last stay", [&] { item = R(T::Creation, "F1 F2 F1", "e1"); },
     [&] {
       // F1 is named twice among the first objects and both entries must go, so the list is
       // emptied and not searched name by name.
       J::ForgetParents(item);
       J::ForgetParents(nullptr);
       return text();
     },
     "C(>e1)"},

    // ---- RemoveFromAbsorption
    {"absorption: one of three absorbed cells out leaves an absorption of two",
     [&] {
       // The old report is withdrawn, not edited, and a new one follows in the same list. Its type
       // depends on how many cells remain: two or more give an absorption, one a modification,
       // none a creation. The number 2 is replaced by the label.
       R(T::Absorption, "F1 F2 F3", "H1", Held(2));
       fill("F2");
     },
     [&] { return status(J::RemoveFromAbsorption(journal, cells, "cut")); }, "0:A-(F1 F2 F3>H1)#2 A(F1 F3>H1)'cut'"},
    {"absorption: one of two out leaves a modification of the other",
     [&] {
       // Both entries of F2 are taken out, which leaves F1 alone and so a modification. Removing
       // one entry would leave two cells and an absorption. The null among the given cells is
       // ignored.
       R(T::Absorption, "F1 F2 F2", "H1");
       fill("F2 null");
     },
     [&] { return status(J::RemoveFromAbsorption(journal, cells, "cut")); }, "0:A-(F1 F2 F2>H1) M(F1>H1)'cut'"},
    {"absorption: all out leaves a creation from nothing",
     [&] {
       R(Sub(), T::Absorption, "F1 F2", "H1");
       fill("F1 F2");
     },
     [&] { return status(J::RemoveFromAbsorption(journal, cells, "cut")); }, "0:[A-(F1 F2>H1) C(>H1)'cut']"},
    {"absorption: one that absorbs none of the cells keeps its report, other types too",
     [&] {
       R(T::Absorption, "F4 F5", "H2");
       // An absorption without first objects has none left to name, but it also loses none, so it
       // must not be turned into a creation. The modification of F1 below names the given cell and
       // still stays, as its type does not match.
       R(T::Absorption, "", "H3");
       R(T::Modification, "F1", "H1");
       fill("F1");
     },
     [&] { return status(J::RemoveFromAbsorption(journal, cells, "cut")); }, "0:A(F4 F5>H2) A(>H3) M(F1>H1)"},
    {"absorption: no cells, or only null ones, change nothing",
     [&] {
       R(T::Absorption, "F1 F2", "H1");
       fill("null");
     },
     [&] {
       // The first code is read before the list is emptied, since the second call needs the empty
       // list. Two codes of 0 in a row make the "00" at the start of the expected text.
       const long withNull = J::RemoveFromAbsorption(journal, cells, "cut");
       cells.RemoveAll();
       return std::to_string(withNull) + status(J::RemoveFromAbsorption(journal, cells, "cut"));
     },
     "00:A(F1 F2>H1)"},
    {"absorption: a null journal fails", [&] { fill("F1"); },
     [&] { return status(J::RemoveFromAbsorption(nullptr, cells, "cut")); }, "2147500037:"},

    // ---- ReplaceMofificationWithCreation
    {"modification to creation: one labelled creation per result, null results passed over",
     [&] {
       // Two non-null results give two creations, each with both first objects. They are appended
       // to the list that held the modification, so those of H1 and H2 stand after the sub-list
       // and that of H4 inside it. The old number 6 is not carried over.
       R(T::Modification, "F1 F2", "H1 null H2", Held(6));
       R(T::Subdivision, "F3", "H3 H4");
       R(Sub(), T::Modification, "F4", "H4");
     },
     [&] {
       J::ReplaceMofificationWithCreation(journal, "r");
       return text();
     },
     "M-(F1 F2>H1 null H2)#6 S(F3>H3 H4) [M-(F4>H4) C(F4>H4)'r'] C(F1 F2>H1)'r' C(F1 F2>H2)'r'"},

    // ---- SetCreationLabel and SetCreationLabelAndForgetParents
    {"label: every creation item, in place of its info",
     [&] {
       // The label is set on the item itself: nothing is withdrawn and no item is added. This is
       // what sets it apart from the rewrites further down that also set parents.
       R(T::Creation, "F1", "e1", Held(3));
       R(T::Modification, "F2", "H2");
       R(Sub(), T::Creation, "F3", "e3");
     },
     [&] {
       J::SetCreationLabel(journal, "L");
       return text();
     },
     "C(F1>e1)'L' M(F2>H2) [C(F3>e3)'L']"},
    {"label with a filter: only the creations of the filtered objects",
     [&] {
       R(T::Creation, "F1", "e1");
       // One filtered object among the last objects is enough for the whole item, so e1 gets the
       // label here along with e2. The first creation has e1 alone and is not matched.
       R(T::Creation, "F2", "e2 e1");
       R(T::Modification, "F3", "e2");
     },
     [&] {
       J::SetCreationLabel(journal, "L", L("e2"));
       return text();
     },
     "C(F1>e1) C(F2>e2 e1)'L' M(F3>e2)"},
    {"label on a single item", [&] { item = R(T::Creation, "F1", "e1"); },
     [&] {
       J::SetCreationLabel(item, "L");
       return text();
     },
     "C(F1>e1)'L'"},
    {"label and forget parents, with and without a filter",
     [&] {
       R(T::Creation, "F1 F2", "e1", Held(3));
       R(T::Creation, "F3", "e2");
     },
     [&] {
       J::SetCreationLabelAndForgetParents(journal, "one", L("e2"));
       // The text after the filtered call has to be kept as a string, because the second call,
       // without a filter, overwrites the label 'one' with 'all'.
       const std::string once = text();
       J::SetCreationLabelAndForgetParents(journal, "all");
       return once + " | " + text();
     },
     "C(F1 F2>e1)#3 C(>e2)'one' | C(>e1)'all' C(>e2)'all'"},

    // ---- SetCreationLabelAndSetParents
    {"label and set parents: re-reported from the parents with a new label",
     [&] {
       // Setting parents withdraws the creation and appends a new one to the list that held it.
       // The top-level one therefore ends up after the sub-list, and e3 and e4 stay together in
       // one item.
       R(T::Creation, "F1", "e1", Held(3));
       R(T::Modification, "F2", "H2");
       R(Sub(), T::Creation, "F3", "e3 e4");
     },
     [&] {
       J::SetCreationLabelAndSetParents(journal, "L", L("G1 G2"));
       return text();
     },
     "C-(F1>e1)#3 M(F2>H2) [C-(F3>e3 e4) C(G1 G2>e3 e4)'L'] C(G1 G2>e1)'L'"},
    {"label and set parents with a filter",
     [&] {
       R(T::Creation, "F1", "e1");
       R(T::Creation, "F2", "e2");
     },
     [&] {
       // The parents come before the filter in the argument list. Both are lists of the same type,
       // so swapping them would compile and match the creations of G1 instead.
       J::SetCreationLabelAndSetParents(journal, "L", L("G1"), L("e1"));
       return text();
     },
     "C-(F1>e1) C(F2>e2) C(G1>e1)'L'"},

    // ---- SetParents
    {"set parents with a filter: other creations untouched, no info stays none, a label's text stays",
     [&] {
       // The three filtered creations cover the cases of an info: none stays none, a label's text
       // is carried to the new item, and the number 7 is dropped.
       R(T::Creation, "F1", "e1");
       R(T::Creation, "F2", "e2", Label("lab"));
       R(T::Creation, "F3", "e3", Held(7));
       R(T::Creation, "F4", "e4");
     },
     [&] {
       J::SetParents(journal, L("G1"), L("e1 e2 e3"));
       return text();
     },
     "C-(F1>e1) C-(F2>e2)'lab' C-(F3>e3)#7 C(F4>e4) C(G1>e1) C(G1>e2)'lab' C(G1>e3)"},
    {"set parents without a filter, in each sub-list",
     [&] {
       R(T::Creation, "F1", "e1");
       R(Sub(), T::Creation, "F2", "e2");
     },
     [&] {
       J::SetParents(journal, L("G1 G2"));
       return text();
     },
     "C-(F1>e1) [C-(F2>e2) C(G1 G2>e2)] C(G1 G2>e1)"},
    {"set parents on an item node: re-reported in the given owner, not without one",
     [&] {
       item = R(T::Creation, "F1", "e1");
       second = new VGTYDNJournalList;
     },
     [&] {
       // With no owner there is nowhere to put the new report, so the item must not be withdrawn
       // either; otherwise the creation would be lost. With an owner, the report goes to that list
       // even though the item stands in another.
       J::SetParents(item, nullptr, L("G1"), nullptr);
       const std::string without = text();
       J::SetParents(item, second, L("G1"), nullptr);
       return without + " | " + text() + " | " + Text(second);
     },
     "C(F1>e1) | C-(F1>e1) | C(G1>e1)"},
    {"set parents from the item's own first objects",
     [&] { item = R(T::Creation, "F1 F2", "e1"); },
     [&] {
       // The parents given are those of the very item that is withdrawn by this call. Both must
       // still reach the new report, so they may not be cleared along the way.
       J::SetParents(journal, item->GetFirstObjs());
       return text();
     },
     "C-(F1 F2>e1) C(F1 F2>e1)"},
    {"set parents on null journals does nothing", [&] { R(T::Creation, "F1", "e1"); },
     [&] {
       J::SetParents(nullptr, L("G1"));
       J::SetParents(nullptr, journal, L("G1"), nullptr);
       J::SetCreationLabelAndSetParents(nullptr, "L", L("G1"));
       J::SetCreationLabel(nullptr, "L");
       J::CompressParents(nullptr);
       J::ReplaceMofificationWithCreation(nullptr, "L");
       return text();
     },
     "C(F1>e1)"},

    // ---- SetStringLabel
    {"string label: in place of the item's info", [&] { item = R(T::Modification, "F1", "H1", Held(2)); },
     [&] {
       J::SetStringLabel(item, "s");
       J::SetStringLabel(nullptr, "s");
       return text();
     },
     "M(F1>H1)'s'"},

    // ---- TransferAssociatedInfo
    {"transfer: the info under A's tag goes to the item and on to B's",
     [&] {
       // F1 has an info and leaves the item's first objects; F2 has none and stays. The number 7
       // is then entered under H1's tag too, while the entry of F1 remains in the map.
       infos[Cell("F1")->GetTag()] = Held(7);
       R(T::Modification, "F1 F2", "H1");
     },
     [&] {
       J::TransferAssociatedInfo(journal, infos, true);
       return text() + " | " + MapText(infos);
     },
     "M(F2>H1)#7 | F1=#7 H1=#7"},
    {"transfer: A's and A2's infos merge, then before the item's own",
     [&] {
       // The merge follows the order of the first objects. The second item gives #9 and #7 merged,
       // then #8, and last its own #4, so the number 9 of F3 stands. Both of its last objects get
       // the same info.
       infos[Cell("F1")->GetTag()] = Held(7);
       infos[Cell("F2")->GetTag()] = Held(8);
       infos[Cell("F3")->GetTag()] = Held(9);
       R(T::Absorption, "F1 F2", "H1");
       R(T::Absorption, "F3 F1 F2", "H2 e1", Held(4));
     },
     [&] {
       J::TransferAssociatedInfo(journal, infos, true);
       return text() + " | " + MapText(infos);
     },
     "A(>H1)(#7,#8)=7 A(>H2 e1)(((#9,#7)=9,#8)=9,#4)=9 | F1=#7 F2=#8 F3=#9 H1=(#7,#8)=7 "
     "H2=(((#9,#7)=9,#8)=9,#4)=9 e1=(((#9,#7)=9,#8)=9,#4)=9"},
    {"transfer: infos travel down the journal; an item's own info goes to its results",
     [&] {
       infos[Cell("F1")->GetTag()] = Held(7);
       // This old entry for H1 is overwritten when the first item is handled, so the subdivision
       // below picks up 7, not 1. That works only because the items are taken in journal order.
       infos[Cell("H1")->GetTag()] = Held(1);
       R(T::Modification, "F1", "H1");
       R(T::Subdivision, "H1", "H2 H3");
       R(T::Creation, "F4", "e4", Held(5));
     },
     [&] {
       J::TransferAssociatedInfo(journal, infos, true);
       return text() + " | " + MapText(infos);
     },
     "M(>H1)#7 S(>H2 H3)#7 C(F4>e4)#5 | F1=#7 H1=#7 H2=#7 H3=#7 e4=#5"},
    {"transfer: compacts unless told the journal is; inactive items and sub-lists are passed over",
     [&] {
       infos[Cell("F1")->GetTag()] = Held(7);
       R(T::Modification, "F1", "H1")->SetActiveMode(0);
       R(Sub(), T::Modification, "F1", "H2");
     },
     [&] {
       // The flag true says the journal is already compact, so the inactive item stays in the
       // first text. The call with false removes it. F1 has an info, yet the item in the sub-list
       // keeps F1 both times, as sub-lists are not entered.
       J::TransferAssociatedInfo(journal, infos, true);
       const std::string kept = text();
       J::TransferAssociatedInfo(journal, infos, false);
       J::TransferAssociatedInfo(nullptr, infos, false);
       return kept + " | " + text() + " | " + MapText(infos);
     },
     "M-(F1>H1) [M(F1>H2)] | [M(F1>H2)] | F1=#7"},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.name);
    // The journal must exist before build runs, since build reports into it. A fresh one for each
    // row keeps the rows independent, and a failed expectation does not stop the rows after it.
    journal = new VGTYDNJournalList;
    item = nullptr;
    second = nullptr;
    row.build();
    EXPECT_EQ(row.act(), row.expected);
    journal->Release();
    if (second)
      second->Release();
    // Entries left in the map would be found again in the next row, because the same faces and so
    // the same tags are used throughout.
    infos.RemoveAll();
    ReleaseHeld();
  }
}

TEST_F(RZQMoJournalListRewritingTest, EveryLabelIsAnInfoOfItsOwn)
{
  journal = new VGTYDNJournalList;
  // Two results become two creations labelled 'r', and the filter e1 e2 then labels the two other
  // creations 'L'. That makes the four labels counted below; the withdrawn modification is skipped
  // by the check for active items.
  R(T::Modification, "F1", "H1 H2");
  R(T::Creation, "F2", "e1");
  R(T::Creation, "F3", "e2");
  RZQMoJournalList::ReplaceMofificationWithCreation(journal, "r");
  RZQMoJournalList::SetCreationLabel(journal, "L", L("e1 e2"));
  std::set<VGTYDNJournalInfo*> labels;
  int labelled = 0;
  RZQMoJournalIterator walk(journal);
  while (VGTYDNJournalItem* item = walk.Next())
    if (item->IsActive() && item->GetAssociatedInfo())
    {
      ++labelled;
      labels.insert(item->GetAssociatedInfo());
      // A count of 1 means that the item alone holds its label. With a shared label, a change made
      // through one item would show on the others.
      EXPECT_EQ(item->GetAssociatedInfo()->GetRefCount(), 1);
    }
  EXPECT_EQ(labelled, 4);
  EXPECT_EQ(labels.size(), 4u);
  journal->Release();
}

TEST_F(RZQMoJournalListRewritingTest, NullJournalsAndBodiesRaiseTheirSoftAssertions)
{
  journal = new VGTYDNJournalList;
  // F1 is a face of the cube, so this deletion would be switched off if a rewrite ran in spite of
  // a null argument. Its unchanged text at the end shows that none did.
  R(T::Deletion, "F1", "");
  {
    RZQTestDebugOutput output;
    RZQMoJournalList::AddJournalEntries(nullptr, L("F1"));
    EXPECT_NE(output.Text().find("null journal"), std::string::npos) << output.Text();
  }
  for (int which : {0, 1})
  {
    // A new capture for each call keeps the message of one call from satisfying the check of the
    // next. The first round passes a null journal with the cube, the second the journal with a
    // null body.
    RZQTestDebugOutput output;
    RZQMoJournalList::DoNotDeleteFaces(which ? journal : nullptr, which ? nullptr : cube);
    EXPECT_NE(output.Text().find("null journal or body"), std::string::npos) << output.Text();
  }
  EXPECT_EQ(Text(), "D(F1>)");
  journal->Release();
}

TEST_F(RZQMoJournalListRewritingTest, AHandBuiltParentCycleGivesAnAnswerAndReturns)
{
  // A made from B and B made from A, then an edge made from A and a face
  // of the cube: the loop leads to nothing, the face stays.
  journal = new VGTYDNJournalList;
  R(T::Creation, "H2", "H1");
  R(T::Modification, "H1", "H2");
  R(T::Creation, "H1 F1", "e1");
  R(T::Creation, "H2", "e2");
  RZQMoJournalList::CompressParents(journal);
  EXPECT_EQ(Text(), "C-(H2>H1) M(H1>H2) C-(H1 F1>e1) C-(H2>e2) C(>H1) C(F1>e1) C(>e2)");
  // Run again on its own result: the same answer, and the walk ends.
  RZQMoJournalList::CompressParents(journal);
  // The three creations of the first run are withdrawn in turn and reported again with the same
  // parents. The answer is stable, but the journal grows by three items with each run.
  EXPECT_EQ(Text(), "C-(H2>H1) M(H1>H2) C-(H1 F1>e1) C-(H2>e2) C-(>H1) C-(F1>e1) C-(>e2) C(>H1) C(F1>e1) C(>e2)");
  journal->Release();
}

namespace
{
// A 10-cube at the origin, and a journalled context for its booleans.
class RZQMoJournalListRewritingOnBooleansTest : public ::testing::Test, protected RZQTestJournalledContext
{
protected:
  // The journal and the context come from the base class, so these tests do not create or release
  // the journal as those of the other fixture do.
  RZQMoJournalListRewritingOnBooleansTest()
  {
    cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
  }
  static std::set<VGTGeometry*> AllCellsOf(std::initializer_list<VGTBody*> bodies)
  {
    // Dimensions 0 to 3 take in vertices, edges, faces and solid cells, because a parent named in
    // a journal can be of different dimensions. The set makes the test for an input a lookup by
    // pointer.
    std::set<VGTGeometry*> all;
    for (VGTBody* body : bodies)
      for (int dimension = 0; dimension <= 3; ++dimension)
        for (VGTCell* cell : RZQTestCellsOf(body, dimension))
          all.insert(cell);
    return all;
  }
  // The active creation items of the journal's whole tree.
  std::vector<VGTYDNJournalItem*> ActiveCreations() const
  {
    // The items are gathered before the caller changes anything, so a rewrite that appends reports
    // cannot disturb this walk.
    std::vector<VGTYDNJournalItem*> found;
    RZQMoJournalIterator walk(journal);
    while (VGTYDNJournalItem* item = walk.Next())
      if (item->IsActive() && item->GetType() == T::Creation)
        found.push_back(item);
    return found;
  }
  // The active items of the type that name the object among their first
  // objects.
  std::vector<VGTYDNJournalItem*> ActiveAbout(T::Type type, VGTGeometry* object) const
  {
    std::vector<VGTYDNJournalItem*> found;
    RZQMoJournalIterator walk(journal);
    while (VGTYDNJournalItem* item = walk.Next())
      if (item->IsActive() && item->GetType() == type && item->GetFirstObjs().Locate(object))
        found.push_back(item);
    return found;
  }

  RZQTestFactory factory;
  VGTBody* cube = nullptr;
};
}  // namespace

TEST_F(RZQMoJournalListRewritingOnBooleansTest, CompressedCreationsOfTwoBooleansComeFromTheirInputs)
{
  // The cube united with the plate [-5, 15] x [4, 6] x [-5, 15], then the
  // union cut by the box [-10, 20] x [0, 10] x [12, 20], which takes the
  // plate's top off above z = 12, away from the cube.
  VGTBody* plate = VGTMakeBodyFromShape(factory, RZQTestCuboid(-5, 4, -5, 15, 6, 15));
  VGTBody* box = VGTMakeBodyFromShape(factory, RZQTestCuboid(-10, 0, 12, 20, 10, 20));
  VGTBody* united = RZQMoBody::Boolean(&context, cube, plate, VGTDynUnion);
  ASSERT_NE(united, nullptr);
  // The union's cells are listed before the cut works on it. Some of them may be cells of the
  // inputs, so the check below counts a parent as made by the union only if it is not among the
  // first inputs.
  const std::set<VGTGeometry*> made = AllCellsOf({united});
  VGTBody* result = RZQMoBody::Boolean(&context, united, box, VGTDynRemoval);
  ASSERT_NE(result, nullptr);
  const std::set<VGTGeometry*> firstInputs = AllCellsOf({cube, plate});
  const std::set<VGTGeometry*> inputs = AllCellsOf({cube, plate, box});
  const Cells plateFaces = RZQTestCellsOf(plate, 2);  // y = 4 is the third
  const Cells boxFaces = RZQTestCellsOf(box, 2);      // z = 12 is the fifth

  // Before: the cut's edge on the plate's face y = 4 at z = 12 is made from
  // the union's face there, which the union made of the plate's face.
  const auto isTheCutEdge = [&](VGTGeometry* object) {
    VGTCell* cell = static_cast<VGTCell*>(object);
    // An edge that lies on both y = 4 and z = 12 can only be the one that the cut leaves on that
    // side of the plate. The null test comes first because an item may name a null object.
    return cell && cell->GetDimension() == 1 && RZQTestLiesOn(cell, plateFaces[2]) &&
           RZQTestLiesOn(cell, boxFaces[4]);
  };
  int fromMadeCells = 0;
  VGTYDNJournalItem* cutEdge = nullptr;
  for (VGTYDNJournalItem* item : ActiveCreations())
  {
    for (VGTGeometry* parent : item->GetFirstObjs())
      if (made.count(parent) && !firstInputs.count(parent))
      {
        ++fromMadeCells;
        // The loop stops at the first such parent, so the counter counts creations and not
        // parents.
        break;
      }
    if (item->GetLastObjs().Size() == 1 && isTheCutEdge(item->GetLastObjs()[1]))
      cutEdge = item;
  }
  EXPECT_GT(fromMadeCells, 0) << "the cut's creations start from cells the union made";
  ASSERT_NE(cutEdge, nullptr);
  // The edge must not name the plate's face yet. If it did, the check after the rewrite would pass
  // even if CompressParents did nothing for this edge.
  EXPECT_FALSE(cutEdge->GetFirstObjs().Locate(plateFaces[2]));

  RZQMoJournalList::CompressParents(journal);

  const std::vector<VGTYDNJournalItem*> creations = ActiveCreations();
  ASSERT_FALSE(creations.empty());
  int cutEdges = 0;
  for (VGTYDNJournalItem* item : creations)
  {
    for (VGTGeometry* parent : item->GetFirstObjs())
      EXPECT_TRUE(inputs.count(parent)) << "every parent is a cell of the booleans' inputs";
    if (item->GetLastObjs().Size() == 1 && isTheCutEdge(item->GetLastObjs()[1]))
    {
      ++cutEdges;
      VGTListPtrVGTGeometry expected;
      expected.Append(plateFaces[2]);
      expected.Append(boxFaces[4]);
      VGTListPtrVGTGeometry common;
      EXPECT_EQ(item->GetFirstObjs().Size(), 2);
      // Two parents in all, and two in common with the expected ones, mean exactly these two
      // faces, in either order.
      EXPECT_EQ(expected.Intersection(item->GetFirstObjs(), common), 2);
    }
  }
  // The old item of this edge is withdrawn and so no longer among the active creations. A count of
  // 2 would mean that it had stayed active beside its replacement.
  EXPECT_EQ(cutEdges, 1);
}

TEST_F(RZQMoJournalListRewritingOnBooleansTest, TheToolsFacesOfACutAreKept)
{
  // The cube cut by a cylinder of radius 2 about x = y = 5, from z = -5 to
  // z = 15: the cylinder's caps are deleted and its side becomes the wall.
  VGTBody* cylinder = VGTMakeBodyFromShape(
    factory, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5, 5, -5), gp_Dir(0, 0, 1)), 2, 20).Shape());
  VGTBody* result = RZQMoBody::Boolean(&context, cube, cylinder, VGTDynRemoval);
  ASSERT_NE(result, nullptr);
  const Cells faces = RZQTestCellsOf(cylinder, 2);  // the side, then the two caps
  ASSERT_EQ(faces.size(), 3u);
  std::vector<VGTYDNJournalItem*> capDeletions;
  for (VGTCell* cap : {faces[1], faces[2]})
  {
    const std::vector<VGTYDNJournalItem*> deletions = ActiveAbout(T::Deletion, cap);
    ASSERT_EQ(deletions.size(), 1u);
    // The items themselves are kept, because after the rewrite they can no longer be found by a
    // search for active ones. They are withdrawn in place, so the pointers still lead to them.
    capDeletions.push_back(deletions[0]);
  }
  const std::vector<VGTYDNJournalItem*> wall = ActiveAbout(T::Modification, faces[0]);
  ASSERT_EQ(wall.size(), 1u);
  ASSERT_EQ(wall[0]->GetLastObjs().Size(), 1);
  VGTCell* wallFace = static_cast<VGTCell*>(wall[0]->GetLastObjs()[1]);
  EXPECT_TRUE(result->Contains(wallFace));
  // The cap edges are deleted too, and stay deleted.
  int edgeDeletions = 0;
  // Edges are cells of the same tool but no faces. Their count is taken now and compared after the
  // rewrite, to show that the rewrite stops at faces.
  for (VGTCell* edge : RZQTestCellsOf(cylinder, 1))
    edgeDeletions += static_cast<int>(ActiveAbout(T::Deletion, edge).size());
  EXPECT_GT(edgeDeletions, 0);

  RZQMoJournalList::DoNotDeleteFaces(journal, cylinder);

  for (VGTYDNJournalItem* deletion : capDeletions)
    EXPECT_FALSE(deletion->IsActive());
  // The item found before the rewrite is looked at again: it is still active and has the same
  // first and last object, and only its type has changed.
  EXPECT_TRUE(wall[0]->IsActive());
  EXPECT_EQ(wall[0]->GetType(), T::Creation);
  EXPECT_EQ(wall[0]->GetFirstObjs()[1], faces[0]);
  EXPECT_EQ(wall[0]->GetLastObjs()[1], wallFace);
  int edgeDeletionsAfter = 0;
  for (VGTCell* edge : RZQTestCellsOf(cylinder, 1))
    edgeDeletionsAfter += static_cast<int>(ActiveAbout(T::Deletion, edge).size());
  EXPECT_EQ(edgeDeletionsAfter, edgeDeletions);
  // Nothing else of the cube's faces changed: its top and bottom are still
  // modified.
  int modifications = 0;
  for (VGTCell* face : RZQTestCellsOf(cube, 2))
    modifications += static_cast<int>(ActiveAbout(T::Modification, face).size());
  // The cylinder reaches from 3 to 7 in x and y, so it pierces the faces z = 0 and z = 10 and does
  // not touch the four sides. That leaves two modifications, still of that type because the
  // rewrite was given the cylinder and not the cube.
  EXPECT_EQ(modifications, 2);
}
