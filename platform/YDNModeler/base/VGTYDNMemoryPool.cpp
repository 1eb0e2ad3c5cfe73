/*
 * Counts the live objects of each pool while malloc and free do the allocating. vgtydninit appends
 * a pool to a linked list headed by the static shared pool; vgtydnnew and vgtydndel adjust the
 * pool's counter and those of its ancestors. Links and counters are atomic, so no lock is taken.
 */
#include "VGTYDNMemoryPool.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

struct VGTYDNMetaBlocData
{
  // Being constexpr, it lets the shared pool be initialized statically, before constructors in
  // other sources that may already make pools under it.
  constexpr VGTYDNMetaBlocData(const char* poolName, std::size_t size, int align, int count,
                               VGTYDNMetaBlocData* up)
    : name(poolName), objectSize(size), alignment(align), blockCount(count), parent(up)
  {
  }

  const char* name;
  std::size_t objectSize;
  int alignment;
  int blockCount;
  VGTYDNMetaBlocData* parent;
  std::atomic<long> live{0};
  std::atomic<VGTYDNMetaBlocData*> next{nullptr};
};

namespace
{
VGTYDNMetaBlocData sSharedPool("vgtydnPool666", 0, alignof(std::max_align_t), 1, nullptr);

// Links a new pool at the end of the list of pools (lock free).
void Enlist(VGTYDNMetaBlocData* pool)
{
  VGTYDNMetaBlocData* last = &sSharedPool;
  for (;;)
  {
    VGTYDNMetaBlocData* expected = nullptr;
    // On failure expected holds the pool another thread linked first, and the walk moves on to it.
    // A spurious failure leaves it null, and the same node is tried again.
    if (last->next.compare_exchange_weak(expected, pool, std::memory_order_acq_rel))
      return;
    if (expected)
      last = expected;
  }
}

void Count(VGTYDNMetaBlocData* pool, long change)
{
  for (; pool; pool = pool->parent)
    pool->live.fetch_add(change, std::memory_order_relaxed);
}
}  // namespace

VGTYDNNewMetaBloc const vgtydnPool666 = &sSharedPool;

VGTYDNNewMetaBloc vgtydninit(std::size_t objectSize, int alignment, int blockCount, const char* name,
                             VGTYDNNewMetaBloc parent)
{
  // A power of two has a single bit set: 8 & 7 is 0, while 12 & 11 is 8.
  const bool powerOfTwo = alignment > 0 && (alignment & (alignment - 1)) == 0;
  if (objectSize == 0 || blockCount < 1 || !name || !powerOfTwo ||
      static_cast<std::size_t>(alignment) > alignof(std::max_align_t))
    return nullptr;
  // Pools live as long as the process: the name is copied into storage that
  // is never released, like the pool itself.
  const std::size_t length = std::strlen(name);
  char* kept = new char[length + 1];
  std::memcpy(kept, name, length + 1);
  auto* pool = new VGTYDNMetaBlocData(kept, objectSize, alignment, blockCount, parent);
  Enlist(pool);
  return pool;
}

void* vgtydnnew(VGTYDNNewMetaBloc pool, std::size_t size)
{
  // malloc(0) may answer null, which a caller would read as memory running out.
  void* object = std::malloc(size ? size : 1);
  if (object)
    Count(pool, 1);
  return object;
}

// The pool must be the one given to vgtydnnew, or the live counts of both drift.
void vgtydndel(VGTYDNNewMetaBloc pool, void* object)
{
  if (!object)
    return;
  std::free(object);
  Count(pool, -1);
}

const char* VGTYDNPoolGetName(VGTYDNNewMetaBloc pool) { return pool ? pool->name : nullptr; }

std::size_t VGTYDNPoolGetObjectSize(VGTYDNNewMetaBloc pool) { return pool ? pool->objectSize : 0; }

VGTYDNNewMetaBloc VGTYDNPoolGetParent(VGTYDNNewMetaBloc pool) { return pool ? pool->parent : nullptr; }

long VGTYDNPoolGetLiveObjects(VGTYDNNewMetaBloc pool)
{
  return pool ? pool->live.load(std::memory_order_relaxed) : 0;
}

VGTYDNNewMetaBloc VGTYDNPoolGetFirst() { return &sSharedPool; }

VGTYDNNewMetaBloc VGTYDNPoolGetNext(VGTYDNNewMetaBloc pool)
{
  // Acquire pairs with the exchange in Enlist, so a thread that sees the link also sees the new
  // pool's fields filled in.
  return pool ? pool->next.load(std::memory_order_acquire) : nullptr;
}
