// The UI module's frame: drawing order across canvases and siblings, CanvasGroup alpha in the
// quad colours, hit tests front to back, and no allocations for an unchanged UI.
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/AllocCounter.h"

using namespace ui_test;

namespace {

// Checks what the UI module makes of the scene in a frame: the ordered list of coloured quads, and
// the objects hit at a screen point. Most tests set components directly, step the world so that
// the draw list is rebuilt, and then read it. The raycast test never steps, so hits must come from
// the current state of the scene and not from the last frame drawn. The last test steps a varied
// but unchanging scene many times and counts allocations.
class UiModuleTest : public UiTest {
protected:
    // Lists the red channel of the quads in drawing order, so one comparison checks both the order
    // and that nothing else was drawn.
    std::vector<float> QuadReds() {
        std::vector<float> reds;
        for (const UiQuad& q : ui().drawList().quads) reds.push_back(q.color.r);
        return reds;
    }
};

}  // namespace

TEST_F(UiModuleTest, CanvasesDrawInSortingOrderAndSiblingsInHierarchyOrder) {
    // Colours tag the quads: red channel = position in the expected drawing order / 10.
    MakeImage("Back", {0.5f, 0.5f}, {10, 10})->color = {0.1f, 0, 0, 1};
    MakeImage("Front", {0.5f, 0.5f}, {10, 10})->color = {0.2f, 0, 0, 1};
    // Created without a parent, so these are root canvases of their own and are ordered against
    // the fixture's canvas by sortingOrder.
    Canvas* top = world.Create("Top")->AddComponent<Canvas>();
    top->sortingOrder = 5;
    Canvas* bottom = world.Create("Bottom")->AddComponent<Canvas>();
    bottom->sortingOrder = -1;
    MakeImage("OnTop", {0.5f, 0.5f}, {10, 10}, {0, 0}, top->transform())->color = {0.3f, 0, 0, 1};
    MakeImage("Under", {0.5f, 0.5f}, {10, 10}, {0, 0}, bottom->transform())->color = {0.0f, 0, 0, 1};
    Image* hidden = MakeImage("Hidden", {0.5f, 0.5f}, {10, 10});
    // An inactive object and a disabled component must both stay out of the list. Either one would
    // add a fifth entry to the reds.
    hidden->gameObject()->SetActive(false);
    MakeImage("Disabled", {0.5f, 0.5f}, {10, 10})->SetEnabled(false);
    world.Step();
    // Canvas -1 comes first, then the fixture's canvas with its children in the order they were
    // made, then canvas 5.
    EXPECT_EQ(QuadReds(), (std::vector<float>{0.0f, 0.1f, 0.2f, 0.3f}));

    // Reordering siblings and raising a canvas change the order on the next frame.
    world.engine().FindGameObject("Back")->transform()->SetAsLastSibling();
    bottom->sortingOrder = 10;
    world.Step();
    // Back now follows Front within their canvas, and the canvas raised to 10 is drawn after the
    // one at 5.
    EXPECT_EQ(QuadReds(), (std::vector<float>{0.2f, 0.1f, 0.3f, 0.0f}));
}

TEST_F(UiModuleTest, CanvasGroupAlphaMultipliesDownIntoQuadColours) {
    RectTransform* panel = MakeRect("Panel", {0.5f, 0.5f}, {200, 200});
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    RectTransform* inner = MakeRect("Inner", {0.5f, 0.5f}, {100, 100}, {0, 0}, panel->transform());
    CanvasGroup* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    innerGroup->alpha = 0.5f;
    Image* image = inner->gameObject()->AddComponent<Image>();
    image->color = {1, 1, 1, 0.8f};
    world.Step();
    ASSERT_EQ(ui().drawList().quads.size(), 1u);
    // The alphas of both groups and of the image multiply: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_NEAR(ui().drawList().quads[0].color.a, 0.2f, 1e-5f);

    // Cuts off the groups above, so the inner group's own alpha and the image's remain: 0.5 * 0.8
    // = 0.4.
    innerGroup->ignoreParentGroups = true;
    world.Step();
    EXPECT_NEAR(ui().drawList().quads[0].color.a, 0.4f, 1e-5f);

    // Has to be undone before the next check, or the panel's zero alpha would not reach the image.
    innerGroup->ignoreParentGroups = false;
    panel->GetComponent<CanvasGroup>()->alpha = 0.0f;  // fully faded: nothing is drawn
    world.Step();
    EXPECT_TRUE(ui().drawList().quads.empty());
}

