// ReceiverStorable: a place that keeps things by size: a shelf, a fridge shelf, the oven, the
// hob. It has fixed destination points for small, medium and big things and never mixes
// sizes: several small things, or several medium ones, or one big (or, if allowed, one extra
// large) thing. Two places may share one space (the oven and the hob): a big thing in one
// keeps big things out of the other. Things listed as stored on start must stand at
// destination i of their size. An owner (IReceiverStorableEvents) hears of every thing stored
// and taken out.
//
// It sits on the place's receiver box (a trigger on the receiver layer). A place behind a door
// is usually listed in the door's DetectorsActivatedWhenOpened, so it takes things only while
// the door is open.
#pragma once

#include <vector>

#include "interaction/DragAndDropEvents.h"
#include "interaction/StorableSize.h"
#include "platform/scene/Component.h"

namespace platform {
class Transform;
}

class Door;
class IReceiverStorableEvents;
class InteractableStorable;

class ReceiverStorable : public platform::Component, public IDragAndDropEvents {
public:
    // Scene settings.
    std::vector<platform::Transform*> DestinationsSmall;
    std::vector<platform::Transform*> DestinationsMedium;
    std::vector<platform::Transform*> DestinationsBig;  // extra-large things use these too
    std::vector<InteractableStorable*> InteractablesStoredOnStart;
    Door* OwnerDoor = nullptr;
    float ReleasePositionInZ = 0.0f;  // added to a thing's depth as it is taken out
    bool IsCovered = false;           // read by drinks: a covered glass is not filled
    bool AllowExtraLarge = false;
    ReceiverStorable* sharedSpaceReceiver = nullptr;

    bool isStoringBigSize = false;
    // Free flags, one per destination, made when the place first wakes.
    std::vector<bool> AvailableSpacesSmall;
    std::vector<bool> AvailableSpacesMedium;
    std::vector<bool> AvailableSpacesBig;
    IReceiverStorableEvents* eventsReceiver = nullptr;
    int numInteractablesStored = 0;
    StorableSize storedInteractableSize = StorableSize::NULL_SIZE;

    // The first free destination for `size`, or -1.
    int GetFreePosition(StorableSize size) const;
    bool CanStoreBigSize() const { return numInteractablesStored == 0; }
    void SetEventsReceiver(IReceiverStorableEvents* receiver) { eventsReceiver = receiver; }
    // A stored thing leaves: its destination is free again.
    void OnReleasedStorable(Interactable* interactable);
    void SetAvailableSpace(const InteractableStorable& storable, bool isAvailable);

    void OnDraggingOver(Interactable*) override {}
    void OnDragExit(Interactable*) override {}
    // Stores the thing at the first free destination of its size; false when the size rules,
    // a big thing here or in the shared space, or a missing storable role refuse it.
    bool OnDragEndedOverThis(Interactable* interactable) override;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    void MakeFreeFlags();
    bool HoldsBig() const { return isStoringBigSize; }
    bool SizeFits(StorableSize size) const;
    std::vector<bool>* FlagsFor(StorableSize size);
    const std::vector<platform::Transform*>* DestinationsFor(StorableSize size) const;
    platform::Transform* DestinationAt(StorableSize size, int index) const;
    bool flagsMade = false;
};
