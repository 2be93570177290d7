// The title screen: the springy build-up of each showing, and the two smoke puffs that rise in
// turns and loop, one pair only however often the title is shown.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"
#include "ui/GameTitleController.h"

using namespace platform;
using testing_support::WorldTest;

namespace {

class GameTitleControllerTest : public WorldTest {
protected:
    void SetUp() override {
        GameObject* group = world.Create("GameTitleGroup");
        group->SetActive(false);
        title = group->AddComponent<GameTitleController>();
        title->UpperTitleTransform = Rect("UpperTitle");
        title->TitleHouseTransform = Rect("TitleHouse");
        title->LowerTitleTransform = Rect("LowerTitle");
        title->LowerTitleImage = ImageOn(title->LowerTitleTransform, Color(0.2f, 0.4f, 0.6f, 1.0f));
        title->ButtonPlayTransform = Rect("PlayButton");
        title->ButtonPlayImage = ImageOn(title->ButtonPlayTransform, Color(1.0f));
        title->Smoke1Transform = Rect("Smoke1");
        title->Smoke1Image = ImageOn(title->Smoke1Transform, Color(1.0f));
        title->Smoke2Transform = Rect("Smoke2");
        title->Smoke2Image = ImageOn(title->Smoke2Transform, Color(1.0f));
    }

    RectTransform* Rect(const char* name) {
        return world.Create(name, title->transform())->AddComponent<RectTransform>();
    }
    static Image* ImageOn(RectTransform* rect, const Color& color) {
        auto* image = rect->gameObject()->AddComponent<Image>();
        image->color = color;
        return image;
    }
    static float ScaleOf(RectTransform* rect) { return rect->transform()->localScale().x; }
    static Vector3 PositionOf(RectTransform* rect) { return rect->transform()->localPosition(); }

    GameTitleController* title = nullptr;
};

}  // namespace

TEST_F(GameTitleControllerTest, EachShowingBuildsTheTitleUpFromItsResetPoseInTurn) {
    // The second showing comes while the first one's tweens are still under way.
    for (const float firstShowingRan : {0.0f, 0.3f}) {
        if (firstShowingRan > 0.0f) {
            title->Show();
            world.StepSeconds(firstShowingRan);
        }
        title->Show();
        EXPECT_TRUE(title->gameObject()->activeSelf());
        EXPECT_EQ(ScaleOf(title->UpperTitleTransform), 0.0f);
        EXPECT_EQ(ScaleOf(title->TitleHouseTransform), 0.0f);
        EXPECT_FLOAT_EQ(ScaleOf(title->LowerTitleTransform), 0.8f);
        EXPECT_EQ(title->LowerTitleImage->color, Color(0.2f, 0.4f, 0.6f, 0.0f));
        EXPECT_EQ(title->ButtonPlayImage->color, Color(0.2f, 0.4f, 0.6f, 0.0f)) << "takes the lower title's tint";

        world.StepSeconds(0.15f);  // the house has begun (after 0.1 s), the upper word waits for 0.2 s
        EXPECT_GT(ScaleOf(title->TitleHouseTransform), 0.0f) << firstShowingRan;
        EXPECT_EQ(ScaleOf(title->UpperTitleTransform), 0.0f) << firstShowingRan;

        world.StepSeconds(0.3f);  // 0.45 s: the lower word and the Play button still wait
        EXPECT_FLOAT_EQ(ScaleOf(title->LowerTitleTransform), 0.8f) << firstShowingRan;
        EXPECT_EQ(title->LowerTitleImage->color.a, 0.0f) << firstShowingRan;
        EXPECT_EQ(title->ButtonPlayImage->color.a, 0.0f) << firstShowingRan;

        world.StepSeconds(0.4f);  // 0.85 s: the lower word has grown, the button fades in
        EXPECT_FLOAT_EQ(ScaleOf(title->LowerTitleTransform), 1.0f) << firstShowingRan;
        EXPECT_GT(title->ButtonPlayImage->color.a, 0.0f) << firstShowingRan;
        EXPECT_LT(title->ButtonPlayImage->color.a, 1.0f) << firstShowingRan;

        world.StepSeconds(0.5f);
        EXPECT_LT(glm::length(PositionOf(title->LowerTitleTransform) - Vector3(0.0f, -90.0f, 0.0f)), 1e-3f);
        EXPECT_FLOAT_EQ(ScaleOf(title->UpperTitleTransform), 1.0f) << firstShowingRan;
        EXPECT_FLOAT_EQ(ScaleOf(title->TitleHouseTransform), 1.0f) << firstShowingRan;
        EXPECT_EQ(title->LowerTitleImage->color.a, 1.0f) << firstShowingRan;
        EXPECT_EQ(title->ButtonPlayImage->color.a, 1.0f) << firstShowingRan;
    }
}

TEST_F(GameTitleControllerTest, TheTwoPuffsRiseOneSecondApartAndStartAgainEveryTwoSeconds) {
    title->Show();
    EXPECT_EQ(PositionOf(title->Smoke1Transform), Vector3(100.0f, 500.0f, 0.0f));
    EXPECT_FLOAT_EQ(ScaleOf(title->Smoke1Transform), 0.7f);
    EXPECT_EQ(title->Smoke1Image->color.a, 1.0f);

    world.StepSeconds(0.9f);
    EXPECT_EQ(PositionOf(title->Smoke2Transform), Vector3(0.0f)) << "the second puff waits a second";
    EXPECT_EQ(title->Smoke1Image->color.a, 1.0f) << "a puff fades only in its second second";
    const float risen = PositionOf(title->Smoke1Transform).y;
    EXPECT_GT(risen, 540.0f);

    world.StepSeconds(0.2f);  // 1.1 s
    EXPECT_GT(PositionOf(title->Smoke2Transform).y, 500.0f);
    EXPECT_LT(PositionOf(title->Smoke2Transform).y, 530.0f);
    EXPECT_LT(title->Smoke1Image->color.a, 1.0f);

    world.StepSeconds(1.0f);  // 2.1 s: the first puff has started again from the chimney
    EXPECT_LT(PositionOf(title->Smoke1Transform).y, 530.0f);
    EXPECT_GT(PositionOf(title->Smoke2Transform).y, 540.0f);
    EXPECT_EQ(title->Smoke1Image->color.a, 1.0f);
}

TEST_F(GameTitleControllerTest, ShowingTheTitleAgainLeavesOnePairOfSmokeLoops) {
    title->Show();
    world.StepSeconds(1.5f);
    title->gameObject()->SetActive(false);
    title->Show();
    world.StepSeconds(0.5f);
    title->Show();  // before the second puff's timer of the last showing has fired
    world.StepSeconds(4.3f);
    // Each running puff loop moves its puff with four tweens: scale, turn, x and y.
    EXPECT_EQ(Tween::Kill(title->Smoke1Transform->transform()), 4);
    EXPECT_EQ(Tween::Kill(title->Smoke2Transform->transform()), 4);
}
