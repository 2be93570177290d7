// Openables: door leaves and drawers built on the `Door` component. A leaf hangs from a hinge
// object (the door's DoorTransform) with its mesh offset from the hinge, so turning the hinge
// swings the leaf; the tap area sits on its own object in front of the leaf and is moved by
// the door to where the leaf is seen, open or closed. All positions are local to `furniture`.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class Door;
class FrontDoor_OpenClose;

namespace content {

enum class Hinge { Left, Right, Bottom };

struct LeafDesign {
    std::string name;      // the tap object's name, e.g. "FridgeDoor"
    Vector3 centre{0.0f};  // centre of the closed leaf, local to the furniture
    Vector3 size{1.0f};    // width, height, thickness
    Hinge hinge = Hinge::Left;
    MaterialPtr material;
    Color handle{0.95f, 0.95f, 0.95f, 1.0f};
};

// A leaf that swings about a side hinge (about 100 degrees, towards the viewer) or drops down
// about its bottom edge (80 degrees).
Door* MakeSwingDoor(RoomParts& room, platform::Transform* furniture, const LeafDesign& leaf);
// A drawer whose front is `leaf` (hinge ignored); it slides `pull` units towards the viewer.
Door* MakeDrawer(RoomParts& room, platform::Transform* furniture, const LeafDesign& leaf, float pull);

// The backyard's garden gate: two wings that swing open together at a tap.
FrontDoor_OpenClose* MakeGardenGate(RoomParts& room, const Vector3& position, float width, float height);

}  // namespace content
