#include "RZQMoOperatorTracker.h"

#include <cstdio>

#include "RZQMoTrackerDispatch.h"
#include "RZQMoYDNContainer.h"
#include "VGTCell.h"
#include "VGTListPtrVGTIYDNObject.h"
#include "VGTUnicodeString.h"

RZQMoOperatorTracker::RZQMoOperatorTracker() = default;

RZQMoOperatorTracker::~RZQMoOperatorTracker()
{
  m_result = nullptr;
  m_original = nullptr;
}

void RZQMoOperatorTracker::Clear()
{
  m_result = nullptr;
  m_original = nullptr;
}

unsigned char RZQMoOperatorTracker::OnCreation(VGTYDNJournalItem*) { return 1; }
unsigned char RZQMoOperatorTracker::OnModification(VGTYDNJournalItem*) { return 1; }
unsigned char RZQMoOperatorTracker::OnSubdivision(VGTYDNJournalItem*) { return 1; }
unsigned char RZQMoOperatorTracker::OnAbsorption(VGTYDNJournalItem*) { return 1; }
unsigned char RZQMoOperatorTracker::OnDeletion(VGTYDNJournalItem*) { return 1; }
unsigned char RZQMoOperatorTracker::OnKeep(VGTYDNJournalItem*) { return 1; }

unsigned char RZQMoOperatorTracker::Process(VGTYDNJournalList* journal)
{
  return RZQMoDispatchJournal(*this, journal);
}

unsigned char RZQMoOperatorTracker::RunCommon(VGTYDNJournalList* journal, VGTBody* original, VGTBody* result)
{
  if (!journal || !original || !result)
    return 0;
  Clear();
  SetBodies(original, result);
  VGTYDNJournalList::Tass(journal);
  Process(journal);
  return 1;
}

void RZQMoOperatorTracker::SetBodies(VGTBody* original, VGTBody* result)
{
  m_original = original;
  m_result = result;
}

unsigned char RZQMoOperatorTracker::AutoTest() { return RZQMoCallHandlersWithNull(*this); }

VGTString RZQMoOperatorTracker::AutoTestFileName(const VGTUnicodeString& directory, const char* prefix,
                                                 const char* label, int index)
{
  char number[16];
  std::snprintf(number, sizeof number, "%d", index);
  return VGTString(directory.CastToCharPtr()) + "/" + (prefix ? prefix : "") + (label ? label : "") + number +
         ".NYDN";
}

int RZQMoOperatorTracker::SaveAutoTestCells(const VGTString& path, VGTCell* parent, const VGTListPtrVGTCell& children)
{
  if (!parent)
    return 0;
  VGTListPtrVGTIYDNObject objects;
  objects.Append(parent);
  for (VGTCell* child : children)
    objects.Append(child);
  return RZQMoYDNContainer::Save(objects, path.CastToCharPtr());
}
