#ifndef RZQTestVirtualSlot_H
#define RZQTestVirtualSlot_H

#include <cstring>

// The slot of a virtual operation in its class's table of virtual
// operations, as the Itanium C++ ABI (GCC and Clang here) encodes a pointer
// to a virtual member: one plus the slot's byte offset.
template <class Member>
long RZQTestVirtualSlot(Member member)
{
  struct
  {
    long pointer;
    long adjustment;
  } raw;
  static_assert(sizeof(member) == sizeof(raw));
  std::memcpy(&raw, &member, sizeof raw);
  return (raw.pointer - 1) / static_cast<long>(sizeof(void*));
}

#endif
