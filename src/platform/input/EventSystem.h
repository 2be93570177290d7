// EventSystem: turns the raw finger samples of the InputQueue into pointer events on
// components, once a frame in the input phase. Each finger has its own PointerEventData from
// press to release:
//   press    -> OnPointerDown (first handler up from the hit object), then
//               OnInitializePotentialDrag to the object that would be dragged;
//   move     -> once the finger is pixelDragThreshold pixels from the press: OnBeginDrag,
//               then OnDrag on every move;
//   release  -> OnPointerUp to the pressed object, OnPointerClick if released over it (also
//               after dragging it), OnEndDrag if a drag ran. A cancel skips the click.
// Hits come from the enabled raycasters, highest priority first; the first hit wins.
// The back key (Escape on desktop) is raised as backKeyPressed, once per press.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Event.h"
#include "platform/input/InputQueue.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/RaycastResult.h"
#include "platform/scene/EngineModule.h"

namespace platform {

class BaseRaycaster;
class Engine;

class EventSystem final : public EngineModule {
public:
    static constexpr int kMaxPointers = 16;  // fingers tracked at once; more are ignored

    explicit EventSystem(Engine& engine);

    // The event system of `engine`, created on first use (with its input queue and screen
    // state). Create it while setting up, not from inside another module's frame phase.
    static EventSystem& Of(Engine& engine);

    float pixelDragThreshold = 10.0f;  // pixels from the press before a drag begins
    float multiTapTime = 0.3f;         // unscaled seconds between taps that count up clickCount

    Event<> backKeyPressed;
    // Back key presses delivered this frame (readable in Update).
    int backKeyPressesThisFrame() const { return backKeyPresses; }

    // The data of a finger that is down, or null.
    PointerEventData* GetPointer(int pointerId);
    int pressedPointerCount() const;

    // Hands a running pointer to `target`: the object holding the press gets OnEndDrag (the
    // dragged object too, if it is another one and its drag had begun), `target` becomes the
    // pressed and dragged object and gets OnBeginDrag; later moves, the end of the drag and
    // the release go to it. No click follows. Safe to call from inside a handler of that
    // pointer. False when the pointer is not down.
    bool HandOverPointer(int pointerId, GameObject* target);

    // Releases every finger without clicks (the window lost focus, a modal screen opened).
    void CancelAllPointers();

    // Every hit under eventData.position: raycasters by priority, each one's hits nearest first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);

    void OnInput() override;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
        bool used = false;
        std::uint32_t handOvers = 0;  // lets a dispatch notice a hand-over made by its handler
    };

    void Process(const PointerSample& sample);
    Pointer* Find(int pointerId);
    Pointer* Acquire(int pointerId);
    void Press(Pointer& p, Vector2 position);
    void Move(Pointer& p, Vector2 position);
    void Release(Pointer& p, bool allowClick);
    void Drag(Pointer& p);
    void UpdateRaycast(PointerEventData& data);
    void SortRaycasters();

    Engine& engine;
    std::array<Pointer, kMaxPointers> pointers;
    std::vector<BaseRaycaster*> orderedRaycasters;
    std::vector<RaycastResult> hits;
    int backKeyPresses = 0;
    bool warnedTooManyPointers = false;
};

}  // namespace platform
