/*
 * Runs the pan's sizzle and steam from two facts that change independently: whether food is in it
 * and whether it stands on the stove. Collecting food and arriving on the stove each set their own
 * flag and start cooking only if the other is already set, so either may come first. Losing either
 * one stops it.
 */
#include "rooms/PanCluster.h"

#include "interaction/BetweenInteractablesTrigger.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableContainer.h"
#include "kits/SceneSound.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "rooms/KitchenKit.h"

void PanCluster::Start() {
    SetPanTouchable(true);
    // Only the flag is set here; sound and steam wait for food to be collected.
    isInCooker = true;
}

// Keeps the two detectors opposite, so a drag finds one of them: true turns the pan's on and the
// cluster's off.
void PanCluster::SetPanTouchable(bool panItself) {
    if (TouchDetectorCluster) TouchDetectorCluster->SetActive(!panItself);
    if (TouchDetectorPan) TouchDetectorPan->SetActive(panItself);
    // Food in the pan sits inside the pan's space; nothing should push it away.
    if (Interactable) {
        if (Interactable->BetweenInteractablesCollider) Interactable->BetweenInteractablesCollider->SetEnabled(panItself);
        if (Interactable->BetweenInteractablesTrigger) Interactable->BetweenInteractablesTrigger->SetEnabled(panItself);
    }
}

void PanCluster::OnInteractableCollected(::Interactable*) {
    hasInteractableCollected = true;
    SetPanTouchable(false);
    if (isInCooker) StartCooking();
}

void PanCluster::OnInteractableReleased(::Interactable* interactable) {
    hasInteractableCollected = false;
    // Empties the slot that PanReceiver tests with HasContent; left filled, it would make the pan
    // refuse the next food.
    if (Interactable && Interactable->interactableContainer) Interactable->interactableContainer->RemoveContent();
    // The food belongs to the pan no more; a food with another home goes there when used up.
    if (interactable && interactable->InteractableCluster) interactable->InteractableCluster->SetParentCluster(nullptr);
    SetPanTouchable(true);
    StopCooking();
}

void PanCluster::PanIsInCooker() {
    isInCooker = true;
    if (hasInteractableCollected) StartCooking();
}

void PanCluster::PanNotInCooker() {
    // The food flag stays as it is, so a pan put back with its food cooks again.
    isInCooker = false;
    StopCooking();
}

void PanCluster::StartCooking() {
    // A second start (food put back while sizzling) keeps one loop, not two.
    kitchen::StopLoop(cookingSoundSource, &SceneSound::Cooking);
    cookingSoundSource = kitchen::PlayLoop(&SceneSound::Cooking);
    if (steamParticles) steamParticles->Play();
}

void PanCluster::StopCooking() {
    kitchen::StopLoop(cookingSoundSource, &SceneSound::Cooking);
    if (steamParticles && steamParticles->isPlaying()) steamParticles->Stop();
}

void PanCluster::Inspect(platform::FieldReport& out) const {
    out.Field("hasInteractableCollected", hasInteractableCollected);
    out.Field("isInCooker", isInCooker);
    out.Field("cooking", cookingSoundSource != nullptr);
    out.Field("steam", steamParticles && steamParticles->isPlaying());
}
