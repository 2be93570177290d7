// Sequence: a timeline of tweens, intervals and callbacks that plays as one tween, with its
// own delay, loops, ease (default Linear) and callbacks.
//
//   Sequence::Create()
//       .Append(Tween::MoveY(lid, 1.0f, 0.3f))            // 0.0 .. 0.3
//       .Join(Tween::Rotate(lid, {0, 0, 40}, 0.3f))        // alongside the move
//       .AppendInterval(0.5f)                              // 0.3 .. 0.8 nothing
//       .AppendCallback([this] { PlayPop(); })             // at 0.8
//       .Insert(0.1f, Tween::Scale(lid, 1.2f, 0.2f))       // 0.1 .. 0.3
//       .SetLoops(2, LoopType::Yoyo);
//
// - Append places an item at the current end; Join at the start of the last placed tween;
//   Insert at a given time. A tween's delay and loops count in the time it takes (a tween that
//   loops forever plays once). Items are added before the sequence's first update.
// - The sequence owns its tweens: they cannot be killed on their own, and go with it. Each
//   child reads its start value the first time the sequence reaches it; a Restart loop
//   rewinds every child to it. Children's callbacks, and inserted callbacks, run when the
//   sequence plays forward past them, again in every forward loop.
// - Tween::Kill(target) matches a sequence by SetTarget(); its children's targets are not
//   searched.
#pragma once

#include "platform/tween/Tween.h"

namespace platform {

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenHandle(id) {}

    // An empty sequence on the current engine.
    static Sequence Create();

    template <class H>
    Sequence& Append(const TweenHandle<H>& item) {
        return Add(item.id(), TweenRunner::Placement::Append, 0.0f);
    }
    template <class H>
    Sequence& Join(const TweenHandle<H>& item) {
        return Add(item.id(), TweenRunner::Placement::Join, 0.0f);
    }
    // At `seconds` from the sequence's start.
    template <class H>
    Sequence& Insert(float seconds, const TweenHandle<H>& item) {
        return Add(item.id(), TweenRunner::Placement::Insert, seconds);
    }
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback fn);
    Sequence& InsertCallback(float seconds, TweenCallback fn);

private:
    Sequence& Add(TweenId item, TweenRunner::Placement placement, float at);
};

}  // namespace platform
