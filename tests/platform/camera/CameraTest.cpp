// Camera projections: screen, viewport and world points and the renderer's matrices agree.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

// The tolerance is absolute and applies to each component alone: for screen points that means
// pixels in x and y, but world units in z.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// One camera pose and projection to test; the angles are in degrees, and the name goes into the
// failure messages.
struct Lens {
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
};

class CameraTest : public WorldTest {
protected:
    Camera* MakeCamera(const Lens& lens) {
        GameObject* go = world.Create(std::string("Camera ") + lens.name);
        go->transform()->SetPosition(lens.position);
        go->transform()->SetEulerAngles(lens.euler);
        auto* camera = go->AddComponent<Camera>();
        // The flag decides whether the field of view or the orthographic size below takes effect.
        // Both are set, so the tests do not rest on defaults.
        camera->orthographic = lens.orthographic;
        camera->fieldOfView = 40.0f;
        camera->orthographicSize = 3.0f;
        return camera;
    }
};

// Tests also pick lenses by index, so the order matters: 0 and 1 are perspective, 2 is
// orthographic.
const Lens kLenses[] = {
    {"perspective at the origin", false, {0, 0, 0}, {0, 0, 0}},
    {"perspective over room 1, tilted down", false, {9.5f, 3.0f, -6.0f}, {15, 10, 0}},
    {"orthographic at the origin", true, {0, 0, 0}, {0, 0, 0}},
    {"orthographic turned and rolled", true, {-4.0f, 2.0f, 7.0f}, {20, 200, 5}},
};

}  // namespace

TEST_F(CameraTest, ScreenToRayToWorldAtDepthToScreenRoundTrips) {
    // The centre, two opposite corners and an uneven point of the 1280 x 720 screen.
    const Vector2 screenPoints[] = {{640, 360}, {0, 0}, {1280, 720}, {100, 650}};
    const float depths[] = {1.0f, 7.5f, 40.0f};
    for (const Lens& lens : kLenses) {
        Camera* camera = MakeCamera(lens);
        const Vector3 eye = camera->transform()->position();
        const Vector3 forward = camera->transform()->forward();
        for (const Vector2& screen : screenPoints) {
            const Ray ray = camera->ScreenPointToRay(screen);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            // A ray starts on the near plane and not at the eye, which is why the walk below
            // subtracts the depth already covered.
            EXPECT_NEAR(glm::dot(ray.origin - eye, forward), camera->nearClipPlane, 1e-4f) << lens.name;
            for (float depth : depths) {
                // Walk the ray to the requested depth along the view.
                const float along = (depth - glm::dot(ray.origin - eye, forward)) / glm::dot(ray.direction, forward);
                // Depth is measured along the view direction, so a slanting ray has to go further
                // than the depth: at 60 degrees off the axis the cosine is 0.5 and one unit of
                // depth takes two units of ray.
                const Vector3 world = ray.GetPoint(along);
                const std::string what = std::string(lens.name) + " at depth " + std::to_string(depth);
                ExpectNear(camera->ScreenToWorldPoint(Vector3(screen, depth)), world, 2e-3f, what);
                // Looser than the check before it, since a small error in the world point is
                // magnified when turned into pixels.
                ExpectNear(camera->WorldToScreenPoint(world), Vector3(screen, depth), 2e-2f, what);
            }
        }
    }
}

TEST_F(CameraTest, ProjectionsLandWhereTheLensSays) {
    // 90 degrees vertically: at depth 5 the view is 10 high and 10 * 16/9 wide.
    Camera* perspective = MakeCamera({"p", false, {0, 0, -5}, {0, 0, 0}});
    perspective->fieldOfView = 90.0f;
    const float halfWidth = 5.0f * 16.0f / 9.0f;
    ExpectNear(perspective->WorldToScreenPoint({0, 0, 0}), {640, 360, 5}, 1e-3f, "centre");
    // Screen y runs upward, so the top edge is at 720 and not at 0.
    ExpectNear(perspective->WorldToScreenPoint({0, 5, 0}), {640, 720, 5}, 1e-2f, "top edge");
    ExpectNear(perspective->WorldToScreenPoint({halfWidth, 0, 0}), {1280, 360, 5}, 1e-2f, "+X is on the right");
    // The point is 5 units behind the eye and still gets x and y, so a caller has to look at the
    // sign of z to tell that it is out of sight.
    ExpectNear(perspective->WorldToScreenPoint({0, 0, -10}), {640, 360, -5}, 1e-3f, "behind has negative depth");

    Camera* ortho = MakeCamera({"o", true, {0, 0, -10}, {0, 0, 0}});
    // This is half the height of the view, so the edges match those of the 90 degree camera at
    // depth 5 and halfWidth, about 8.89, serves again.
    ortho->orthographicSize = 5.0f;
    ExpectNear(ortho->WorldToScreenPoint({-halfWidth, -5, 0}), {0, 0, 10}, 1e-2f, "bottom-left corner");
    ExpectNear(ortho->WorldToScreenPoint({-halfWidth, -5, 90}), {0, 0, 100}, 1e-2f, "depth does not shrink");
    // Orthographic rays run parallel, so even the one through a corner points straight ahead.
    EXPECT_EQ(ortho->ScreenPointToRay(Vector2(0, 0)).direction, Vector3(0, 0, 1));

    // Turned half round about Y, the camera looks along -Z and world +X is on its left.
    Camera* turned = MakeCamera({"t", false, {0, 0, 0}, {0, 180, 0}});
    EXPECT_LT(turned->WorldToScreenPoint({1, 0, -5}).x, 640.0f);
    EXPECT_GT(turned->WorldToScreenPoint({1, 0, -5}).z, 0.0f);
}

