// The library's process-wide settings: debug switches, message keys, the
// default configuration, and the dotted-path decoder.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "RZQMoDefaultConfigHolder.h"
#include "RZQMoGeometryUtilities.h"
#include "RZQMoYDNMessageKeys.h"
#include "RZQTestCaseNames.h"
#include "RZQUtDebugVariableBool.h"
#include "VGTSoftwareConfiguration.h"

// Pins the values that the library shares across a whole process, and the rules by which its path
// decoder cuts a text. The switches, the keys and the configuration are read as they stand in the
// running process, so a value changed by earlier code shows up here as a failure. The decoder is
// driven by two tables: one for the overload that returns a single numbered field, one for the
// overload that fills an array of three and says whether the count was right. In both, each row
// becomes a test of its own, named from the row's contents.
TEST(RZQMoSwitches, TheSixSwitchesExistInLoadOrderWithTheirDefaults)
{
  struct Expected
  {
    const char* name;
    bool value;
    const char* file;
    // Compared exactly, so a switch that reports another line fails here even when its name and
    // value are unchanged.
    int line;
  };
  // The order counts, and names are compared character by character, down to the blank that ends
  // "VoB: On ".
  const Expected expected[] = {
    {"YDN Body Check", false, "RZQMoBody.cpp", 188},
    {"Use YDN Face Pattern Mode", true, "RZQMoBody.cpp", 189},
    {"Vob: Allow MutliProcess in Background", false, "RZQMoGeometryUtilities.cpp", 102},
    {"VoB: Allow Background Mode", true, "RZQMoVobData.cpp", 30},
    {"VoB: On ", true, "RZQMoVobData.cpp", 31},
    {"VoB: Embedded mode", true, "RZQMoVobData.cpp", 32},
  };
  std::vector<RZQUtDebugVariableBool*> library;
  // All() also yields variables registered by other code in the process. The directory in the file
  // path picks out this library's own and keeps their relative order.
  for (RZQUtDebugVariableBool* variable : RZQUtDebugVariableBool::All())
    if (std::string(variable->GetFile()).find("RZQMoYDNUtilities.m/src/") != std::string::npos)
      library.push_back(variable);
  // Must stop the test on a mismatch, because the loop below uses one index for both sequences.
  ASSERT_EQ(library.size(), std::size(expected));
  for (std::size_t i = 0; i < library.size(); ++i)
  {
    EXPECT_STREQ(library[i]->GetName(), expected[i].name) << i;
    // The current value and the default are checked apart: a switch flipped earlier in the process
    // fails here but still passes the next check.
    EXPECT_EQ(static_cast<bool>(*library[i]), expected[i].value) << expected[i].name;
    EXPECT_EQ(library[i]->GetDefault(), expected[i].value) << expected[i].name;
    EXPECT_NE(std::string(library[i]->GetFile()).find(expected[i].file), std::string::npos) << expected[i].name;
    EXPECT_EQ(library[i]->GetLine(), expected[i].line) << expected[i].name;
  }
}

TEST(RZQMoMessageKeys, FifteenKeysInTheirOrder)
{
  const char* expected[] = {
    "RZQUiRib.FaceFaceIntDraft.Message",     "RZQUiRib.FaceFaceIntSlab.Message",
    "RZQUiRib.FaceFaceIntSlab1.Message",     "RZQUiRib.FaceFaceIntConstruct.Message",
    "RZQUiRib.FaceFaceIntInsert.Message",    "RZQUiRib.FaceFaceIntFillet.Message",
    "RZQUiRib.FaceFaceIntOffset.Message",    "RZQUiFillet.FaceFaceInt.Message",
    "RZQUiChamfer.FaceFaceInt.Message",      "RZQUiShell.FaceFaceInt.Message",
    "RZQUiSweep.FaceFaceInt.Message",        "RZQUiExtrude.FaceFaceInt.Message",
    "RZQUiDeleteFace.FaceFaceInt.Message",   "RZQUiDeleteFace.FaceFaceInt.Message",
    "RZQUiDraft.FaceFaceInt.Message",
  };
  // Stops the test before the loop could index past the end of the shorter table.
  ASSERT_EQ(std::size(RZQMoMessageKeys), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i)
    EXPECT_STREQ(RZQMoMessageKeys[i]->CastToCharPtr(), expected[i]) << i;
  // The two face-deletion keys share a text but are two constants.
  EXPECT_NE(&RZQMoKeyKnitFaceFaceInt, &RZQMoKeyRemoveFacesFaceFaceInt);
  // Equality goes by the text, while the check above compares addresses. Merging the two constants
  // into one would still pass here but fail there.
  EXPECT_EQ(RZQMoKeyKnitFaceFaceInt, RZQMoKeyRemoveFacesFaceFaceInt);
}

TEST(RZQMoDefaultConfigHolder, OneConfigurationForEveryCallerAndThread)
{
  // Sized before any thread starts and never grown afterwards, so each thread can write its own
  // element without a lock.
  std::vector<VGTSoftwareConfiguration*> seen(8, nullptr);
  std::vector<std::thread> threads;
  // The index is captured by value because the loop goes on changing it while the threads run.
  for (std::size_t i = 0; i < seen.size(); ++i)
    threads.emplace_back([&seen, i] { seen[i] = RZQMoDefaultConfigHolder::GetDefaultConfig(); });
  // Joining comes before the results are read, and a std::thread destroyed while still joinable
  // would end the program.
  for (std::thread& t : threads)
    t.join();
  // Asked for after the threads, so that they may be the first callers and race to create the
  // configuration, unless an earlier test in the process has used it.
  VGTSoftwareConfiguration* configuration = RZQMoDefaultConfigHolder::GetDefaultConfig();
  ASSERT_NE(configuration, nullptr);
  for (VGTSoftwareConfiguration* c : seen)
    EXPECT_EQ(c, configuration);
  EXPECT_EQ(configuration->GetLevel(), VGTSoftwareConfiguration::CurrentLevel);
}

