// PotReceiver: the cooking pot's receiver box. Any ingredient but bread, and any fruit, dropped
// into the pot is used up and turns the stew the colour of that food, one serving more (up to
// three); on the stove the pot then steams and sizzles until it leaves the stove.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
class ParticleSystem;
}  // namespace platform

class CookedDish;

class PotReceiver : public platform::Component, public IDragAndDropEvents {
public:
    // Scene settings.
    Interactable* potInteractable = nullptr;
    CookedDish* CoockedDishInstance = nullptr;  // the stew, shared with the pot's Pot
    platform::ParticleSystem* steamParticles = nullptr;

    platform::AudioSource* cookingSoundSource = nullptr;
    bool isInCooker = false;

    void OnDraggingOver(Interactable*) override {}
    void OnDragExit(Interactable*) override {}
    bool OnDragEndedOverThis(Interactable* otherInteractable) override;
    void PotIsInCooker();
    void PotNotInCooker();
    void StartCooking();
    void StopCooking();

    void Inspect(platform::FieldReport& out) const override;

private:
    bool PotIsLocked() const;
};
