// IDoorEvents: told when the door on the same object opens or closes.
#pragma once

class IDoorEvents {
public:
    virtual ~IDoorEvents() = default;
    virtual void OnDoorChanged(bool isDoorOpen) = 0;
};
