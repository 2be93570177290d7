/*
 * Forwards each timeline call to the current engine's TweenRunner, which holds the timeline; the
 * handle itself carries only an id. Create adds the runner when it is missing, while the other
 * methods merely look it up and do nothing without one, so a chain built with no current engine
 * has no effect.
 */
#include "platform/tween/Sequence.h"

#include "platform/scene/Engine.h"

namespace platform {

Sequence Sequence::Create() {
    if (!Engine::HasCurrent()) return Sequence();
    return Sequence(TweenRunner::Of(Engine::Current()).CreateSequence());
}

Sequence& Sequence::Add(TweenId item, TweenRunner::Placement placement, float at) {
    if (TweenRunner* r = TweenRunner::Find()) r->SequenceAdd(handle, item, placement, at);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenRunner* r = TweenRunner::Find()) r->SequenceAppendInterval(handle, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback fn) {
    if (TweenRunner* r = TweenRunner::Find())
        r->SequenceAddCallback(handle, TweenRunner::Placement::Append, 0.0f, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, TweenCallback fn) {
    if (TweenRunner* r = TweenRunner::Find())
        r->SequenceAddCallback(handle, TweenRunner::Placement::Insert, seconds, std::move(fn));
    return *this;
}

}  // namespace platform
