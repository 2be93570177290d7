// ContactPairTable: the collider pairs touching (or overlapping, for triggers) as of the last
// step, so that the world can tell new contacts and ended overlaps apart. A dense list for
// sweeping plus an open-addressing index for lookups; it allocates only when it grows.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Collider;

struct ContactPair {
    std::uint64_t key = 0;  // (serial of a) << 32 | serial of b, a's serial the smaller
    Collider* a = nullptr;
    Collider* b = nullptr;
    std::uint32_t stamp = 0;  // last step the pair was seen touching
    bool trigger = false;
    bool recheck = false;     // one side changed its Bullet object: confirm at the next sweep
};

class ContactPairTable {
public:
    ContactPairTable();

    // Marks the pair as touching in step `stamp`; true when it was not touching before.
    bool Touch(Collider* a, std::uint32_t serialA, Collider* b, std::uint32_t serialB, bool trigger,
               std::uint32_t stamp);

    // Removes every pair for which keep(pair) is false; removed(pair) hears of each first.
    template <class Keep, class Removed>
    void Sweep(Keep&& keep, Removed&& removed) {
        for (std::size_t i = 0; i < pairs.size();) {
            if (keep(pairs[i])) {
                ++i;
                continue;
            }
            const ContactPair gone = pairs[i];
            RemoveAt(i);
            removed(gone);
        }
    }

    // Marks or removes the pairs that involve `c` (see Sweep).
    template <class Fn>
    void ForEachInvolving(const Collider* c, Fn&& fn) {
        for (auto& p : pairs)
            if (p.a == c || p.b == c) fn(p);
    }

    std::size_t size() const { return pairs.size(); }
    const ContactPair& operator[](std::size_t i) const { return pairs[i]; }

private:
    static std::uint64_t Hash(std::uint64_t key);
    std::size_t SlotOf(std::uint64_t key) const;  // its slot, or the empty slot where it would go
    void RemoveAt(std::size_t index);
    void Grow();

    std::vector<ContactPair> pairs;
    std::vector<std::int32_t> slots;  // index into pairs, -1 when empty
};

}  // namespace platform
