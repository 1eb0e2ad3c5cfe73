#ifndef VGTBaseUnknown_H
#define VGTBaseUnknown_H

#include <atomic>

// Root of the object modeler's reference-counted objects. An object starts
// with one reference, owned by its creator; Release of the last reference
// destroys it.
class VGTBaseUnknown
{
public:
  virtual unsigned long AddRef();
  virtual unsigned long Release();

protected:
  VGTBaseUnknown();
  virtual ~VGTBaseUnknown();

  VGTBaseUnknown(const VGTBaseUnknown&) = delete;
  VGTBaseUnknown& operator=(const VGTBaseUnknown&) = delete;

private:
  std::atomic<unsigned long> m_references;
};

#endif
