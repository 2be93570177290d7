/*
 * Builds the whole house through HouseFixture and checks it as a player meets it: rooms and
 * furniture in place, things resting where a finger can take them, and doors, gate and drags
 * answering touches. Most expectations are read from the layout that BuildHouse returned, then
 * compared with live positions after the world has been stepped. Screen tests first bring a room
 * into view with ShowRoom, because a world point only projects to a useful finger position for the
 * camera's present pose. Time has to be stepped by hand between a touch and its result, since
 * doors, falling things and returning things move over several frames.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "HouseFixture.h"
#include "core/Door.h"
#include "core/FrontDoor_OpenClose.h"
#include "core/EnvironmentController.h"
#include "interaction/BetweenInteractablesTrigger.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/automation/SceneDump.h"
#include "platform/render/MeshRenderer.h"
#include "platform/camera/Screen.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace {

using namespace house_testing;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// Half of kRoomSpacing, so room n reaches from 9.5n - 4.75 to 9.5n + 4.75; room 1 spans x 4.75 to
// 14.25.
constexpr float kHalfRoom = 4.75f;

// Walks up from the component to the RoomController above it, so it depends on things staying
// parented under their room. An object outside every room gives -1, which matches no room number.
int RoomOf(const platform::Component* c) {
    const auto* room = c->gameObject()->GetComponentInParent<RoomController>(true);
    return room ? room->RoomNumber : -1;
}

// Rooms are laid out along x from the origin: room 0 is centred at 0 and room 3 at 28.5.
float RoomCentre(int n) { return static_cast<float>(n) * kRoomSpacing; }

// The touch area nearest along the ray through a screen point, as the pointer raycaster sees it.
const platform::TouchArea* AreaUnder(const platform::Camera& camera, Vector2 screen) {
    // The reach starts at the far clip plane and shrinks to the distance of each hit, so a later
    // area replaces the current one only by being nearer. The order of TouchArea::All() therefore
    // does not decide the winner, and null means the ray met no area.
    const platform::Ray ray = camera.ScreenPointToRay(screen);
    const platform::TouchArea* nearest = nullptr;
    float best = camera.farClipPlane;
    for (const platform::TouchArea* area : platform::TouchArea::All()) {
        platform::TouchHit hit;
        if (area->Raycast(ray, best, hit)) {
            best = hit.distance;
            nearest = area;
        }
    }
    return nearest;
}

// The edges count as off screen: at 1280x720 a point with x 0 or x 1280 is refused.
bool OnScreen(Vector2 p) {
    return p.x > 0.0f && p.y > 0.0f && p.x < static_cast<float>(platform::Screen::width()) &&
           p.y < static_cast<float>(platform::Screen::height());
}

class HouseTest : public HouseFixture {
protected:
    // The press gets a frame of its own before the release, and the release gets one too, so
    // callers can check the result of the tap as soon as this returns.
    void Tap(Vector2 screen) {
        world.Press(screen);
        world.Step();
        world.Release();
        world.Step();
    }

    // Taps the door's area where it is seen now; fails when something else would take the tap.
    void TapDoorArea(const platform::Component& door) {
        // The door's room must be in view first. A failed ASSERT leaves only this helper, not the
        // calling test, which goes on to its own expectations.
        const auto* area = door.GetComponent<platform::TouchArea>();
        ASSERT_NE(area, nullptr) << door.gameObject()->name;
        const Vector2 screen = world.ScreenPointOf(area->worldCenter());
        ASSERT_TRUE(OnScreen(screen)) << door.gameObject()->name << " is off screen";
        const platform::TouchArea* hit = AreaUnder(*layout.camera, screen);
        ASSERT_EQ(hit, area) << door.gameObject()->name << " is covered by " << (hit ? hit->gameObject()->Path() : "nothing");
        Tap(screen);
    }
};

TEST_F(HouseTest, BuildsWithoutErrorsOrWarnings) {
    // These frames come on top of the one stepped while loading, so complaints from the first
    // updates are caught as well as those from building.
    world.Step(10);
    for (const platform::LogLine& line : world.log().lines)
        EXPECT_LT(line.level, platform::LogLevel::Warning) << line.message;
}

TEST_F(HouseTest, SevenRoomsStandInOrderNinePointFiveApart) {
    // An ASSERT, because the loop below indexes rooms 0 to 6 and would read past the end of a
    // shorter list.
    ASSERT_EQ(layout.rooms.size(), 7u);
    for (int n = 0; n < 7; ++n) {
        const RoomController* room = layout.rooms[static_cast<std::size_t>(n)];
        EXPECT_EQ(room->RoomNumber, n);
        EXPECT_EQ(room->gameObject()->name, "Room" + std::to_string(n));
        EXPECT_FLOAT_EQ(room->transform()->position().x, RoomCentre(n));
        ASSERT_NE(room->RoomView, nullptr);
        ASSERT_NE(room->InteractablesGroup, nullptr);
        // Both groups hang directly under the room, which is what lets RoomOf find the room from a
        // piece of furniture or a thing to carry.
        EXPECT_EQ(room->RoomView->parent(), room->transform());
        EXPECT_EQ(room->InteractablesGroup->parent(), room->transform());
    }
}

TEST_F(HouseTest, TheCameraStartsInTheLivingRoomWithItsTools) {
    ASSERT_NE(layout.camera, nullptr);
    EXPECT_EQ(platform::Camera::main(), layout.camera);
    EXPECT_FALSE(layout.camera->orthographic);
    EXPECT_EQ(layout.camera->transform()->parent()->gameObject()->name, "CameraRig");
    // No ShowRoom has run here, so this is the pose the house was built with: x 9.5.
    EXPECT_NEAR(layout.camera->transform()->position().x, RoomCentre(1), 1e-4f);
    // The television is in view, in the upper middle of the screen.
    const Vector2 tv = world.ScreenPointOf(Vector3(RoomCentre(1), 1.4f, 3.0f));
    // The point shares the camera's x, so it must fall on the middle column. Screen y grows
    // upwards: on a screen 720 high the limits below are 288 and 576.
    EXPECT_NEAR(tv.x, platform::Screen::width() * 0.5f, 2.0f);
    EXPECT_GT(tv.y, platform::Screen::height() * 0.4f);
    EXPECT_LT(tv.y, platform::Screen::height() * 0.8f);
}

TEST_F(HouseTest, EveryRoomIsFurnishedInsideItsWalls) {
    for (const RoomController* room : layout.rooms) {
        int pieces = 0;
        for (int i = 0; i < room->RoomView->childCount(); ++i) {
            const platform::Transform* piece = room->RoomView->GetChild(i);
            if (piece->gameObject()->name == "Shell") continue;
            ++pieces;
            const Vector3 p = piece->position();
            // Measures the piece's origin, not its outline. For room 2, centred at 19, the origin
            // must lie between x 14.25 and 23.75.
            EXPECT_LT(std::abs(p.x - RoomCentre(room->RoomNumber)), kHalfRoom) << piece->gameObject()->Path();
            EXPECT_GE(p.z, -3.0f) << piece->gameObject()->Path();
            EXPECT_LE(p.z, 4.3f) << piece->gameObject()->Path();
        }
        EXPECT_GE(pieces, 6) << "room " << room->RoomNumber;
    }
}

// Enough to play with in every room, and no room so crowded that its things pile on each other.
TEST_F(HouseTest, EachRoomHasThingsToCarryButIsNotCrowded) {
    // Indexing the map makes a missing room count as 0, so a room without things fails the lower
    // limit below instead of being passed over.
    std::map<int, int> perRoom;
    for (const Interactable* thing : layout.draggables) ++perRoom[RoomOf(thing)];
    for (int n = 0; n < 7; ++n) {
        EXPECT_GE(perRoom[n], 4) << "room " << n;
        EXPECT_LE(perRoom[n], 40) << "room " << n;
    }
}

TEST_F(HouseTest, EveryDraggableIsWiredForTheFinger) {
    for (const Interactable* thing : layout.draggables) {
        const std::string& name = thing->gameObject()->name;
        EXPECT_EQ(thing->gameObject()->layer(), 0) << name;
        ASSERT_NE(thing->View, nullptr) << name;
        ASSERT_NE(thing->Rigidbody, nullptr) << name;
        ASSERT_NE(thing->TouchCollider, nullptr) << name;
        ASSERT_NE(thing->SurfaceCollider, nullptr) << name;
        ASSERT_NE(thing->BetweenInteractablesCollider, nullptr) << name;
        ASSERT_NE(thing->BetweenInteractablesTrigger, nullptr) << name;
        // The drag component must sit on the same object as the touch collider. This comparison
        // would also hold if both sides were null, which the next line rules out.
        EXPECT_EQ(thing->DragAndDrop, thing->TouchCollider->GetComponent<InteractableDragAndDrop>()) << name;
        EXPECT_NE(thing->DragAndDrop, nullptr) << name;
        // A thing kept on a shelf, in a pile or worn has its surface made a trigger or switched
        // off by its holder until it is taken.
        if (!thing->IsHeldElsewhere()) {
            EXPECT_FALSE(thing->SurfaceCollider->isTrigger()) << name;
            // The surface must belong to the thing's own body; the settling test relies on that to
            // tell a thing's own colliders from what supports it.
            EXPECT_EQ(thing->SurfaceCollider->attachedRigidbody(), thing->Rigidbody) << name;
        }
        EXPECT_GE(thing->Rigidbody->mass(), 0.2f) << name;
        EXPECT_LE(thing->Rigidbody->mass(), 1.0f) << name;
        const auto* trigger = thing->BetweenInteractablesTrigger->GetComponent<platform::Collider>();
        ASSERT_NE(trigger, nullptr) << name;
        EXPECT_TRUE(trigger->isTrigger()) << name;
    }
}

// Each thing settles on furniture or floor of its own room, inside the box a finger carries
// things in while that room is in view (read from a real drag), so it can be picked up and put
// back where it stood.
TEST_F(HouseTest, EveryDraggableSettlesOnSomethingInItsRoomInsideTheCarryBox) {
    // Everything is given time to fall and come to rest before the first room is measured.
    world.StepSeconds(3.0f);
    platform::RaycastHit hits[8];
    for (int n = 0; n < 7; ++n) {
        ShowRoom(n);
        std::vector<const Interactable*> things;
        for (const Interactable* thing : layout.draggables)
            if (RoomOf(thing) == n) things.push_back(thing);
        ASSERT_FALSE(things.empty()) << "room " << n;
        // Read after ShowRoom, since the box depends on where the camera stands; one thing's drag
        // serves for the whole room.
        const CarryBox box = CarryBoxOf(*things.front());
        world.StepSeconds(1.0f);  // the thing lifted to read the box settles again
        // The rays below query the physics world directly, so it must first take over the present
        // transforms.
        platform::Physics::SyncTransforms();
        for (const Interactable* thing : things) {
            const std::string& name = thing->gameObject()->name;
            const Vector3 p = thing->transform()->position();
            // Stricter than the wall itself: 4.75 - 0.15 leaves 4.6 either side of the centre, so
            // in room 1 x must lie between 4.9 and 14.1.
            EXPECT_LT(std::abs(p.x - RoomCentre(n)), kHalfRoom - 0.15f) << name;
            EXPECT_GT(p.y, 0.0f) << name << " fell through the floor";
            EXPECT_GE(p.x, box.min.x) << name;
            EXPECT_LE(p.x, box.max.x) << name;
            // Height is compared with the box only from above; the lower limit is the floor check
            // on y.
            EXPECT_LE(p.y, box.max.y) << name;
            EXPECT_GE(p.z, box.min.z) << name << " rests in front of the carry box";
            EXPECT_LE(p.z, box.max.z) << name << " rests behind the carry box";
            EXPECT_LT(glm::length(thing->Rigidbody->velocity()), 0.05f) << name << " is still moving";

            // Straight below it lies furniture or floor of its own room (or another thing resting there).
            const int count = platform::Physics::Raycast(p, Vector3(0, -1, 0), 3.0f, hits, 8, platform::Physics::kAllLayers, false);
            // The ray starts at the thing's own position and may meet its own colliders, so hits
            // on its own body are skipped and the first other collider is taken as the support.
            const platform::Collider* support = nullptr;
            for (int i = 0; i < count && !support; ++i)
                if (hits[i].rigidbody != thing->Rigidbody) support = hits[i].collider;
            ASSERT_NE(support, nullptr) << name << " rests on nothing";
            EXPECT_EQ(RoomOf(support), n) << name << " rests on " << support->gameObject()->Path();
        }
    }
}

TEST_F(HouseTest, AThingCarriedAcrossTheRoomStaysWhereItIsLetGo) {
    ShowRoom(0);
    // Relies on the apple being the first draggable in the layout; the name check stops the test
    // if that order changes.
    Interactable* apple = layout.draggables.front();
    ASSERT_EQ(apple->gameObject()->name, "Apple");
    world.StepSeconds(1.0f);
    const Vector3 start = apple->transform()->position();
    const Vector2 from = world.ScreenPointOf(apple->TouchCollider->worldCenter());
    world.DragFinger(from, from + Vector2(-300.0f, 0.0f), 20);
    world.StepSeconds(2.0f);
    const Vector3 end = apple->transform()->position();
    // Two seconds after the drag the apple must still be at least one unit to the left, so a thing
    // that flew back to its start would fail here.
    EXPECT_LT(end.x, start.x - 1.0f);
    EXPECT_GT(end.y, 0.0f);
    EXPECT_LT(std::abs(end.x - RoomCentre(0)), kHalfRoom);
}

TEST_F(HouseTest, ACushionLetGoOverNothingJumpsBackToTheSofa) {
    ShowRoom(1);
    auto found = std::find_if(layout.draggables.begin(), layout.draggables.end(),
                              [](const Interactable* it) { return it->gameObject()->name == "Cushion"; });
    ASSERT_NE(found, layout.draggables.end());
    Interactable* cushion = *found;
    world.StepSeconds(1.0f);
    const Vector3 home = cushion->transform()->position();
    const Vector2 from = world.ScreenPointOf(cushion->TouchCollider->worldCenter());
    world.DragFinger(from, from + Vector2(-400.0f, 100.0f), 20);
    // Checked before any more time is stepped. After the return the cushion is home again, and a
    // drag that never took hold would look just the same.
    ASSERT_GT(glm::distance(cushion->transform()->position(), home), 0.5f) << "the finger did not carry the cushion";
    world.StepSeconds(2.0f);
    EXPECT_LT(glm::distance(cushion->transform()->position(), home), 0.05f);
    // The y of the up vector is the cosine of the tilt, so 0.99 allows about 8 degrees.
    EXPECT_GT(cushion->transform()->up().y, 0.99f) << "it sits upright again";
}

TEST_F(HouseTest, EveryDoorOpensAtATapFromItsRoomAndClosesAtTheNext) {
    // Grouping by room lets the camera move once per room, with that room's doors then tapped in
    // turn while in view.
    std::map<int, std::vector<Door*>> byRoom;
    for (Door* door : layout.doors) byRoom[RoomOf(door)].push_back(door);
    ASSERT_GE(layout.doors.size(), 10u);
    for (auto& [n, doors] : byRoom) {
        ShowRoom(n);
        for (Door* door : doors) {
            SCOPED_TRACE(door->gameObject()->name);
            ASSERT_NE(door->DoorTransform, nullptr);
            TapDoorArea(*door);
            EXPECT_TRUE(door->IsDoorOpen);
            // The open flag is checked straight after the tap, but the leaf needs time to move.
            // The second tap aims at the area's position afresh, so it has to wait until the door
            // is at rest.
            world.StepSeconds(1.0f);
            TapDoorArea(*door);
            EXPECT_FALSE(door->IsDoorOpen);
            // Lets the door finish closing before the next one is tapped, as a leaf still standing
            // open could cover its neighbour's area and fail TapDoorArea.
            world.StepSeconds(1.0f);
        }
    }
}

TEST_F(HouseTest, OpenDoorsSwingTheirLeafOrPullTheirDrawerTowardsTheViewer) {
    for (Door* door : layout.doors) {
        // A hinge that turns keeps its own position, so the first child is measured: it moves both
        // when a leaf swings and when a drawer slides.
        platform::Transform* moving = door->DoorTransform->GetChild(0);
        const float closedZ = moving->position().z;
        // Calls the door directly instead of tapping the screen, so doors of rooms out of view are
        // tested without moving the camera.
        door->TapOnDoor();
        world.StepSeconds(1.0f);
        // Smaller z is nearer the viewer: a leaf whose closed position is z 2.0 must end below
        // 1.9.
        EXPECT_LT(moving->position().z, closedZ - 0.1f) << door->gameObject()->name;
    }
}

TEST_F(HouseTest, TheGardenGateSwingsBothWingsAtATap) {
    ASSERT_NE(layout.frontGate, nullptr);
    ASSERT_NE(layout.frontGate->GateLeft, nullptr);
    ASSERT_NE(layout.frontGate->GateRight, nullptr);
    ShowRoom(6);
    TapDoorArea(*layout.frontGate);
    EXPECT_TRUE(layout.frontGate->isOpen);
    // The gate counts as open from the tap on, while the wings take time to swing. The sign of the
    // direction is dropped below, so the wings may turn opposite ways; 0.95 or more keeps each
    // within about 18 degrees of the x axis.
    world.StepSeconds(1.0f);
    // Both wings now reach towards the yard instead of across the opening.
    for (platform::Transform* wing : {layout.frontGate->GateLeft, layout.frontGate->GateRight})
        EXPECT_NEAR(std::abs(wing->forward().x), 1.0f, 0.05f) << wing->gameObject()->name;
}

TEST_F(HouseTest, TheStreetHasThreeCarsForTheEnvironment) {
    ASSERT_NE(layout.environment, nullptr);
    ASSERT_EQ(layout.environment->cars.size(), 3u);
    // A set drops repeats, so a size of 3 shows three different cars. A null entry would still
    // count as one, hence the separate check for it.
    std::set<platform::Transform*> cars(layout.environment->cars.begin(), layout.environment->cars.end());
    EXPECT_EQ(cars.size(), 3u);
    EXPECT_EQ(cars.count(nullptr), 0u);
    world.Step();
    // Needs the step above, after which the environment must have a car under way.
    EXPECT_NE(layout.environment->carMoving, nullptr);
}

// Scripts and tests check what a player sees from the dump: each drawn or touchable object has
// its point on screen (a touch area's centre, else its position), nothing else has one, and
// neither has a drawn thing behind the camera.
TEST_F(HouseTest, TheDumpGivesEachDrawnOrTouchableObjectItsPointOnScreen) {
    ShowRoom(1);
    GameObject* behind = world.Create("BehindTheCamera");
    const platform::Transform* eye = layout.camera->transform();
    // Two units back along the view direction. With its renderer the object counts as drawn, so
    // only its place behind the camera can deny it a screen point.
    behind->transform()->SetPosition(eye->position() - eye->forward() * 2.0f);
    behind->AddComponent<platform::MeshRenderer>();
    world.Step();

    const Interactable* cup = nullptr;
    for (const Interactable* thing : layout.draggables)
        if (thing->gameObject()->name == "OrangeCup") cup = thing;
    ASSERT_NE(cup, nullptr);
    const GameObject* tv = layout.rooms[1]->RoomView->Find("Television")->Find("Screen")->gameObject();
    // One case for each rule: a touch area seen at its centre, a drawn object seen at its
    // position, an object neither drawn nor touchable, and a drawn one behind the camera.
    const struct {
        std::string path;
        bool hasPoint;
        Vector3 seenAt;
    } cases[] = {
        {cup->TouchCollider->gameObject()->Path(), true, cup->TouchCollider->worldCenter()},
        {tv->Path(), true, tv->transform()->position()},
        {layout.rooms[1]->gameObject()->Path() + "/Solids", false, Vector3(0.0f)},
        {behind->Path(), false, Vector3(0.0f)},
    };
    const nlohmann::json dump = platform::SceneDump::Capture(world.engine());
    for (const auto& c : cases) {
        const auto found = std::find_if(dump["objects"].begin(), dump["objects"].end(),
                                        [&](const nlohmann::json& o) { return o["path"] == c.path; });
        ASSERT_NE(found, dump["objects"].end()) << c.path;
        // Stops on a mismatch, because the lines below read the "screen" entry and need it to
        // exist.
        ASSERT_EQ(found->contains("screen"), c.hasPoint) << c.path;
        if (!c.hasPoint) continue;
        const Vector2 expected = world.ScreenPointOf(c.seenAt);
        EXPECT_NEAR((*found)["screen"][0].get<float>(), expected.x, 0.5f) << c.path;
        EXPECT_NEAR((*found)["screen"][1].get<float>(), expected.y, 0.5f) << c.path;
        EXPECT_TRUE(OnScreen(expected)) << c.path;
    }
}

// Scripts and tests find things by name, so each room, piece of furniture, thing to carry and
// door must be the only object of its name anywhere in the house, look pieces included.
TEST_F(HouseTest, PropNamesAreUniqueAcrossTheHouse) {
    std::vector<std::string> names;
    // Takes direct children only, so lesser pieces inside a prop may share names among themselves.
    // "Shell" is left out because it is the rooms' common name for their walls.
    const auto children = [&](const platform::Transform* parent) {
        for (int i = 0; i < parent->childCount(); ++i)
            if (const std::string& name = parent->GetChild(i)->gameObject()->name; name != "Shell") names.push_back(name);
    };
    for (const RoomController* room : layout.rooms) {
        names.push_back(room->gameObject()->name);
        children(room->RoomView);
        children(room->InteractablesGroup);
    }
    for (const Door* door : layout.doors) names.push_back(door->gameObject()->name);
    names.push_back(layout.frontGate->gameObject()->name);

    std::map<std::string, int> everywhere;
    // Walks the scene with a stack of transforms still to visit, starting from the roots, and
    // counts each object once by name, however deeply it is nested.
    std::vector<const platform::Transform*> open;
    for (const GameObject* root : world.engine().scenes().GetSceneByName("House")->RootObjects()) open.push_back(root->transform());
    while (!open.empty()) {
        const platform::Transform* t = open.back();
        open.pop_back();
        ++everywhere[t->gameObject()->name];
        for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
    }
    // A name that is missing reads as 0 and a repeated one as 2 or more, so both fail. A prop
    // listed twice in names does no harm, as the counts come from the scene.
    for (const std::string& name : names) EXPECT_EQ(everywhere[name], 1) << name;
    // These must be among the names gathered above, so it is not enough for such an object to
    // exist deep inside another prop.
    for (const char* name : {"Fridge", "FridgeDoor", "Sofa", "Television", "Radio", "WashingMachine", "Apple", "Ball", "Drum",
                             "Milk", "GardenGate"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(layout.camera->gameObject()->name, "MainCamera");
}

}  // namespace
