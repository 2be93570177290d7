#include "platform/automation/SceneDump.h"

#include <optional>

#include "platform/automation/MonkeySceneTargets.h"
#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/input/TouchArea.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"
#include "platform/storage/SafeFile.h"

namespace platform {

namespace {

nlohmann::json Vec(const Vector3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

// Where a drawn or touchable object shows, in screen pixels with the origin at the bottom left
// (as scripts give points): an interface picture's or control's rectangle centre, else through
// the main camera a touch area's centre or the object's position. Objects switched off or
// behind the camera, and the others, have none.
std::optional<Vector2> ScreenPointOf(const GameObject& go, const Camera* camera) {
    if (!go.activeInHierarchy()) return std::nullopt;
    if (Vector2 centre; MonkeySceneTargets::InterfaceCentre(go, centre)) return centre;
    const auto* area = go.GetComponent<TouchArea>();
    if (!camera || (!area && !go.GetComponent<MeshRenderer>())) return std::nullopt;
    const Vector3 screen = camera->WorldToScreenPoint(area ? area->worldCenter() : go.transform()->position());
    if (screen.z <= 0.0f) return std::nullopt;
    return Vector2(screen.x, screen.y);
}

nlohmann::json DumpObject(const GameObject& go, const Camera* camera) {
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
    nlohmann::json object = {{"name", go.name},
            {"path", go.Path()},
            {"activeSelf", go.activeSelf()},
            {"activeInHierarchy", go.activeInHierarchy()},
            {"layer", go.layer()},
            {"position", Vec(t->position())},
            {"rotation", Vec(t->eulerAngles())},
            {"scale", Vec(t->lossyScale())},
            {"components", std::move(components)}};
    if (const std::optional<Vector2> screen = ScreenPointOf(go, camera)) object["screen"] = {screen->x, screen->y};
    return object;
}

}  // namespace

nlohmann::json SceneDump::Capture(const Engine& engine) {
    nlohmann::json objects = nlohmann::json::array();
    const Camera* camera = Camera::main();
    engine.ForEachObject([&objects, camera](const GameObject& go) { objects.push_back(DumpObject(go, camera)); });
    return {{"frame", engine.time.frameCount}, {"time", engine.time.time}, {"objects", std::move(objects)}};
}

std::string SceneDump::Text(const Engine& engine) {
    // The text of Capture(engine).dump(1), made one object at a time: the whole house as one
    // JSON tree would take several times the memory of its text. The keys come in the order
    // the tree sorts them, and each object's lines are indented to its depth in the document.
    std::string text = "{\n \"frame\": " + nlohmann::json(engine.time.frameCount).dump() + ",\n \"objects\": [";
    const Camera* camera = Camera::main();
    bool first = true;
    engine.ForEachObject([&text, &first, camera](const GameObject& go) {
        text += first ? "\n  " : ",\n  ";
        first = false;
        for (const char c : DumpObject(go, camera).dump(1)) {
            text += c;
            if (c == '\n') text += "  ";  // strings escape their line breaks: these are the layout's
        }
    });
    text += first ? "]" : "\n ]";
    text += ",\n \"time\": " + nlohmann::json(engine.time.time).dump() + "\n}";
    return text;
}

bool SceneDump::Write(const Engine& engine, const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Written in one go and checked to the close, so a full disk is a failure, not a short file.
    std::string why;
    if (!SafeFile::Write(file, Text(engine) + '\n', &why)) {
        Log::Error("Dump: could not write " + file.string() + " (" + why + ")");
        return false;
    }
    return true;
}

}  // namespace platform
