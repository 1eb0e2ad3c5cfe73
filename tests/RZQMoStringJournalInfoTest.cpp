// The labelled journal info: its label, its dump, its pool, and how it lives
// in a journal.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "RZQMoStringJournalInfo.h"
#include "RZQTestFactory.h"
#include "RZQTestVirtualSlots.h"
#include "VGTPoint.h"
#include "VGTReportMergeInfo.h"
#include "VGTUnicodeString.h"
#include "VGTYDNJournalItem.h"
#include "VGTYDNJournalList.h"
#include "VGTYDNOutput.h"

namespace
{
// The string starts with a text that no label here uses. An empty result therefore proves that
// GetName wrote the empty label and didn't simply leave its argument alone.
std::string NameOf(const VGTYDNJournalInfo* info)
{
  VGTString name("unchanged");
  info->GetName(name);
  return name.Std();
}

std::string DumpOf(const VGTYDNJournalInfo* info)
{
  VGTYDNOutput out(3, 0, 0);
  info->Dump(out);
  return out.GetText();
}
}  // namespace

TEST(RZQMoStringJournalInfoTest, LabelFromEachKindOfText)
{
  // The setters are lambdas without captures, which convert to plain function pointers, so the
  // rows can choose between the overloads of SetString. In the Unicode row the single character
  // U+00E9 becomes the two bytes C3 A9.
  const struct
  {
    const char* what;
    void (*set)(RZQMoStringJournalInfo*);
    std::string label;
  } cases[] = {
    {"a narrow string", [](RZQMoStringJournalInfo* i) { i->SetString(VGTString("m88p412")); }, "m88p412"},
    {"a Unicode string, as UTF-8",
     [](RZQMoStringJournalInfo* i) { i->SetString(VGTUnicodeString(std::u32string(U"face \u00e9"))); },
     "face \xc3\xa9"},
    {"a zero-terminated text", [](RZQMoStringJournalInfo* i) { i->SetString("abc"); }, "abc"},
    {"null", [](RZQMoStringJournalInfo* i) { i->SetString(static_cast<const char*>(nullptr)); }, ""},
    {"the last one set", [](RZQMoStringJournalInfo* i) { i->SetString("x"); i->SetString(""); }, ""},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // Infos are counted by reference, so they are created with new and given up with Release, not
    // with delete.
    auto* info = new RZQMoStringJournalInfo;
    EXPECT_EQ(NameOf(info), "") << "a fresh info has the empty label";
    EXPECT_EQ(info->GetNumber(), 0);
    c.set(info);
    EXPECT_EQ(NameOf(info), c.label);
    info->Release();  // attached to nothing: goes at once
  }
}

TEST(RZQMoStringJournalInfoTest, DumpWritesTheLabelBetweenItsMarks)
{
  // The label stands between one blank after the class name and one before the closing bracket.
  // With an empty label both blanks remain and meet.
  const struct
  {
    const char* label;
    const char* dump;
  } cases[] = {
    {"abc", "[RZQMoStringJournalInfo abc ]"},
    {"", "[RZQMoStringJournalInfo  ]"},  // two blanks in a row
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.label);
    auto* info = new RZQMoStringJournalInfo;
    info->SetString(c.label);
    EXPECT_EQ(DumpOf(info), c.dump);
    std::ostringstream stream;
    info->Dump(stream);
    EXPECT_EQ(stream.str(), c.dump) << "the stream form writes the same";
    info->Release();
  }
}

