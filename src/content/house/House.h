// House: builds the play scene's cut-away doll house in code: the camera on its rig, the
// lights, seven furnished rooms side by side along X (room n centred at x = n x 9.5), the
// doors and drawers that open, the everyday objects a child drags around, and the street
// behind the house with its cars. Object names are listed in docs/scene.md.
#pragma once

#include <vector>

namespace platform {
class Camera;
class Scene;
}  // namespace platform

class AmbientLight;
class AmbientLightSelection;
class Door;
class EnvironmentController;
class FrontDoor_OpenClose;
class Interactable;
class RoomController;

namespace content {

// The height things are carried at, above every counter, table and bed a child sets them on,
// so a thing held over one lands on it. The camera is placed to carry things there.
inline constexpr float kCarryHeight = 1.7f;

struct HouseLayout {
    platform::Camera* camera = nullptr;
    std::vector<RoomController*> rooms;     // index = room number, 0..6
    EnvironmentController* environment = nullptr;
    AmbientLight* ambientLight = nullptr;      // the time of day
    AmbientLightSelection* dayNightSlider = nullptr;
    FrontDoor_OpenClose* frontGate = nullptr;  // the backyard's two-winged garden gate
    std::vector<Door*> doors;                  // every door, appliance door and drawer
    std::vector<Interactable*> draggables;     // every object a finger can carry
};

// Fills `scene` (not yet activated) with the whole house. Every field is set before the
// scene manager activates the scene, so no game code runs half-configured.
HouseLayout BuildHouse(platform::Scene& scene);

}  // namespace content
