// PanCluster: the frying pan's owner of the food it holds. The pan holds one food at a time in
// its cluster receiver; while it holds one, a drag on the pan pulls the food out instead of
// lifting the pan, and while it also stands on the stove it sizzles and steams.
#pragma once

#include "interaction/IClusterEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
class GameObject;
class ParticleSystem;
}  // namespace platform

class Interactable;

class PanCluster : public platform::Component, public IClusterEvents {
public:
    // Scene settings.
    ::Interactable* Interactable = nullptr;  // the pan
    platform::ParticleSystem* steamParticles = nullptr;
    platform::GameObject* TouchDetectorPan = nullptr;      // lifts the pan
    platform::GameObject* TouchDetectorCluster = nullptr;  // pulls the food out

    bool hasInteractableCollected = false;
    bool isInCooker = false;  // set when first activated: the pan starts on the stove
    platform::AudioSource* cookingSoundSource = nullptr;

    void OnInteractableCollected(::Interactable* interactable) override;
    void OnInteractableReleased(::Interactable* interactable) override;
    void PanIsInCooker();
    void PanNotInCooker();
    void StartCooking();
    void StopCooking();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    void SetPanTouchable(bool panItself);
};
