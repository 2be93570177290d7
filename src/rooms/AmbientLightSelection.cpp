/*
 * Turns taps and drags into a time from 0 to 1 that tints the knob and is passed to ambientLight.
 * isCollapsed decides which of the two touch areas is active; Expand and Collapse flip it while
 * tweens slide and fade the parts. OnTouchStart must come before OnTouch, since it sets the finger
 * depth and the point the first drag step is measured from. One countdown tween folds the slider:
 * opening it or ending a drag restarts the countdown, and starting a drag stops it.
 */
#include "rooms/AmbientLightSelection.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "rooms/AmbientLight.h"

using platform::Color;
using platform::Ease;
using platform::MeshRenderer;
using platform::Tween;
using platform::Vector3;

namespace {

constexpr float kAnchorDepth = 5.5f;      // in front of the camera
constexpr float kCollapsedX = 0.7f;       // the slider body slid out to the right
constexpr float kSlideSeconds = 0.4f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kFadeDelay = 0.1f;
constexpr float kHiddenX = 1.0f;          // the whole selector off screen
constexpr float kShowDelay = 0.1f;

// The sprite must not be null, so callers check first. The tween reads and writes the material's
// colour through a reference, which has to stay valid until the tween ends.
Tween FadeTo(MeshRenderer* sprite, float alpha, float seconds) {
    Color& c = sprite->material().color;
    return Tween::ToAlpha(
        sprite, [&c] { return c; }, [&c](const Color& v) { c = v; }, alpha, seconds);
}

void SetColor(MeshRenderer* sprite, const Color& color) {
    if (sprite) sprite->material().color = color;
}

}  // namespace

void AmbientLightSelection::Start() {
    PlaceAnchor();
    if (sliderGroup) sliderGroup->SetLocalPosition(Vector3(kCollapsedX, 0.0f, 0.0f));
    // Comes before UpdateLight: the other way round, this reset would wipe the hue the knob gets
    // there.
    for (MeshRenderer* sprite : {sliderBackground, sliderKnobWhite, sliderKnobColor}) SetColor(sprite, alphaColor);
    isCollapsed = true;
    UpdateLight(true);
    ActivateTouch();
}

void AmbientLightSelection::LateUpdate() {
    if (platform::Screen::width() != placedForWidth || platform::Screen::height() != placedForHeight) PlaceAnchor();
}

void AmbientLightSelection::PlaceAnchor() {
    placedForWidth = platform::Screen::width();
    placedForHeight = platform::Screen::height();
    platform::Camera* camera = platform::Camera::main();
    if (!topRightAnchor || !camera) return;
    topRightAnchor->SetPosition(camera->ViewportToWorldPoint(Vector3(1.0f, 1.0f, kAnchorDepth)));
}

void AmbientLightSelection::UpdateLight(bool isStart) {
    // The knob's range is 0.5 wide, so doubling its distance from minSlide gives 0 to 1: x = -0.75
    // gives 0, -0.5 gives 0.5 and -0.25 gives 1. The call from Start uses 0 wherever the knob
    // sits.
    const float time = isStart || !sliderKnobTransform ? 0.0f : 2.0f * (sliderKnobTransform->localPosition().x - minSlide);
    // The knob takes the gradient's hue; its alpha stays the fade's, so a folded slider stays
    // invisible.
    if (sliderKnobColor) {
        Color& c = sliderKnobColor->material().color;
        const Color hue = knobColor.Evaluate(time);
        c = Color(hue.r, hue.g, hue.b, c.a);
    }
    if (ambientLight) ambientLight->UpdateLight(time);
}

void AmbientLightSelection::ActivateTouch() {
    if (tapDetector) tapDetector->SetActive(isCollapsed);
    if (knobDragDetector) knobDragDetector->SetActive(!isCollapsed);
}

void AmbientLightSelection::OnTap() {
    if (isCollapsed) Expand();
}

void AmbientLightSelection::Expand() {
    // Set first, because ActivateTouch reads it to swap the tap area for the knob's drag area.
    isCollapsed = false;
    ActivateTouch();
    if (sliderGroup) Tween::LocalMoveX(sliderGroup, 0.0f, kSlideSeconds).SetEase(Ease::OutQuint).SetOwner(this);
    if (sliderIcon) FadeTo(sliderIcon, 0.0f, kFadeSeconds).SetEase(Ease::OutQuint).SetOwner(this);
    for (MeshRenderer* sprite : {sliderBackground, sliderKnobWhite, sliderKnobColor})
        if (sprite) FadeTo(sprite, 1.0f, kFadeSeconds).SetDelay(kFadeDelay).SetOwner(this);
    RestartCountdown();
}

