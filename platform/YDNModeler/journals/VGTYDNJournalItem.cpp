/*
 * Implements a journal report that holds references on the objects it names and on its info. The
 * constructor takes them and the destructor gives them back; in between, ForgetObjects and
 * SetAssociatedInfo change what is held and keep the counts in step. The type alone decides
 * whether the first objects also answer as old or as deleted ones.
 */
#include "VGTYDNJournalItem.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "VGTGeometry.h"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNOutput.h"

namespace
{
// Takes one reference per entry, so an object listed twice, or in both lists, is held twice; LetGo
// has to meet the same entries to balance it.
void Hold(const VGTListPtrVGTGeometry& objects)
{
  for (VGTGeometry* object : objects)
    if (object)
      object->AddRef();
}

void LetGo(const VGTListPtrVGTGeometry& objects)
{
  for (VGTGeometry* object : objects)
    if (object)
      object->Release();
}

const char* TypeName(VGTYDNJournal::Type type)
{
  switch (type)
  {
    case VGTYDNJournal::Creation:
      return "Creation";
    case VGTYDNJournal::Modification:
      return "Modification";
    case VGTYDNJournal::Subdivision:
      return "Subdivision";
    case VGTYDNJournal::Absorption:
      return "Absorption";
    case VGTYDNJournal::Deletion:
      return "Deletion";
    case VGTYDNJournal::Keep:
      return "Keep";
    default:
      return "Report";
  }
}

void DumpObjects(VGTYDNOutput& out, const VGTListPtrVGTGeometry& objects, int detail)
{
  out << '(' << objects.Size() << ')';
  for (const VGTGeometry* object : objects)
  {
    out << ' ';
    if (!object)
    {
      out << "null";
      continue;
    }
    out << '#' << object->GetTag();
    if (detail > 0)
    {
      // A 32-bit code needs at most 12 characters: ":0x", eight digits and the terminator.
      char code[16];
      std::snprintf(code, sizeof code, ":0x%x", object->GetTypeCode());
      out << code;
    }
  }
}
}  // namespace

VGTYDNJournalItem::VGTYDNJournalItem(Type type, const VGTListPtrVGTGeometry& first,
                                     const VGTListPtrVGTGeometry& last, VGTYDNJournalInfo* info)
  : m_type(type), m_first(first), m_last(last)
{
  Hold(m_first);
  Hold(m_last);
  SetAssociatedInfo(info);
}

VGTYDNJournalItem::~VGTYDNJournalItem()
{
  SetAssociatedInfo(nullptr);
  LetGo(m_first);
  LetGo(m_last);
}

void VGTYDNJournalItem::Release()
{
  if (--m_references <= 0)
    delete this;
}

const VGTListPtrVGTGeometry* VGTYDNJournalItem::GetOldObjects() const
{
  return m_type == Modification || m_type == Subdivision || m_type == Absorption ? &m_first : nullptr;
}

const VGTListPtrVGTGeometry* VGTYDNJournalItem::GetDeletedObjects() const
{
  return m_type == Deletion ? &m_first : nullptr;
}

VGTGeometry* VGTYDNJournalItem::GetConstructedObject() const { return m_last.Size() ? m_last[1] : nullptr; }

void VGTYDNJournalItem::SetAssociatedInfo(VGTYDNJournalInfo* info)
{
  // The new reference comes first because the info may be the one already held: its count then
  // goes 1, 2, 1 instead of reaching 0 and deleting it.
  if (info)
    info->AddRef();
  VGTYDNJournalInfo* old = m_info;
  m_info = info;
  if (old)
    old->Release();
}

int VGTYDNJournalItem::ForgetObjects(const VGTListPtrVGTGeometry& objects)
{
  // A copy: `objects` may be the very list that shrinks below.
  const std::vector<VGTGeometry*> forgotten(objects.begin(), objects.end());
  VGTListPtrVGTGeometry kept;
  int removed = 0;
  for (VGTGeometry* object : m_first)
  {
    // With first objects A, B, A and A to forget, A is released twice, B stays and the answer is
    // 2.
    if (std::find(forgotten.begin(), forgotten.end(), object) == forgotten.end())
    {
      kept.Append(object);
      continue;
    }
    ++removed;
    if (object)
      object->Release();
  }
  // Kept entries bring their existing references along, so none are taken here.
  m_first = kept;
  return removed;
}

void VGTYDNJournalItem::Dump(VGTYDNOutput& out, int detail) const
{
  out << TypeName(m_type) << ' ' << static_cast<int>(m_type);
  if (!IsActive())
    out << " inactive";
  out << " first ";
  DumpObjects(out, m_first, detail);
  out << " last ";
  DumpObjects(out, m_last, detail);
  if (m_info)
  {
    out << " info ";
    m_info->Dump(out);
  }
}
