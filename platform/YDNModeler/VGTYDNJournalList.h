#ifndef VGTYDNJournalList_H
#define VGTYDNJournalList_H

class VGTSoftwareConfiguration;

// The journal of a modelling operation: what became of the input cells.
// Made empty on the heap; its items come with the journals' own task.
//
// Journals are use counted: a new journal has one use, its creator's; each
// holder of a journal (an operator context, a parent journal, a journal
// holder) takes one more and gives it up when done. The journal is deleted
// when its last use is given up.
class VGTYDNJournalList
{
public:
  // A new empty journal with one use, for operations run under the
  // configuration (null: none). It holds a reference on the configuration.
  explicit VGTYDNJournalList(VGTSoftwareConfiguration* configuration = nullptr);
  // Deletes the journal whatever its uses; callers give up uses instead
  // (Release), and only the last one deletes it.
  virtual ~VGTYDNJournalList();
  VGTYDNJournalList(const VGTYDNJournalList&) = delete;
  VGTYDNJournalList& operator=(const VGTYDNJournalList&) = delete;

  VGTSoftwareConfiguration* GetSoftwareConfiguration() const { return m_configuration; }

  // The count of uses (16 bits: a use taken at 65535 is not counted).
  unsigned short GetUseCount() const { return m_uses; }
  // Takes one use.
  void AddUse();
  // Gives up one use and answers how many are left; the journal is not
  // deleted here, even at 0 (the caller who got 0 deletes it).
  unsigned short RemoveUse();
  // Gives up one use and deletes the journal when none is left.
  void Release();

private:
  VGTSoftwareConfiguration* m_configuration;
  unsigned short m_uses = 1;
};

#endif
