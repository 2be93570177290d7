// HouseMonkeyTargets: where the monkey's fingers go in the house: everything in the scene that
// takes a drag or a tap (characters, piles, storage and food included, as they come), plus the
// HUD's room arrows and its home button for the bursts that change room or leave for the title.
#pragma once

#include "platform/automation/MonkeySceneTargets.h"

class HouseMonkeyTargets : public platform::MonkeySceneTargets {
public:
    // The home button's object inside the HUD's menu group (see docs/scene.md).
    static constexpr const char* kHomeButtonName = "HomeButton";

    void Find(platform::Engine& engine, platform::MonkeyTargets& out) override;
};
