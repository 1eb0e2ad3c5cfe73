/*
 * Keeps an info's number and reference count, and supplies the default text output that derived
 * kinds override.
 */
#include "VGTYDNJournalInfo.h"

#include <ostream>

#include "VGTString.h"
#include "VGTYDNOutput.h"

VGTYDNJournalInfo::VGTYDNJournalInfo(int number) : m_number(number) {}

VGTYDNJournalInfo::~VGTYDNJournalInfo() = default;

void VGTYDNJournalInfo::Dump(VGTYDNOutput& out) const { out << "[VGTYDNJournalInfo " << m_number << " ]"; }

void VGTYDNJournalInfo::Dump(std::ostream& out) const
{
  VGTYDNOutput text;
  Dump(text);
  out << text.GetText();
}

void VGTYDNJournalInfo::GetName(VGTString& name) const { name = VGTString(); }

void VGTYDNJournalInfo::Stream(VGTYDNStream&) const {}

void VGTYDNJournalInfo::_UnStream(VGTYDNStream&) {}

void VGTYDNJournalInfo::Release() const
{
  // An info nobody held goes from 0 to -1 here, so the test is <= 0 rather than == 0.
  if (--m_references <= 0)
    delete this;
}
