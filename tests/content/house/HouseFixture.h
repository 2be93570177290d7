// HouseFixture: a TestWorld holding the whole built house, with the camera put at any room's
// play pose and that room's look shown, as the room change leaves them.
#pragma once

#include <gtest/gtest.h>

#include "content/house/House.h"
#include "core/CameraController2D.h"
#include "core/GameManager.h"
#include "core/SceneController.h"
#include "core/RoomController.h"
#include "platform/camera/Camera.h"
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

    content::HouseLayout layout;
};

}  // namespace house_testing
