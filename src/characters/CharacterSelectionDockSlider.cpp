/*
 * Opens and closes the drawer, by a tap on its handle or by pulling it with a finger. Both ways
 * end in OpenDock or CloseDock, which tell the dock to show or hide its buttons, set dockOpened
 * and start the drawer's move. While a pull runs, the drawer's height is written directly and the
 * handle is stretched or squashed at the ends of the travel. Two flags cover a pull: dragRunning
 * ends with the finger, while isDragging lasts until the handle has sprung back.
 */
#include "characters/CharacterSelectionDockSlider.h"

#include <cmath>

#include "characters/CharacterSelectionDock.h"
#include "core/GameManager.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/camera/Camera.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerEventData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

using platform::Tween;
using platform::Vector3;

namespace {

// The handle breathes by 2% at 6 radians a second.
constexpr float kBreath = 0.02f;
constexpr float kBreathRate = 6.0f;
// A pull past the closed end lets go once the squash passes this; past the open end, once the
// stretch passes kMaxStretch.
constexpr float kMaxSquash = 1.0f;
constexpr float kMaxStretch = -0.35f;
constexpr float kTapSeconds = 0.1f;
constexpr float kSpringSeconds = 0.5f;
constexpr float kSpringDelay = 0.15f;
constexpr float kIntroductionDelay = 0.5f;

Vector3 HandleScale(float d) { return Vector3(1.0f + d, 1.0f - d * 0.5f, 1.0f); }

}  // namespace

void CharacterSelectionDockSlider::Update() {
    // The breathing writes the scale every frame, so it has to pause while a pull or a tween
    // shapes the handle.
    if (isDragging || !dragger || Tween::IsTweening(dragger)) return;
    const float t = platform::Time::time();
    dragger->SetLocalScale(
        Vector3(1.0f + kBreath * std::cos(kBreathRate * t), 1.0f + kBreath * std::sin(kBreathRate * t), 1.0f));
}

float CharacterSelectionDockSlider::FingerHeight(const platform::PointerEventData& eventData) const {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return eventData.position.y;
    const Vector3 world =
        camera->ScreenToWorldPoint(Vector3(eventData.position, CharacterSelectionDock::kDockDepth));
    // Measured in the frame of the drawer's parent, because the drawer itself moves with the
    // finger and its own frame would cancel the movement.
    platform::Transform* frame = dockTransform ? dockTransform->parent() : nullptr;
    return frame ? frame->InverseTransformPoint(world).y : world.y;
}

void CharacterSelectionDockSlider::SetDrawerHeight(float height) {
    if (dockTransform) dockTransform->SetLocalPosition(Vector3(0.0f, height, 0.0f));
}

void CharacterSelectionDockSlider::MoveDrawerTo(float height, float delay) {
    if (!dockTransform) return;
    // The previous move is stopped first, so a quick close after an open does not leave two tweens
    // driving one height.
    Tween(drawerTween).Kill();
    drawerTween = Tween::LocalMoveY(dockTransform, height, kMoveSeconds)
                      .SetEase(platform::Ease::OutExpo)
                      .SetDelay(delay)
                      .SetOwner(this)
                      .id();
}

