// Texts of the base system: character positions, searches and sub-texts.
#include <gtest/gtest.h>

#include <ostream>

#include "RZQTestCaseNames.h"
#include "VGTString.h"
#include "VGTUnicodeString.h"

// Checks that searches, lengths and sub-texts of VGTUnicodeString count characters, and that
// malformed bytes, out-of-range positions and unreadable numbers get defined answers. Searches and
// number reading run from tables, where each row becomes a test of its own; the other tests build
// their texts inline. No state is shared between tests, so they can run in any order.
struct SearchCase
{
  const char* text;
  const char* what;
  // Counted in characters from 0; rows also use negative starts and starts past the end.
  int from;
  int expected;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// SearchCase; otherwise a failing row prints as raw bytes.
void PrintTo(const SearchCase& c, std::ostream* out)
{
  *out << "'" << c.what << "' in '" << c.text << "' from " << c.from;
}

class VGTUnicodeStringSearch : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P(VGTUnicodeStringSearch, FindsTheFirstMatchAtOrAfterTheStart)
{
  const SearchCase& c = GetParam();
  EXPECT_EQ(VGTUnicodeString(c.text).SearchSubString(VGTUnicodeString(c.what), c.from), c.expected);
  // The cases are ASCII: narrow text answers the same positions.
  EXPECT_EQ(VGTString(c.text).SearchSubString(VGTString(c.what), c.from), c.expected);
}

// Answers count from the beginning of the text, not from the start: "a.b.c" has dots at 1 and 3,
// so a search from 2 answers 3. A start of -1 is not moved up to 0, which would have found the dot
// at 1.
INSTANTIATE_TEST_SUITE_P(Cases, VGTUnicodeStringSearch,
                         ::testing::Values(SearchCase{"a.b.c", ".", 0, 1}, SearchCase{"a.b.c", ".", 2, 3},
                                           SearchCase{"a.b.c", ".", 4, -1}, SearchCase{"a.b.c", "x", 0, -1},
                                           SearchCase{"a.b.c", ".", 5, -1}, SearchCase{"a.b.c", ".", 6, -1},
                                           SearchCase{"a.b.c", ".", -1, -1}, SearchCase{"", ".", 0, -1},
                                           SearchCase{"a::b", "::", 0, 1}),
                         [](const ::testing::TestParamInfo<SearchCase>& info) {
                           // Test names must be unique in a suite, and six rows differ only in
                           // their start, so the start is part of the name.
                           const SearchCase& c = info.param;
                           return RZQTestCaseName({"Find", RZQTestSpell(c.what), "In", RZQTestSpell(c.text), "From",
                                                   RZQTestSpell(c.from)});
                         });

TEST(VGTUnicodeString, PositionsCountCharactersNotBytes)
{
  // Seven bytes but five characters: the dot is at byte 5 and at character 3.
  const VGTUnicodeString text("\xC3\xA9t\xC3\xA9.b");  // "été.b"
  EXPECT_EQ(text.GetLengthInChar(), 5);
  EXPECT_EQ(text.SearchSubString(VGTUnicodeString("."), 0), 3);
  EXPECT_STREQ(text.SubString(0, 3).CastToCharPtr(), "\xC3\xA9t\xC3\xA9");
  EXPECT_STREQ(text.CastToCharPtr(), "\xC3\xA9t\xC3\xA9.b");
}

TEST(VGTUnicodeString, MalformedBytesAreKeptAndNeverReadPastTheEnd)
{
  // The terminator directly follows the lead byte, so a decoder that took two bytes on trust would
  // step over it and out of the array.
  const char bytes[] = {'a', static_cast<char>(0xC3), 0};  // a lead byte with nothing after it
  const VGTUnicodeString text(bytes);
  EXPECT_EQ(text.GetLengthInChar(), 2);
}

TEST(VGTUnicodeString, SubTextIsClippedToTheText)
{
  const VGTUnicodeString text("abcdef");
  EXPECT_EQ(text.SubString(2, 2), VGTUnicodeString("cd"));
  // Only two characters remain from position 4, so the length 10 is cut to 2.
  EXPECT_EQ(text.SubString(4, 10), VGTUnicodeString("ef"));
  EXPECT_TRUE(text.SubString(6, 1).IsEmpty());
  EXPECT_TRUE(text.SubString(-1, 2).IsEmpty());
  EXPECT_TRUE(text.SubString(1, 0).IsEmpty());
}

TEST(VGTUnicodeString, NarrowFormFollowsChanges)
{
  VGTUnicodeString text("ab");
  EXPECT_STREQ(text.CastToCharPtr(), "ab");
  text += VGTUnicodeString("cd");
  // A narrow form kept from the first call would still read "ab" here.
  EXPECT_STREQ(text.CastToCharPtr(), "abcd");
  VGTUnicodeString copy = text;
  copy = VGTUnicodeString("x");
  EXPECT_STREQ(copy.CastToCharPtr(), "x");
  EXPECT_EQ(text.ConvertToChar(), VGTString("abcd"));
}

TEST(VGTUnicodeString, FormatWritesPrintfText)
{
  EXPECT_EQ(VGTUnicodeString::Format("%d,%d,%d,%d", 255, 0, -7, 252), VGTUnicodeString("255,0,-7,252"));
  EXPECT_EQ(VGTUnicodeString::Format("%s=%.2f", "\xC3\xA9", 0.5), VGTUnicodeString("\xC3\xA9=0.50"));
  EXPECT_EQ(VGTUnicodeString::Format("%s", ""), VGTUnicodeString());
  // Longer than any fixed buffer: the text is sized first.
  const std::string wide(5000, 'x');
  // 5000 letters plus the two angle brackets.
  EXPECT_EQ(VGTUnicodeString::Format("<%s>", wide.c_str()).GetLengthInChar(), 5002);
}

struct ConvertCase
{
  const char* text;
  int answer;  // 1 read, 0 not
  int value;   // the value after the call, which starts at 128
};

class VGTUnicodeStringConvert : public ::testing::TestWithParam<ConvertCase>
{
};

TEST_P(VGTUnicodeStringConvert, ReadsADecimalIntegerOrLeavesTheValue)
{
  const ConvertCase& c = GetParam();
  // No row reads 128, so a refused call that wrote anything, even 0, shows up.
  int value = 128;
  EXPECT_EQ(VGTUnicodeString(c.text).ConvertToNum(&value, "%d"), c.answer) << c.text;
  EXPECT_EQ(value, c.value) << c.text;
}

// Reading stops at the first character that cannot continue the number, so "30,40" gives 30, but
// at least one digit is needed. One past the largest int is refused, not wrapped.
INSTANTIATE_TEST_SUITE_P(Cases, VGTUnicodeStringConvert,
                         ::testing::Values(ConvertCase{"10", 1, 10}, ConvertCase{"  -42", 1, -42},
                                           ConvertCase{"+7", 1, 7}, ConvertCase{"30,40", 1, 30},
                                           ConvertCase{"12abc", 1, 12}, ConvertCase{"", 0, 128},
                                           ConvertCase{",20", 0, 128}, ConvertCase{"-", 0, 128},
                                           ConvertCase{"abc", 0, 128}, ConvertCase{"2147483647", 1, 2147483647},
                                           ConvertCase{"-2147483648", 1, -2147483647 - 1},
                                           ConvertCase{"2147483648", 0, 128},
                                           ConvertCase{"99999999999999999999", 0, 128}));

TEST(VGTUnicodeString, ConvertToNumRefusesOtherFormatsAndNullOutputs)
{
  int value = 5;
  EXPECT_EQ(VGTUnicodeString("12").ConvertToNum(&value, "%x"), 0);
  // An explicit null format is refused, while leaving the argument out reads a decimal.
  EXPECT_EQ(VGTUnicodeString("12").ConvertToNum(&value, nullptr), 0);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(VGTUnicodeString("12").ConvertToNum(nullptr), 0);
  EXPECT_EQ(VGTUnicodeString("12").ConvertToNum(&value), 1);
  EXPECT_EQ(value, 12);
}
