// The pool of labelled journal infos is made on the first allocation: when
// several threads allocate the first infos at the same moment, one pool is
// made and every info comes from it. (A program of its own, so that the
// first allocation is the one under test.)
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "RZQMoStringJournalInfo.h"
#include "RZQTestThreads.h"

namespace
{
int PoolsNamed(const char* name)
{
  int count = 0;
  for (VGTYDNNewMetaBloc pool = VGTYDNPoolGetFirst(); pool; pool = VGTYDNPoolGetNext(pool))
    count += std::strcmp(VGTYDNPoolGetName(pool), name) == 0;
  return count;
}
}  // namespace

TEST(RZQMoStringJournalInfoFirstUse, ThreadsAllocatingTogetherMakeOnePool)
{
  ASSERT_EQ(RZQMoStringJournalInfo::GetMemoryPool(), nullptr);
  ASSERT_EQ(PoolsNamed("RZQMoStringJournalInfo"), 0);

  constexpr int kThreads = 8;
  constexpr int kEach = 20;
  std::vector<std::vector<RZQMoStringJournalInfo*>> made(kThreads);
  RZQTestRunTogether(kThreads, [&](int t) {
    for (int i = 0; i < kEach; ++i)
    {
      made[t].push_back(new RZQMoStringJournalInfo);
      made[t].back()->SetString("t");
    }
  });

  EXPECT_EQ(PoolsNamed("RZQMoStringJournalInfo"), 1);
  VGTYDNNewMetaBloc pool = RZQMoStringJournalInfo::GetMemoryPool();
  ASSERT_TRUE(pool);
  EXPECT_EQ(VGTYDNPoolGetLiveObjects(pool), kThreads * kEach) << "every info counted in the one pool";
  for (auto& infos : made)
    for (RZQMoStringJournalInfo* info : infos)
      info->Release();
  EXPECT_EQ(VGTYDNPoolGetLiveObjects(pool), 0);
}
