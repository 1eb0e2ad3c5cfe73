// The sealed target's allocation functions. A forged payload can make
// OCCT's reader ask for any amount of memory in one piece before it reads a
// byte of what it counts. Outside the sanitizer such a request fails
// (std::bad_alloc, or OCCT's Standard_OutOfMemory) and the loader refuses
// the file; the sanitizer's own operator new would end the process instead.
// These take their memory from malloc, which the sanitizer still checks and
// which answers null above max_allocation_size_mb (run-fuzz sets it), and
// throw as the standard says.
#include <cstdlib>
#include <new>

namespace
{
void* Allocate(std::size_t size)
{
  if (void* memory = std::malloc(size ? size : 1))
    return memory;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
  void* memory = nullptr;
  const std::size_t align = static_cast<std::size_t>(alignment);
  if (posix_memalign(&memory, align < sizeof(void*) ? sizeof(void*) : align, size ? size : 1) == 0)
    return memory;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
