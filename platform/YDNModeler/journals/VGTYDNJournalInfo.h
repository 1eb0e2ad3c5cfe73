#ifndef VGTYDNJournalInfo_H
#define VGTYDNJournalInfo_H

#include <iosfwd>

class VGTString;
class VGTYDNOutput;
class VGTYDNStream;

// What a journal item carries beside its objects: a number (for instance the
// cap or piece number an operator reports), or, in derived kinds, a text
// label or the merge of two infos.
//
// Reference counted, so that one info can be held by several items and
// wrapped in merges: a new info holds no reference; each item and each merge
// that holds it takes one and gives it back when it lets it go, and the info
// is deleted with the last. Release on an info that nobody holds deletes it,
// which is how a caller drops an info it made and never attached. Infos live
// on the heap and go through Release only.
class VGTYDNJournalInfo
{
protected:
  virtual ~VGTYDNJournalInfo();

public:
  explicit VGTYDNJournalInfo(int number = 0);
  VGTYDNJournalInfo(const VGTYDNJournalInfo&) = delete;
  VGTYDNJournalInfo& operator=(const VGTYDNJournalInfo&) = delete;

  // Writes "[VGTYDNJournalInfo <number> ]".
  virtual void Dump(VGTYDNOutput& out) const;
  // Writes what the dump above writes (through the virtual dump, so derived
  // kinds write their own text) to a standard stream.
  virtual void Dump(std::ostream& out) const;
  // The info's text: empty for a numbered info, the label of a labelled one.
  virtual void GetName(VGTString& name) const;
  // Journals are not written to the modeler's stream files (those hold the
  // objects of a container), so an info streams nothing and reads nothing.
  virtual void Stream(VGTYDNStream& stream) const;
  virtual void _UnStream(VGTYDNStream& stream);

  // The number; for a merge, the number it stands for (VGTReportMergeInfo).
  int GetNumber() const { return m_number; }

  void AddRef() const { ++m_references; }
  // Gives back one reference and deletes the info when none is left (or when
  // nobody held it).
  void Release() const;
  int GetRefCount() const { return m_references; }

protected:
  void SetNumber(int number) { m_number = number; }

private:
  int m_number;
  mutable int m_references = 0;
};

#endif