void CharacterSelectionDockSlider::PlaySfx(bool opening) const {
    const SceneSound* sounds = SceneSound::instance();
    GameManager* manager = GameManager::instance();
    if (!sounds || !manager || !manager->soundKit) return;
    const platform::AudioClip* clip = opening ? sounds->OpenWindow : sounds->ParentalGateWrongButton;
    if (clip) manager->soundKit->PlayClip(clip, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

void CharacterSelectionDockSlider::OpenDock() {
    // Asking again for a state already reached does nothing, so neither the buttons nor the sound
    // start over.
    if (dockOpened) return;
    if (selectionDock) selectionDock->Show();
    dockOpened = true;
    MoveDrawerTo(expandedPosition);
    PlaySfx(true);
}

void CharacterSelectionDockSlider::CloseDock(bool shouldPlaySound) {
    if (!dockOpened) return;
    if (selectionDock) selectionDock->Hide();
    dockOpened = false;
    MoveDrawerTo(collapsedPosition);
    if (shouldPlaySound) PlaySfx(false);
}

void CharacterSelectionDockSlider::HideDockForIntroduction() {
    Tween(drawerTween).Kill();
    SetDrawerHeight(kHiddenForIntroduction);
}

void CharacterSelectionDockSlider::ShowDockAfterIntroduction() {
    // The flag is set directly rather than through CloseDock, so no sound plays and the buttons
    // are not told to hide.
    dockOpened = false;
    MoveDrawerTo(collapsedPosition, kIntroductionDelay);
}

void CharacterSelectionDockSlider::OnPointerClick(platform::PointerEventData&) {
    // The release that ends a pull also reads as a click on the handle.
    if (isDragging || !dragger) return;
    Tween::Kill(dragger);
    if (dockOpened) {
        CloseDock(true);
        Tween::Scale(dragger, Vector3(0.8f, 1.2f, 1.0f), kTapSeconds).SetOwner(this);
    } else {
        OpenDock();
        Tween::Scale(dragger, Vector3(1.2f, 0.8f, 1.0f), kTapSeconds).SetOwner(this);
    }
    // The tap's squash takes 0.1 seconds and this spring waits 0.15, so the two scale tweens do
    // not overlap.
    Tween::Scale(dragger, Vector3(1.0f), kSpringSeconds)
        .SetEase(platform::Ease::OutElastic)
        .SetDelay(kSpringDelay)
        .SetOwner(this);
}

void CharacterSelectionDockSlider::OnBeginDrag(platform::PointerEventData& eventData) {
    // With no drawer to move, dragRunning stays false and the later events of this drag are
    // ignored.
    if (!dockTransform) return;
    Tween(drawerTween).Kill();
    if (dragger) Tween::Kill(dragger);
    isDragging = true;
    dragRunning = true;
    // From here deltaY is the height the finger asks for, without limits, and touchStart is kept
    // to judge the direction at the end.
    deltaY = touchStart = dockTransform->localPosition().y;
    lastTouchPosition = FingerHeight(eventData);
}

void CharacterSelectionDockSlider::OnDrag(platform::PointerEventData& eventData) {
    if (!dragRunning) return;
    const float finger = FingerHeight(eventData);
    deltaTouchPosition = finger - lastTouchPosition;
    deltaY += deltaTouchPosition;
    lastTouchPosition = finger;
    float d = 0.0f;
    float height = deltaY;
    bool letGo = false;
    // Below the closed end the drawer stays at 0 and the handle squashes by half the overrun: at
    // -1, d is 0.5. The finger loses its hold below -2.
    if (deltaY < 0.0f) {
        d = std::fabs(deltaY / 2.0f);
        letGo = d > kMaxSquash;
        height = 0.0f;
    } else if (deltaY > expandedPosition) {
        // Past the open end d is minus the overrun: 0.2 too far gives -0.2, a taller and narrower
        // handle. More than 0.35 too far ends the hold.
        d = expandedPosition - std::fabs(deltaY);
        letGo = d < kMaxStretch;
        height = expandedPosition;
    }
    // The drawer gets the limited height while deltaY keeps the overrun, so a finger that went too
    // far must come back that distance before the drawer moves again.
    SetDrawerHeight(height);
    if (dragger) dragger->SetLocalScale(HandleScale(d));
    // Pulled too far: the finger lets go of the drawer, which decides from where it is.
    if (letGo && platform::Engine::HasCurrent())
        platform::EventSystem::Of(platform::Engine::Current()).HandOverPointer(eventData.pointerId, nullptr);
}

void CharacterSelectionDockSlider::OnEndDrag(platform::PointerEventData&) {
    if (!dragRunning) return;
    dragRunning = false;
    const bool wasOpen = dockOpened;
    // The net direction decides, not the distance: ending above the start opens the drawer, and
    // ending level with it or below closes it.
    if (deltaY > touchStart)
        OpenDock();
    else
        CloseDock(true);
    // A pull that did not change the state still puts the drawer back at its rest.
    if (dockOpened == wasOpen) MoveDrawerTo(dockOpened ? expandedPosition : collapsedPosition);
    // Without a handle there is no spring whose end could clear the flag, so it is cleared at
    // once.
    if (!dragger) {
        isDragging = false;
        return;
    }
    Tween::Scale(dragger, Vector3(1.0f), kSpringSeconds)
        .SetEase(platform::Ease::OutElastic)
        .SetOwner(this)
        .OnComplete([this] { isDragging = false; });
}

void CharacterSelectionDockSlider::Inspect(platform::FieldReport& out) const {
    out.Field("dockOpened", dockOpened);
    out.Field("isDragging", isDragging);
    out.Field("height", dockTransform ? dockTransform->localPosition().y : 0.0f);
}
