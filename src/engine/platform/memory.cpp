#include "engine/platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

/// Much larger than a node or a label, much smaller than a page of an atlas.
[[maybe_unused]] constexpr int LargeBlockBytes = 1 << 20;

} // namespace

void MapLargeBlocksApart() {
#if defined(__GLIBC__)
    // A fixed threshold also stops the allocator from raising it each time such a block is freed.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace engine
