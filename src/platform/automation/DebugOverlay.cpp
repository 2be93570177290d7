/*
 * Shows a text panel in the top right corner with frame figures and the state of the object last
 * pressed or dragged. Update runs on the root object, so frame counting and the tracking of
 * pressed objects go on while the panel, a child, is hidden. Refresh turns that gathered state
 * into text; it runs when Toggle shows the panel and then at a fixed interval of frames while it
 * stays visible. The panel and the inspected object are fetched through handles and null-checked
 * at each use.
 */
#include "platform/automation/DebugOverlay.h"

#include <cstdio>

#include "platform/input/EventSystem.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

constexpr int kUiLayer = 5;
const Vector2 kPanelSize{560.0f, 420.0f};
constexpr float kMargin = 10.0f;
constexpr int kParentLevels = 2;

RectTransform* MakeRect(const char* name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(kUiLayer);
    return go->AddComponent<RectTransform>();
}

}  // namespace

// Builds root, panel and label in that order, as each is the parent of the next, and returns with
// the panel hidden.
DebugOverlay* DebugOverlay::Create(Engine& engine) {
    GameObject* root = GameObject::Create("DebugOverlay", *engine.scenes().KeepScene());
    root->SetLayer(kUiLayer);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 1000;  // above every game canvas
    auto* overlay = root->AddComponent<DebugOverlay>();

    RectTransform* panelRect = MakeRect("DebugPanel", root->transform());
    // The offset is half the size plus the margin, negated: (-290, -220), which leaves a gap of 10
    // to the top and right edges.
    panelRect->SetAnchorPoint({1.0f, 1.0f}, kPanelSize,
                              {-kPanelSize.x * 0.5f - kMargin, -kPanelSize.y * 0.5f - kMargin});
    auto* background = panelRect->gameObject()->AddComponent<Image>();
    background->sprite = Sprite::RoundedRect(24);
    background->type = ImageType::Sliced;
    background->color = Color(0.05f, 0.05f, 0.1f, 0.75f);
    // Kept out of raycasts, like the label, so the overlay does not take touches meant for the
    // game or end up inspecting itself.
    background->raycastTarget = false;

    RectTransform* textRect = MakeRect("DebugText", panelRect->transform());
    textRect->SetAnchorPoint({0.5f, 0.5f}, kPanelSize - Vector2(2.0f * kMargin));
    overlay->label = textRect->gameObject()->AddComponent<Text>();
    overlay->label->fontSize = 16;
    overlay->label->alignment = TextAnchor::UpperLeft;
    overlay->label->color = Color(1.0f);
    overlay->label->richText = false;
    overlay->label->raycastTarget = false;

    overlay->panel.Reset(panelRect->gameObject());
    // Only the panel is switched off; deactivating the root would stop Update as well.
    panelRect->gameObject()->SetActive(false);
    return overlay;
}

void DebugOverlay::Toggle() {
    if (GameObject* p = panel.Get()) {
        p->SetActive(!p->activeSelf());
        // Refreshes at once, or the panel would open with the text from when it was last shown.
        if (p->activeSelf()) Refresh();
    }
}

bool DebugOverlay::shown() const {
    const GameObject* p = panel.Get();
    return p && p->activeSelf();
}

void DebugOverlay::Update() {
    NotePressedObject();
    const TimeState& time = Engine::Current().time;
    secondsCounted += time.unscaledDeltaTime;
    ++framesCounted;
    // Averages over at least one second of unscaled time: 61 frames in 1.02 s give 59.8.
    if (secondsCounted >= 1.0f) {
        framesPerSecond = static_cast<float>(framesCounted) / secondsCounted;
        secondsCounted = 0.0f;
        framesCounted = 0;
    }
    // The order of the tests matters: while the panel is hidden the countdown is left alone.
    if (!shown() || --framesUntilRefresh > 0) return;
    Refresh();
}

void DebugOverlay::NotePressedObject() {
    EventSystem& events = EventSystem::Of(Engine::Current());
    for (int id = 0; id < EventSystem::kMaxPointers; ++id) {
        const PointerEventData* pointer = events.GetPointer(id);
        if (!pointer) continue;
        // The drag target is preferred to the raw press target. If several pointers have a target
        // the highest id wins, and if none has, the previous object stays inspected.
        GameObject* hit = pointer->pointerDrag.Get();
        if (!hit) hit = pointer->rawPointerPress.Get();
        if (hit) inspected.Reset(hit);
    }
}

void DebugOverlay::Refresh() {
    framesUntilRefresh = kRefreshFrames;
    const Engine& engine = Engine::Current();
    // The engine keeps the count; walking every object to count them costs a frame's budget.
    const int objects = static_cast<int>(engine.objectCount());
    char line[160];
    std::snprintf(line, sizeof line, "frame %d   %.0f fps   %d objects   t %.1f s\n", static_cast<int>(engine.time.frameCount),
                  framesPerSecond, objects, engine.time.time);
    lastReport = line;
    const GameObject* go = inspected.Get();
    if (!go) {
        lastReport += "touch something to inspect it";
    } else {
        const Vector3 p = go->transform()->position();
        // snprintf limits the line to 159 characters, so a very long path is cut.
        std::snprintf(line, sizeof line, "%s  at (%.2f, %.2f, %.2f)  layer %d\n", go->Path().c_str(), p.x, p.y, p.z,
                      go->layer());
        lastReport += line;
        // A touch area usually sits on a child of the thing it belongs to: show the parents too.
        for (int level = 0; go && level <= kParentLevels; ++level) {
            if (level > 0) lastReport.append("in ").append(go->name).append(":\n");
            for (const auto& component : go->Components()) {
                // Null entries and components awaiting destruction must not be asked for their
                // state.
                if (!component || component->IsDestroyPending() || component.get() == go->transform()) continue;
                FieldReport state;
                component->Inspect(state);
                lastReport.append("  ").append(component->TypeName());
                if (!state.Fields().empty()) lastReport.append(" ").append(state.Fields().dump());
                lastReport += '\n';
            }
            const Transform* parent = go->transform()->parent();
            // Running out of parents ends the loop early; otherwise it covers the object and two
            // levels above it.
            go = parent ? parent->gameObject() : nullptr;
        }
    }
    if (label) label->text = lastReport;
}
