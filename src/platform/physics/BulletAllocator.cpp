/*
 * Supplies Bullet's memory and keeps freed blocks of up to 2048 bytes in one free list per size
 * class, so repeated requests are served without malloc. A header before each block names its
 * class, which tells Release where the block goes. One mutex guards the lists, and pooled blocks
 * are not given back to the heap.
 */
#include "platform/physics/BulletAllocator.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <new>

#include "platform/physics/BulletInclude.h"

namespace platform {

namespace {

constexpr std::size_t kClassSizes[] = {32, 64, 128, 256, 512, 1024, 2048};
constexpr std::size_t kClassCount = sizeof(kClassSizes) / sizeof(kClassSizes[0]);
constexpr std::uint32_t kUnpooled = 0xffffffffu;

// Sits before every block; 16 bytes keep the block as aligned as malloc's.
struct alignas(16) BlockHeader {
    std::uint32_t sizeClass;
};
static_assert(sizeof(BlockHeader) == 16);

// The link overwrites the start of the freed block itself, so a list needs no memory of its own.
struct FreeBlock {
    FreeBlock* next;
};

std::atomic<std::uint64_t> g_heapBlocks{0};
std::mutex g_lock;
FreeBlock* g_freeLists[kClassCount] = {};

// Picks the smallest class that fits: 100 bytes gives index 2 (128), 2049 gives kUnpooled.
std::uint32_t ClassOf(std::size_t size) {
    for (std::size_t i = 0; i < kClassCount; ++i)
        if (size <= kClassSizes[i]) return static_cast<std::uint32_t>(i);
    return kUnpooled;
}

void* Allocate(std::size_t size) {
    const std::uint32_t sizeClass = ClassOf(size);
    if (sizeClass != kUnpooled) {
        std::lock_guard<std::mutex> hold(g_lock);
        if (FreeBlock* block = g_freeLists[sizeClass]) {
            g_freeLists[sizeClass] = block->next;
            return block;
        }
    }
    g_heapBlocks.fetch_add(1, std::memory_order_relaxed);
    // Allocates the full class size, since the block may later serve any request of that class.
    const std::size_t payload = sizeClass != kUnpooled ? kClassSizes[sizeClass] : size;
    auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + payload));
    if (!header) return nullptr;
    header->sizeClass = sizeClass;
    return header + 1;
}

void Release(void* block) {
    if (!block) return;
    BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
    if (header->sizeClass == kUnpooled) {
        std::free(header);
        return;
    }
    std::lock_guard<std::mutex> hold(g_lock);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = g_freeLists[header->sizeClass];
    g_freeLists[header->sizeClass] = freed;
}

[[maybe_unused]] const bool g_installedAtStart = BulletAllocator::Install();

}  // namespace

// Must run before Bullet allocates: Release reads a header that only blocks from Allocate have.
// The static makes repeated calls harmless.
bool BulletAllocator::Install() {
    static const bool installed = [] {
        btAlignedAllocSetCustom(Allocate, Release);
        return true;
    }();
    return installed;
}

std::uint64_t BulletAllocator::HeapBlocks() { return g_heapBlocks.load(std::memory_order_relaxed); }

}  // namespace platform
