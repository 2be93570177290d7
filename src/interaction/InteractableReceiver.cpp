/*
 * Switches Receiver off at OnDrag and on at OnDrop, captured or not.
 */
#include "interaction/InteractableReceiver.h"

#include "platform/scene/GameObject.h"

void InteractableReceiver::OnDrag() {
    if (Receiver) Receiver->SetActive(false);
}

void InteractableReceiver::OnDrop(bool) {
    if (Receiver) Receiver->SetActive(true);
}
