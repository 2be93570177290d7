/*
 * Finds points for the monkey by looking at what reacts to a finger. Find projects touch areas
 * through the main camera, takes UI controls from their screen rectangles, and only adds to the
 * lists, so the caller clears them first, as Monkey does. It leaves arrows and home as they are.
 */
#include "platform/automation/MonkeySceneTargets.h"

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/input/PointerHandlers.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

MonkeySceneTargets::MonkeySceneTargets() { controls.reserve(256); }

Vector2 MonkeySceneTargets::ScreenCentre(const Selectable& control) {
    const RectTransform* rect = control.rectTransform();
    if (!rect) return Vector2(0.0f);
    const UiRect r = rect->screenRect();
    return Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
}

// Leaves the output untouched when it returns false; SceneDump then falls back to the camera.
bool MonkeySceneTargets::InterfaceCentre(const GameObject& go, Vector2& centre) {
    const auto* rect = go.GetComponent<RectTransform>();
    if (!rect || (!go.GetComponent<Graphic>() && !go.GetComponent<Selectable>())) return false;
    const UiRect r = rect->screenRect();
    centre = Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    return true;
}

void MonkeySceneTargets::Find(Engine& engine, MonkeyTargets& out) {
    out.screen = Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // Reads out.screen by reference, so the size must be set first. The far edges are outside: on
    // a 1280-pixel width, x = 1280 is dropped.
    auto onScreen = [&out](const Vector3& p) { return p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x < out.screen.x && p.y < out.screen.y; };
    if (Camera* camera = Camera::main()) {
        for (TouchArea* area : TouchArea::All()) {
            const Vector3 screen = camera->WorldToScreenPoint(area->worldCenter());
            if (!onScreen(screen)) continue;
            // The event system hands a finger to the first object up the hierarchy that takes it.
            GameObject* go = area->gameObject();
            // Drags are asked first, so an object that takes both drags and clicks is listed only
            // as draggable.
            if (go->GetComponentInParent<IDragHandler>())
                out.draggables.emplace_back(screen.x, screen.y);
            else if (go->GetComponentInParent<IPointerClickHandler>())
                out.tappables.emplace_back(screen.x, screen.y);
        }
    }
    controls.clear();
    engine.FindObjectsOfType(controls);
    for (const Selectable* control : controls) {
        if (!control->IsInteractable()) continue;
        const Vector2 centre = ScreenCentre(*control);
        // Controls have no camera depth; the 1 just passes the depth test.
        if (onScreen(Vector3(centre, 1.0f))) out.tappables.push_back(centre);
    }
}

}  // namespace platform
