// HouseFixture: a TestWorld holding the whole built house, with the camera put at any room's
// play pose and that room's look shown, as the room change leaves them.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/Character.h"
#include "content/house/House.h"
#include "core/CameraController2D.h"
#include "core/GameManager.h"
#include "core/SceneController.h"
#include "core/RoomController.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/input/TouchArea.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "support/GameFixture.h"
#include "support/TestWorld.h"

namespace house_testing {

constexpr float kRoomSpacing = 9.5f;

class HouseFixture : public testing_support::WorldTest {
protected:
    void SetUp() override { BuildAndLoad(); }

    void BuildAndLoad() {
        CameraController2D::ResetSharedValues();
        world.engine().scenes().Register("House", [this](platform::Scene& scene) {
            layout = content::BuildHouse(scene);
            AddManagers(scene);
        });
        ASSERT_NE(world.engine().scenes().LoadScene("House"), nullptr);
        world.Step();
    }

    // The managers the play scene holds next to the house, which its components ask for.
    void AddManagers(platform::Scene& scene) {
        const testing_support::Managers managers = testing_support::AddManagers(scene);
        auto* rooms = managers.holder->AddComponent<SceneController>();
        for (std::size_t i = 0; i < layout.rooms.size(); ++i) rooms->RoomList[i] = layout.rooms[i];
    }

    // Slides the camera to room n (the rig's local X, as the room change does) and shows only
    // that room's look.
    void ShowRoom(int n) {
        platform::Transform* eye = layout.camera->transform();
        platform::Vector3 p = eye->localPosition();
        p.x = static_cast<float>(n) * kRoomSpacing;
        eye->SetLocalPosition(p);
        for (RoomController* room : layout.rooms) {
            if (room->RoomNumber == n)
                room->OnRoomEntered();
            else
                room->OnRoomExited();
        }
        world.Step();
    }

    // The room in view is also the room the game plays in: things let go land there.
    void PlayIn(int n) {
        SceneController::instance()->actualRoom = n;
        ShowRoom(n);
    }

    // The component of type T on the object of that name anywhere in the scene, switched off
    // or not.
    template <class T>
    T* Find(const std::string& name) {
        std::vector<T*> all;
        world.engine().FindObjectsOfType(all, true);
        for (T* c : all)
            if (c->gameObject()->name == name) return c;
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }

    // A thing to carry, or a family member, by name.
    Interactable* Thing(const std::string& name) {
        for (Interactable* it : layout.draggables)
            if (it->gameObject()->name == name) return it;
        ADD_FAILURE() << "no thing to carry named " << name;
        return nullptr;
    }
    Character* Member(const std::string& name) {
        for (RoomController* room : layout.rooms)
            for (Character* c : room->RoomCharacters)
                if (c->gameObject()->name == name) return c;
        ADD_FAILURE() << "no family member named " << name;
        return nullptr;
    }

    // A carried thing rides this share of the screen height above the fingertip.
    static constexpr float kLiftAboveTheFinger = 0.06f;
    // Where a finger goes for the thing it carries to show over screen point `shownAt`.
    static platform::Vector2 FingerFor(platform::Vector2 shownAt) {
        return shownAt - platform::Vector2(0.0f, kLiftAboveTheFinger * static_cast<float>(platform::Screen::height()));
    }
    // A finger presses where `thing` is touched and moves to `finger` in 20 frames, still down.
    void PickUpAndMoveTo(const Interactable& thing, platform::Vector2 finger) {
        const platform::Vector2 from = world.ScreenPointOf(thing.TouchCollider->worldCenter());
        world.Press(from);
        world.Step();
        constexpr int kMoves = 20;
        for (int i = 1; i <= kMoves; ++i) {
            world.Move(from + (finger - from) * (static_cast<float>(i) / kMoves));
            world.Step();
        }
    }

    struct CarryBox {
        platform::Vector3 min{0.0f};
        platform::Vector3 max{0.0f};
    };

    // The box carried things are kept in with the camera where it is now, as a real drag sets
    // it: a finger lifts `thing` by one move (too few for it to follow) and lets go at once.
    CarryBox CarryBoxOf(const Interactable& thing) {
        const platform::Vector2 at = world.ScreenPointOf(thing.TouchCollider->worldCenter());
        world.Press(at);
        world.Step();
        world.Move(at + platform::Vector2(0.0f, 20.0f));
        world.Step();
        const InteractableDragAndDrop* drag = thing.DragAndDrop;
        EXPECT_TRUE(drag && drag->IsDragging) << thing.gameObject()->name << " was not lifted";
        CarryBox box;
        if (drag) {
            box.min = {drag->minPositionXOnDrag, drag->minPositionYOnDrag, drag->minPositionZOnDrag};
            box.max = {drag->maxPositionXOnDrag, drag->maxPositionYOnDrag, drag->maxPositionZOnDrag};
        }
        world.Release();
        world.Step();
        return box;
    }

    content::HouseLayout layout;
};

}  // namespace house_testing