// With an icon, the tap area waits 0.1 + 0.3 = 0.4 s, as long as the slide. ActivateTouch reads
// isCollapsed when it runs, so it follows the state at that moment.
void AmbientLightSelection::Collapse() {
    isCollapsed = true;
    if (sliderGroup) Tween::LocalMoveX(sliderGroup, kCollapsedX, kSlideSeconds).SetOwner(this);
    for (MeshRenderer* sprite : {sliderBackground, sliderKnobWhite, sliderKnobColor})
        if (sprite) FadeTo(sprite, 0.0f, kFadeSeconds).SetOwner(this);
    // The tap area comes back only once the slider has folded.
    if (sliderIcon)
        FadeTo(sliderIcon, 1.0f, kFadeSeconds).SetDelay(kFadeDelay).OnComplete([this] { ActivateTouch(); }).SetOwner(this);
    else
        ActivateTouch();
}

// A tween used as a timer: the value it moves drives nothing else. The old one is killed first so
// that it cannot fold the slider early.
void AmbientLightSelection::RestartCountdown() {
    countDownToCollapseTween.Kill();
    countdown = 0.0f;
    countDownToCollapseTween = Tween::To(
                                   this, [this] { return countdown; }, [this](float v) { countdown = v; }, 1.0f,
                                   timeToCollapse)
                                   .OnComplete([this] { Collapse(); })
                                   .SetOwner(this);
}

float AmbientLightSelection::FingerWorldX(const platform::PointerEventData& eventData) const {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return 0.0f;
    return camera->ScreenToWorldPoint(Vector3(eventData.position.x, eventData.position.y, fingerDepth)).x;
}

void AmbientLightSelection::OnTouchStart(platform::PointerEventData& eventData) {
    countDownToCollapseTween.Kill();
    fingerDepth = kAnchorDepth;
    if (platform::Camera* camera = platform::Camera::main(); camera && eventData.pointerPressRaycast.isValid()) {
        const platform::Transform* eye = camera->transform();
        // Depth is measured along the view axis, not as straight distance: a point 3 to the side
        // and 4 ahead has depth 4, not 5. Without a valid hit the anchor's depth stands in.
        fingerDepth = glm::dot(eventData.pointerPressRaycast.worldPosition - eye->position(), eye->forward());
    }
    delta = FingerWorldX(eventData);
}

void AmbientLightSelection::OnTouch(platform::PointerEventData& eventData) {
    const float fingerX = FingerWorldX(eventData);
    if (sliderKnobTransform) {
        Vector3 p = sliderKnobTransform->localPosition();
        // The knob moves half as far as the finger: a world step of 0.2 shifts its local x by 0.1,
        // up to the ends of the range.
        p.x = std::clamp(p.x + (fingerX - delta) * 0.5f, minSlide, maxSlide);
        sliderKnobTransform->SetLocalPosition(p);
    }
    // Updated even when the knob is held at an end, so it responds as soon as the finger turns
    // back.
    delta = fingerX;
    UpdateLight(false);
}

void AmbientLightSelection::OnTouchEnd(platform::PointerEventData&) {
    UpdateLight(false);
    RestartCountdown();
}

void AmbientLightSelection::Hide() {
    // Stops a Show still waiting or sliding, which would otherwise bring the selector back.
    Tween::Kill(transform());
    Vector3 p = transform()->localPosition();
    p.x = kHiddenX;
    transform()->SetLocalPosition(p);
}

void AmbientLightSelection::Show() {
    Tween::Kill(transform());
    Tween::LocalMoveX(transform(), 0.0f, kSlideSeconds).SetDelay(kShowDelay).SetOwner(this);
}

void AmbientLightSelection::Inspect(platform::FieldReport& out) const {
    out.Field("isCollapsed", isCollapsed);
    out.Field("knobX", sliderKnobTransform ? sliderKnobTransform->localPosition().x : 0.0f);
}
