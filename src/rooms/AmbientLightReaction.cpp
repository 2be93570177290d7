/*
 * Keeps target's active state in step with the lamps while this component is enabled: the two
 * messages switch it at each change, and the shared flag sets it on enabling.
 */
#include "rooms/AmbientLightReaction.h"

#include "core/MessageKit.h"
#include "platform/scene/GameObject.h"
#include "rooms/AmbientLight.h"

namespace {

using Handler = platform::Delegate<>;

}  // namespace

void AmbientLightReaction::OnEnable() {
    KivvoKit::MessageKit<>::AddObserver(AmbientLight::AmbientLightTurnOnMessage, Handler::Member<&AmbientLightReaction::TurnOnLights>(this));
    KivvoKit::MessageKit<>::AddObserver(AmbientLight::AmbientLightTurnOffMessage, Handler::Member<&AmbientLightReaction::TurnOffLights>(this));
    // Messages mark only changes, so an object enabled after the lamps switched must read the flag
    // to catch up.
    CheckLightState();
}

void AmbientLightReaction::OnDisable() { StopListening(); }

void AmbientLightReaction::StopListening() {
    // Built from the same method and object as in OnEnable, so that it names the same observer.
    KivvoKit::MessageKit<>::RemoveObserver(AmbientLight::AmbientLightTurnOnMessage, Handler::Member<&AmbientLightReaction::TurnOnLights>(this));
    KivvoKit::MessageKit<>::RemoveObserver(AmbientLight::AmbientLightTurnOffMessage, Handler::Member<&AmbientLightReaction::TurnOffLights>(this));
}

void AmbientLightReaction::TurnOnLights() {
    if (target) target->SetActive(true);
}

void AmbientLightReaction::TurnOffLights() {
    if (target) target->SetActive(false);
}

void AmbientLightReaction::CheckLightState() {
    if (target) target->SetActive(AmbientLight::LightIsTurnedOn);
}
