// RefList<T>: an ordered list of weak handles that skips entries whose object has died. T may be
// an engine object type or an interface that engine objects implement (the entry then watches
// the object behind the interface). Duplicates are kept: a receiver listed twice is told twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/scene/Object.h"

namespace platform {

template <class T>
class RefList {
    struct Entry {
        T* ptr;
        std::uint32_t slot;
        std::uint32_t generation;
        bool Alive() const { return Object::IsAlive(slot, generation); }
    };

public:
    class Iterator {
    public:
        Iterator(const Entry* at, const Entry* end) : at(at), end(end) { Skip(); }
        T* operator*() const { return at->ptr; }
        Iterator& operator++() {
            ++at;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return at == other.at; }

    private:
        void Skip() {
            while (at != end && !at->Alive()) ++at;
        }
        const Entry* at;
        const Entry* end;
    };

    // Appends item (ignored when null or not an engine object).
    void Add(T* item) {
        const Object* object = AsObject(item);
        if (object) entries.push_back(Entry{item, object->Slot(), object->Generation()});
    }
    // Removes the first entry for item; false when it was not listed.
    bool Remove(const T* item) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->ptr == item && it->Alive()) {
                entries.erase(it);
                return true;
            }
        }
        return false;
    }
    bool Contains(const T* item) const {
        for (const Entry& e : entries)
            if (e.ptr == item && e.Alive()) return true;
        return false;
    }
    // Living entries.
    std::size_t Count() const {
        std::size_t n = 0;
        for (const Entry& e : entries) n += e.Alive() ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }
    // Entries held, dead ones included until the next Prune.
    std::size_t Stored() const { return entries.size(); }
    // The first living entry, or null.
    T* First() const {
        for (const Entry& e : entries)
            if (e.Alive()) return e.ptr;
        return nullptr;
    }
    // Drops dead entries (keeps capacity).
    void Prune() {
        std::erase_if(entries, [](const Entry& e) { return !e.Alive(); });
    }
    void Clear() { entries.clear(); }
    void Reserve(std::size_t n) { entries.reserve(n); }

    Iterator begin() const { return Iterator(entries.data(), entries.data() + entries.size()); }
    Iterator end() const {
        const Entry* last = entries.data() + entries.size();
        return Iterator(last, last);
    }

private:
    static const Object* AsObject(T* item) {
        if (!item) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return item;
        } else {
            return dynamic_cast<const Object*>(item);
        }
    }

    std::vector<Entry> entries;
};

}  // namespace platform
