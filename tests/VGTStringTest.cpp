// Texts of the base system: character positions, searches and sub-texts.
#include <gtest/gtest.h>

#include <ostream>

#include "RZQTestCaseNames.h"
#include "VGTString.h"
#include "VGTUnicodeString.h"

struct SearchCase
{
  const char* text;
  const char* what;
  int from;
  int expected;
};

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

INSTANTIATE_TEST_SUITE_P(Cases, VGTUnicodeStringSearch,
                         ::testing::Values(SearchCase{"a.b.c", ".", 0, 1}, SearchCase{"a.b.c", ".", 2, 3},
                                           SearchCase{"a.b.c", ".", 4, -1}, SearchCase{"a.b.c", "x", 0, -1},
                                           SearchCase{"a.b.c", ".", 5, -1}, SearchCase{"a.b.c", ".", 6, -1},
                                           SearchCase{"a.b.c", ".", -1, -1}, SearchCase{"", ".", 0, -1},
                                           SearchCase{"a::b", "::", 0, 1}),
                         [](const ::testing::TestParamInfo<SearchCase>& info) {
                           const SearchCase& c = info.param;
                           return RZQTestCaseName({"Find", RZQTestSpell(c.what), "In", RZQTestSpell(c.text), "From",
                                                   RZQTestSpell(c.from)});
                         });

TEST(VGTUnicodeString, PositionsCountCharactersNotBytes)
{
  const VGTUnicodeString text("\xC3\xA9t\xC3\xA9.b");  // "été.b"
  EXPECT_EQ(text.GetLengthInChar(), 5);
  EXPECT_EQ(text.SearchSubString(VGTUnicodeString("."), 0), 3);
  EXPECT_STREQ(text.SubString(0, 3).CastToCharPtr(), "\xC3\xA9t\xC3\xA9");
  EXPECT_STREQ(text.CastToCharPtr(), "\xC3\xA9t\xC3\xA9.b");
}

TEST(VGTUnicodeString, MalformedBytesAreKeptAndNeverReadPastTheEnd)
{
  const char bytes[] = {'a', static_cast<char>(0xC3), 0};  // a lead byte with nothing after it
  const VGTUnicodeString text(bytes);
  EXPECT_EQ(text.GetLengthInChar(), 2);
}

TEST(VGTUnicodeString, SubTextIsClippedToTheText)
{
  const VGTUnicodeString text("abcdef");
  EXPECT_EQ(text.SubString(2, 2), VGTUnicodeString("cd"));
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
  EXPECT_STREQ(text.CastToCharPtr(), "abcd");
  VGTUnicodeString copy = text;
  copy = VGTUnicodeString("x");
  EXPECT_STREQ(copy.CastToCharPtr(), "x");
  EXPECT_EQ(text.ConvertToChar(), VGTString("abcd"));
}
