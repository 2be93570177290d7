/*
 * Keeps each touching pair once in a dense list, with a hash index of slots pointing into it.
 * Touch stamps a known pair or appends a new one; Sweep drops pairs through RemoveAt, which
 * changes the list's order. The number of slots must stay a power of two, since lookups mask the
 * hash with it.
 */
#include "platform/physics/ContactPairTable.h"

namespace platform {

ContactPairTable::ContactPairTable() {
    pairs.reserve(1024);
    slots.assign(4096, -1);
}

std::uint64_t ContactPairTable::Hash(std::uint64_t key) {
    // splitmix64 finaliser: serials are small and sequential, spread them over the slots.
    key ^= key >> 30;
    key *= 0xbf58476d1ce4e5b9ull;
    key ^= key >> 27;
    key *= 0x94d049bb133111ebull;
    return key ^ (key >> 31);
}

// Linear probing stops at the key or the first empty slot; it must end because Touch keeps at
// least half the slots empty.
std::size_t ContactPairTable::SlotOf(std::uint64_t key) const {
    const std::size_t mask = slots.size() - 1;
    std::size_t s = Hash(key) & mask;
    while (slots[s] >= 0 && pairs[static_cast<std::size_t>(slots[s])].key != key) s = (s + 1) & mask;
    return s;
}

bool ContactPairTable::Touch(Collider* a, std::uint32_t serialA, Collider* b, std::uint32_t serialB, bool trigger,
                             std::uint32_t stamp) {
    // Ordering by serial gives a pair one key whichever side comes first: serials 7 and 3 make 3
    // << 32 | 7 either way.
    if (serialB < serialA) {
        std::swap(a, b);
        std::swap(serialA, serialB);
    }
    const std::uint64_t key = (static_cast<std::uint64_t>(serialA) << 32) | serialB;
    std::size_t s = SlotOf(key);
    if (slots[s] >= 0) {
        ContactPair& p = pairs[static_cast<std::size_t>(slots[s])];
        p.stamp = stamp;
        p.recheck = false;
        return false;
    }
    // 4096 slots hold 2048 pairs; the next new one doubles them. Growing reindexes the pairs, so
    // the slot found above no longer holds.
    if ((pairs.size() + 1) * 2 > slots.size()) {
        Grow();
        s = SlotOf(key);
    }
    slots[s] = static_cast<std::int32_t>(pairs.size());
    pairs.push_back(ContactPair{key, a, b, stamp, trigger, false});
    return true;
}

void ContactPairTable::RemoveAt(std::size_t index) {
    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    const std::size_t mask = slots.size() - 1;
    std::size_t hole = SlotOf(pairs[index].key);
    for (std::size_t s = (hole + 1) & mask; slots[s] >= 0; s = (s + 1) & mask) {
        const std::size_t home = Hash(pairs[static_cast<std::size_t>(slots[s])].key) & mask;
        // Move the entry back when its home is not inside (hole, s].
        const bool between = hole <= s ? (home > hole && home <= s) : (home > hole || home <= s);
        if (!between) {
            slots[hole] = slots[s];
            hole = s;
        }
    }
    slots[hole] = -1;
    const std::size_t last = pairs.size() - 1;
    if (index != last) {
        // The last pair fills the gap, so its slot must point to the new index before pop_back;
        // Sweep then tests this index again.
        slots[SlotOf(pairs[last].key)] = static_cast<std::int32_t>(index);
        pairs[index] = pairs[last];
    }
    pairs.pop_back();
}

void ContactPairTable::Grow() {
    slots.assign(slots.size() * 2, -1);
    for (std::size_t i = 0; i < pairs.size(); ++i) slots[SlotOf(pairs[i].key)] = static_cast<std::int32_t>(i);
}

}  // namespace platform
