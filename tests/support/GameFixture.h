// GameFixture: a TestWorld with what play needs around the objects under test: the managers
// (the game manager with its sound kit and the clip table, in state Playing), the main camera at
// room 1's play pose with its pointer raycaster, and receiver boxes that record what they hear.
// AddManagers also serves fixtures that build their scene some other way (the whole house).
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interaction/DragAndDropEvents.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"
#include "support/TestWorld.h"

namespace KivvoKit {
class SoundKit;
}
namespace platform {
class Camera;
class Scene;
}  // namespace platform
class GameManager;
class SceneSound;

namespace testing_support {

// A silent clip of `seconds` at 100 Hz: most tests care only which clip plays, the music cycle
// also how long it lasts.
platform::AudioClip TestClip(const char* name, float seconds = 0.1f);

// A receiver box that writes "<name>.Exit" and "<name>.Ended" into a shared log and counts
// the frames it was hovered.
class RecordingReceiver : public platform::Component, public IDragAndDropEvents {
public:
    std::vector<std::string>* log = nullptr;
    bool takes = false;
    int over = 0;

    void OnDraggingOver(Interactable*) override { ++over; }
    void OnDragExit(Interactable*) override { Note(".Exit"); }
    bool OnDragEndedOverThis(Interactable*) override {
        Note(".Ended");
        return takes;
    }

private:
    void Note(const char* what) {
        if (log) log->push_back(gameObject()->name + what);
    }
};

// The managers the play scene holds, on one "Managers" object of `scene`.
struct Managers {
    platform::GameObject* holder = nullptr;
    GameManager* manager = nullptr;
    KivvoKit::SoundKit* kit = nullptr;
    SceneSound* sounds = nullptr;
};
// The game manager knows its sound kit from the start; the clip table starts empty.
Managers AddManagers(platform::Scene& scene);

// Loads the real play scene at 1280x720 with every sound track ready (the music is otherwise
// made in the background), then shows the title and lets it build up. False if it did not load.
bool LoadPlaySceneAtTheTitle(TestWorld& world);

class GameFixture : public WorldTest {
protected:
    const platform::Vector3 kCameraPose{9.5f, 2.4f, -8.0f};  // room 1's play pose

    Managers managers;
    GameManager* manager = nullptr;
    KivvoKit::SoundKit* kit = nullptr;
    SceneSound* sounds = nullptr;
    platform::Camera* camera = nullptr;
    platform::AudioClip dragClip = TestClip("drag");
    platform::AudioClip dropClip = TestClip("drop");
    std::vector<std::string> calls;  // what recording receivers heard, in order

    void SetUp() override;

    // A receiver box on layer 13 across the camera's line of sight at depth z.
    template <class Receiver = RecordingReceiver>
    Receiver* MakeReceiver(const std::string& name, float z, bool takes = false) {
        platform::GameObject* go = ReceiverBox(name, z);
        auto* receiver = go->AddComponent<Receiver>();
        receiver->log = &calls;
        receiver->takes = takes;
        return receiver;
    }

    // How many sound-effect sources are playing `clip` right now.
    int PlayingSfx(const platform::AudioClip* clip) const;
    bool Played(const platform::AudioClip* clip) const { return PlayingSfx(clip) > 0; }

private:
    platform::GameObject* ReceiverBox(const std::string& name, float z);
};

}  // namespace testing_support
