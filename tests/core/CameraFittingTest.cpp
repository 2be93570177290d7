// Fitting the view to the screen: phone or tablet cameras, the screen edges in world units and
// objects pinned to them, the field of view of very wide screens, and the street outside.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CameraController2D.h"
#include "core/CameraFieldOfView.h"
#include "core/EnvironmentController.h"
#include "core/LocateInEdge2D.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

// Compares what the fitting components produce with numbers worked out by hand for each
// resolution. A test sets the screen size, clears the values that all camera controllers share and
// only then builds a camera, because the controller reads the screen as it is switched on and the
// first flat camera fixes the shared edges for those that follow. Pinned objects are then checked
// in pixels through the camera. The two street tests need none of this and run on the plain world
// fixture, following one car's tween frame by frame.
class CameraFittingTest : public WorldTest {
protected:
    // The shared values are static and outlive a test's world, so they are cleared on both sides:
    // no test starts with the edges of another, and none leaves its own behind.
    void SetUp() override { CameraController2D::ResetSharedValues(); }
    void TearDown() override { CameraController2D::ResetSharedValues(); }

    // A camera whose controller runs on creation, after its settings are filled.
    Camera* MakeCamera(bool orthographic, bool landscape = true) {
        GameObject* go = world.Create(orthographic ? "UICamera" : "MainCamera");
        // Inactive while it is being filled: adding the controller to an active object would start
        // it before its poses and orientation are set.
        go->SetActive(false);
        auto* camera = go->AddComponent<Camera>();
        camera->orthographic = orthographic;
        auto* controller = go->AddComponent<CameraController2D>();
        controller->IsLandscape = landscape;
        // The two poses differ in height, distance and pitch, so a mix-up shows in each value the
        // tests read.
        controller->CameraPosition_Phone = {9.5f, 2.4f, -8.0f};
        controller->CameraRotation_Phone = {6.0f, 0.0f, 0.0f};
        controller->CameraPosition_Tablet = {9.5f, 2.9f, -9.5f};
        controller->CameraRotation_Tablet = {8.0f, 0.0f, 0.0f};
        // The controller does its work inside this call, so the resolution must be set before
        // MakeCamera, and callers can read the result without stepping the world.
        go->SetActive(true);
        return camera;
    }
};

}  // namespace

// The dividing line is long side over short side: 1500 / 1000 = 1.5 is still a phone, while 1600 /
// 1100 = 1.45 is a tablet. The upright rows swap the sides and clear the landscape flag, and must
// give the same answers.
TEST_F(CameraFittingTest, PhonesAndTabletsGetTheirOwnViews) {
    const struct {
        int width, height;
        bool landscape;
        bool phone;
    } screens[] = {
        {1280, 720, true, true},    // 16:9
        {2400, 1080, true, true},   // 20:9
        {1500, 1000, true, true},   // exactly 3:2 still counts as a phone
        {1024, 768, true, false},   // 4:3
        {2732, 2048, true, false},  // 4:3 at high resolution
        {1600, 1100, true, false},  // just taller than 3:2
        {720, 1280, false, true},   // the same screens held upright
        {1000, 1500, false, true},
        {768, 1024, false, false},
        {1100, 1600, false, false},
    };
    for (const auto& s : screens) {
        Screen::SetResolution(s.width, s.height);
        // Has to come before the camera is made, otherwise the values kept from the previous row's
        // screen would be used again.
        CameraController2D::ResetSharedValues();
        Camera* flat = MakeCamera(true, s.landscape);
        EXPECT_FLOAT_EQ(flat->orthographicSize, s.phone ? 6.4f : 7.68f) << s.width << "x" << s.height;
        EXPECT_EQ(CameraController2D::IsPhone, s.phone) << s.width << "x" << s.height;

        // The perspective camera is told apart by its pose, where the flat one is told apart by
        // its orthographic size.
        Camera* house = MakeCamera(false, s.landscape);
        const Vector3 expected = s.phone ? Vector3(9.5f, 2.4f, -8.0f) : Vector3(9.5f, 2.9f, -9.5f);
        EXPECT_EQ(house->transform()->localPosition(), expected) << s.width << "x" << s.height;
        EXPECT_NEAR(house->transform()->localEulerAngles().x, s.phone ? 6.0f : 8.0f, 1e-3f);
        Object::Destroy(flat->gameObject());
        Object::Destroy(house->gameObject());
        // The step lets the destruction take effect before the next row builds its own pair.
        world.Step();
    }
}