// Callers compiled against the class reach a virtual method by its position in the table, so
// reordering or inserting one would send them to the wrong method. Dump is overloaded, and the
// casts pick which of its two forms is measured.
TEST(RZQMoStringJournalInfoTest, VirtualOperationsKeepTheirSlotOrder)
{
  using Info = RZQMoStringJournalInfo;
  // The destructor takes slots 0 and 1 (the complete and the deleting one).
  const struct
  {
    const char* what;
    long slot;
    long expected;
  } cases[] = {
    {"Dump to the modeler's output", RZQTestVirtualSlot(static_cast<void (Info::*)(VGTYDNOutput&) const>(&Info::Dump)),
     2},
    {"Dump to a stream", RZQTestVirtualSlot(static_cast<void (Info::*)(std::ostream&) const>(&Info::Dump)), 3},
    {"GetName", RZQTestVirtualSlot(&Info::GetName), 4},
    {"Stream", RZQTestVirtualSlot(&Info::Stream), 5},
    {"_UnStream", RZQTestVirtualSlot(&Info::_UnStream), 6},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.slot, c.expected);
  }
}

TEST(RZQMoStringJournalInfoTest, LabelsComeFromTheirPoolAndGoWithTheirItems)
{
  RZQTestFactory factory;
  VGTListPtrVGTGeometry parents, made;
  parents.Append(factory->CreatePoint(0, 0, 0));
  made.Append(factory->CreatePoint(1, 0, 0));

  // The allocation has to come before the pool is asked for, because the pool doesn't exist until
  // the first info is allocated.
  auto* label = new RZQMoStringJournalInfo;
  VGTYDNNewMetaBloc pool = RZQMoStringJournalInfo::GetMemoryPool();
  ASSERT_TRUE(pool) << "made by the first allocation";
  EXPECT_STREQ(VGTYDNPoolGetName(pool), "RZQMoStringJournalInfo");
  EXPECT_EQ(VGTYDNPoolGetObjectSize(pool), sizeof(RZQMoStringJournalInfo));
  EXPECT_EQ(VGTYDNPoolGetParent(pool), vgtydnPool666);
  // Other tests of this program may have used the same pool, so the later checks compare with this
  // starting count and not with fixed numbers. The label just made is already included.
  const long live = VGTYDNPoolGetLiveObjects(pool);
  EXPECT_GE(live, 1);

  label->SetString("p12");
  auto* journal = new VGTYDNJournalList;
  // The item now holds the one reference to the label, so the test doesn't release the label
  // itself.
  VGTYDNJournalItem* item = journal->Report(VGTYDNJournal::Subdivision, parents, made, label);
  EXPECT_EQ(label->GetRefCount(), 1);

  // A number appended behind the label: the merge keeps the label's text.
  auto* merge = new VGTReportMergeInfo;
  // The merge joins the label and the number 4. It then answers GetName from the label and
  // GetNumber from the numbered info, so one item carries both.
  merge->MergeInfo(item->GetAssociatedInfo(), new VGTYDNJournalInfo(4));
  // The merge takes the label's place at the item. The label must outlive this exchange, which the
  // unchanged live count checks below.
  item->SetAssociatedInfo(merge);
  EXPECT_EQ(NameOf(item->GetAssociatedInfo()), "p12");
  EXPECT_EQ(item->GetAssociatedInfo()->GetNumber(), 4);
  EXPECT_EQ(VGTYDNPoolGetLiveObjects(pool), live) << "the label lives on in the merge";
  EXPECT_EQ(DumpOf(merge), "[VGTReportMergeInfo [RZQMoStringJournalInfo p12 ] [VGTYDNJournalInfo 4 ] ]");

  // An info attached to nothing raises the count by one and gives its place back as soon as it is
  // released.
  auto* second = new RZQMoStringJournalInfo;
  EXPECT_EQ(VGTYDNPoolGetLiveObjects(pool), live + 1);
  second->Release();
  EXPECT_EQ(VGTYDNPoolGetLiveObjects(pool), live);

  // Releasing the journal ends the item, its merge and with them the label, so the count falls one
  // below the start. The label pointer must not be used after this line.
  journal->Release();  // the journal lets the label go with its item
  EXPECT_EQ(VGTYDNPoolGetLiveObjects(pool), live - 1);
  // The pool itself outlasts the infos in it, so the handle fetched at the beginning is still the
  // current one.
  EXPECT_EQ(RZQMoStringJournalInfo::GetMemoryPool(), pool) << "made once, kept";
}
