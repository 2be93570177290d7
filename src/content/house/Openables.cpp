/*
 * Builds the moving parts of furniture and the garden gate, and ties each to the component that
 * moves it. A swing door or drawer is a moving group, hinge or slide, that carries the visible
 * blocks, plus a separate tap object under the same furniture parent that holds the touch area and
 * the Door. The geometry is built in the closed pose, and both end poses are worked out here and
 * stored in the Door's fields. Doors and drawers are then added to the room's layout, while the
 * gate is only handed back to the caller.
 */
#include "content/house/Openables.h"

#include "content/house/House.h"
#include "core/Door.h"
#include "core/FrontDoor_OpenClose.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using platform::ProceduralMesh;

constexpr float kSideOpenDegrees = 100.0f;
constexpr float kDropOpenDegrees = 80.0f;
constexpr float kTapGap = 0.02f;         // the tap area floats this far in front of the leaf
constexpr float kOpenSideScale = 0.5f;   // a swung leaf is seen narrow from the front
constexpr float kOpenDropScale = 0.5f;   // a dropped leaf is seen short from above
constexpr float kHandleRadius = 0.045f;
constexpr float kHandleInset = 0.12f;    // from the leaf's free edge

// Where the hinge sits relative to the leaf centre, and the open angle that swings the leaf
// towards the viewer (-Z) about it.
Vector3 HingeOffset(const LeafDesign& leaf) {
    // The vector runs from the leaf centre to the hinge: callers add it to place the hinge and
    // subtract it to hang the leaf back where it was. A left-hinged leaf 0.8 wide gives x = -0.4.
    switch (leaf.hinge) {
        case Hinge::Left: return Vector3(-leaf.size.x * 0.5f, 0.0f, 0.0f);
        case Hinge::Right: return Vector3(leaf.size.x * 0.5f, 0.0f, 0.0f);
        case Hinge::Bottom: return Vector3(0.0f, -leaf.size.y * 0.5f, 0.0f);
    }
    return Vector3(0.0f);
}

// Left and right need opposite signs because their leaves reach from the hinge in opposite X
// directions, yet both must come out on the viewer's side.
Vector3 OpenAngle(Hinge hinge) {
    switch (hinge) {
        case Hinge::Left: return Vector3(0.0f, kSideOpenDegrees, 0.0f);
        case Hinge::Right: return Vector3(0.0f, -kSideOpenDegrees, 0.0f);
        case Hinge::Bottom: return Vector3(-kDropOpenDegrees, 0.0f, 0.0f);
    }
    return Vector3(0.0f);
}

// Relative to the leaf centre, near the edge opposite the hinge. The fixed inset suits leaves
// wider (or, for a bottom hinge, taller) than 0.24; below that the handle crosses the centre
// towards the hinge.
Vector3 HandlePosition(const LeafDesign& leaf) {
    // The sphere's centre stands half a radius off the face, so it is partly sunk and looks
    // attached. For a leaf 0.06 thick this is -0.03 - 0.0225 = -0.0525.
    const float front = -leaf.size.z * 0.5f - kHandleRadius * 0.5f;
    switch (leaf.hinge) {
        case Hinge::Left: return Vector3(leaf.size.x * 0.5f - kHandleInset, 0.0f, front);
        case Hinge::Right: return Vector3(-leaf.size.x * 0.5f + kHandleInset, 0.0f, front);
        case Hinge::Bottom: return Vector3(0.0f, leaf.size.y * 0.5f - kHandleInset, front);
    }
    return Vector3(0.0f);
}

// The parent is the furniture and not the moving group, so the touch area does not turn or slide
// with the leaf; the Door gets explicit positions for it instead.
platform::GameObject* TapObject(platform::Transform* furniture, const LeafDesign& leaf, const Vector3& position) {
    platform::GameObject* tap = Group(furniture, leaf.name, position);
    tap->AddComponent<platform::BoxTouchArea>()->size = Vector2(leaf.size.x, leaf.size.y);
    return tap;
}

