// The compatible face labels: face identifiers from tracking UUIDs, and
// labels encoded, read token by token, tested for compatibility and merged,
// malformed texts included (they read as their valid prefix, never crash).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../RZQKernelUtilities/RZQMoYDNUtilities.m/src/RZQMoCompatibleFaceLabel.h"
#include "RZQTestFactory.h"
#include "RZQTestHistory.h"
#include "RZQTestTopology.h"
#include "VGTBody.h"
#include "VGTCell.h"
#include "VGTInternalCellAttributeServices.h"
#include "VGTOCCTBridge.h"
#include "VGTUuid.h"

namespace
{
VGTUuid UuidOf(unsigned char first, unsigned char step)
{
  unsigned char bytes[16];
  for (int i = 0; i < 16; ++i)
    bytes[i] = static_cast<unsigned char>(first + step * i);
  return VGTUuid(bytes);
}

// The tokens of a label as "letter id text" lines, read as the tracker
// reads a label: token after token until one fails.
std::string Tokens(const std::string& label, std::size_t* end = nullptr)
{
  std::string out;
  std::size_t position = 0;
  FaceLabelToken token;
  while (ParseFaceLabelToken(label, position, token))
    out += std::string(1, token.letter) + " " + std::to_string(token.id) + " " + token.text + "\n";
  if (end)
    *end = position;
  return out;
}
}  // namespace

TEST(RZQMoCompatibleFaceLabelTest, FaceIdentifiersOfFixedUuids)
{
  EXPECT_EQ(ComputeCompatibleFaceId(UuidOf(0x00, 1), FaceIdRange), 212577);  // bytes 00 to 0f
  EXPECT_EQ(ComputeCompatibleFaceId(UuidOf(0x00, 0), FaceIdRange), 379576);  // sixteen zero bytes
  EXPECT_EQ(ComputeCompatibleFaceId(UuidOf(0xff, 0), FaceIdRange), 868846);  // sixteen bytes ff
  // The hash of bytes 00 to 0f is 0x7c84dc9477851775, so 5 modulo 16 and
  // 1 modulo 2 (a remainder of the whole 64-bit hash, not of its low bits).
  EXPECT_EQ(ComputeCompatibleFaceId(UuidOf(0x00, 1), 17), 5 + 1);
  EXPECT_EQ(ComputeCompatibleFaceId(UuidOf(0x00, 1), 3), 1 + 1);
  EXPECT_EQ(ComputeCompatibleFaceId(UuidOf(0x00, 1), 1000), static_cast<int>(0x7c84dc9477851775ull % 999 + 1));
}

TEST(RZQMoCompatibleFaceLabelTest, RangesAtTheEdge)
{
  EXPECT_EQ(ComputeCompatibleFaceId(UuidOf(0x00, 1), 0), 0);
  EXPECT_EQ(ComputeCompatibleFaceId(UuidOf(0x00, 1), -5), 0);
  EXPECT_EQ(ComputeCompatibleFaceId(UuidOf(0x00, 1), 1), 1) << "no remainder by zero";
  EXPECT_EQ(ComputeCompatibleFaceId(UuidOf(0x00, 1), 2), 1);
}

// The identifiers of real faces: in range, the same for an edge marked with
// the face's UUID.
TEST(RZQMoCompatibleFaceLabelTest, FacesAndTheirMarkedEdgesShareAnIdentifier)
{
  RZQTestFactory factory;
  VGTBody* cube = VGTMakeBodyFromShape(factory, RZQTestCuboid(0, 0, 0, 10, 10, 10));
  VGTCell* edge = RZQTestCellsOf(cube, 1).front();
  for (VGTCell* face : RZQTestCellsOf(cube, 2))
  {
    VGTUuid uuid;
    ASSERT_EQ(VGTInternalCellAttributeServices::GetInternalCellTrackingUuid(face, uuid), S_OK);
    const int id = ComputeCompatibleFaceId(uuid, FaceIdRange);
    EXPECT_GE(id, 1);
    EXPECT_LE(id, 999999);
    ASSERT_EQ(VGTInternalCellAttributeServices::SetInternalCellTrackingUuid(edge, uuid), S_OK);
    VGTUuid edgeUuid;
    ASSERT_EQ(VGTInternalCellAttributeServices::GetInternalCellTrackingUuid(edge, edgeUuid), S_OK);
    EXPECT_EQ(ComputeCompatibleFaceId(edgeUuid, FaceIdRange), id);
  }
}

