// The operator context and the journal it carries: who holds a use of a
// journal and a reference on a configuration, and when each goes.
#include <gtest/gtest.h>

#include "RZQTestModelerObjects.h"
#include "VGTSoftwareConfiguration.h"
#include "VGTTopData.h"
#include "VGTYDNJournalList.h"

namespace
{
// A journal that tells when it is deleted.
class WatchedJournal : public VGTYDNJournalList
{
public:
  explicit WatchedJournal(bool& deleted, VGTSoftwareConfiguration* configuration = nullptr)
    : VGTYDNJournalList(configuration), m_deleted(deleted)
  {
  }
  ~WatchedJournal() override { m_deleted = true; }

private:
  bool& m_deleted;
};
}  // namespace

TEST(VGTTopDataTest, JournalGoesWithItsLastUse)
{
  bool deleted = false;
  auto* journal = new WatchedJournal(deleted);
  EXPECT_EQ(journal->GetUseCount(), 1);
  journal->AddUse();
  EXPECT_EQ(journal->GetUseCount(), 2);
  // Giving up a use without deleting, as a journal holder does.
  EXPECT_EQ(journal->RemoveUse(), 1);
  EXPECT_FALSE(deleted);
  journal->Release();
  EXPECT_TRUE(deleted);
}

TEST(VGTTopDataTest, ContextTakesAUseOfItsJournalAndGivesItBack)
{
  bool deleted = false;
  VGTSoftwareConfiguration* configuration = VGTCreateSoftwareConfiguration();
  auto* journal = new WatchedJournal(deleted, configuration);
  EXPECT_EQ(journal->GetSoftwareConfiguration(), configuration);
  {
    VGTTopData context(configuration, journal);
    EXPECT_EQ(context.GetSoftwareConfiguration(), configuration);
    EXPECT_EQ(context.GetJournal(), journal);
    EXPECT_EQ(journal->GetUseCount(), 2);
    {
      const VGTTopData copy(context);
      EXPECT_EQ(journal->GetUseCount(), 3);
    }
    // The creator gives its use up first: the context keeps the journal.
    journal->Release();
    EXPECT_FALSE(deleted);
    EXPECT_EQ(journal->GetUseCount(), 1);
  }
  EXPECT_TRUE(deleted);
  EXPECT_EQ(RZQTestReferences(configuration), 1u);
  configuration->Release();
}

TEST(VGTTopDataTest, SettingAJournalSwapsTheUsesHeld)
{
  bool firstDeleted = false, secondDeleted = false;
  auto* first = new WatchedJournal(firstDeleted);
  auto* second = new WatchedJournal(secondDeleted);
  VGTTopData context(nullptr, first);
  first->Release();
  context.SetJournal(second);
  EXPECT_TRUE(firstDeleted);
  EXPECT_EQ(second->GetUseCount(), 2);
  // Setting the journal held again keeps it.
  context.SetJournal(second);
  EXPECT_EQ(second->GetUseCount(), 2);

  VGTTopData other;
  EXPECT_EQ(other.GetJournal(), nullptr);
  EXPECT_EQ(other.GetSoftwareConfiguration(), nullptr);
  other = context;
  EXPECT_EQ(second->GetUseCount(), 3);
  other.SetJournal(nullptr);
  context.SetJournal(nullptr);
  EXPECT_FALSE(secondDeleted);
  second->Release();
  EXPECT_TRUE(secondDeleted);
}
