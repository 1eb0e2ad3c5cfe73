#ifndef RZQMoStringJournalInfo_H
#define RZQMoStringJournalInfo_H

#include <cstddef>

#include "VGTString.h"
#include "VGTYDNJournalInfo.h"
#include "VGTYDNMemoryPool.h"

class VGTUnicodeString;

// A journal info that carries a text label (number 0): the label that a
// tracker or a journal rewrite attaches to a report, such as a compatible
// face label.
//
// Like every journal info it is reference counted and lives on the heap: it
// is made by the code that reports an item, attached to the item, and from
// then on the journal lets it go with the item (see VGTYDNJournalInfo). Its
// objects come from a memory pool of the modeler named
// "RZQMoStringJournalInfo", made on the first allocation (once, whatever the
// threads) and kept for the process's life.
class RZQMoStringJournalInfo : public VGTYDNJournalInfo
{
protected:
  ~RZQMoStringJournalInfo() override;

public:
  // Number 0, empty label.
  RZQMoStringJournalInfo();

  // Writes "[RZQMoStringJournalInfo ", the label and " ]".
  void Dump(VGTYDNOutput& out) const override;
  using VGTYDNJournalInfo::Dump;
  // The label.
  void GetName(VGTString& name) const override;

  void SetString(const VGTString& label);
  // The label's narrow text (UTF-8).
  void SetString(const VGTUnicodeString& label);
  // A zero-terminated text; null sets the empty label.
  void SetString(const char* label);

  static void* operator new(std::size_t size);
  static void operator delete(void* object);

  // The class's pool, null until the first object is allocated (and null
  // when it could not be made, in which case objects come from the system
  // allocator without bookkeeping).
  static VGTYDNNewMetaBloc GetMemoryPool();

private:
  VGTString m_label;
};

#endif