TEST_F(UiModuleTest, QuadsAreInScreenPixelsFromTheBottomLeft) {
    ui().screen = {1600, 1200};  // canvas scale 2
    Image* image = MakeImage("Corner", {0, 0}, {100, 50}, {10, 20});
    image->rectTransform()->pivot = {0, 0};
    world.Step();
    ASSERT_EQ(ui().drawList().quads.size(), 1u);
    const UiQuad& q = ui().drawList().quads[0];
    // Counter-clockwise from the bottom left. Position and size both double: (10, 20) becomes (20,
    // 40), and 100x50 becomes 200x100.
    const Vector2 expected[4] = {{20, 40}, {220, 40}, {220, 140}, {20, 140}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q.corners[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(q.corners[i].y, expected[i].y, 1e-3f) << i;
    }
    // Without a sprite there is no picture to sample, so the quad carries only its colour.
    EXPECT_EQ(q.image, nullptr);
}

TEST_F(UiModuleTest, RaycastFindsTargetsFrontToBackAndHonoursGroups) {
    Image* back = MakeImage("Back", {0.5f, 0.5f}, {200, 200});
    Image* front = MakeImage("Front", {0.5f, 0.5f}, {100, 100});
    Image* decoration = MakeImage("Decoration", {0.5f, 0.5f}, {50, 50});
    // The decoration lies on top of both images at the centre, but must not appear among the hits.
    decoration->raycastTarget = false;
    Canvas* popup = world.Create("Popup")->AddComponent<Canvas>();
    popup->sortingOrder = 1;
    Image* dialog = MakeImage("Dialog", {0, 0}, {100, 100}, {0, 0}, popup->transform());
    dialog->rectTransform()->pivot = {0, 0};
    std::vector<GameObject*> hits;

    // All three images contain the centre point. The hits are listed front to back, the reverse of
    // the drawing order.
    EXPECT_TRUE(ui().Raycast({400, 300}, hits));
    EXPECT_EQ(hits, (std::vector<GameObject*>{front->gameObject(), back->gameObject()}));
    // Back spans x 300 to 500 and Front 350 to 450, so only Back contains 310.
    EXPECT_TRUE(ui().Raycast({310, 300}, hits));
    EXPECT_EQ(hits, (std::vector<GameObject*>{back->gameObject()}));
    EXPECT_FALSE(ui().Raycast({10, 590}, hits));
    // A miss must also clear the vector, which still held Back from the call before.
    EXPECT_TRUE(hits.empty());

    // The group sits on Front itself and takes it out of the hits, while Back behind it can still
    // be reached.
    front->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    ui().Raycast({400, 300}, hits);
    EXPECT_EQ(hits, (std::vector<GameObject*>{back->gameObject()}));

    // A higher canvas is in front of a lower one, even though it was made later.
    back->rectTransform()->sizeDelta = {800, 600};
    ui().Raycast({50, 50}, hits);
    EXPECT_EQ(hits, (std::vector<GameObject*>{dialog->gameObject(), back->gameObject()}));
    // Switching off the canvas object takes the dialog below it out of the hits at once, without a
    // step.
    popup->gameObject()->SetActive(false);
    ui().Raycast({50, 50}, hits);
    EXPECT_EQ(hits, (std::vector<GameObject*>{back->gameObject()}));
}

TEST_F(UiModuleTest, ADestroyedObjectLeavesTheDrawListAtTheEndOfItsFrame) {
    Image* image = MakeImage("Gone", {0.5f, 0.5f}, {10, 10});
    MakeImage("Stays", {0.5f, 0.5f}, {10, 10});
    world.Step();
    EXPECT_EQ(ui().drawList().quads.size(), 2u);
    Object::Destroy(image->gameObject());
    // One step is enough: the list built in that frame already lacks the destroyed object.
    world.Step();
    EXPECT_EQ(ui().drawList().quads.size(), 1u);
}

TEST_F(UiModuleTest, AnUnchangedUiBuildsFramesWithoutAllocating) {
    RectTransform* panel = MakeRect("Panel", {0.5f, 0.5f}, {400, 300});
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.9f;
    Image* bg = panel->gameObject()->AddComponent<Image>();
    // The scene mixes sliced, radial, text, button, slider and raw images, so that each way of
    // building quads runs in the measured frames.
    bg->sprite = Sprite::RoundedRect(16);
    bg->type = ImageType::Sliced;
    Image* timer = MakeImage("Timer", {0, 1}, {64, 64}, {40, -40}, panel->transform());
    timer->sprite = Sprite::Get(SpriteShape::Circle);
    timer->type = ImageType::Filled;
    timer->fillMethod = FillMethod::Radial360;
    timer->fillAmount = 0.6f;
    RectTransform* label = MakeRect("Label", {0.5f, 0.5f}, {300, 60}, {0, 0}, panel->transform());
    label->gameObject()->AddComponent<Text>()->text = "Hello <color=orange>there</color>";
    RectTransform* buttonRect = MakeRect("Button", {0.5f, 0}, {120, 50}, {0, 40}, panel->transform());
    buttonRect->gameObject()->AddComponent<Image>();
    buttonRect->gameObject()->AddComponent<Button>();
    RectTransform* sliderRect = MakeRect("Slider", {0.5f, 0}, {200, 20}, {0, 100}, panel->transform());
    auto* slider = sliderRect->gameObject()->AddComponent<Slider>();
    RectTransform* fill = MakeRect("Fill", {0, 0}, {0, 0}, {0, 0}, sliderRect->transform());
    fill->gameObject()->AddComponent<Image>();
    slider->fillRect = fill;
    auto raw = std::make_shared<UiImageData>();
    raw->width = raw->height = 2;
    // Two by two pixels with four bytes each, all opaque white.
    raw->rgba.assign(16, 255);
    RawImage* rawImage = MakeRect("Raw", {1, 1}, {32, 32}, {-20, -20}, panel->transform())->gameObject()->AddComponent<RawImage>();
    rawImage->texture = raw;

    world.Step(10);  // warm-up: fonts, sprites, text raster, list capacity
    const std::size_t quadCount = ui().drawList().quads.size();
    // Makes sure that the scene really draws before its allocations are counted, as an empty frame
    // would pass without proving anything. The sliced panel alone gives nine quads.
    ASSERT_GE(quadCount, 14u);
    // Counting starts after the warm-up, because the first frames may load fonts and grow buffers.
    // Setup that allocates belongs above this line.
    testing_support::AllocationScope scope;
    world.Step(2000);
    EXPECT_EQ(scope.Count(), 0u);
    // The same number of quads shows that the frames kept drawing the full scene while they were
    // measured.
    EXPECT_EQ(ui().drawList().quads.size(), quadCount);
}
