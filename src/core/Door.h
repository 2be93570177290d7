// Door: a door leaf or drawer that opens and closes when its tap area is tapped. The component
// sits on the tap area, which moves and scales with the door's state; the things inside a
// cupboard (receivers, touch areas) are active only while it is open.
#pragma once

#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenTypes.h"

namespace platform {
class AudioClip;
class GameObject;
class Transform;
}  // namespace platform

class IDoorEvents;

class Door : public platform::Component, public platform::IPointerClickHandler {
public:
    // Scene settings.
    platform::Transform* DoorTransform = nullptr;
    std::vector<platform::GameObject*> DetectorsActivatedWhenOpened;
    platform::Vector3 ColliderScaleOpen{1.0f};
    platform::Vector3 ColliderScaleClosed{1.0f};
    platform::Vector3 ColliderPositionOpen{0.0f};
    platform::Vector3 ColliderPositionClosed{0.0f};
    platform::Vector3 DoorOpenedAngle{0.0f, 90.0f, 0.0f};
    platform::Vector3 DoorClosedAngle{0.0f};
    bool IsDrawer = false;
    platform::Vector3 DrawerPositionOpened{0.0f};
    platform::Vector3 DrawerPositionClosed{0.0f};
    bool OutBack = true;
    const platform::AudioClip* OnDoorOpenClip = nullptr;
    const platform::AudioClip* OnDoorClosedClip = nullptr;
    bool IsDoorOpen = false;

    platform::TweenId doorTweener;
    platform::TweenId drawerTweener;
    IDoorEvents* doorEvents = nullptr;

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void TapOnDoor();
    // Shuts the door at once (the oven does this when something is put in it); no drawer
    // move and no owner notice.
    void ForceCloseDoor();
    bool GetIfDoorOpen() const { return IsDoorOpen; }

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    void ApplyStateToTapArea();
    void PlayDoorSound(bool opening);
};
