/*
 * Switches its own touch area off, has the pile release a member with the same pointer event, then
 * schedules the area's return.
 */
#include "interaction/DragAndDropFromCluster.h"

#include "interaction/ReceiverCluster.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/GameObject.h"

void DragAndDropFromCluster::Start() { touchCollider = GetComponent<platform::TouchArea>(); }

void DragAndDropFromCluster::OnBeginDrag(platform::PointerEventData& eventData) {
    if (!Cluster || Cluster->IsBehindClosedDoor()) return;
    if (!touchCollider) touchCollider = GetComponent<platform::TouchArea>();
    // The finger belongs to the released member now, not to the pile.
    if (touchCollider) touchCollider->SetEnabled(false);
    Cluster->ReleaseInteractableCluster(eventData);
    // With the setting off, nothing here enables the area again after a drag has begun on it.
    if (RestoreTouchAfterReleasting && touchCollider)
        Invoke([this] { touchCollider->SetEnabled(true); }, kRestoreSeconds);
}
