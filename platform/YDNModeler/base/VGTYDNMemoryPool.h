#ifndef VGTYDNMemoryPool_H
#define VGTYDNMemoryPool_H

#include <cstddef>

// The modeler's memory pools: classes whose objects are made and dropped
// often allocate them from a pool of their own, under a parent pool that
// gathers the counts of its children.
//
// Our pools pass every allocation through to the system allocator (malloc
// and free), one block per object, so that the sanitizers still see every
// misuse (use after free, double free, leak) object by object. What a pool
// adds is its bookkeeping: its name, the object size and layout it was made
// for, and how many of its objects are alive. Pools are made once and never
// released; every function here may be called from any thread.
struct VGTYDNMetaBlocData;
using VGTYDNNewMetaBloc = VGTYDNMetaBlocData*;

// The modeler's shared parent pool, there from load time on.
extern VGTYDNNewMetaBloc const vgtydnPool666;

// A new pool named `name` for objects of `objectSize` bytes aligned on
// `alignment` bytes, taken `blockCount` at a time, under `parent` (null: no
// parent). Null when the size or the block count is not positive, the
// alignment is not a power of two or is beyond what the system allocator
// guarantees, or the name is null.
VGTYDNNewMetaBloc vgtydninit(std::size_t objectSize, int alignment, int blockCount, const char* name,
                             VGTYDNNewMetaBloc parent);

// An object of `size` bytes from the pool (any size: a derived class may be
// larger than the size the pool was made for); null when memory runs out.
// A null pool allocates from the system allocator without bookkeeping.
void* vgtydnnew(VGTYDNNewMetaBloc pool, std::size_t size);

// Gives an object back to the pool it came from (null: nothing).
void vgtydndel(VGTYDNNewMetaBloc pool, void* object);

// The pool's bookkeeping (a null pool answers null, 0 and null).
const char* VGTYDNPoolGetName(VGTYDNNewMetaBloc pool);
std::size_t VGTYDNPoolGetObjectSize(VGTYDNNewMetaBloc pool);
VGTYDNNewMetaBloc VGTYDNPoolGetParent(VGTYDNNewMetaBloc pool);
// The objects of the pool and of the pools under it that are alive now.
long VGTYDNPoolGetLiveObjects(VGTYDNNewMetaBloc pool);

// Every pool made, the shared parent first, then in the order made.
VGTYDNNewMetaBloc VGTYDNPoolGetFirst();
VGTYDNNewMetaBloc VGTYDNPoolGetNext(VGTYDNNewMetaBloc pool);

#endif