struct FieldCase
{
  const char* text;
  const char* separator;
  // Counts from 1. Zero and negative numbers give an empty field.
  int n;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FieldCase.
void PrintTo(const FieldCase& c, std::ostream* out)
{
  *out << "field " << c.n << " of '" << c.text << "' at '" << c.separator << "'";
}

class RZQMoDecodeXMLPathField : public ::testing::TestWithParam<FieldCase>
{
};

TEST_P(RZQMoDecodeXMLPathField, GivesTheNthField)
{
  const FieldCase& c = GetParam();
  const VGTUnicodeString text(c.text);
  // Kept to show that decoding leaves the caller's text as it was.
  const VGTUnicodeString before = text;
  EXPECT_STREQ(RZQMoGeometryUtilities::DecodeXMLPath(text, c.separator, c.n).CastToCharPtr(), c.expected)
    << "'" << c.text << "' at '" << c.separator << "', n = " << c.n;
  EXPECT_EQ(text, before);
}

// Neighbouring separators enclose an empty field: "a//c" has the fields "a", "" and "c". An empty
// result is therefore ambiguous: field 2 of "a/" is empty because nothing follows the separator,
// field 3 because it lies past the end.
INSTANTIATE_TEST_SUITE_P(
  Cases, RZQMoDecodeXMLPathField,
  ::testing::Values(FieldCase{"a/b/c", "/", 1, "a"}, FieldCase{"a/b/c", "/", 2, "b"}, FieldCase{"a/b/c", "/", 3, "c"},
                    FieldCase{"a/b/c", "/", 4, ""}, FieldCase{"a/b/c", "/", 0, ""}, FieldCase{"a/b/c", "/", -3, ""},
                    FieldCase{"a/", "/", 1, "a"}, FieldCase{"a/", "/", 2, ""}, FieldCase{"a/", "/", 3, ""},
                    FieldCase{"abc", "/", 1, "abc"}, FieldCase{"abc", "/", 2, ""}, FieldCase{"a//c", "/", 2, ""},
                    FieldCase{"a//c", "/", 3, "c"}, FieldCase{"", "/", 1, ""},
                    // A separator at the very start cuts nothing: the text is one field.
                    FieldCase{".a.b", ".", 1, ".a.b"}, FieldCase{".a.b", ".", 2, ""}, FieldCase{".", ".", 1, "."},
                    // A separator of several characters leaves none of them in a field.
                    FieldCase{"a::b::c", "::", 2, "b"}, FieldCase{"a::b::c", "::", 3, "c"},
                    // An empty separator never cuts.
                    FieldCase{"a.b", "", 1, "a.b"}),
  [](const ::testing::TestParamInfo<FieldCase>& info) {
    const FieldCase& c = info.param;
    // Test names must be unique within the suite, so all three inputs go in: "a/b/c" at "/" occurs
    // six times and differs only in the number.
    return RZQTestCaseName({"Text", RZQTestSpell(c.text), "At", RZQTestSpell(c.separator), "Field", RZQTestSpell(c.n)});
  });

struct ThreeFieldCase
{
  const char* text;
  bool expected;
  // The whole array after the call, including the entries that must keep their old text.
  const char* fields[3];
};

void PrintTo(const ThreeFieldCase& c, std::ostream* out)
{
  *out << "'" << c.text << "'";
}

class RZQMoDecodeXMLPathThree : public ::testing::TestWithParam<ThreeFieldCase>
{
};

TEST_P(RZQMoDecodeXMLPathThree, FillsTheEntriesThatFieldsReach)
{
  const ThreeFieldCase& c = GetParam();
  // Filled beforehand so that an untouched entry can be told from one set to empty. "a.b" writes
  // the first two and leaves "old3", whereas "a.b." sets the third to "".
  VGTUnicodeString fields[3] = {"old1", "old2", "old3"};
  // True needs exactly three fields. "a.b.c.d" fills all three entries and still gives false,
  // because a fourth field is left over.
  EXPECT_EQ(RZQMoGeometryUtilities::DecodeXMLPath(VGTUnicodeString(c.text), fields), c.expected) << c.text;
  for (int i = 0; i < 3; ++i)
    EXPECT_STREQ(fields[i].CastToCharPtr(), c.fields[i]) << c.text << " entry " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, RZQMoDecodeXMLPathThree,
                         ::testing::Values(ThreeFieldCase{"a.b.c", true, {"a", "b", "c"}},
                                           ThreeFieldCase{"a.b", false, {"a", "b", "old3"}},
                                           ThreeFieldCase{"a.b.c.d", false, {"a", "b", "c"}},
                                           ThreeFieldCase{"a.b.", true, {"a", "b", ""}},
                                           ThreeFieldCase{"", false, {"", "old2", "old3"}},
                                           ThreeFieldCase{".a.b", false, {".a.b", "old2", "old3"}},
                                           ThreeFieldCase{"..", false, {"..", "old2", "old3"}}),
                         [](const ::testing::TestParamInfo<ThreeFieldCase>& info) {
                           // The text alone makes the name, so no two rows may share a text.
                           return RZQTestCaseName({"Text", RZQTestSpell(info.param.text)});
                         });

TEST(RZQMoDecodeXMLPath, NullArrayGivesFalse)
{
  // Without an array there is nowhere to put the fields; the call has to answer false and not
  // write.
  EXPECT_FALSE(RZQMoGeometryUtilities::DecodeXMLPath(VGTUnicodeString("a.b.c"), nullptr));
}
