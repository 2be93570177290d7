// CharacterSelectionDockSlider: the dock's drawer and its handle. A tap on the handle opens or
// closes the drawer; a finger pulls it up and down, and past its ends squashes or stretches
// the handle until the pull lets go by itself. While nobody holds it the handle breathes.
// Heights are the drawer's local Y in the dock's frame, in scene units.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenTypes.h"

namespace platform {
class Transform;
}

class CharacterSelectionDock;

class CharacterSelectionDockSlider : public platform::Component,
                                     public platform::IPointerDownHandler,
                                     public platform::IPointerClickHandler,
                                     public platform::IBeginDragHandler,
                                     public platform::IDragHandler,
                                     public platform::IEndDragHandler {
public:
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kHiddenForIntroduction = -0.5f;

    // Scene settings.
    CharacterSelectionDock* selectionDock = nullptr;
    platform::Transform* dockTransform = nullptr;  // the drawer, moved on its local Y
    platform::Transform* dragger = nullptr;        // the handle, squashed and stretched

    bool dockOpened = false;
    float deltaTouchPosition = 0.0f;  // finger heights during a drag
    float lastTouchPosition = 0.0f;
    float expandedPosition = 0.83f;
    float collapsedPosition = 0.0f;  // scene setting
    float deltaY = 0.0f;             // the drawer's height during a drag
    float touchStart = 0.0f;         // its height when the drag began
    bool isDragging = false;

    void OpenDock();
    void CloseDock(bool shouldPlaySound);
    void HideDockForIntroduction();
    void ShowDockAfterIntroduction();

    void OnPointerDown(platform::PointerEventData&) override {}
    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Update() override;

private:
    // The finger's height in the drawer's parent frame, at the dock's depth.
    float FingerHeight(const platform::PointerEventData& eventData) const;
    void MoveDrawerTo(float height, float delay = 0.0f);
    void SetDrawerHeight(float height);
    void PlaySfx(bool opening) const;

    platform::TweenId drawerTween;
    bool dragRunning = false;  // between this handle's begin and end of a drag
};
