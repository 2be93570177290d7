// A small play scene for the interaction tests: the game manager with its sound kit and clip
// table, the main camera at the house's play pose in room 1, a floor, a table, interactables
// built like the house's ones and recording receivers on layer 13.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "interaction/BetweenInteractablesTrigger.h"
#include "interaction/DragAndDropEvents.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerRaycaster.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/TestWorld.h"

namespace interaction_test {

using platform::Vector2;
using platform::Vector3;

// A short silent clip: only which clip plays matters to these tests.
inline platform::AudioClip TestClip(const char* name) {
    platform::AudioClip clip{name, 100, 1, {}};
    clip.samples.resize(10);
    return clip;
}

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

// The parts of one interactable, as the house builds them.
struct Thing {
    platform::GameObject* root = nullptr;
    platform::GameObject* view = nullptr;
    platform::GameObject* touch = nullptr;
    Interactable* interactable = nullptr;
    InteractableDragAndDrop* drag = nullptr;
    platform::Rigidbody* body = nullptr;
    platform::BoxCollider* surface = nullptr;
    platform::BoxCollider* between = nullptr;
    BetweenInteractablesTrigger* trigger = nullptr;

    Vector3 position() const { return root->transform()->position(); }
};

class InteractionScene : public testing_support::WorldTest {
protected:
    static constexpr float kSide = 0.5f;                  // edge of an interactable's solid box
    static constexpr float kTriggerSide = 0.7f;           // its overlap volume
    const Vector3 kCameraPose{9.5f, 2.4f, -8.0f};         // room 1's play pose
    const Vector3 kHome{9.5f, kSide * 0.5f, 0.0f};        // on the floor in front of the camera

    GameManager* manager = nullptr;
    KivvoKit::SoundKit* kit = nullptr;
    SceneSound* sounds = nullptr;
    platform::Camera* camera = nullptr;
    platform::GameObject* table = nullptr;
    platform::AudioClip dragClip = TestClip("drag");
    platform::AudioClip dropClip = TestClip("drop");
    std::vector<std::string> calls;

    void SetUp() override {
        kit = world.Create("SoundKit")->AddComponent<KivvoKit::SoundKit>();
        platform::GameObject* holder = world.Create("GameManager");
        holder->SetActive(false);
        manager = holder->AddComponent<GameManager>();
        manager->soundKit = kit;
        holder->SetActive(true);
        sounds = world.Create("SceneSound")->AddComponent<SceneSound>();
        sounds->OnDrag = &dragClip;
        sounds->OnDrop = &dropClip;

        platform::GameObject* rig = world.Create("CameraRig");
        platform::GameObject* eye = world.Create("MainCamera", rig->transform());
        eye->tag = platform::Camera::kMainCameraTag;
        eye->transform()->SetLocalPosition(kCameraPose);
        eye->transform()->SetLocalEulerAngles({6.0f, 0.0f, 0.0f});
        camera = eye->AddComponent<platform::Camera>();
        camera->fieldOfView = 32.0f;
        eye->AddComponent<platform::PointerRaycaster>();

        StaticBox("Floor", {9.5f, -0.5f, 0.0f}, {60.0f, 1.0f, 40.0f});
        table = StaticBox("Table", {30.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 2.0f});  // out of the way until needed
        manager->SetGameState(GameState::Playing);
    }

    platform::GameObject* StaticBox(const std::string& name, Vector3 center, Vector3 size) {
        platform::GameObject* go = world.Create(name);
        go->transform()->SetPosition(center);
        go->AddComponent<platform::BoxCollider>()->SetSize(size);
        return go;
    }

    // Root (Interactable, Rigidbody, surface and between colliders), a trigger child, a View and
    // a Touch child facing the camera. `configure` fills extra scene settings before the object
    // comes alive.
    template <class Configure>
    Thing MakeThing(const std::string& name, Vector3 position, Configure configure,
                    platform::Transform* parent = nullptr) {
        Thing t;
        t.root = world.Create(name, parent);
        t.root->SetActive(false);
        t.root->transform()->SetPosition(position);
        t.interactable = t.root->AddComponent<Interactable>();
        t.body = t.root->AddComponent<platform::Rigidbody>();
        t.surface = t.root->AddComponent<platform::BoxCollider>();
        t.surface->SetSize(Vector3(kSide));
        t.between = t.root->AddComponent<platform::BoxCollider>();
        t.between->SetSize(Vector3(kSide));

        platform::GameObject* overlap = world.Create(name + "Trigger", t.root->transform());
        auto* volume = overlap->AddComponent<platform::BoxCollider>();
        volume->SetSize(Vector3(kTriggerSide));
        volume->SetIsTrigger(true);
        t.trigger = overlap->AddComponent<BetweenInteractablesTrigger>();

        t.view = world.Create(name + "View", t.root->transform());
        t.touch = world.Create(name + "Touch", t.root->transform());
        t.touch->transform()->SetLocalPosition({0.0f, 0.0f, -kSide * 0.5f - 0.01f});
        auto* area = t.touch->AddComponent<platform::BoxTouchArea>();
        area->size = {kSide, kSide};
        t.drag = t.touch->AddComponent<InteractableDragAndDrop>();
        t.drag->Interactable = t.interactable;

        t.interactable->View = t.view;
        t.interactable->Rigidbody = t.body;
        t.interactable->TouchCollider = area;
        t.interactable->SurfaceCollider = t.surface;
        t.interactable->BetweenInteractablesCollider = t.between;
        t.interactable->BetweenInteractablesTrigger = t.trigger;
        configure(t);
        t.root->SetActive(true);
        return t;
    }
    Thing MakeThing(const std::string& name, Vector3 position) {
        return MakeThing(name, position, [](Thing&) {});
    }

    // A receiver box on layer 13 across the camera's line of sight at depth z.
    template <class Receiver = RecordingReceiver>
    Receiver* MakeReceiver(const std::string& name, float z, bool takes = false) {
        platform::GameObject* go = world.Create(name);
        go->SetLayer(InteractableDragAndDrop::kReceiverLayer);
        go->transform()->SetPosition({kCameraPose.x, 1.5f, z});
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->SetSize({6.0f, 12.0f, 0.2f});
        box->SetIsTrigger(true);
        auto* receiver = go->AddComponent<Receiver>();
        receiver->log = &calls;
        receiver->takes = takes;
        return receiver;
    }

    Vector2 ScreenOf(const Thing& t) const { return world.ScreenPointOf(t.touch->transform()->position()); }

    // Presses on the thing and moves the finger `moves` times by `step` pixels, a frame each.
    Vector2 Grab(const Thing& t, int moves, Vector2 step = {0.0f, 15.0f}, int finger = 1) {
        Vector2 at = ScreenOf(t);
        world.Press(at, finger);
        world.Step();
        for (int i = 0; i < moves; ++i) {
            at += step;
            world.Move(at, finger);
            world.Step();
        }
        return at;
    }
    void Release(int finger = 1) {
        world.Release(finger);
        world.Step();
    }
    // Lets the objects fall and settle.
    void Settle(float seconds = 1.0f) { world.StepSeconds(seconds); }

    // How many sound-effect sources are playing `clip` right now.
    int PlayingSfx(const platform::AudioClip* clip) const {
        int n = 0;
        for (platform::AudioSource* s : kit->sfxChannels) n += s && s->isPlaying() && s->clip == clip ? 1 : 0;
        return n;
    }
};

}  // namespace interaction_test
