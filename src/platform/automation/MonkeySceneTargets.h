// MonkeySceneTargets: finds the monkey's targets in any scene, from what answers a finger: a
// touch area whose object (or a parent) takes drags is draggable, one that takes clicks is
// tappable, and so is every interactable UI control. Points are the areas' centres through the
// main camera and the controls' centres, kept only when on screen. A game adds its own
// special targets (its room arrows, its home button) by overriding Find.
#pragma once

#include <vector>

#include "platform/automation/Monkey.h"

namespace platform {

class GameObject;
class Selectable;

class MonkeySceneTargets : public IMonkeyTargetFinder {
public:
    MonkeySceneTargets();
    void Find(Engine& engine, MonkeyTargets& out) override;

    // The centre of a UI control on screen.
    static Vector2 ScreenCentre(const Selectable& control);
    // The centre on screen of an interface picture or control on `go`; false when it has none.
    static bool InterfaceCentre(const GameObject& go, Vector2& centre);

private:
    std::vector<Selectable*> controls;  // reused between calls
};

}  // namespace platform
