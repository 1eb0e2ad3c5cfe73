/*
 * Pairs each pointer the context stores with one counted reference or use, so construction,
 * copying, assignment and destruction all go through the two setters.
 */
#include "VGTTopData.h"

#include "VGTSoftwareConfiguration.h"
#include "VGTYDNJournalList.h"

VGTTopData::VGTTopData(VGTSoftwareConfiguration* configuration, VGTYDNJournalList* journal)
{
  // Both members are null by their default initializers at this point, so the setters find nothing
  // to release.
  SetSoftwareConfiguration(configuration);
  SetJournal(journal);
}

VGTTopData::VGTTopData(const VGTTopData& other) : VGTTopData(other.m_configuration, other.m_journal) {}

VGTTopData& VGTTopData::operator=(const VGTTopData& other)
{
  SetSoftwareConfiguration(other.m_configuration);
  SetJournal(other.m_journal);
  return *this;
}

VGTTopData::~VGTTopData()
{
  SetSoftwareConfiguration(nullptr);
  SetJournal(nullptr);
}

void VGTTopData::SetSoftwareConfiguration(VGTSoftwareConfiguration* configuration)
{
  // The new object is counted before the old one is released: setting the pointer already held
  // would otherwise risk dropping its last reference first.
  if (configuration)
    configuration->AddRef();
  if (m_configuration)
    m_configuration->Release();
  m_configuration = configuration;
}

void VGTTopData::SetJournal(VGTYDNJournalList* journal)
{
  if (journal)
    journal->AddUse();
  if (m_journal)
    m_journal->Release();
  m_journal = journal;
}
