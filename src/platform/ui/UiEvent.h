// UiEvent: the listener list of a control (a button's onClick, a slider's onValueChanged): a
// multicast event with the listener names controls usually offer.
#pragma once

#include "platform/core/Event.h"

namespace platform {

template <class... Args>
class UiEvent : public Event<Args...> {
public:
    using Handler = typename Event<Args...>::Handler;

    void AddListener(Handler handler) { this->Add(std::move(handler)); }
    template <auto Method, class T>
    void AddListener(T* obj) { this->template Add<Method>(obj); }
    void RemoveListener(const Handler& handler) { this->Remove(handler); }
    template <auto Method, class T>
    void RemoveListener(T* obj) { this->template Remove<Method>(obj); }
    void RemoveAllListeners() { this->Clear(); }
    std::size_t listenerCount() const { return this->Count(); }
};

}  // namespace platform
