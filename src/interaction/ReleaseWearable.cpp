/*
 * Turns a drag that begins on a worn item's body part into a drag of the item. OnBeginDrag finds
 * the item, switches the character's own touch area off for a while, takes the item off and then
 * passes the touch on, in that order.
 */
#include "interaction/ReleaseWearable.h"

#include "characters/Character.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/InteractableWearable.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/GameObject.h"

void ReleaseWearable::Start() {
    if (Character) interactable = Character->GetComponent<::Interactable>();
}

void ReleaseWearable::OnBeginDrag(platform::PointerEventData& eventData) {
    if (!Character) return;
    InteractableWearable* worn = Character->WornAt(BodyPart);
    ::Interactable* item = worn ? worn->interactable : nullptr;
    if (!item) return;
    // Looked up again in case Start found nothing to keep.
    if (!interactable) interactable = Character->GetComponent<::Interactable>();
    // The same finger must not pick up the character once the item has left.
    if (interactable && interactable->TouchCollider) {
        platform::TouchArea* own = interactable->TouchCollider;
        own->SetEnabled(false);
        // The touch area's pointer is captured, so the area that comes back on is the one switched
        // off here, even if interactable changes meanwhile.
        Invoke([own] { own->SetEnabled(true); }, kCharacterTouchRest);
    }
    worn->ReleaseFromWearing(false);
    // An item without a touch area is still taken off, but the finger has nothing to go on
    // dragging.
    if (item->TouchCollider) InteractableDragAndDrop::TransferTouch(eventData, item->TouchCollider->gameObject());
}
