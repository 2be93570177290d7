#include "platform/automation/SceneDump.h"

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"
#include "platform/storage/SafeFile.h"

namespace platform {

namespace {

nlohmann::json Vec(const Vector3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

nlohmann::json DumpObject(const GameObject& go) {
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : go.Components()) {
        if (!component || component->IsDestroyPending()) continue;
        FieldReport report;
        component->Inspect(report);
        components.push_back({{"type", component->TypeName()},
                              {"enabled", component->enabled()},
                              {"fields", report.Fields()}});
    }
    const Transform* t = go.transform();
    return {{"name", go.name},
            {"path", go.Path()},
            {"activeSelf", go.activeSelf()},
            {"activeInHierarchy", go.activeInHierarchy()},
            {"layer", go.layer()},
            {"position", Vec(t->position())},
            {"rotation", Vec(t->eulerAngles())},
            {"scale", Vec(t->lossyScale())},
            {"components", std::move(components)}};
}

}  // namespace

nlohmann::json SceneDump::Capture(const Engine& engine) {
    nlohmann::json objects = nlohmann::json::array();
    engine.ForEachObject([&objects](const GameObject& go) { objects.push_back(DumpObject(go)); });
    return {{"frame", engine.time.frameCount}, {"time", engine.time.time}, {"objects", std::move(objects)}};
}

bool SceneDump::Write(const Engine& engine, const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Written in one go and checked to the close, so a full disk is a failure, not a short file.
    std::string why;
    if (!SafeFile::Write(file, Capture(engine).dump(1) + '\n', &why)) {
        Log::Error("Dump: could not write " + file.string() + " (" + why + ")");
        return false;
    }
    return true;
}

}  // namespace platform