void Register(RoomParts& room, Door* door) {
    // A room without a layout is allowed: the door is still built and returned, just not listed.
    if (room.layout) room.layout->doors.push_back(door);
}

}  // namespace

Door* MakeSwingDoor(RoomParts& room, platform::Transform* furniture, const LeafDesign& leaf) {
    const Vector3 toHinge = HingeOffset(leaf);
    platform::GameObject* hinge = Group(furniture, leaf.name + "Hinge", leaf.centre + toHinge);
    // The leaf is shifted by -toHinge inside the hinge group, which cancels the group's own offset
    // and leaves the closed leaf centred on leaf.centre.
    platform::GameObject* panel = Block(hinge->transform(), leaf.name + "Leaf", leaf.size, leaf.material, -toHinge, 0.035f);
    Shape(panel->transform(), leaf.name + "Handle", ProceduralMesh::Sphere(kHandleRadius, 12, 8), Paint(leaf.handle),
          HandlePosition(leaf));

    // The tap area's two places: in front of the closed leaf, and in front of the swung one.
    const Vector3 front(0.0f, 0.0f, -leaf.size.z * 0.5f - kTapGap);
    const Vector3 closed = leaf.centre + front;
    // Turns the hinge-to-tap vector by the open angle and adds it to the hinge position. For a
    // left-hinged leaf 1.0 wide and 0.06 thick, the vector (0.5, 0, -0.05) turned by 100 degrees
    // puts the tap area about 0.48 nearer the viewer than leaf.centre.
    const Vector3 open = leaf.centre + toHinge + platform::math::Euler(OpenAngle(leaf.hinge)) * (-toHinge + front);
    platform::GameObject* tap = TapObject(furniture, leaf, closed);

    auto* door = tap->AddComponent<Door>();
    door->DoorTransform = hinge->transform();
    door->DoorOpenedAngle = OpenAngle(leaf.hinge);
    door->DoorClosedAngle = Vector3(0.0f);
    door->ColliderPositionClosed = closed;
    door->ColliderPositionOpen = open;
    door->ColliderScaleClosed = Vector3(1.0f);
    // Only the axis that looks foreshortened once open is halved: height for a dropped leaf, width
    // for a swung one.
    door->ColliderScaleOpen = leaf.hinge == Hinge::Bottom ? Vector3(1.0f, kOpenDropScale, 1.0f)
                                                          : Vector3(kOpenSideScale, 1.0f, 1.0f);
    Register(room, door);
    return door;
}

Door* MakeDrawer(RoomParts& room, platform::Transform* furniture, const LeafDesign& leaf, float pull) {
    // The slide carries the drawer's front and its box behind it.
    platform::GameObject* slide = Group(furniture, leaf.name + "Slide", leaf.centre);
    platform::GameObject* panel = Block(slide->transform(), leaf.name + "Front", leaf.size, leaf.material, Vector3(0.0f), 0.03f);
    // The box is as deep as the pull, so a fully opened drawer still reaches back to where the
    // rear face of its front was when closed.
    const Vector3 boxSize(leaf.size.x * 0.92f, leaf.size.y * 0.8f, pull);
    // The z offset makes the box start at the rear face of the front. With thickness 0.05 and pull
    // 0.4 the centre is 0.225, so it spans 0.025 to 0.425.
    Block(slide->transform(), leaf.name + "Box", boxSize, Paint(Color(0.96f, 0.9f, 0.8f, 1.0f)),
          Vector3(0.0f, 0.0f, (leaf.size.z + pull) * 0.5f), 0.01f);
    Shape(panel->transform(), leaf.name + "Handle", ProceduralMesh::Sphere(kHandleRadius, 12, 8), Paint(leaf.handle),
          Vector3(0.0f, 0.0f, -leaf.size.z * 0.5f - kHandleRadius * 0.5f));

    const Vector3 front(0.0f, 0.0f, -leaf.size.z * 0.5f - kTapGap);
    const Vector3 out(0.0f, 0.0f, -pull);
    platform::GameObject* tap = TapObject(furniture, leaf, leaf.centre + front);

    auto* door = tap->AddComponent<Door>();
    door->DoorTransform = slide->transform();
    door->IsDrawer = true;
    door->DoorOpenedAngle = Vector3(0.0f);
    door->DoorClosedAngle = Vector3(0.0f);
    door->DrawerPositionClosed = leaf.centre;
    door->DrawerPositionOpened = leaf.centre + out;
    door->ColliderPositionClosed = leaf.centre + front;
    // The tap area shifts by the same vector as the slide, which keeps its gap to the front; its
    // scale stays 1 because the front faces the viewer at either end.
    door->ColliderPositionOpen = leaf.centre + front + out;
    door->ColliderScaleClosed = Vector3(1.0f);
    door->ColliderScaleOpen = Vector3(1.0f);
    Register(room, door);
    return door;
}

