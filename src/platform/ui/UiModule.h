// UiModule: the UI's engine module. At the end of each frame it walks the active root canvases
// in sortingOrder (ties in the order they were enabled) and their active objects in hierarchy
// order, lays out every RectTransform and fills one draw list of screen-pixel quads (group
// alpha applied) for the renderer. It also hit-tests screen points against raycast-target
// graphics and turns finger presses, moves and releases into Button clicks and Slider drags.
// The app sets `screen` each frame; tests set it once.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/EngineModule.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiScreen.h"

namespace platform {

class Engine;
class Canvas;
class Graphic;
class GameObject;

class UiModule final : public EngineModule {
public:
    // The UI module of `engine`, added on first use.
    static UiModule& Of(Engine& engine);
    // The current engine's UI module.
    static UiModule& Current();

    UiModule();

    UiScreen screen;

    // The quads of the last frame, for the renderer (valid until the next build).
    const UiDrawList& drawList() const { return quads; }
    // Rebuilds the draw list now (the engine does it at the end of each frame).
    void BuildDrawList();

    // Raycast-target graphics under a screen point, front to back; replaces `hits`. Graphics
    // under a group that does not block raycasts are skipped. True when anything was hit.
    bool Raycast(Vector2 screenPoint, std::vector<GameObject*>& hits);
    bool RaycastGraphics(Vector2 screenPoint, std::vector<Graphic*>& hits);

    // Finger input (screen pixels). Down returns whether the UI took the finger (a graphic
    // was hit), so the caller can keep it from the world.
    bool PointerDown(int fingerId, Vector2 screenPoint);
    void PointerMove(int fingerId, Vector2 screenPoint);
    void PointerUp(int fingerId, Vector2 screenPoint);
    // Forgets a finger without a click (the system took the touch).
    void PointerCancel(int fingerId);

    void OnEndOfFrame(float deltaTime) override;

private:
    friend class Canvas;
    struct Finger {
        bool down = false;
        int id = 0;
        Ref<Selectable> pressed;
        UiPointer pointer;
    };
    struct Visitor;
    struct DrawVisitor;
    struct HitVisitor;

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void SortCanvases();
    void Walk(Visitor& visitor);
    void WalkObject(Visitor& visitor, GameObject& object, const RectTransform::Resolved& parent, GroupState group);
    Finger* FindFinger(int fingerId);
    Selectable* ControlAt(Vector2 screenPoint);
    void Release(Finger& finger);

    std::vector<Canvas*> canvases;  // enabled canvases, in enable order
    std::vector<Canvas*> ordered;   // root canvases in drawing order
    UiDrawList quads;
    std::vector<Graphic*> hitScratch;
    std::array<Finger, 10> fingers{};
};

}  // namespace platform
