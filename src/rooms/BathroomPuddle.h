// BathroomPuddle: the water on the floor in front of the shower. Each shower spreads it (its
// view grows to full size); a mop carried over it wipes it smaller frame by frame until it is
// gone. It is a receiver box that never takes a drop.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class Transform;
}

class BathroomPuddle : public platform::Component, public IDragAndDropEvents {
public:
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kWipePerFrame = 0.98f;  // the view's scale kept each frame of mopping
    static constexpr float kGoneBelow = 0.2f;      // x scale under which the rest vanishes

    platform::Transform* PuddleView = nullptr;  // scene setting

    void OnDraggingOver(Interactable* interactable) override;
    void OnDragExit(Interactable*) override {}
    bool OnDragEndedOverThis(Interactable*) override { return false; }

    void Show();
    void Hide();
    bool IsShown() const;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    platform::Tween showTween;
};
