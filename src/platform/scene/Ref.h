// Ref<T>: a weak handle to an engine object. It reads empty once the object is destroyed, so
// singletons, subscribers and tweens can hold objects that may die.
#pragma once

#include "platform/scene/Object.h"

namespace platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* object = nullptr) {
        ptr = object;
        if (object) {
            const Object* base = object;
            slot = base->Slot();
            generation = base->Generation();
        } else {
            slot = 0;
            generation = 0;
        }
    }

    T* Get() const { return ptr && Object::IsAlive(slot, generation) ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* ptr = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

}  // namespace platform
