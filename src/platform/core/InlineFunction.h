// InlineFunction: a move-only callable with fixed inline storage and no heap use.
// Callbacks of tweens, delayed calls and events are stored this way so that steady-state
// frames allocate nothing. A callable larger than the buffer fails to compile.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

// Builds a callable inside its own byte buffer and reaches it through two function pointers, one
// that calls it and one that moves or destroys it. The constructor creates both for the callable's
// concrete type, which is not known afterwards. They are set and cleared together, so a null
// `invoke` means empty and `storage` then holds no object. Moving hands over the callable and
// leaves the source empty.
template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    // Excluding InlineFunction itself keeps this constructor from wrapping one InlineFunction in
    // another where a move or copy was asked for.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, InlineFunction>>>
    InlineFunction(F&& f) {
        using Fn = std::decay_t<F>;
        static_assert(sizeof(Fn) <= Capacity, "callable too large for InlineFunction");
        static_assert(alignof(Fn) <= alignof(std::max_align_t), "callable over-aligned");
        new (storage) Fn(std::forward<F>(f));
        invoke = [](void* s, Args... args) -> R { return (*static_cast<Fn*>(s))(std::forward<Args>(args)...); };
        manage = [](void* dst, void* src, bool destroyOnly) {
            if (destroyOnly) {
                static_cast<Fn*>(dst)->~Fn();
            } else {
                new (dst) Fn(std::move(*static_cast<Fn*>(src)));
                static_cast<Fn*>(src)->~Fn();
            }
        };
    }

    InlineFunction(InlineFunction&& other) noexcept { MoveFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        // Without this check a self-move would destroy the callable before moving it.
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return invoke != nullptr; }

    R operator()(Args... args) const {
        // Calling an empty one goes through a null pointer, so test it as a bool first. The
        // const_cast lets a mutable callable change its state.
        return invoke(const_cast<unsigned char*>(storage), std::forward<Args>(args)...);
    }

    void Reset() {
        if (manage) manage(storage, nullptr, true);
        invoke = nullptr;
        manage = nullptr;
    }

private:
    // The target must be empty, since a live callable here would be overwritten without its
    // destructor running.
    void MoveFrom(InlineFunction& other) {
        if (!other.invoke) return;
        other.manage(storage, other.storage, false);
        invoke = other.invoke;
        manage = other.manage;
        other.invoke = nullptr;
        other.manage = nullptr;
    }

    alignas(std::max_align_t) unsigned char storage[Capacity];
    R (*invoke)(void*, Args...) = nullptr;
    void (*manage)(void*, void*, bool) = nullptr;
};

}  // namespace platform
