#include "core/ServiceSingleton.h"

#include "platform/scene/EngineModule.h"

namespace KivvoKit {
namespace {

// Marks an engine with a run id that lives and dies with it.
class ServiceRun final : public platform::EngineModule {
public:
    ServiceRun() : id(++lastId) {}
    const std::uint64_t id;

private:
    static inline std::uint64_t lastId = 0;
};

const ServiceRun& RunOf(platform::Engine& engine) {
    if (const ServiceRun* run = engine.Module<ServiceRun>()) return *run;
    return *engine.AddModule<ServiceRun>();
}

}  // namespace

std::uint64_t CurrentServiceRun() {
    if (!platform::Engine::HasCurrent()) return 0;
    return RunOf(platform::Engine::Current()).id;
}

void StartServiceRun(platform::Engine& engine) { RunOf(engine); }

}  // namespace KivvoKit
