// ClosetDoor: the closet's garments can be picked up only while its door (a drawer) is open.
#pragma once

#include <vector>

#include "core/IDoorEvents.h"
#include "platform/scene/Component.h"

class Clothes;

class ClosetDoor : public platform::Component, public IDoorEvents {
public:
    std::vector<Clothes*> closetClothes;  // scene setting

    void OnDoorChanged(bool isDoorOpen) override;

protected:
    void Start() override;
};
