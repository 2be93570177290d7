// A small play scene for the interaction tests: the shared game fixture (managers, the main
// camera at room 1's play pose, recording receivers), a floor, a table, and interactables
// built by the house's own draggable recipe.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "content/house/Draggables.h"
#include "content/house/Toolkit.h"
#include "core/GameManager.h"
#include "interaction/BetweenInteractablesTrigger.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/camera/Camera.h"
#include "platform/input/EventSystem.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/GameFixture.h"

namespace interaction_test {

using platform::Vector2;
using platform::Vector3;
using testing_support::RecordingReceiver;
using testing_support::TestClip;

// The parts of one interactable, as the recipe builds them.
struct Thing {
    platform::GameObject* root = nullptr;
    platform::GameObject* view = nullptr;
    platform::GameObject* touch = nullptr;
    Interactable* interactable = nullptr;
    InteractableDragAndDrop* drag = nullptr;
    platform::Rigidbody* body = nullptr;
    platform::Collider* surface = nullptr;
    platform::Collider* between = nullptr;
    BetweenInteractablesTrigger* trigger = nullptr;

    Vector3 position() const { return root->transform()->position(); }
};

class InteractionScene : public testing_support::GameFixture {
protected:
    static constexpr float kSide = 0.5f;                  // edge of an interactable's solid box
    const Vector3 kHome{9.5f, kSide * 0.5f, 0.0f};        // on the floor in front of the camera

    platform::GameObject* table = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        StaticBox("Floor", {9.5f, -0.5f, 0.0f}, {60.0f, 1.0f, 40.0f});
        // Out of the way until needed: far behind the carry box of every room's camera, since
        // a carried thing bumps into furniture on its way.
        table = StaticBox("Table", {30.0f, 0.5f, 15.0f}, {2.0f, 1.0f, 2.0f});
    }

    platform::GameObject* StaticBox(const std::string& name, Vector3 center, Vector3 size) {
        platform::GameObject* go = world.Create(name);
        go->transform()->SetPosition(center);
        go->AddComponent<platform::BoxCollider>()->SetSize(size);
        return go;
    }

    // A box-shaped prop of edge kSide whose centre is at `position`, built by the house's recipe
    // inside a holder that wakes only after `configure` has filled extra scene settings.
    template <class Configure>
    Thing MakeThing(const std::string& name, Vector3 position, Configure configure) {
        platform::GameObject* holder = world.Create(name + "Holder");
        holder->SetActive(false);
        content::RoomParts room;
        room.interactables = holder->transform();
        const content::DraggableDesign design{.name = name, .size = Vector3(kSide)};
        Interactable* made = content::MakeDraggable(room, design, position - Vector3(0.0f, kSide * 0.5f, 0.0f));

        Thing t;
        t.interactable = made;
        t.root = made->gameObject();
        t.view = made->View;
        t.touch = made->TouchCollider->gameObject();
        t.drag = t.touch->GetComponent<InteractableDragAndDrop>();
        t.body = made->Rigidbody;
        t.surface = made->SurfaceCollider;
        t.between = made->BetweenInteractablesCollider;
        t.trigger = made->BetweenInteractablesTrigger;
        configure(t);
        holder->SetActive(true);
        return t;
    }
    Thing MakeThing(const std::string& name, Vector3 position) {
        return MakeThing(name, position, [](Thing&) {});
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
};

}  // namespace interaction_test