TEST(RZQMoCompatibleFaceLabelTest, Encoding)
{
  struct Case
  {
    std::vector<int> ids, signs;
    std::string label;
  };
  const Case cases[] = {
    {{88, 412}, {-1, 1}, "m88p412"},
    {{7}, {0}, "p7"},
    {{}, {}, ""},
    {{3, 1, 3}, {1, -7, -1}, "p3m1m3"},  // neither sorted nor reduced
    {{5, 6}, {-1}, "m5p6"},             // a missing sign counts as 0
    {{999999}, {1}, "p999999"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EncodeFaceLabel(c.ids, c.signs), c.label);
}

TEST(RZQMoCompatibleFaceLabelTest, ReadingTokens)
{
  struct Case
  {
    std::string label;
    std::string tokens;
    std::size_t end;  // where the reading stopped
  };
  const Case cases[] = {
    {"m88p412", "m 88 m88\np 412 p412\n", 7},
    {"p12x3", "p 12 p12\n", 3},
    {"pm5", "", 1},                          // no digit after the letter
    {"p1234567m9", "p 123456 p123456\n", 7},  // a seventh digit starts no token
    {"p007", "p 7 p007\n", 4},
    {"", "", 0},
    {"x5", "", 0},
    {"P5", "", 0},                           // letters are lower case
    {"p-5", "", 1},
    {"m", "", 1},
    {"p999999m0", "p 999999 p999999\nm 0 m0\n", 9},
    {std::string("p1\0m2", 5), "p 1 p1\n", 2},
  };
  for (const Case& c : cases)
  {
    std::size_t end = 99;
    EXPECT_EQ(Tokens(c.label, &end), c.tokens) << c.label;
    EXPECT_EQ(end, c.end) << c.label;
  }
}

TEST(RZQMoCompatibleFaceLabelTest, ReadingFailsSafelyAtAndBeyondTheEnd)
{
  FaceLabelToken token;
  token.letter = 'm';
  token.id = 42;
  token.text = "m42";
  for (std::size_t start : {std::size_t(3), std::size_t(4), std::size_t(1000), std::string::npos})
  {
    std::size_t position = start;
    EXPECT_FALSE(ParseFaceLabelToken("p12", position, token));
    EXPECT_EQ(position, start);
  }
  std::size_t position = 0;
  EXPECT_FALSE(ParseFaceLabelToken("q1", position, token));
  EXPECT_EQ(position, 0u);
  EXPECT_EQ(token.text, "m42") << "a failed read leaves the token as it was";
}

// Compatibility and merging on one table: both labels, whether they can be
// merged, and what the merge gives.
TEST(RZQMoCompatibleFaceLabelTest, CompatibilityAndMerging)
{
  struct Case
  {
    std::string a, b;
    bool compatible;
    std::string merged;
  };
  const Case cases[] = {
    {"m88p412", "p412p902", true, "m88p412p902"},
    {"p15", "m15p20", false, "m15p15p20"},
    {"", "m3", true, "m3"},
    {"", "", true, ""},
    {"p15", "m15", false, "m15p15"},
    {"p007", "p7", true, "p007"},        // the first label's text stands
    {"p5m2", "p3", true, "p3p5m2"},      // inputs out of order merge as they stand
    {"p1p3", "p2p4", true, "p1p2p3p4"},
    {"m1m2", "p1", false, "m1p1m2"},
    {"p5m5", "p7", true, "p5m5p7"},      // both letters, only within one label
    {"p5m5", "p5", false, "p5m5"},       // a label with both letters for 5 meets 5
    // Malformed texts read as their valid prefix.
    {"p12x3", "m3", true, "m3p12"},
    {"p5xm12", "p12", true, "p5p12"},    // the trailing m12 is never read
    {"zzz", "p4", true, "p4"},
    {"pm5", "m5", true, "m5"},
    {"p1234567", "m123456", false, "m123456p123456"},
    {"p", "m", true, ""},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(CanMergeFaceLabels(c.a, c.b), c.compatible) << c.a << " / " << c.b;
    EXPECT_EQ(CanMergeFaceLabels(c.b, c.a), c.compatible) << c.b << " / " << c.a;
    EXPECT_EQ(MergeFaceLabels(c.a, c.b), c.merged) << c.a << " + " << c.b;
  }
}

// A merged label of compatible ascending labels reads back as the
// ascending union, each identifier once.
TEST(RZQMoCompatibleFaceLabelTest, MergedLabelsReadBackAsTheUnion)
{
  const std::string a = EncodeFaceLabel({3, 17, 400}, {1, -1, 1});
  const std::string b = EncodeFaceLabel({17, 250, 999999}, {-1, -1, 1});
  ASSERT_TRUE(CanMergeFaceLabels(a, b));
  const std::string merged = MergeFaceLabels(a, b);
  EXPECT_EQ(merged, "p3m17m250p400p999999");
  EXPECT_EQ(Tokens(merged), "p 3 p3\nm 17 m17\nm 250 m250\np 400 p400\np 999999 p999999\n");
  EXPECT_TRUE(CanMergeFaceLabels(merged, a));
  EXPECT_EQ(MergeFaceLabels(merged, b), merged);
}
