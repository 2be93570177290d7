/*
 * Runs the general scene search first, then appends the screen centres of HUD controls that can be
 * pressed at that moment. Without a HUD, the general result stands alone.
 */
#include "core/HouseMonkeyTargets.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "ui/GameUIManager.h"

namespace {

// The control on `go`, when it can be pressed now.
const platform::Selectable* PressableOn(const platform::GameObject* go) {
    // A null object, a missing control and a control that is not interactable all give null, so
    // one test is enough.
    if (!go) return nullptr;
    const auto* control = go->GetComponent<platform::Selectable>();
    return control && control->IsInteractable() ? control : nullptr;
}

void AddIfPressable(const platform::GameObject* go, std::vector<platform::Vector2>& out) {
    if (const platform::Selectable* control = PressableOn(go)) out.push_back(platform::MonkeySceneTargets::ScreenCentre(*control));
}

}  // namespace

void HouseMonkeyTargets::Find(platform::Engine& engine, platform::MonkeyTargets& out) {
    MonkeySceneTargets::Find(engine, out);
    const GameUIManager* hud = GameUIManager::instance();
    if (!hud) return;
    AddIfPressable(hud->LeftArrow, out.arrows);
    AddIfPressable(hud->RightArrow, out.arrows);
    // Names are compared on direct children only, so a home button nested deeper adds no target.
    if (hud->MenuButton)
        for (int i = 0; i < hud->MenuButton->ChildCount(); ++i)
            if (const platform::GameObject* child = hud->MenuButton->ChildObject(i); child->name == kHomeButtonName)
                AddIfPressable(child, out.home);
}
