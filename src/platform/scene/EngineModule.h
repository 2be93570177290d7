// EngineModule: a subsystem (physics, input, tweens, audio, rendering) that the engine calls at
// its fixed places in the frame: physics steps -> input -> Update -> scheduler and routines
// -> tweens -> LateUpdate -> end of frame -> deferred destruction -> render.
#pragma once

namespace platform {

class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Before Update: run the fixed physics steps due this frame and dispatch their contacts.
    virtual void OnPhysics(float /*deltaTime*/) {}
    // Before Update, after physics: deliver input events.
    virtual void OnInput() {}
    // After the scheduler and routines: advance tweens.
    virtual void OnTweens(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    // After LateUpdate, before deferred destruction (audio mixing, bookkeeping).
    virtual void OnEndOfFrame(float /*deltaTime*/) {}
    // Last: draw the frame.
    virtual void OnRender() {}
};

}  // namespace platform
