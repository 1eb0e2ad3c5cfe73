/*
 * Joins two reference-counted infos into one, whose number is stored when it changes and whose
 * name is built on request. MergeInfo and AllowOverload both end in UpdateNumber, so a number that
 * changes later inside a part goes unseen until one of them runs again. Holds searches nested
 * merges, which lets MergeInfo refuse cycles; a cycle would keep its own counts above zero and
 * make the search endless.
 */
#include "VGTReportMergeInfo.h"

#include "VGTString.h"
#include "VGTYDNOutput.h"

VGTReportMergeInfo::VGTReportMergeInfo() = default;

VGTReportMergeInfo::~VGTReportMergeInfo()
{
  if (m_first)
    m_first->Release();
  if (m_second)
    m_second->Release();
}

bool VGTReportMergeInfo::Holds(const VGTYDNJournalInfo* info) const
{
  if (!info)
    return false;
  for (const VGTYDNJournalInfo* part : {m_first, m_second})
  {
    if (part == info)
      return true;
    const auto* merge = dynamic_cast<const VGTReportMergeInfo*>(part);
    if (merge && merge->Holds(info))
      return true;
  }
  return false;
}

bool VGTReportMergeInfo::MergeInfo(VGTYDNJournalInfo* first, VGTYDNJournalInfo* second)
{
  for (const VGTYDNJournalInfo* part : {first, second})
  {
    // If A already holds B, B.MergeInfo(A, x) stops here, before any count has changed.
    const auto* merge = dynamic_cast<const VGTReportMergeInfo*>(part);
    if (part == this || (merge && merge->Holds(this)))
      return false;
  }
  // Take the new references before giving up the old ones: the new parts may
  // be the old ones.
  if (first)
    first->AddRef();
  if (second)
    second->AddRef();
  VGTYDNJournalInfo* oldFirst = m_first;
  VGTYDNJournalInfo* oldSecond = m_second;
  m_first = first;
  m_second = second;
  if (oldFirst)
    oldFirst->Release();
  if (oldSecond)
    oldSecond->Release();
  UpdateNumber();
  return true;
}

void VGTReportMergeInfo::AllowOverload()
{
  m_overload = true;
  UpdateNumber();
}

void VGTReportMergeInfo::UpdateNumber()
{
  // Parts numbered 5 and 7 give 5, or 7 with overload; 5 and 0 give 5 either way.
  const int first = m_first ? m_first->GetNumber() : 0;
  const int second = m_second ? m_second->GetNumber() : 0;
  if (m_overload)
    SetNumber(second ? second : first);
  else
    SetNumber(first ? first : second);
}

void VGTReportMergeInfo::Dump(VGTYDNOutput& out) const
{
  out << "[VGTReportMergeInfo ";
  for (const VGTYDNJournalInfo* part : {m_first, m_second})
  {
    if (part)
      part->Dump(out);
    else
      out << "null";
    out << ' ';
  }
  out << ']';
}

void VGTReportMergeInfo::GetName(VGTString& name) const
{
  VGTString first, second;
  if (m_first)
    m_first->GetName(first);
  if (m_second)
    m_second->GetName(second);
  name = first + second;
}
