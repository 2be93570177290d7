// MessageKit: a process-wide publish/subscribe table keyed by an integer message type.
// MessageKit<> carries messages without arguments, MessageKit<U> one argument, MessageKit<U, V>
// two; each instantiation has its own independent table. Handlers are (object, member
// function) delegates: building one again for the same pair yields an equal handler, which is
// how a consumer unregisters. A list keeps registration order, never holds two equal handlers,
// and Post runs it from the newest handler to the oldest. Main thread only.
//
//   KivvoKit::MessageKit<>::AddObserver(type, Delegate<>::Member<&Lamp::TurnOn>(this));
//   KivvoKit::MessageKit<>::Post(type);
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Event.h"

namespace KivvoKit {

template <class... Args>
class MessageKit {
    static_assert(sizeof...(Args) <= 2, "MessageKit carries at most two arguments");

public:
    using Handler = platform::Delegate<Args...>;

    static void AddObserver(int messageType, Handler handler) {
        List& list = observersList()[messageType];
        list.dropWhenSettled = false;  // cleared during a post and used again: keep the new list
        if (list.Find(handler) != kNone) return;
        list.slots.push_back(Slot{std::move(handler), true});
    }

    static void RemoveObserver(int messageType, const Handler& handler) {
        auto it = observersList().find(messageType);
        if (it == observersList().end()) return;
        List& list = it->second;
        const std::size_t at = list.Find(handler);
        if (at == kNone) return;
        if (list.posting > 0) {
            // A post is walking this list: leave the slot in place, dead, until it finishes.
            list.slots[at].live = false;
            list.needsCompaction = true;
        } else {
            list.slots.erase(list.slots.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }

    // Runs every handler of the type, newest first. A handler may add or remove handlers,
    // including itself; removed ones that have not run yet are skipped, added ones wait for
    // the next post.
    static void Post(int messageType, Args... args) {
        auto it = observersList().find(messageType);
        if (it == observersList().end()) return;
        List& list = it->second;
        ++list.posting;
        for (std::size_t i = list.slots.size(); i-- > 0;) {
            if (i < list.slots.size() && list.slots[i].live) list.slots[i].handler(args...);
        }
        if (--list.posting == 0) Settle(messageType);
    }

    static void ClearMessageTable(int messageType) {
        auto it = observersList().find(messageType);
        if (it == observersList().end()) return;
        if (it->second.posting > 0) {
            it->second.Kill();
            it->second.dropWhenSettled = true;
        } else {
            observersList().erase(it);
        }
    }

    static void ClearMessageTable() {
        auto& table = observersList();
        for (auto it = table.begin(); it != table.end();) {
            if (it->second.posting > 0) {
                it->second.Kill();
                it->second.dropWhenSettled = true;
                ++it;
            } else {
                it = table.erase(it);
            }
        }
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    struct Slot {
        Handler handler;
        bool live;
    };
    struct List {
        std::vector<Slot> slots;
        int posting = 0;
        bool needsCompaction = false;
        bool dropWhenSettled = false;

        std::size_t Find(const Handler& handler) const {
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (slots[i].live && slots[i].handler == handler) return i;
            return kNone;
        }
        void Kill() {
            for (auto& s : slots) s.live = false;
            needsCompaction = true;
        }
    };
    using Table = std::unordered_map<int, List>;

    // After the outermost post of a list: drop dead slots, or the list if it was cleared.
    static void Settle(int messageType) {
        auto it = observersList().find(messageType);
        if (it == observersList().end()) return;
        if (it->second.dropWhenSettled) {
            observersList().erase(it);
        } else if (it->second.needsCompaction) {
            std::erase_if(it->second.slots, [](const Slot& s) { return !s.live; });
            it->second.needsCompaction = false;
        }
    }

    // Created on first use; lives for the whole run.
    static Table& observersList() {
        static Table table;
        return table;
    }
};

}  // namespace KivvoKit
