#ifndef VGTReportMergeInfo_H
#define VGTReportMergeInfo_H

#include "VGTYDNJournalInfo.h"

// The merge of two journal infos, in order: what an item carries when a
// second info is attached beside the one it had.
//
// The merge holds a reference on each of its two infos, so an info that an
// item lets go of stays alive inside the merges built around it.
//
// Its number is that of one of its infos, taken when it merges or when its
// overload is set. Without overload the first info's
// number stands and the second's is taken only when the first has none (0);
// with overload allowed (AllowOverload) the second's stands, and the first's
// only when the second has none. Its name is the first info's name followed
// by the second's, so a label merged with a number keeps its text.
class VGTReportMergeInfo : public VGTYDNJournalInfo
{
protected:
  ~VGTReportMergeInfo() override;

public:
  // An empty merge: no infos, number 0, no overload.
  VGTReportMergeInfo();

  // Holds `first` and `second` (either may be null) in place of the infos
  // held before. Refused (false, nothing changes) when either is this merge
  // or holds it, which would make a merge its own part.
  bool MergeInfo(VGTYDNJournalInfo* first, VGTYDNJournalInfo* second);
  // Marks the merge: the second info's number overloads the first's.
  void AllowOverload();
  bool IsOverloadAllowed() const { return m_overload; }

  VGTYDNJournalInfo* GetFirstInfo() const { return m_first; }
  VGTYDNJournalInfo* GetSecondInfo() const { return m_second; }
  // True when the info is one of the two, or is held by a merge among them.
  bool Holds(const VGTYDNJournalInfo* info) const;

  // Writes "[VGTReportMergeInfo <first> <second> ]", each part as it dumps
  // itself ("null" for a missing one).
  void Dump(VGTYDNOutput& out) const override;
  using VGTYDNJournalInfo::Dump;
  void GetName(VGTString& name) const override;

private:
  void UpdateNumber();

  VGTYDNJournalInfo* m_first = nullptr;
  VGTYDNJournalInfo* m_second = nullptr;
  bool m_overload = false;
};

#endif
