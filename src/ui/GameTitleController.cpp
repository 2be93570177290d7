/*
 * Shows the title in two layers that run together. Show clears earlier tweens, sets the hidden
 * pose and queues delayed tweens for the build-up, while Update sways the same parts from the
 * clock each frame. The two do not clash because they write different properties of each part. The
 * smoke is a loop of its own, in which each puff restarts itself when its rise completes.
 */
#include "ui/GameTitleController.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using platform::Color;
using platform::Ease;
using platform::Image;
using platform::RectTransform;
using platform::Tween;
using platform::Vector3;

namespace {

platform::Transform* T(RectTransform* rect) { return rect ? rect->transform() : nullptr; }

void SetAlpha(Image* image, const Color& rgb, float alpha) {
    if (image) image->color = Color(rgb.r, rgb.g, rgb.b, alpha);
}

Tween FadeTo(Image* image, float alpha, float seconds) {
    // Both lambdas use the image unchecked, so callers test it for null first.
    return Tween::ToAlpha(
        image, [image] { return image->color; }, [image](const Color& c) { image->color = c; }, alpha, seconds);
}

}  // namespace

void GameTitleController::ResetPose() {
    if (auto* t = T(UpperTitleTransform)) t->SetLocalScale(Vector3(0.0f));
    if (auto* t = T(TitleHouseTransform)) t->SetLocalScale(Vector3(0.0f));
    // All four images take the lower title's colour, with alpha 0; copying it first keeps it whole
    // while the loop writes.
    const Color rgb = LowerTitleImage ? LowerTitleImage->color : Color(1.0f);
    for (Image* image : {ButtonPlayImage, Smoke1Image, Smoke2Image, LowerTitleImage}) SetAlpha(image, rgb, 0.0f);
    if (auto* t = T(LowerTitleTransform)) t->SetLocalScale(Vector3(0.8f));
}

// A new showing starts from the reset pose: build-up tweens of an earlier showing that are
// still running (or waiting out their delay) would otherwise overwrite it.
void GameTitleController::StopBuildUp() {
    for (RectTransform* rect : {UpperTitleTransform, TitleHouseTransform, LowerTitleTransform})
        if (rect) Tween::Kill(rect->transform());
    for (Image* image : {LowerTitleImage, ButtonPlayImage})
        if (image) Tween::Kill(image);
}

void GameTitleController::Show() {
    StopBuildUp();
    ResetPose();
    gameObject()->SetActive(true);
    // Every title tween belongs to this controller and stops with it.
    if (auto* t = T(UpperTitleTransform))
        Tween::Scale(t, Vector3(1.0f), 0.4f).SetEase(Ease::OutBack).SetDelay(0.2f).SetOwner(this);
    // The delays overlap the parts: the house grows from 0.1 to 0.6 seconds, the upper title from
    // 0.2 to 0.6, the lower title from 0.5, and the button fades in from 0.8 to 1.3.
    if (auto* t = T(TitleHouseTransform))
        Tween::Scale(t, Vector3(1.0f), 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).SetOwner(this);
    if (auto* t = T(LowerTitleTransform)) {
        Tween::Scale(t, Vector3(1.0f), 0.3f).SetEase(Ease::OutQuad).SetDelay(0.5f).SetOwner(this);
        Tween::LocalJump(t, Vector3(0.0f, -90.0f, 0.0f), 20.0f, 1, 0.4f)
            .SetEase(Ease::OutQuad)
            .SetDelay(0.5f)
            .SetOwner(this);
    }
    if (LowerTitleImage) FadeTo(LowerTitleImage, 1.0f, 0.3f).SetEase(Ease::OutQuad).SetDelay(0.5f).SetOwner(this);
    if (ButtonPlayImage) FadeTo(ButtonPlayImage, 1.0f, 0.5f).SetEase(Ease::OutQuad).SetDelay(0.8f).SetOwner(this);

    // Without this, a puff left from an earlier showing would go on restarting itself beside the
    // new loop on the same transform.
    StopSmoke();
    StartSmoke(Smoke1Transform, Smoke1Image);
    // A puff lasts 2 seconds, so starting the second one 1 second later keeps the two half a cycle
    // apart.
    timerAnimation = Invoke([this] { StartSmoke(Smoke2Transform, Smoke2Image); }, 1.0f);
}

void GameTitleController::StopSmoke() {
    for (RectTransform* puff : {Smoke1Transform, Smoke2Transform})
        if (puff) Tween::Kill(puff->transform());
    for (Image* image : {Smoke1Image, Smoke2Image})
        if (image) Tween::Kill(image);
    // A second puff still waiting for its timer has no tween to kill, so its start is cancelled
    // here; zero marks that no timer is held.
    if (timerAnimation) CancelInvoke(timerAnimation);
    timerAnimation = 0;
}

// One puff rises, grows, turns and fades over 2 s, then starts again.
void GameTitleController::StartSmoke(RectTransform* puff, Image* image) {
    if (!puff) return;
    platform::Transform* t = puff->transform();
    if (image) image->color.a = 1.0f;
    t->SetLocalScale(Vector3(0.7f));
    t->SetLocalPosition(Vector3(100.0f, 500.0f, 0.0f));
    t->SetLocalRotation(platform::math::kIdentity);
    // Fully visible for the first second, then faded out over the next, so the image is clear when
    // the puff jumps back to its start.
    if (image) FadeTo(image, 0.0f, 1.0f).SetEase(Ease::OutQuad).SetDelay(1.0f).SetOwner(this);
    Tween::Scale(t, Vector3(1.0f, 1.0f, 0.0f), 2.0f).SetEase(Ease::OutElastic).SetOwner(this);
    Tween::LocalRotate(t, Vector3(0.0f, 0.0f, 90.0f), 2.0f).SetOwner(this);
    Tween::LocalMoveX(t, -40.0f, 2.0f).SetEase(Ease::InOutQuad).SetOwner(this);
    // Only this tween carries the restart; the scale and turn also last 2 seconds, so one callback
    // serves them all.
    Tween::LocalMoveY(t, 550.0f, 2.0f).SetEase(Ease::OutQuint).SetOwner(this).OnComplete([this, puff, image] {
        StartSmoke(puff, image);
    });
}

void GameTitleController::Update() {
    // The lower title tilts within 2 degrees either way, and the upper title floats between y 214
    // and 226. Their positions in the cycle come from the clock, so a new showing does not restart
    // them.
    const float t = platform::Time::realtimeSinceStartup();
    if (auto* lower = T(LowerTitleTransform))
        lower->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 2.0f * std::sin(3.0f * t)));
    if (auto* upper = T(UpperTitleTransform))
        upper->SetLocalPosition(Vector3(0.0f, 220.0f + 6.0f * std::cos(1.5f * t), 0.0f));
    if (auto* play = T(ButtonPlayTransform)) {
        // Width and height change in opposite directions, 1.02 by 0.98 at one extreme, which gives
        // a squash and stretch and not a change of size.
        const float wobble = 0.02f * std::cos(8.0f * t);
        play->SetLocalScale(Vector3(1.0f + wobble, 1.0f - wobble, 1.0f));
    }
}