TEST_F(CameraFittingTest, TheFirstFlatCameraWorksOutTheScreenEdgesOnce) {
    Screen::SetResolution(1280, 720);
    MakeCamera(true);
    // Half the height is 6.4 units, and the 16:9 shape widens it to 6.4 x 1280 / 720 = 11.38
    // units.
    const float halfWidth = 6.4f * 1280.0f / 720.0f;
    // The factor 200 is two halves at 100 pixels a unit. The pixel sizes therefore follow the
    // orthographic size and not the device: the height is 6.4 x 200 = 1280 although this screen is
    // 720 high.
    EXPECT_NEAR(CameraController2D::PixelWidth, halfWidth * 200.0f, 0.01f);
    EXPECT_NEAR(CameraController2D::PixelHeight, 1280.0f, 0.01f);
    EXPECT_NEAR(CameraController2D::Right.x, halfWidth, 1e-4f);
    EXPECT_NEAR(CameraController2D::Left.x, -halfWidth, 1e-4f);
    EXPECT_NEAR(CameraController2D::Top.y, 6.4f, 1e-4f);
    EXPECT_NEAR(CameraController2D::BottomLeft.x, -halfWidth, 1e-4f);
    EXPECT_NEAR(CameraController2D::BottomLeft.y, -6.4f, 1e-4f);
    EXPECT_NEAR(CameraController2D::TopRight.y, 6.4f, 1e-4f);

    // Worked out afresh, this 4:3 screen would give 7.68 x 1024 / 768 = 10.24, far enough from
    // 11.38 to show whether the old value was kept.
    Screen::SetResolution(1024, 768);
    MakeCamera(true);  // a later camera keeps the values already worked out
    EXPECT_NEAR(CameraController2D::Right.x, halfWidth, 1e-4f);
    MakeCamera(false);
    EXPECT_NEAR(CameraController2D::Right.x, halfWidth, 1e-4f);
}

TEST_F(CameraFittingTest, PinnedObjectsKeepTheirDistanceFromTheEdgesOnEveryScreen) {
    // Measured on screen: one unit is height / (2 x orthographic size) pixels.
    const struct {
        int width, height;
    } screens[] = {{1280, 720}, {2400, 1080}, {1024, 768}, {2732, 2048}, {1920, 1200}};
    for (const auto& s : screens) {
        Screen::SetResolution(s.width, s.height);
        CameraController2D::ResetSharedValues();
        Camera* flat = MakeCamera(true);
        // On 1280x720 this is 720 / 12.8 = 56.25 pixels, on 1024x768 it is 768 / 15.36 = 50.
        const float unit = static_cast<float>(s.height) / (2.0f * flat->orthographicSize);

        // The pinned objects are children of the camera, 10 units in front of it, and stay
        // inactive until their entries are filled. The camera comes first because it supplies the
        // edges they are placed by.
        GameObject* arrow = world.Create("RightArrow", flat->transform());
        arrow->SetActive(false);
        arrow->transform()->SetLocalPosition({0.0f, 1.25f, 10.0f});
        // The distance is added along the axis, so inwards is negative from the right or top edge
        // and positive from the left or bottom one.
        arrow->AddComponent<LocateInEdge2D>()->AdjustProperties = {{LocateInEdge2D::Edges::Right, -1.0f}};
        GameObject* menu = world.Create("Menu", flat->transform());
        menu->SetActive(false);
        menu->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
        // One entry moves y and the other x, which together hold the object in a corner.
        menu->AddComponent<LocateInEdge2D>()->AdjustProperties = {{LocateInEdge2D::Edges::Top, -0.5f},
                                                                  {LocateInEdge2D::Edges::Left, 0.75f}};
        GameObject* dock = world.Create("Dock", flat->transform());
        dock->SetActive(false);
        dock->transform()->SetLocalPosition({2.0f, 0.0f, 10.0f});
        auto* dockPin = dock->AddComponent<LocateInEdge2D>();
        // The entry that names no edge stands first, so the test also shows that skipping it does
        // not stop the entries after it.
        dockPin->AdjustProperties = {{static_cast<LocateInEdge2D::Edges>(7), 3.0f},
                                     {LocateInEdge2D::Edges::Bottom, 0.4f}};
        arrow->SetActive(true);
        menu->SetActive(true);
        dock->SetActive(true);
        world.Step();

        // Projected to pixels and not compared with the shared edges, so an error in those edges
        // cannot cancel itself out. On 1280x720 the arrow belongs at 1280 - 56.25 = 1223.75.
        const Vector3 onScreen = flat->WorldToScreenPoint(arrow->transform()->position());
        EXPECT_NEAR(onScreen.x, static_cast<float>(s.width) - unit, 0.05f) << s.width << "x" << s.height;
        EXPECT_EQ(arrow->transform()->localPosition().y, 1.25f) << "the other coordinates stay";
        EXPECT_EQ(arrow->transform()->localPosition().z, 10.0f);

        const Vector3 corner = flat->WorldToScreenPoint(menu->transform()->position());
        EXPECT_NEAR(corner.x, 0.75f * unit, 0.05f) << s.width << "x" << s.height;
        EXPECT_NEAR(corner.y, static_cast<float>(s.height) - 0.5f * unit, 0.05f) << s.width << "x" << s.height;

        const Vector3 bottom = flat->WorldToScreenPoint(dock->transform()->position());
        EXPECT_NEAR(bottom.y, 0.4f * unit, 0.05f) << s.width << "x" << s.height;
        EXPECT_EQ(dock->transform()->localPosition().x, 2.0f) << "an entry of no edge is skipped";
        EXPECT_EQ(dockPin->bottomDistance, 0.4f);
        Object::Destroy(flat->gameObject());
        world.Step();
    }
}

