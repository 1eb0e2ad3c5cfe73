/*
 * Journal info that carries a text label and takes its memory from a pool shared by its objects.
 * The first allocation creates the pool, and operator delete gives blocks back to the same one.
 */
#include "RZQMoStringJournalInfo.h"

#include <atomic>
#include <mutex>
#include <new>

#include "VGTUnicodeString.h"
#include "VGTYDNOutput.h"

namespace
{
std::once_flag sPoolMade;
std::atomic<VGTYDNNewMetaBloc> sPool{nullptr};
}  // namespace

RZQMoStringJournalInfo::RZQMoStringJournalInfo() : VGTYDNJournalInfo(0) {}

RZQMoStringJournalInfo::~RZQMoStringJournalInfo() = default;

void RZQMoStringJournalInfo::Dump(VGTYDNOutput& out) const
{
  out << "[RZQMoStringJournalInfo " << m_label << " ]";
}

void RZQMoStringJournalInfo::GetName(VGTString& name) const { name = m_label; }

void RZQMoStringJournalInfo::SetString(const VGTString& label) { m_label = label; }

void RZQMoStringJournalInfo::SetString(const VGTUnicodeString& label) { m_label = VGTString(label.CastToCharPtr()); }

// A null pointer is stored as an empty label.
void RZQMoStringJournalInfo::SetString(const char* label) { m_label = VGTString(label ? label : ""); }

void* RZQMoStringJournalInfo::operator new(std::size_t size)
{
  // Threads that allocate first at the same time wait here until one of them has made the pool, so
  // the load below sees it.
  std::call_once(sPoolMade, [size] {
    sPool.store(vgtydninit(size, 8, 50, "RZQMoStringJournalInfo", vgtydnPool666), std::memory_order_release);
  });
  void* object = vgtydnnew(sPool.load(std::memory_order_acquire), size);
  // A throwing operator new must not return null, so a failed allocation becomes an exception.
  if (!object)
    throw std::bad_alloc();
  return object;
}

void RZQMoStringJournalInfo::operator delete(void* object)
{
  vgtydndel(sPool.load(std::memory_order_acquire), object);
}

// Null until the first object has been allocated through operator new.
VGTYDNNewMetaBloc RZQMoStringJournalInfo::GetMemoryPool() { return sPool.load(std::memory_order_acquire); }
