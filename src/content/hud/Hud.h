// The play scene's interface: the title screen with its Play button, the menu group (home and
// parental settings), the room arrows and the film bars of the introduction, on one canvas
// that is hit before the house.
#pragma once

namespace platform {
class Button;
class Canvas;
class Scene;
}  // namespace platform

class GameTitleController;
class GameUIManager;

namespace content {

struct HudLayout {
    platform::Canvas* canvas = nullptr;
    GameUIManager* hud = nullptr;
    GameTitleController* title = nullptr;
    platform::Button* playButton = nullptr;
    platform::Button* homeButton = nullptr;
    platform::Button* settingsButton = nullptr;
    platform::Button* leftArrow = nullptr;
    platform::Button* rightArrow = nullptr;
};

HudLayout BuildHud(platform::Scene& scene);

}  // namespace content
