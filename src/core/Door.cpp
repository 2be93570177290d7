/*
 * Toggles a door and keeps its tap area, contents, sound and listener in step with it. TapOnDoor
 * flips IsDoorOpen first, and the steps after it read the new value. The state switches at once
 * while the leaf follows by tween, so a tap in mid-swing turns it back.
 */
#include "core/Door.h"

#include "core/GameManager.h"
#include "core/IDoorEvents.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

using platform::Ease;
using platform::Tween;

void Door::Start() {
    // Only the tap area and the contents are set here; the leaf keeps its scene pose, which
    // therefore has to match IsDoorOpen.
    ApplyStateToTapArea();
    doorEvents = gameObject()->GetComponent<IDoorEvents>();
}

void Door::OnPointerClick(platform::PointerEventData&) { TapOnDoor(); }

void Door::ApplyStateToTapArea() {
    for (platform::GameObject* detector : DetectorsActivatedWhenOpened)
        if (detector) detector->SetActive(IsDoorOpen);
    transform()->SetLocalPosition(IsDoorOpen ? ColliderPositionOpen : ColliderPositionClosed);
    transform()->SetLocalScale(IsDoorOpen ? ColliderScaleOpen : ColliderScaleClosed);
}

void Door::PlayDoorSound(bool opening) {
    const SceneSound* sounds = SceneSound::instance();
    const platform::AudioClip* fallback = sounds ? (opening ? sounds->OpenDoor : sounds->CloseDoor) : nullptr;
    // The door's own clip wins over the scene's, and still plays when there is no SceneSound.
    const platform::AudioClip* own = opening ? OnDoorOpenClip : OnDoorClosedClip;
    GameManager* manager = GameManager::instance();
    if (manager && manager->soundKit && (own || fallback))
        manager->soundKit->PlayClip(own ? own : fallback, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

void Door::TapOnDoor() {
    // A swing still running would pull the same transform towards the old target.
    Tween(doorTweener).Kill();
    Tween(drawerTweener).Kill();
    IsDoorOpen = !IsDoorOpen;
    PlayDoorSound(IsDoorOpen);
    ApplyStateToTapArea();
    if (doorEvents) doorEvents->OnDoorChanged(IsDoorOpen);
    if (!DoorTransform) return;

    // The OutBack ease runs past the opened angle and settles back; the other opening ease stops
    // without overshoot.
    if (IsDoorOpen && OutBack)
        doorTweener =
            Tween::LocalRotate(DoorTransform, DoorOpenedAngle, 0.5f).SetEase(Ease::OutBack).SetOwner(this).id();
    else if (IsDoorOpen)
        doorTweener =
            Tween::LocalRotate(DoorTransform, DoorOpenedAngle, 0.4f).SetEase(Ease::OutQuint).SetOwner(this).id();
    else
        doorTweener =
            Tween::LocalRotate(DoorTransform, DoorClosedAngle, 0.3f).SetEase(Ease::InOutQuad).SetOwner(this).id();

    // The slide runs beside the rotation above, so a drawer that should only slide needs equal
    // opened and closed angles.
    if (IsDrawer) {
        const platform::Vector3 target = IsDoorOpen ? DrawerPositionOpened : DrawerPositionClosed;
        drawerTweener =
            Tween::LocalMove(DoorTransform, target, 0.3f).SetEase(Ease::OutQuint).SetOwner(this).id();
    }
}

// Sets the state instead of toggling it, so calling it on a closed door leaves it closed.
void Door::ForceCloseDoor() {
    Tween(doorTweener).Kill();
    PlayDoorSound(false);
    IsDoorOpen = false;
    ApplyStateToTapArea();
    if (DoorTransform)
        doorTweener =
            Tween::LocalRotate(DoorTransform, DoorClosedAngle, 0.3f).SetEase(Ease::InOutQuad).SetOwner(this).id();
}

void Door::Inspect(platform::FieldReport& out) const { out.Field("IsDoorOpen", IsDoorOpen); }
