// InteractableReceiver: an object that is itself a receiver (a tray, a basket) switches its
// receiver off while it is carried, so it never catches itself, and back on when let go.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

class InteractableReceiver : public platform::Component, public IWhileDragAndDropEvents {
public:
    platform::GameObject* Receiver = nullptr;

    void OnDrag() override;
    void OnDrop(bool isCaptured) override;
};
