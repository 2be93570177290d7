// The real play scene, played as a child would: the title's Play button, the arrows through
// every room and back, a door, an object carried across a room, the music going on.
#include <gtest/gtest.h>

#include "content/PlayScene.h"
#include "content/sound/SoundLibrary.h"
#include "core/Door.h"
#include "core/GameManager.h"
#include "core/RoomController.h"
#include "core/SceneController.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/audio/AudioClip.h"
#include "platform/camera/Camera.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"
#include "support/GameFixture.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Builds on WorldTest rather than GameFixture, because the loaded scene brings its own managers
// and camera.
class PlaySceneTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so tests use manager and
        // scene unchecked. The loader returns true only with a GameManager present, which leaves
        // just the scene controller to verify.
        ASSERT_TRUE(testing_support::LoadPlaySceneAtTheTitle(world));
        manager = GameManager::instance();
        scene = SceneController::instance();
        ASSERT_NE(scene, nullptr);
    }

    // Finds an object of the play scene by name, shown or hidden.
    GameObject* Find(const char* name) {
        // Walks the hierarchy from the scene's roots, which is how hidden objects are reached too.
        // A miss records a failure carrying the name but still returns null, so TapButton asserts
        // before going on.
        Scene* play = world.engine().scenes().GetSceneByName(content::kPlaySceneName);
        GameObject* found = nullptr;
        if (play)
            for (GameObject* root : play->RootObjects())
                if ((found = FindIn(root->transform(), name))) break;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Depth first, parent before children: with duplicate names the first one met in that order
    // wins.
    static GameObject* FindIn(Transform* t, std::string_view name) {
        if (t->gameObject()->name == name) return t->gameObject();
        for (int i = 0; i < t->childCount(); ++i)
            if (GameObject* go = FindIn(t->GetChild(i), name)) return go;
        return nullptr;
    }

    // A tap on a UI button by the name of its object.
    void TapButton(const char* name) {
        GameObject* go = Find(name);
        ASSERT_NE(go, nullptr);
        // The object must carry a RectTransform; the finger lands in the middle of its rectangle
        // on screen.
        const UiRect r = go->GetComponent<RectTransform>()->screenRect();
        world.Press({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        // Press and release each get a frame of their own, so the input code sees the finger down
        // before it sees it gone.
        world.Step();
        world.Release();
        world.Step();
    }

    GameManager* manager = nullptr;
    SceneController* scene = nullptr;
};

TEST_F(PlaySceneTest, PlayStartsInTheLivingRoomAndTheArrowsWalkThroughEveryRoomAndBack) {
    EXPECT_TRUE(Find("GameTitleGroup")->activeSelf());
    EXPECT_FALSE(Find("RightArrow")->activeSelf());
    TapButton("PlayButton");
    EXPECT_EQ(manager->gameState(), GameState::Playing);
    EXPECT_FALSE(Find("GameTitleGroup")->activeSelf());
    EXPECT_EQ(scene->actualRoom, 1);
    Transform* camera = Camera::main()->transform();
    // Rooms stand 9.5 apart along x, so room n is viewed from n * 9.5: 9.5 here, 57 in room 6.
    EXPECT_NEAR(camera->localPosition().x, 9.5f, 1e-3f);

    for (int room = 2; room <= 6; ++room) {
        TapButton("RightArrow");
        // Gives the camera's move time to finish before its position is read.
        world.StepSeconds(1.1f);
        EXPECT_EQ(scene->actualRoom, room);
        EXPECT_NEAR(camera->localPosition().x, room * 9.5f, 1e-3f);
        EXPECT_EQ(manager->gameState(), GameState::Playing);
        // Only the room in view shows its look.
        for (int other = 0; other < 7; ++other)
            EXPECT_EQ(scene->GetRoom(other)->RoomView->gameObject()->activeSelf(), other == room) << other;
    }
    // Room 6 is the last, so there is no way further right; room 0 ends the walk back in the same
    // way.
    EXPECT_FALSE(Find("RightArrow")->activeSelf());
    for (int room = 5; room >= 0; --room) {
        TapButton("LeftArrow");
        world.StepSeconds(1.1f);
        EXPECT_EQ(scene->actualRoom, room);
    }
    EXPECT_FALSE(Find("LeftArrow")->activeSelf());
    EXPECT_TRUE(Find("RightArrow")->activeSelf());
}

TEST_F(PlaySceneTest, HomeReturnsToTheTitleAndTheMusicMovesToTheNextTrack) {
    TapButton("PlayButton");
    ASSERT_EQ(scene->actualMusicNumber, 0);
    TapButton("HomeButton");
    EXPECT_EQ(manager->gameState(), GameState::GameTitle);
    EXPECT_TRUE(Find("GameTitleGroup")->activeSelf());
    // One whole track length is enough wherever the first track stood at the tap. The length is
    // final because loading waited for the sound library.
    world.StepSeconds(scene->Musics[0]->length());
    EXPECT_EQ(scene->actualMusicNumber, 1);
}

TEST_F(PlaySceneTest, AnObjectOfTheLivingRoomIsCarriedAcrossTheRoomAndComesToRest) {
    TapButton("PlayButton");
    Interactable* carried = nullptr;
    std::vector<Interactable*> all;
    world.engine().FindObjectsOfType(all);
    for (Interactable* candidate : all) {
        const float x = candidate->transform()->position().x;
        // Room 1 is centred on x = 9.5, so this takes things between 6.5 and 12.5. Those that
        // return to their start on release are passed over, as they would show no lasting move.
        if (x > 9.5f - 3.0f && x < 9.5f + 3.0f && candidate->DragAndDrop &&
            !candidate->DragAndDrop->BackToStartingPositionWhenReleased) {
            carried = candidate;
            break;
        }
    }
    ASSERT_NE(carried, nullptr) << "the living room has something to carry";
    const Vector3 start = carried->transform()->position();
    // Aims at the touch collider's centre, since the object's origin may lie outside what a finger
    // can hit.
    const Vector2 from = world.ScreenPointOf(carried->TouchCollider->worldCenter());
    // Drags towards the other half of the 1280-wide screen, so the path stays on it: from 500 to
    // 800, or from 900 to 600.
    const Vector2 to = from + Vector2(from.x < 640.0f ? 300.0f : -300.0f, 0.0f);
    world.DragFinger(from, to, 20);
    world.StepSeconds(2.0f);
    const Vector3 end = carried->transform()->position();
    EXPECT_GT(std::abs(end.x - start.x), 0.5f) << "it moved sideways with the finger";
    EXPECT_GT(end.y, -0.01f) << "it rests on the floor or furniture, not below";
    EXPECT_FALSE(carried->DragAndDrop->IsDragging);
}

}  // namespace

namespace {

// In the whole play scene, with the interface and the dock over the house: the parents'
// wardrobe opened by taps gives its garments to the finger.
TEST_F(PlaySceneTest, AGarmentIsTakenFromTheWardrobeOpenedByTaps) {
    TapButton("PlayButton");
    world.StepSeconds(1.0f);
    // Two steps to the right lead from room 1 to room 3.
    for (int i = 0; i < 2; ++i) {
        TapButton("RightArrow");
        world.StepSeconds(1.3f);
    }
    ASSERT_EQ(scene->actualRoom, 3);
    for (const char* leaf : {"WardrobeDoorLeft", "WardrobeDoorRight"}) {
        GameObject* door = Find(leaf);
        ASSERT_NE(door, nullptr);
        // The leaves are scene objects, so the tap point comes from projecting their touch area,
        // not from a UI rectangle as in TapButton.
        const Vector2 at = world.ScreenPointOf(door->GetComponent<platform::TouchArea>()->worldCenter());
        world.Press(at);
        world.Step();
        world.Release();
        // Lets one leaf finish opening before the next is tapped.
        world.StepSeconds(0.8f);
    }
    GameObject* garment = Find("MotherGarment2");
    ASSERT_NE(garment, nullptr);
    auto* thing = garment->GetComponent<Interactable>();
    const Vector2 from = world.ScreenPointOf(thing->TouchCollider->worldCenter());
    world.Press(from);
    world.Step();
    // Five moves of 12 pixels, a frame each, carry the finger 60 pixels in all, enough to count as
    // a drag.
    for (int i = 1; i <= 5; ++i) {
        world.Move(from + Vector2(0.0f, -12.0f * static_cast<float>(i)));
        world.Step();
    }
    // Checked with the finger still down, because letting go ends the drag.
    EXPECT_TRUE(thing->DragAndDrop->IsDragging);
    world.Release();
    world.Step();
}

}  // namespace
