#ifndef VGTTopData_H
#define VGTTopData_H

class VGTSoftwareConfiguration;
class VGTYDNJournalList;

// The operator context of the modeler's operators: the software
// configuration they run under and, optionally, the journal they write.
// The context holds a reference on its configuration and a use of its
// journal (VGTYDNJournalList), both given back when it lets them go; copies
// take their own.
class VGTTopData
{
public:
  explicit VGTTopData(VGTSoftwareConfiguration* configuration = nullptr, VGTYDNJournalList* journal = nullptr);
  VGTTopData(const VGTTopData& other);
  VGTTopData& operator=(const VGTTopData& other);
  ~VGTTopData();

  VGTSoftwareConfiguration* GetSoftwareConfiguration() const { return m_configuration; }
  void SetSoftwareConfiguration(VGTSoftwareConfiguration* configuration);
  // The journal, or null when the operators write none.
  VGTYDNJournalList* GetJournal() const { return m_journal; }
  void SetJournal(VGTYDNJournalList* journal);

private:
  VGTSoftwareConfiguration* m_configuration = nullptr;
  VGTYDNJournalList* m_journal = nullptr;
};

#endif
