// SleepPlaceSteps: the steps the children's beds and the cradle take alike, written once over
// either (`Place` is KidsBed or Cradle: its plush sides, RejectInteractable and its sleeper).
// Included by KidsBed.cpp and Cradle.cpp only.
#pragma once

#include <string_view>

#include "characters/Character.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableType.h"
#include "interaction/InteractableWearable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/BedPlush.h"
#include "rooms/SleepPlace.h"

namespace sleep_place {

inline BedPlush* PlushOf(Interactable* it) {
    if (!it || it->InteractableType != InteractableType::PLUSH) return nullptr;
    return it->GetComponent<BedPlush>();
}

inline void ResetViewRotation(Interactable* it) {
    if (it && it->View) it->View->transform()->SetLocalRotation(platform::math::kIdentity);
}

template <class Place>
Interactable*& SideSlot(Place& place, std::string_view side) {
    return side == kLeft ? place.plushInBedLeftHand : place.plushInBedRightHand;
}

// A held item off the sleeper's hand: a plush, when the place takes plushes, lies down on that
// side (any plush already there is pushed out); anything else is pushed out, turned straight.
template <class Place>
void TakeFromHand(Place& place, platform::Transform* view, InteractableWearable* held, std::string_view side, bool takesPlush) {
    if (!held || !held->interactable) return;
    Interactable* item = held->interactable;
    BedPlush* plush = takesPlush ? PlushOf(item) : nullptr;
    if (!plush) {
        held->ReleaseFromWearing(false);
        place.RejectInteractable(item);
        ResetViewRotation(item);
        return;
    }
    Interactable*& slot = SideSlot(place, side);
    if (slot) {
        if (BedPlush* old = slot->template GetComponent<BedPlush>()) old->ReleasePlush();
        place.RejectInteractable(slot);
        slot = nullptr;
    }
    slot = item;
    held->ReleaseFromWearing(false);
    plush->SetPlushInBed(view, &place, side);
}

// Lying down: both hands, then the body item (the baby keeps its own), then the plushes go
// untouchable under the sleeper, who lies with the blanket down and no letters yet.
template <class Place>
void LieDown(Place& place, Interactable* interactable, platform::Transform* view, platform::Transform* blanket,
             platform::GameObject* letters, bool takesPlush) {
    Character* character = interactable ? interactable->InteractableCharacter : nullptr;
    if (!character) return;
    TakeFromHand(place, view, character->LeftHandInteractable, kLeft, takesPlush);
    TakeFromHand(place, view, character->RightHandInteractable, kRight, takesPlush);
    if (character->CharacterType != CharacterType::Baby && character->BodyInteractable) {
        InteractableWearable* worn = character->BodyInteractable;
        Interactable* item = worn->interactable;
        worn->ReleaseFromWearing(false);
        place.RejectInteractable(item);
        ResetViewRotation(item);
    }
    SetTouchable(place.plushInBedLeftHand, false);
    SetTouchable(place.plushInBedRightHand, false);
    place.characterInBed = interactable;
    character->isLying = true;
    place.bedSpreadsScaleInZ = kBlanketDown;
    SetBlanket(blanket, kBlanketDown);
    if (letters) letters->SetActive(false);
}

// A plush dropped by itself: the first free side takes it (untouchable under a sleeper); with
// both sides full it is pushed out. Either way the drop is taken.
template <class Place>
bool TakeDroppedPlush(Place& place, Interactable* interactable, BedPlush* plush, platform::Transform* view) {
    for (std::string_view side : {kLeft, kRight}) {
        Interactable*& slot = SideSlot(place, side);
        if (slot) continue;
        slot = interactable;
        if (place.characterInBed) SetTouchable(interactable, false);
        plush->SetPlushInBed(view, &place, side);
        return true;
    }
    place.RejectInteractable(interactable);
    return true;
}

// Getting up: the sleeper is awake and up, the place empty; its plushes become touchable again
// `touchBackDelay` seconds later if nobody lies there by then; the letters go.
template <class Place>
void GetUp(Place& place, Interactable* interactable, platform::GameObject* letters, float touchBackDelay) {
    if (Character* character = interactable ? interactable->InteractableCharacter : nullptr) {
        character->isLying = false;
        character->isSleeping = false;
    }
    place.characterInBed = nullptr;
    for (Interactable* plush : {place.plushInBedLeftHand, place.plushInBedRightHand}) {
        if (!plush) continue;
        place.Invoke([&place, plush] {
            if (!place.characterInBed && (plush == place.plushInBedLeftHand || plush == place.plushInBedRightHand))
                SetTouchable(plush, true);
        }, touchBackDelay);
    }
    if (letters) letters->SetActive(false);
}

}  // namespace sleep_place
