// TweenHandle: the chainable settings and controls shared by Tween and Sequence handles. A
// handle is a small value (slot index + generation); once its tween has finished, been killed
// or been recycled, every call is a harmless no-op and IsActive() reads false.
#pragma once

#include <utility>

#include "platform/tween/TweenRunner.h"

namespace platform {

template <class Self>
class TweenHandle {
public:
    TweenId id() const { return handle; }

    // Alive: not yet finished or killed.
    bool IsActive() const { return Call([&](TweenRunner& r) { return r.IsActive(handle); }, false); }
    // Alive and not paused (also while waiting out its delay).
    bool IsPlaying() const { return Call([&](TweenRunner& r) { return r.IsPlaying(handle); }, false); }
    // Seconds played, without the delay; of the current loop only when includeLoops is false.
    float Elapsed(bool includeLoops = true) const {
        return Call([&](TweenRunner& r) { return r.Elapsed(handle, includeLoops); }, 0.0f);
    }
    // Seconds of one loop, or of all loops (infinity when it loops forever).
    float Duration(bool includeLoops = true) const {
        return Call([&](TweenRunner& r) { return r.Duration(handle, includeLoops); }, 0.0f);
    }
    int CompletedLoops() const { return Call([&](TweenRunner& r) { return r.CompletedLoops(handle); }, 0); }

    // The ease (default OutQuad for tweens, Linear for sequences); see Ease.h for the parameters.
    Self& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f) {
        return Do([&](TweenRunner& r) { r.SetEase(handle, ease, overshootOrAmplitude, period); });
    }
    // Seconds to wait before starting (before the first update only).
    Self& SetDelay(float seconds) { return Do([&](TweenRunner& r) { r.SetDelay(handle, seconds); }); }
    // Number of plays (-1 = forever) and how each loop begins (before the first update only).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Do([&](TweenRunner& r) { r.SetLoops(handle, loops, type); });
    }
    // The end value is taken as an offset from the start value.
    Self& SetRelative(bool relative = true) { return Do([&](TweenRunner& r) { r.SetRelative(handle, relative); }); }
    // Advance with unscaled time (keeps running while the game's time scale is 0).
    Self& SetUnscaledTime(bool unscaled = true) {
        return Do([&](TweenRunner& r) { r.SetUnscaledTime(handle, unscaled); });
    }
    // What Tween::Kill(target) matches; an Object target also stops the tween when it dies.
    Self& SetTarget(const TweenTarget& target) { return Do([&](TweenRunner& r) { r.SetTarget(handle, target); }); }
    // Ties the tween to a component (or any engine object): it stops silently, without
    // callbacks, once the owner is destroyed. Independent of the kill target.
    Self& SetOwner(Object* owner) { return Do([&](TweenRunner& r) { r.SetOwner(handle, owner); }); }

    // Once the delay is over, before the first value is set.
    Self& OnStart(TweenCallback fn) { return On(TweenEvent::Start, std::move(fn)); }
    // Each time a loop ends, the last one included (before on-complete).
    Self& OnLoop(TweenCallback fn) { return On(TweenEvent::Loop, std::move(fn)); }
    // When the last loop ends (also on Complete()).
    Self& OnComplete(TweenCallback fn) { return On(TweenEvent::Complete, std::move(fn)); }
    // When it goes away: killed, completed or finished. Not when its target was destroyed.
    Self& OnKill(TweenCallback fn) { return On(TweenEvent::Kill, std::move(fn)); }
    // After each update that set a value.
    Self& OnUpdate(TweenCallback fn) { return On(TweenEvent::Update, std::move(fn)); }

    // Kills it (on-kill runs); with `complete` it first jumps to its end value (on-complete runs).
    void Kill(bool complete = false) const {
        if (TweenRunner* r = TweenRunner::Find()) r->Kill(handle, complete);
    }
    // Jumps to the end, runs on-complete and on-kill.
    void Complete() const {
        if (TweenRunner* r = TweenRunner::Find()) r->Complete(handle);
    }
    void Pause() const {
        if (TweenRunner* r = TweenRunner::Find()) r->Pause(handle);
    }
    void Play() const {
        if (TweenRunner* r = TweenRunner::Find()) r->Play(handle);
    }

protected:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : handle(id) {}

    template <class Fn>
    Self& Do(Fn&& fn) {
        if (TweenRunner* r = TweenRunner::Find()) fn(*r);
        return static_cast<Self&>(*this);
    }
    template <class Fn, class R>
    R Call(Fn&& fn, R fallback) const {
        TweenRunner* r = TweenRunner::Find();
        return r ? fn(*r) : fallback;
    }
    Self& On(TweenEvent event, TweenCallback fn) {
        if (TweenRunner* r = TweenRunner::Find()) r->SetCallback(handle, event, std::move(fn));
        return static_cast<Self&>(*this);
    }

    TweenId handle;
};

}  // namespace platform
