// A small UI scene for the UI tests: an 800x600 screen with a canvas designed for 800x600, so
// canvas units are pixels unless a test changes the screen.
#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"
#include "support/TestWorld.h"

namespace platform {
// Lets rects print readably in failures (found by argument-dependent lookup).
inline std::ostream& operator<<(std::ostream& os, const UiRect& r) {
    return os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
}  // namespace platform

namespace ui_test {

using namespace platform;

inline void ExpectRectNear(const UiRect& actual, const UiRect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.width, expected.width, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.height, expected.height, tolerance) << actual << " vs " << expected;
}

class UiTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        ui().screen = {800.0f, 600.0f};
        GameObject* go = world.Create("Canvas");
        canvas = go->AddComponent<Canvas>();
        canvas->referenceResolution = {800.0f, 600.0f};
    }

    UiModule& ui() { return UiModule::Of(world.engine()); }

    // A rect object under `parent` (the canvas by default) with point anchors.
    RectTransform* MakeRect(const std::string& name, Vector2 anchor, Vector2 size, Vector2 position = {0, 0},
                            Transform* parent = nullptr) {
        GameObject* go = world.Create(name, parent ? parent : canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchorPoint(anchor, size, position);
        return rt;
    }

    // A plain-colour image filling a new rect.
    Image* MakeImage(const std::string& name, Vector2 anchor, Vector2 size, Vector2 position = {0, 0},
                     Transform* parent = nullptr) {
        RectTransform* rt = MakeRect(name, anchor, size, position, parent);
        return rt->gameObject()->AddComponent<Image>();
    }

    Canvas* canvas = nullptr;
};

}  // namespace ui_test
