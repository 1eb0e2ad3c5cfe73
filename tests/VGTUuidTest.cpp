// The base system's UUIDs: their bytes in RFC 4122 order, their text form,
// comparison, and the random ones that the factory gives its faces.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "VGTUuid.h"

namespace
{
VGTUuid Counting()
{
  unsigned char bytes[16];
  for (int i = 0; i < 16; ++i)
    bytes[i] = static_cast<unsigned char>(i);
  return VGTUuid(bytes);
}
}  // namespace

TEST(VGTUuidTest, HandsOutItsBytesInTheOrderGiven)
{
  unsigned char out[16] = {};
  Counting().get(out);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(out[i], i);
}

TEST(VGTUuidTest, TextFormGroupsTheBytesInOrder)
{
  EXPECT_STREQ(Counting().UUID_to_chaine().CastToCharPtr(), "00010203-0405-0607-0809-0a0b0c0d0e0f");
  EXPECT_STREQ(VGTUuid().UUID_to_chaine().CastToCharPtr(), "00000000-0000-0000-0000-000000000000");
  unsigned char ff[16];
  for (unsigned char& byte : ff)
    byte = 0xff;
  EXPECT_STREQ(VGTUuid(ff).UUID_to_chaine().CastToCharPtr(), "ffffffff-ffff-ffff-ffff-ffffffffffff");
}

TEST(VGTUuidTest, NilEqualityAndOrder)
{
  EXPECT_TRUE(VGTUuid().IsNull());
  EXPECT_FALSE(Counting().IsNull());
  EXPECT_EQ(Counting(), Counting());
  EXPECT_NE(Counting(), VGTUuid());
  EXPECT_TRUE(VGTUuid() < Counting());
  EXPECT_FALSE(Counting() < VGTUuid());
}

// Version 4 (random), RFC 4122 variant, and no two alike in a few thousand.
TEST(VGTUuidTest, GeneratedOnesAreRandomVersionFour)
{
  std::set<std::string> seen;
  for (int i = 0; i < 4000; ++i)
  {
    const VGTUuid uuid = VGTUuid::Generate();
    unsigned char bytes[16];
    uuid.get(bytes);
    EXPECT_EQ(bytes[6] >> 4, 4);
    EXPECT_EQ(bytes[8] >> 6, 2);
    EXPECT_TRUE(seen.insert(uuid.UUID_to_chaine().Std()).second);
  }
}
