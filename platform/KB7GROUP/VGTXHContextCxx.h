#ifndef VGTXHContextCxx_H
#define VGTXHContextCxx_H

#include "VGTError.h"

// The catch context of a try context: it holds the error that was caught.
// The handler reads it and then flushes it, or takes it to hand it on (to an
// error record, or to throw it again). An error that the handler neither
// flushed nor took is released when the catch context ends.
class VGTXHContextCxx
{
public:
  explicit VGTXHContextCxx(VGTError* error) : m_error(error) {}
  ~VGTXHContextCxx() { ::Flush(m_error); }

  VGTXHContextCxx(const VGTXHContextCxx&) = delete;
  VGTXHContextCxx& operator=(const VGTXHContextCxx&) = delete;

  // The caught error (null once flushed or taken).
  VGTError* GetError() const { return m_error; }
  // Its message text (empty once flushed or taken).
  VGTUnicodeString GetMessage() const { return m_error ? m_error->GetNLSMessage() : VGTUnicodeString(); }
  // Releases the caught error.
  void Flush()
  {
    ::Flush(m_error);
    m_error = nullptr;
  }
  // Hands the caught error's reference to the caller.
  VGTError* Take()
  {
    VGTError* error = m_error;
    m_error = nullptr;
    return error;
  }

private:
  VGTError* m_error;
};

#endif
