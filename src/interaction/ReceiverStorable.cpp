/*
 * Stores things at fixed destinations, with one free flag per destination and a separate list for
 * small, medium and big. A drop passes through OnDragEndedOverThis, which finds a free index,
 * checks it against the size rules and only then changes any state; OnReleasedStorable undoes that
 * when the thing leaves. The thing itself carries its index in OrderInReceiver, and
 * SetAvailableSpace reads it from there, so the index has to be set before a flag is taken and
 * cleared only after it is freed. The count, the stored size and isStoringBigSize must change
 * together with the flags, since the next drop is judged by all of them.
 */
#include "interaction/ReceiverStorable.h"

#include "interaction/IReceiverStorableEvents.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableStorable.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

// Runs once, from whichever comes first: Start, a drop or a flag change. The guard keeps a later
// call from marking occupied destinations free again. Destinations added after that get no flag.
void ReceiverStorable::MakeFreeFlags() {
    if (flagsMade) return;
    flagsMade = true;
    AvailableSpacesSmall.assign(DestinationsSmall.size(), true);
    AvailableSpacesMedium.assign(DestinationsMedium.size(), true);
    AvailableSpacesBig.assign(DestinationsBig.size(), true);
}

// Start things skip the size rules and eventsReceiver is not called for them here, so the scene
// list itself has to keep to one size and to the number of destinations.
void ReceiverStorable::Start() {
    MakeFreeFlags();
    for (std::size_t i = 0; i < InteractablesStoredOnStart.size(); ++i) {
        InteractableStorable* storable = InteractablesStoredOnStart[i];
        // An empty entry still uses up its index: in a list of thing, null, thing, the last one
        // belongs to destination 2, not 1.
        if (!storable) continue;
        storable->SetOwners(this, OwnerDoor);
        storable->startPlace = this;
        storable->StoreInPosition(storable->transform()->position(), true);
        // It stands at its destination; the physics step that ran before this place woke may
        // have let it sink a little.
        if (platform::Transform* destination = DestinationAt(storable->Size, static_cast<int>(i)))
            storable->transform()->SetPosition(destination->position() + storable->PositionOnStored);
        // Must come before SetAvailableSpace, which takes the index from the thing.
        storable->OrderInReceiver = static_cast<int>(i);
        storedInteractableSize = storable->Size;
        SetAvailableSpace(*storable, false);
        ++numInteractablesStored;
    }
}

// Big and extra-large share one list of flags, as they share destinations; a thing without a size
// has none, and callers must expect null.
std::vector<bool>* ReceiverStorable::FlagsFor(StorableSize size) {
    switch (size) {
        case StorableSize::SMALL: return &AvailableSpacesSmall;
        case StorableSize::MEDIUM: return &AvailableSpacesMedium;
        case StorableSize::BIG:
        case StorableSize::EXTRA_LARGE: return &AvailableSpacesBig;
        case StorableSize::NULL_SIZE: return nullptr;
    }
    return nullptr;
}

const std::vector<platform::Transform*>* ReceiverStorable::DestinationsFor(StorableSize size) const {
    switch (size) {
        case StorableSize::SMALL: return &DestinationsSmall;
        case StorableSize::MEDIUM: return &DestinationsMedium;
        case StorableSize::BIG:
        case StorableSize::EXTRA_LARGE: return &DestinationsBig;
        case StorableSize::NULL_SIZE: return nullptr;
    }
    return nullptr;
}

// Null means no usable destination: a size without a list, an index outside it, or an entry left
// empty in the scene.
platform::Transform* ReceiverStorable::DestinationAt(StorableSize size, int index) const {
    const std::vector<platform::Transform*>* destinations = DestinationsFor(size);
    if (!destinations || index < 0 || static_cast<std::size_t>(index) >= destinations->size()) return nullptr;
    return (*destinations)[static_cast<std::size_t>(index)];
}

// Small and medium scan their flags from the front, so the lowest gap is filled first: with flags
// false, true, true the answer is 1. A free index alone does not permit storing; SizeFits has to
// agree as well.
int ReceiverStorable::GetFreePosition(StorableSize size) const {
    const std::vector<bool>* flags = nullptr;
    switch (size) {
        case StorableSize::SMALL: flags = &AvailableSpacesSmall; break;
        case StorableSize::MEDIUM: flags = &AvailableSpacesMedium; break;
        // One big thing at most: the size rules keep a second one out, so the flags are not read.
        case StorableSize::EXTRA_LARGE:
            if (!AllowExtraLarge) return -1;
            [[fallthrough]];
        case StorableSize::BIG: return DestinationsBig.empty() ? -1 : 0;
        case StorableSize::NULL_SIZE: return -1;
    }
    if (!flags) return -1;
    for (std::size_t i = 0; i < flags->size(); ++i)
        if ((*flags)[i]) return static_cast<int>(i);
    return -1;
}

