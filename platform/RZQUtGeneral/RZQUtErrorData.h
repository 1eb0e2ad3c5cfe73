#ifndef RZQUtErrorData_H
#define RZQUtErrorData_H

#include "VGTError.h"
#include "VGTString.h"
#include "VGTUnicodeString.h"

// The application's error record, which operations fill for their caller:
// either from a caught modeler error, or with a severity, a message key and a
// catalog name. Severities given by the library: 1 failed validity check,
// 3 input error, 4 interrupted operation. A default-made record is empty
// (severity 0); assigning one clears a record.
class RZQUtErrorData
{
public:
  RZQUtErrorData() = default;
  // Takes over the caller's reference to the error (null: an empty record).
  explicit RZQUtErrorData(VGTError* error);
  RZQUtErrorData(const RZQUtErrorData& other);
  RZQUtErrorData& operator=(const RZQUtErrorData& other);
  ~RZQUtErrorData();

  // Takes over a caught modeler error: the record holds the error (the
  // caller's reference passes to it) and takes its severity, key, catalog and
  // message. A null error resets the record.
  void Set(VGTError* error);
  // Empties the record.
  void Reset();

  void SetSeverity(int severity) { m_severity = severity; }
  int GetSeverity() const { return m_severity; }
  void SetMessageKey(const VGTString& key) { m_key = key; }
  const VGTString& GetMessageKey() const { return m_key; }
  void SetCatalogName(const VGTString& catalog) { m_catalog = catalog; }
  const VGTString& GetCatalogName() const { return m_catalog; }

  // The message text: the error's own message when the record holds one,
  // else "catalog: key" (or the key alone), else the empty text.
  VGTUnicodeString GetNLSMessage() const;

  // The modeler error the record holds, if any (the record keeps its reference).
  VGTError* GetError() const { return m_error; }
  bool IsEmpty() const { return !m_error && m_severity == 0 && m_key.IsEmpty() && m_catalog.IsEmpty(); }

private:
  VGTError* m_error = nullptr;
  int m_severity = 0;
  VGTString m_key;
  VGTString m_catalog;
};

#endif
