// IWearableEvents: the owner interface of a wearable item (the first component on the item's
// object that implements it): told when the item is put on and when it is taken off.
#pragma once

class IWearableEvents {
public:
    virtual ~IWearableEvents() = default;
    virtual void OnWearing() = 0;
    virtual void OnReleaseFromWearing() = 0;
};
