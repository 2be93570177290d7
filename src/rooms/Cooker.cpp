/*
 * Runs the oven's light and its delayed ring from the events of its ReceiverStorable, with which
 * Start registers it. Storing a pot starts a routine whose id is kept in delayedOvenActivation;
 * releasing anything stops that routine and puts out the light.
 */
#include "rooms/Cooker.h"

#include "core/Door.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableServing.h"
#include "interaction/ReceiverStorable.h"
#include "kits/SceneSound.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Routine.h"
#include "rooms/KitchenKit.h"

void Cooker::Start() {
    if (!ReceiverStorable) ReceiverStorable = GetComponent<::ReceiverStorable>();
    if (ReceiverStorable) ReceiverStorable->SetEventsReceiver(this);
    SetLight(false);
}

void Cooker::SetLight(bool on) {
    if (OvenLight) OvenLight->SetActive(on);
}

void Cooker::OnStoredInteractable(Interactable* interactable) {
    if (!interactable) return;
    // An empty serving container is ignored: light, door and any pending alarm stay as they are.
    if (interactable->InteractableServing && !interactable->InteractableServing->hasContent) return;
    if (interactable->InteractableType != InteractableType::COOKINGPOT) {
        SetLight(false);
        return;
    }
    SetLight(true);
    if (OvenDoor) OvenDoor->ForceCloseDoor();
    // A pending alarm is replaced, so at most one runs and the two seconds count from the latest
    // pot.
    if (delayedOvenActivation) StopRoutine(delayedOvenActivation);
    delayedOvenActivation = StartRoutine(ActivateOvenAlarm());
}

platform::Routine Cooker::ActivateOvenAlarm() {
    co_await platform::WaitForSeconds{kAlarmSeconds};
    // Cleared before the door check, so the id reads as no alarm pending on both ways out.
    delayedOvenActivation = 0;
    // With the door open the routine ends without a ring and leaves the light as it is.
    if (OvenDoor && OvenDoor->GetIfDoorOpen()) co_return;
    kitchen::PlaySfx(&SceneSound::OnOvenFinished);
    SetLight(false);
}

void Cooker::OnReleasedInteractable(Interactable*) {
    SetLight(false);
    if (delayedOvenActivation) {
        StopRoutine(delayedOvenActivation);
        delayedOvenActivation = 0;
    }
}

void Cooker::Inspect(platform::FieldReport& out) const {
    out.Field("OvenLight", OvenLight && OvenLight->activeSelf());
    out.Field("alarmPending", delayedOvenActivation != 0);
}
