// The library's meta classes are made on first use: when several threads
// use them at the same moment, each is made once and all threads see it.
// (A program of its own, so that the first use is the one under test.)
#include <gtest/gtest.h>

#include <vector>

#include "RZQEMoYDNToleranceProvider.h"
#include "RZQIMoPatternOptimizer.h"
#include "RZQTestModelerObjects.h"
#include "RZQTestThreads.h"
#include "VGTMetaClass.h"

TEST(RZQMoMetaObjectFirstUse, EachMetaClassIsMadeOnceWhenThreadsAskTogether)
{
  ASSERT_EQ(VGTMetaClass::Find("RZQEMoYDNToleranceProvider"), nullptr);
  ASSERT_EQ(VGTMetaClass::Find("RZQIMoPatternOptimizer"), nullptr);

  RZQTestContainer* container = RZQTestContainer::Create(0.001);
  constexpr int kThreads = 8;
  struct Seen
  {
    VGTMetaClass* extension = nullptr;
    VGTMetaClass* optimizer = nullptr;
    VGTMetaClass* queried = nullptr;  // the meta class of an extension made by a query
    const VGTTolerance* tolerance = nullptr;
  };
  std::vector<Seen> seen(kThreads);
  RZQTestRunTogether(kThreads, [&](int t) {
    const auto query = [&] {
      const RZQIUtToleranceProvider_var provider(container);
      seen[t].queried = provider ? provider->GetMetaObject() : nullptr;
      seen[t].tolerance = provider ? provider->GetTolerance() : nullptr;
    };
    // Half the threads start with the query, which fills the dictionary.
    if (t % 2)
      query();
    seen[t].extension = RZQEMoYDNToleranceProvider::MetaObject();
    seen[t].optimizer = RZQIMoPatternOptimizer::MetaObject();
    if (!(t % 2))
      query();
  });

  VGTMetaClass* extension = VGTMetaClass::Find("RZQEMoYDNToleranceProvider");
  VGTMetaClass* optimizer = VGTMetaClass::Find("RZQIMoPatternOptimizer");
  ASSERT_NE(extension, nullptr);
  ASSERT_NE(optimizer, nullptr);
  for (int t = 0; t < kThreads; ++t)
  {
    SCOPED_TRACE(t);
    EXPECT_EQ(seen[t].extension, extension);
    EXPECT_EQ(seen[t].optimizer, optimizer);
    EXPECT_EQ(seen[t].queried, extension);
    EXPECT_EQ(seen[t].tolerance, container->GetToleranceObject());
  }
  EXPECT_EQ(RZQTestReferences(container), 1u);
  container->Release();
}
