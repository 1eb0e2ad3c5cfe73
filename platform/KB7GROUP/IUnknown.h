#ifndef IUnknown_H
#define IUnknown_H

#include <cstdint>

// Identifiers and status codes of the object modeler, and the two root
// interfaces every object-modeler object answers.

// A 128-bit identifier. Interfaces are identified by one (their IID); two
// identifiers are equal when all their fields are.
struct GUID
{
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
};
using IID = GUID;

constexpr bool operator==(const GUID& a, const GUID& b)
{
  if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
    return false;
  for (int i = 0; i < 8; ++i)
    if (a.Data4[i] != b.Data4[i])
      return false;
  return true;
}
constexpr bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }

// The null identifier: no interface has it, and a query for it fails.
inline constexpr IID IID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
// {00000000-0000-0000-C000-000000000046}: every object answers it with itself.
inline constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// Status of object-modeler calls: 0 or positive for success, negative for
// failure. The codes are 32-bit signed values, so that they stay negative in
// a `long`.
using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);

constexpr bool SUCCEEDED(HRESULT status) { return status >= 0; }
constexpr bool FAILED(HRESULT status) { return status < 0; }

// Root of every object: interface queries and reference counting. Objects are
// never deleted through this interface (Release does it), hence the protected
// non-virtual destructor.
class IUnknown
{
public:
  // Answers the object as the interface `iid`: on success *object receives
  // the object (a `VGTBaseUnknown*` stored as void*) with one reference for
  // the caller, on failure null.
  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  virtual unsigned long AddRef() = 0;
  virtual unsigned long Release() = 0;

protected:
  IUnknown() = default;
  IUnknown(const IUnknown&) = default;
  IUnknown& operator=(const IUnknown&) = default;
  ~IUnknown() = default;
};

// Late-bound calls by name. The object modeler of this platform offers no
// type information: every operation answers E_NOTIMPL.
class IDispatch : public IUnknown
{
public:
  virtual HRESULT GetTypeInfoCount(unsigned int* count) = 0;
  virtual HRESULT GetTypeInfo(unsigned int index, unsigned long locale, void** typeInfo) = 0;
  virtual HRESULT GetIDsOfNames(const IID& reserved, char** names, unsigned int count, unsigned long locale,
                                long* ids) = 0;
  virtual HRESULT Invoke(long id, const IID& reserved, unsigned long locale, unsigned short flags, void* parameters,
                         void* result, void* exception, unsigned int* argumentError) = 0;

protected:
  IDispatch() = default;
  IDispatch(const IDispatch&) = default;
  IDispatch& operator=(const IDispatch&) = default;
  ~IDispatch() = default;
};

#endif
