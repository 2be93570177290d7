/*
 * Plays a pour as four tweens on the View's transform: tilt and lift start at once, tilt back and
 * descent follow after a delay, and IsBusy is up from the first to the last. The tweens are kept
 * in members so that a cancel can kill them one by one and put the View's local position back to
 * zero.
 */
#include "interaction/InteractableServing.h"

#include "interaction/Interactable.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using platform::Tween;
using platform::Vector3;

void InteractableServing::FillRoleProperty(::Interactable& entity) { entity.InteractableServing = this; }

void InteractableServing::Start() { interactable = Owner(); }

void InteractableServing::ShowServingTransition() {
    if (IsBusy || !interactable || !interactable->View) return;
    IsBusy = true;
    platform::Transform* view = interactable->View->transform();
    initRotationTweener = Tween::LocalRotate(view, ServingRotation, kTipSeconds).SetOwner(this);
    initMoveTweener = Tween::LocalMove(view, Vector3(0.0f, kPourLift, 0.0f), kTipSeconds).SetOwner(this);
    // The delay counts from the same start as the tip: tipped by 0.2 s, held until 0.4 s, at rest
    // by 0.8 s, when IsBusy clears and another pour may begin.
    finalRotationTweener = Tween::LocalRotate(view, EndServingRotation, kSettleSeconds)
                               .SetDelay(kSettleDelay)
                               .SetOwner(this)
                               .OnComplete([this] { IsBusy = false; });
    finalMoveTweener = Tween::LocalMove(view, Vector3(0.0f), kSettleSeconds).SetDelay(kSettleDelay).SetOwner(this);
}

void InteractableServing::CancelServingTransition() {
    for (Tween* t : {&initRotationTweener, &finalRotationTweener, &initMoveTweener, &finalMoveTweener}) {
        t->Kill();
        *t = Tween();
    }
    // Cleared by hand, so the next pour does not depend on the killed settle having completed.
    IsBusy = false;
    if (interactable && interactable->View) interactable->View->transform()->SetLocalPosition(Vector3(0.0f));
}

void InteractableServing::Inspect(platform::FieldReport& out) const {
    out.Field("hasContent", hasContent);
    out.Field("IsBusy", IsBusy);
    out.Field("drinkType", DrinkTypesName(drinkType));
}