// The limit itself is excluded: 2000 / 1000 is exactly 2 and keeps the 32 degrees set here, while
// 2340 / 1080 = 2.17 gets 35.
TEST_F(CameraFittingTest, OnlyScreensWiderThanTwoToOneGetTheWideFieldOfView) {
    const struct {
        int width, height;
        float fieldOfView;
    } screens[] = {{2400, 1080, 35.0f}, {2340, 1080, 35.0f}, {2000, 1000, 32.0f}, {1280, 720, 32.0f}};
    for (const auto& s : screens) {
        Screen::SetResolution(s.width, s.height);
        GameObject* eye = world.Create("MainCamera");
        // The fitter sits on another object and is handed no reference, so the tag is what marks
        // this camera as the main one.
        eye->tag = Camera::kMainCameraTag;
        auto* camera = eye->AddComponent<Camera>();
        camera->fieldOfView = 32.0f;
        world.Create("Fitter")->AddComponent<CameraFieldOfView>();
        EXPECT_FLOAT_EQ(camera->fieldOfView, s.fieldOfView) << s.width << "x" << s.height;
        // Removed before the next row, so that two cameras never carry the main tag at once.
        Object::Destroy(eye);
        world.Step();
    }
}

TEST_F(WorldTest, OneCarAtATimeDrivesAcrossTheStreetAndTheNextFollows) {
    EnvironmentController* street = nullptr;
    std::vector<Transform*> cars;
    GameObject* holder = world.Create("Street");
    holder->SetActive(false);
    street = holder->AddComponent<EnvironmentController>();
    for (int i = 0; i < 3; ++i) {
        cars.push_back(world.Create("Car" + std::to_string(i))->transform());
        street->cars[static_cast<std::size_t>(i)] = cars.back();
    }
    holder->SetActive(true);
    world.Step();

    const float leftX = street->leftPosition.x;
    const float rightX = street->rightPosition.x;
    int drives = 0;
    int bothWays = 0;
    TweenId drive{};
    Vector3 start{0.0f};
    // 60 frames a second for 90 seconds makes 5400 frames.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        int active = 0;
        for (Transform* car : cars) active += car->gameObject()->activeSelf() ? 1 : 0;
        ASSERT_EQ(active, 1) << "frame " << frame;
        ASSERT_TRUE(street->carMoving->gameObject()->activeSelf());
        const float x = street->carMoving->position().x;
        ASSERT_GE(x, leftX - 1e-3f);
        ASSERT_LE(x, rightX + 1e-3f);
        // A changed tween id marks a new drive. The empty id differs from the first real one, so
        // the first frame enters here and sets the start before the z check below reads it.
        if (!(street->carTween == drive)) {
            // A new drive starts at its end of the street, facing the way it goes.
            const bool leftToRight = street->direction == 1;
            start = leftToRight ? street->leftPosition : street->rightPosition;
            EXPECT_LT(glm::length(street->carMoving->position() - start), 0.5f);
            EXPECT_NEAR(street->carMoving->eulerAngles().y, leftToRight ? 0.0f : 180.0f, 1e-3f);
            // Bit 1 stands for left to right and bit 2 for the way back, so 3 at the end means
            // both were seen.
            bothWays |= leftToRight ? 1 : 2;
            drive = street->carTween;
            ++drives;
        }
        ASSERT_EQ(street->carMoving->position().z, start.z) << "only x moves, frame " << frame;
        world.Step();
    }
    // Each drive takes 10 s after a 2 to 6 s pause: 90 s hold five to seven drives.
    EXPECT_GE(drives, 5);
    // Drives are counted as they begin. At the shortest cycle of 12 s they begin at 0, 12 and so
    // on up to 84 s, which makes eight, the last one unfinished.
    EXPECT_LE(drives, 8);
    EXPECT_EQ(bothWays, 3);
}

TEST_F(WorldTest, ADestroyedStreetIsNotCalledBackByTheCarStillDriving) {
    // Sanitizer builds catch a late call into the freed component.
    GameObject* holder = world.Create("Street");
    holder->SetActive(false);
    auto* street = holder->AddComponent<EnvironmentController>();
    Transform* car = world.Create("Car")->transform();
    street->cars = {car};
    // Matches the count to the single car supplied.
    street->TotalCars = 1;
    holder->SetActive(true);
    world.Step();
    // Without a running tween at this point the rest would pass and prove nothing.
    ASSERT_TRUE(Tween(street->carTween).IsActive());

    Object::Destroy(holder);
    // Longer than the longest pause and drive together, 6 + 10 = 16 s. The car is not a child of
    // the holder, so it lives on and its tween would have time to finish.
    world.StepSeconds(17.0f);
    // Asked through the car, because the street component is gone by now.
    EXPECT_FALSE(Tween::IsTweening(TweenTarget(car)));
}
