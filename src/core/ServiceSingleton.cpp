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

}  // namespace

std::uint64_t CurrentServiceRun() {
    if (!platform::Engine::HasCurrent()) return 0;
    auto& engine = platform::Engine::Current();
    const ServiceRun* run = engine.Module<ServiceRun>();
    if (!run) run = engine.AddModule<ServiceRun>();
    return run->id;
}

}  // namespace KivvoKit
