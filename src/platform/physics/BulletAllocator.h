// BulletAllocator: the heap Bullet allocates from. Bullet makes and frees small arrays as pairs
// of objects start and stop touching (every new compound pair, for instance); this allocator
// keeps freed small blocks in lists by size and hands them out again, so steady-state steps stay
// off the heap. It is installed before main() and counts the blocks it takes from the heap.
#pragma once

#include <cstdint>

namespace platform {

class BulletAllocator {
public:
    // Routes Bullet's allocations here; idempotent. Runs during static initialisation, before
    // any Bullet object can exist, so every block Bullet frees came from here.
    static bool Install();
    // Blocks taken from the system heap so far (recycled blocks are not counted).
    static std::uint64_t HeapBlocks();
};

}  // namespace platform
