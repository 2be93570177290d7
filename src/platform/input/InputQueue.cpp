#include "platform/input/InputQueue.h"

#include "platform/scene/Engine.h"

namespace platform {
namespace {

// Holds the queue inside the engine; it has no frame work of its own.
struct InputQueueModule final : EngineModule {
    InputQueue queue;
};

}  // namespace

InputQueue& InputQueue::Of(Engine& engine) {
    if (auto* m = engine.Module<InputQueueModule>()) return m->queue;
    return engine.AddModule<InputQueueModule>()->queue;
}

}  // namespace platform
