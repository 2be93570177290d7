/*
 * Keeps the puddle's state in its view's scale: zero means dry, and IsShown reads just that. Show
 * grows it with a tween, while mopping and Hide first kill that tween so it cannot grow the view
 * again.
 */
#include "rooms/BathroomPuddle.h"

#include "interaction/Interactable.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/Transform.h"

using platform::Vector3;

void BathroomPuddle::Start() {
    if (PuddleView) PuddleView->SetLocalScale(Vector3(0.0f));
}

void BathroomPuddle::Show() {
    if (!PuddleView) return;
    showTween.Kill();
    showTween = platform::Tween::Scale(PuddleView, Vector3(1.0f), kShowSeconds).SetOwner(this);
}

void BathroomPuddle::Hide() {
    showTween.Kill();
    if (PuddleView) PuddleView->SetLocalScale(Vector3(0.0f));
}

void BathroomPuddle::OnDraggingOver(Interactable* interactable) {
    if (!PuddleView || !interactable || interactable->InteractableType != InteractableType::BATHROOM_MOP) return;
    if (!IsShown()) return;
    // Mopping while it still spreads: the wipe wins.
    showTween.Kill();
    // Shrinks by 2 percent a call, so a full puddle falls below 0.2 on the 80th call and is then
    // hidden.
    PuddleView->SetLocalScale(PuddleView->localScale() * kWipePerFrame);
    if (PuddleView->localScale().x < kGoneBelow) Hide();
}

bool BathroomPuddle::IsShown() const { return PuddleView && PuddleView->localScale().x > 0.0f; }

void BathroomPuddle::Inspect(platform::FieldReport& out) const {
    out.Field("scale", PuddleView ? PuddleView->localScale().x : 0.0f);
}