// The position is the middle of the gate at ground level. The posts stand outside the given width,
// so the two wings fill it exactly: width 2 gives wings of 1 and posts centred at x = -1.08 and
// 1.08.
FrontDoor_OpenClose* MakeGardenGate(RoomParts& room, const Vector3& position, float width, float height) {
    const Color wood{0.98f, 0.85f, 0.55f, 1.0f};
    const Color post{0.86f, 0.62f, 0.4f, 1.0f};
    platform::GameObject* gate = Group(room.view, "GardenGateFrame", position);
    platform::Transform* t = gate->transform();
    const float wing = width * 0.5f;
    constexpr float kPost = 0.16f;
    constexpr float kBoard = 0.06f;
    for (float side : {-1.0f, 1.0f})
        Shape(t, side < 0 ? "GatePostLeft" : "GatePostRight", ProceduralMesh::RoundedBox(Vector3(kPost, height + 0.3f, kPost), 0.04f),
              Paint(post), Vector3(side * (wing + kPost * 0.5f), (height + 0.3f) * 0.5f, 0.0f));

    // Each wing hangs from its post; its boards reach towards the middle.
    platform::Transform* wings[2] = {};
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        platform::GameObject* hinge = Group(t, i == 0 ? "GateLeft" : "GateRight", Vector3(side * wing, 0.0f, 0.0f));
        wings[i] = hinge->transform();
        const float towardsMiddle = -side;
        for (int board = 0; board < 4; ++board) {
            // Four equal slots counted from the hinge. With a wing of 1 the centres lie 0.125,
            // 0.375, 0.625 and 0.875 towards the middle, and each board is 0.03 narrower than its
            // slot to leave a gap.
            const float x = towardsMiddle * (wing * (board + 0.5f) / 4.0f);
            // The comparison becomes 1 or 0, so the first and last board of a wing are 0.12
            // shorter than the two between them.
            const float boardHeight = height - 0.12f * static_cast<float>(board == 0 || board == 3);
            Block(wings[i], "GateBoard" + std::to_string(i) + std::to_string(board), Vector3(wing / 4.0f - 0.03f, boardHeight, kBoard),
                  Paint(wood), Vector3(x, 0.15f + boardHeight * 0.5f, 0.0f), 0.025f);
        }
        // Moved forward by one board thickness, so the rail's back touches the boards' front faces
        // instead of cutting into them.
        Block(wings[i], "GateRail" + std::to_string(i), Vector3(wing, 0.1f, kBoard), Paint(post),
              Vector3(towardsMiddle * wing * 0.5f, 0.15f + height * 0.7f, -kBoard), 0.03f);
    }

    // One tap area on the fixed frame covers both wings and lies in front of the rails, so it
    // stays put while the wings turn.
    platform::GameObject* tap = Group(t, "GardenGate", Vector3(0.0f, 0.15f + height * 0.5f, -kBoard * 2.0f));
    tap->AddComponent<platform::BoxTouchArea>()->size = Vector2(width, height);
    auto* opener = tap->AddComponent<FrontDoor_OpenClose>();
    opener->GateLeft = wings[0];
    opener->GateRight = wings[1];
    return opener;
}

}  // namespace content