// NULL_SIZE as the stored size means the place is empty, so it clashes with nothing. With two
// small things on three small destinations, another small one fits (2 < 3) but a medium one is
// refused, however many medium destinations are free.
bool ReceiverStorable::SizeFits(StorableSize size) const {
    const auto stored = static_cast<std::size_t>(numInteractablesStored);
    switch (size) {
        case StorableSize::SMALL:
            return storedInteractableSize != StorableSize::MEDIUM && !HoldsBig() && stored < DestinationsSmall.size();
        case StorableSize::MEDIUM:
            return storedInteractableSize != StorableSize::SMALL && !HoldsBig() && stored < DestinationsMedium.size();
        case StorableSize::EXTRA_LARGE:
            if (!AllowExtraLarge) return false;
            [[fallthrough]];
        case StorableSize::BIG:
            // A big thing needs the whole space: not even a small thing may be here or in the
            // shared place.
            return storedInteractableSize != StorableSize::SMALL && storedInteractableSize != StorableSize::MEDIUM &&
                   numInteractablesStored == 0 && !DestinationsBig.empty() &&
                   (!sharedSpaceReceiver || sharedSpaceReceiver->numInteractablesStored == 0);
        case StorableSize::NULL_SIZE: return false;
    }
    return false;
}

bool ReceiverStorable::OnDragEndedOverThis(Interactable* interactable) {
    if (!interactable) return false;
    MakeFreeFlags();
    const InteractableCluster* member = interactable->InteractableCluster;
    // A thing still held in a cluster belongs to that holder and cannot be stored at the same
    // time.
    if (member && member->IsInCluster) return false;
    // A big thing here or in the shared place blocks every size, not just another big one. The
    // link is read one way, so two places that should block each other must each point to the
    // other.
    if (HoldsBig() || (sharedSpaceReceiver && sharedSpaceReceiver->isStoringBigSize)) return false;
    InteractableStorable* storable = interactable->InteractableStorable;
    if (!storable || storable->IsStored) return false;

    // Both answers are needed before anything is written; from here to the destination check a
    // refusal leaves the thing and the place as they were.
    const int index = GetFreePosition(storable->Size);
    if (index < 0 || !SizeFits(storable->Size)) return false;
    platform::Transform* destination = DestinationAt(storable->Size, index);
    if (!destination) return false;

    storable->OrderInReceiver = index;
    SetAvailableSpace(*storable, false);
    storedInteractableSize = storable->Size;
    storable->SetOwners(this, OwnerDoor);
    storable->StoreInPosition(destination->position(), false);
    ++numInteractablesStored;
    // The owner is told last, when flags, size and count already include the new thing.
    if (eventsReceiver) eventsReceiver->OnStoredInteractable(interactable);
    return true;
}

void ReceiverStorable::OnReleasedStorable(Interactable* interactable) {
    InteractableStorable* storable = interactable ? interactable->InteractableStorable : nullptr;
    if (!storable) return;
    --numInteractablesStored;
    // Frees the flag while OrderInReceiver still names the destination; after the reset to -1 the
    // flag could no longer be found.
    SetAvailableSpace(*storable, true);
    storable->OrderInReceiver = -1;
    if (IsBigSize(storable->Size)) isStoringBigSize = false;
    // The stored size is forgotten only when the last thing leaves. With two small things, taking
    // one out still keeps medium ones away; taking the second opens the place to any size it has
    // room for. The count is held at zero or above.
    if (numInteractablesStored <= 0) {
        numInteractablesStored = 0;
        storedInteractableSize = StorableSize::NULL_SIZE;
    }
    if (eventsReceiver) eventsReceiver->OnReleasedInteractable(interactable);
}

// An index outside the list changes no flag, but a big thing still switches isStoringBigSize,
// which is what blocks later drops.
void ReceiverStorable::SetAvailableSpace(const InteractableStorable& storable, bool isAvailable) {
    MakeFreeFlags();
    std::vector<bool>* flags = FlagsFor(storable.Size);
    if (!flags) return;
    const int index = storable.OrderInReceiver;
    if (index >= 0 && static_cast<std::size_t>(index) < flags->size()) (*flags)[static_cast<std::size_t>(index)] = isAvailable;
    if (IsBigSize(storable.Size)) isStoringBigSize = !isAvailable;
}

void ReceiverStorable::Inspect(platform::FieldReport& out) const {
    out.Field("numInteractablesStored", numInteractablesStored);
    out.Field("storedInteractableSize", StorableSizeName(storedInteractableSize));
    out.Field("isStoringBigSize", isStoringBigSize);
    out.Field("IsCovered", IsCovered);
}