TEST_F(CameraTest, ViewportAndScreenPointsAreTheSamePlaces) {
    Camera* camera = MakeCamera(kLenses[1]);
    ExpectNear(camera->ViewportToScreenPoint({0.5f, 0.5f, 3}), {640, 360, 3}, 1e-4f, "centre");
    ExpectNear(camera->ViewportToScreenPoint({1, 1, 3}), {1280, 720, 3}, 1e-4f, "top-right");
    // 0.25 * 1280 is 320 and 0.75 * 720 is 540; the depth passes through unchanged.
    ExpectNear(camera->ViewportToWorldPoint({0.25f, 0.75f, 6}), camera->ScreenToWorldPoint({320, 540, 6}), 1e-4f, "world");
    ExpectNear(camera->WorldToViewportPoint(camera->ViewportToWorldPoint({0.2f, 0.9f, 4})), {0.2f, 0.9f, 4}, 1e-4f, "back");
}

TEST_F(CameraTest, RendererMatricesAgreeWithWorldToScreenPoint) {
    for (const Lens& lens : kLenses) {
        Camera* camera = MakeCamera(lens);
        // Vectors are columns, so the view matrix on the right is applied first.
        const Matrix4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        for (float depth : {camera->nearClipPlane, 5.0f, camera->farClipPlane}) {
            // Starting from a screen point keeps the world point inside the view at each depth,
            // the two clip planes included.
            const Vector3 world = camera->ScreenToWorldPoint({300, 500, depth});
            const Vector4 clip = viewProjection * Vector4(world, 1.0f);
            // The perspective divide; what comes out runs from -1 to 1 across the view, so 0 is
            // pixel 640 of 1280.
            const Vector3 ndc = Vector3(clip) / clip.w;
            const Vector3 screen = camera->WorldToScreenPoint(world);
            EXPECT_NEAR((ndc.x + 1.0f) * 0.5f * 1280.0f, screen.x, 0.05f) << lens.name;
            EXPECT_NEAR((ndc.y + 1.0f) * 0.5f * 720.0f, screen.y, 0.05f) << lens.name;
            EXPECT_GT(clip.w, 0.0f) << lens.name;
            // OpenGL depth: -1 on the near plane, +1 on the far plane; linear for an orthographic
            // lens, hyperbolic in depth for a perspective one.
            const float n = camera->nearClipPlane, f = camera->farClipPlane;
            // Check of the perspective branch: at depth n it gives (f + n - 2f) / (f - n) = -1,
            // and at depth f it gives (f + n - 2n) / (f - n) = 1.
            const float expectedDepth = lens.orthographic ? 2.0f * (depth - n) / (f - n) - 1.0f
                                                          : (f + n) / (f - n) - 2.0f * f * n / ((f - n) * depth);
            EXPECT_NEAR(ndc.z, expectedDepth, 1e-3f) << lens.name << " at depth " << depth;
        }
    }
}

TEST_F(CameraTest, ScreenSizeDrivesPixelsAspectAndSafeArea) {
    Camera* camera = MakeCamera(kLenses[0]);
    EXPECT_EQ(camera->pixelWidth(), 1280);
    EXPECT_EQ(camera->pixelHeight(), 720);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1280, 720}));

    Screen::SetResolution(800, 1000);
    EXPECT_EQ(camera->pixelWidth(), 800);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.8f);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 800, 1000}));
    ExpectNear(camera->WorldToScreenPoint(camera->ViewportToWorldPoint({1, 1, 2})), {800, 1000, 2}, 1e-2f, "corner");

    // Until now the safe area followed the screen size. One set by hand stays as it is through a
    // resize, until it is reset.
    Screen::SetSafeArea(Rect{0, 40, 800, 900});
    Screen::SetResolution(810, 1000);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 40, 800, 900}));
    Screen::ResetSafeArea();
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 810, 1000}));

    // An aspect set by hand wins over the screen's until ResetAspect, after which it is 810 / 1000
    // again.
    camera->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 0.81f);

    {
        // Another world starts from the default screen, and ours keeps its own.
        testing_support::TestWorld other;
        EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
        EXPECT_EQ(Screen::height(), Screen::kDefaultHeight);
    }
    EXPECT_EQ(Screen::width(), 810);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera(kLenses[0]);
    Camera* second = MakeCamera(kLenses[1]);
    // Created last, so it can become the main camera only through its tag and not by its order.
    Camera* tagged = MakeCamera(kLenses[2]);
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject()->tag = Camera::kMainCameraTag;
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    // No frame runs before the next check, so a destroyed camera has to stop counting at once. The
    // first is inactive and the tagged one disabled, which leaves none.
    Object::Destroy(second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    tagged->SetEnabled(true);
    EXPECT_EQ(Camera::main(), tagged);
}
