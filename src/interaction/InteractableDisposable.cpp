/*
 * Sends a used-up thing home by one of three routes, back into its pile, death with regrowth or
 * death alone, and then tells the listeners. The parts it needs are looked up once, in Start or in
 * an earlier Dispose.
 */
#include "interaction/InteractableDisposable.h"

#include "interaction/IDisposeEvents.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"

void InteractableDisposable::Awake() { InteractableRole::Awake(); }

void InteractableDisposable::FillRoleProperty(::Interactable& entity) { entity.InteractableDisposable = this; }

void InteractableDisposable::Start() { FindParts(); }

// The parts are taken when first active; a thing disposed before that (in the same frame it
// woke) finds them then.
void InteractableDisposable::FindParts() {
    if (partsFound) return;
    partsFound = true;
    interactable = Owner();
    cluster = GetComponent<InteractableCluster>();
    disposeEvents.clear();
    gameObject()->GetComponents<IDisposeEvents>(disposeEvents);
}

void InteractableDisposable::Dispose() {
    FindParts();
    if (!interactable) return;
    // Pile membership decides first: RespawnAfterDispose is not read for a member.
    if (cluster) {
        cluster->AddInteractableToCluster();
        // Hidden at once, without waiting for the slide to end.
        if (cluster->HideAfterCollected) gameObject()->SetActive(false);
    } else if (RespawnAfterDispose) {
        interactable->DieAndRespawn();
    } else {
        interactable->Die();
    }
    // Listeners are told last, so they may find the object already inactive.
    for (IDisposeEvents* events : disposeEvents) events->OnDispose();
}

void InteractableDisposable::Inspect(platform::FieldReport& out) const {
    out.Field("RespawnAfterDispose", RespawnAfterDispose);
}
