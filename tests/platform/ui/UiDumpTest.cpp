// What a scene dump tells of the interface: each shown picture or control has its point on
// screen, where a script's tap lands on it; a hidden one has none.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/automation/SceneDump.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "UiFixture.h"

namespace ui_test {
namespace {

const nlohmann::json* Find(const nlohmann::json& dump, const std::string& name) {
    for (const nlohmann::json& object : dump["objects"])
        if (object["name"] == name) return &object;
    return nullptr;
}

TEST_F(UiTest, TheDumpGivesEachShownControlTheCentreOfItsRectangleAndAHiddenOneNoPoint) {
    // Bottom-left corner anchors: a 100x50 button whose centre stands 60 right and 40 up.
    Image* badge = MakeImage("Badge", {0, 0}, {100, 50}, {60, 40});
    badge->gameObject()->AddComponent<Button>();
    Image* hidden = MakeImage("Hidden", {1, 1}, {40, 40}, {-30, -30});
    hidden->gameObject()->SetActive(false);
    MakeRect("Empty", {0.5f, 0.5f}, {10, 10});  // a rectangle that draws nothing
    world.Step();

    const nlohmann::json dump = SceneDump::Capture(world.engine());
    const nlohmann::json* shown = Find(dump, "Badge");
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->contains("screen"));
    const UiRect r = badge->rectTransform()->screenRect();
    EXPECT_NEAR((*shown)["screen"][0].get<float>(), r.x + r.width * 0.5f, 0.01f);
    EXPECT_NEAR((*shown)["screen"][1].get<float>(), r.y + r.height * 0.5f, 0.01f);
    EXPECT_NEAR(r.width, 100.0f, 0.01f);
    EXPECT_TRUE((*shown)["screen"][0].get<float>() > 0.0f && (*shown)["screen"][0].get<float>() < 800.0f);
    EXPECT_TRUE((*shown)["screen"][1].get<float>() > 0.0f && (*shown)["screen"][1].get<float>() < 600.0f);
    EXPECT_FALSE(Find(dump, "Hidden")->contains("screen"));
    EXPECT_FALSE(Find(dump, "Empty")->contains("screen"));
}

}  // namespace
}  // namespace ui_test
