/*
 * Uses gravity being off at the drop as the sign that something holds the object, and then clears
 * its velocity; the isCaptured argument is not consulted.
 */
#include "interaction/SetVelocityIfOnPlate.h"

#include "interaction/Interactable.h"
#include "platform/physics/Rigidbody.h"

void SetVelocityIfOnPlate::Start() { interactable = GetComponent<Interactable>(); }

void SetVelocityIfOnPlate::OnDrop(bool) {
    if (!interactable || !interactable->Rigidbody) return;
    if (!interactable->Rigidbody->useGravity()) interactable->Rigidbody->SetVelocity(platform::Vector3(0.0f));
}
