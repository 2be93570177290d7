/*
 * Runs a bed through the shared sleep_place steps, adding its own rules for plushes, pushes and
 * the blanket. A blanket drag moves the sheet step by step, and only its end decides whether the
 * sleeper is asleep.
 */
#include "rooms/KidsBed.h"

#include <algorithm>

#include "platform/scene/FieldReport.h"
#include "rooms/SleepPlaceSteps.h"

using platform::Vector3;

void KidsBed::OnCharacterCaptured(Interactable* interactable) {
    sleep_place::LieDown(*this, interactable, BedView, BedSheet, SleepingZZZ, allowPlush);
}

void KidsBed::OnCharacterReleased(Interactable* interactable) {
    sleep_place::GetUp(*this, interactable, SleepingZZZ, kTouchBackDelay);
}

bool KidsBed::OnOtherInteractableCaptured(Interactable* interactable) {
    // A bed that allows no plushes treats one like any other object and pushes it out.
    BedPlush* plush = allowPlush ? sleep_place::PlushOf(interactable) : nullptr;
    if (!plush) {
        RejectInteractable(interactable);
        return false;
    }
    return sleep_place::TakeDroppedPlush(*this, interactable, plush, BedView);
}

void KidsBed::RejectInteractable(Interactable* interactable) {
    if (!interactable) return;
    const Vector3 local = interactable->transform()->localPosition();
    // Normalizing a zero vector would give NaN, so an object at its parent's origin gets no push.
    const Vector3 n = glm::length(local) > 0.0f ? glm::normalize(local) : Vector3(0.0f);
    float strength = rejectionForce;
    if (interactable->InteractableCharacter) strength *= kCharacterPushFactor;
    // With the default settings, local (3, 0, 4) gives n = (0.6, 0, 0.8) and a push of (-60, 0,
    // -80); a character gets 20 times that.
    sleep_place::PushOut(interactable, -(n * rejectionDirection * strength));
}

void KidsBed::OnBedSpreadTouchBegin(platform::PointerEventData& eventData) {
    finger.Begin(eventData);
    touchDelta = finger.WorldY(eventData);
}

void KidsBed::OnBedSpreadTouch(platform::PointerEventData& eventData) {
    const float y = finger.WorldY(eventData);
    const float now = BedSheet ? BedSheet->localScale().z : bedSpreadsScaleInZ;
    // One world unit of finger height is one unit of scale, added to the sheet's actual scale.
    bedSpreadsScaleInZ = std::clamp(now + (y - touchDelta), sleep_place::kBlanketDown, sleep_place::kBlanketUp);
    sleep_place::SetBlanket(BedSheet, bedSpreadsScaleInZ);
    // Updated even at a stop, so the blanket follows at once when the finger turns back.
    touchDelta = y;
}

void KidsBed::OnBedSpreadTouchEnd(platform::PointerEventData&) {
    if (!characterInBed) return;
    const float blanket = BedSheet ? BedSheet->localScale().z : bedSpreadsScaleInZ;
    const bool asleep = sleep_place::SettleSleeper(characterInBed, blanket, SleepingZZZ);
    if (Character* character = characterInBed->InteractableCharacter) character->isSleeping = asleep;
}

// Only empties the slot for that side; the plush itself is not touched here.
void KidsBed::OnPlushReleased(std::string_view side) { sleep_place::SideSlot(*this, side) = nullptr; }

void KidsBed::SetStartingPlush(std::string_view side, Interactable* bedPlush) { sleep_place::SideSlot(*this, side) = bedPlush; }

void KidsBed::Inspect(platform::FieldReport& out) const {
    out.Field("characterInBed", characterInBed != nullptr);
    out.Field("plushLeft", plushInBedLeftHand != nullptr);
    out.Field("plushRight", plushInBedRightHand != nullptr);
    out.Field("bedSpreadsScaleInZ", bedSpreadsScaleInZ);
}
