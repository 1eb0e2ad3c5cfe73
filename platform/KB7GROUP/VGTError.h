#ifndef VGTError_H
#define VGTError_H

#include "VGTBaseUnknown.h"
#include "VGTString.h"
#include "VGTUnicodeString.h"

// A modeler error. Errors are reference-counted objects made on the heap and
// thrown by pointer (`VGTError::Throw`); whoever catches one either hands it
// on (rethrow, or an error record that takes it over) or releases it with
// `Flush`, so that an error caught and dropped leaks nothing.
class VGTError : public VGTBaseUnknown
{
public:
  VGTError(const VGTUnicodeString& message, const char* file = nullptr, int line = 0);

  // The message text of the error.
  const VGTUnicodeString& GetNLSMessage() const { return m_message; }
  void SetNLSMessage(const VGTUnicodeString& message) { m_message = message; }

  // Message key and catalog under which the application finds the error's text.
  const VGTString& GetMessageKey() const { return m_key; }
  void SetMessageKey(const VGTString& key) { m_key = key; }
  const VGTString& GetCatalogName() const { return m_catalog; }
  void SetCatalogName(const VGTString& catalog) { m_catalog = catalog; }

  // Severity as the application's error records read it (2: error).
  int GetSeverity() const { return m_severity; }
  void SetSeverity(int severity) { m_severity = severity; }

  // Where the error was raised.
  const char* GetFile() const { return m_file.CastToCharPtr(); }
  int GetLine() const { return m_line; }

  // The name of the error's kind ("VGTError", "VGTResourceError", ...).
  virtual const char* GetErrorKind() const { return "VGTError"; }

  // Throws the error as a pointer to its own kind, so that a handler of a
  // derived kind catches it. The thrower's reference travels with it. A null
  // error throws a plain VGTError instead of dereferencing null.
  [[noreturn]] static void Throw(VGTError* error);

protected:
  ~VGTError() override;
  [[noreturn]] virtual void Raise();

private:
  VGTUnicodeString m_message;
  VGTString m_key;
  VGTString m_catalog;
  VGTString m_file;
  int m_line = 0;
  int m_severity = 2;
};

// Each kind of error overrides Raise with this, so that it is thrown as its
// own pointer type.
#define VGT_DECLARE_ERROR_KIND(Kind)                                   \
public:                                                                \
  const char* GetErrorKind() const override { return #Kind; }          \
                                                                       \
protected:                                                             \
  [[noreturn]] void Raise() override { throw this; }                   \
                                                                       \
public:

// Releases a caught error. Null is accepted and ignored.
void Flush(VGTError* error);

#endif
