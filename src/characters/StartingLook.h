// StartingLook: gives a human its starting look when it first becomes active: a fixed outfit,
// the starting haircut, hair colour and beard of its kind, and an eye colour from the seeded
// random. UNBUILT(intro): the introduction gives each human this look at start-up; until it
// exists, this component does.
#pragma once

#include "characters/OutfitType.h"
#include "platform/scene/Component.h"

class StartingLook : public platform::Component {
public:
    OutfitType StartOutfit = OutfitType::DRESS1;  // scene setting

protected:
    void Start() override;
};
