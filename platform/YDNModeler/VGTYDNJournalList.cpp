/*
 * Counts a journal's uses, deleting it when Release gives up the last, and keeps one reference on
 * the configuration for the journal's whole life.
 */
#include "VGTYDNJournalList.h"

#include <limits>

#include "VGTSoftwareConfiguration.h"

VGTYDNJournalList::VGTYDNJournalList(VGTSoftwareConfiguration* configuration) : m_configuration(configuration)
{
  if (m_configuration)
    m_configuration->AddRef();
}

VGTYDNJournalList::~VGTYDNJournalList()
{
  if (m_configuration)
    m_configuration->Release();
}

void VGTYDNJournalList::AddUse()
{
  if (m_uses < std::numeric_limits<unsigned short>::max())
    ++m_uses;
}

unsigned short VGTYDNJournalList::RemoveUse()
{
  // At 0 the count stays 0 rather than wrapping to 65535.
  if (m_uses > 0)
    --m_uses;
  return m_uses;
}

void VGTYDNJournalList::Release()
{
  if (RemoveUse() == 0)
    delete this;
}
