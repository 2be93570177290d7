/*
 * Builds the interface as a tree of rects under one canvas and hands back pointers to its main
 * parts. BuildHud must create the canvas and the GameUIManager first, because the three group
 * builders store their objects in out.hud as well as in the HudLayout. Each element below the
 * canvas goes through MakeRect, with MakeImage, MakeText and MakeRoundButton layered on top of it.
 * The buttons keep no pointer to the manager: a click looks it up through
 * GameUIManager::instance() and does nothing when there is none.
 */
#include "content/hud/Hud.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInputRouter.h"
#include "ui/GameTitleController.h"
#include "ui/GameUIManager.h"

using namespace platform;

namespace content {

namespace {

// Layout in canvas units of a 1280x720 reference screen.
constexpr Vector2 kReference{1280.0f, 720.0f};
// The menu group's size and offsets are derived from this, so the home and settings buttons keep
// their spacing when it changes.
constexpr float kEdgeButton = 110.0f;
constexpr float kArrowSize = 130.0f;
constexpr float kFilmBarHeight = 110.0f;
const Color kSunYellow{1.0f, 0.82f, 0.0f, 1.0f};
const Color kLeafGreen{0.35f, 0.78f, 0.32f, 1.0f};
const Color kSkyBlue{0.0f, 0.62f, 0.92f, 1.0f};
const Color kCoral{0.98f, 0.45f, 0.38f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kTitleOrange{0.96f, 0.42f, 0.08f, 1.0f};
const Color kChimneyRed{0.78f, 0.32f, 0.27f, 1.0f};

// The anchor is a single point of the parent, given as fractions (0,0 bottom left to 1,1 top
// right), and `position` is the offset from it in canvas units. A rect that should follow its
// parent's size needs its anchors changed afterwards, as the stretched groups and the film bars
// do.
RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size,
                        Vector2 position = {0.0f, 0.0f}) {
    GameObject* go = GameObject::Create(name, parent);
    // The layer is set on each object here, the same one as the canvas root's, so no element
    // depends on its parent for it.
    go->SetLayer(5);
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetAnchorPoint(anchor, size, position);
    return rect;
}

// `sprite` may be null, as for the chimney, which is given a colour alone. The raycast target is
// left as the Image has it, so callers making plain decoration switch it off themselves.
Image* MakeImage(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 position,
                 std::shared_ptr<const Sprite> sprite, Color color) {
    RectTransform* rect = MakeRect(name, parent, anchor, size, position);
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // The sprites are compared by pointer, so this relies on RoundedRect(24) returning the same
    // shared sprite each time. Slicing keeps the round corners in shape on a wide rect such as the
    // 520x90 ribbon. A rounded rect of another radius would not be caught here and would be
    // stretched whole.
    if (image->sprite && image->sprite == Sprite::RoundedRect(24)) image->type = ImageType::Sliced;
    return image;
}

Text* MakeText(const std::string& name, Transform* parent, const std::string& words, int size, Color color,
               Vector2 rectSize) {
    RectTransform* rect = MakeRect(name, parent, {0.5f, 0.5f}, rectSize);
    auto* text = rect->gameObject()->AddComponent<Text>();
    text->text = words;
    text->fontSize = size;
    text->fontStyle = FontStyle::Bold;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = color;
    // Words lie over other elements, so they must not take the touch meant for what is beneath
    // them.
    text->raycastTarget = false;
    return text;
}

// A round button with an icon on it; `onTap` runs on each click.
template <class F>
Button* MakeRoundButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, float size,
                        Color color, SpriteShape icon, F&& onTap, Color iconColor = kWhite) {
    Image* face = MakeImage(name, parent, anchor, {size, size}, position, Sprite::Get(SpriteShape::Circle, 128), color);
    Image* symbol = MakeImage(name + "Icon", face->transform(), {0.5f, 0.5f}, {size * 0.55f, size * 0.55f}, {0, 0},
                              Sprite::Get(icon, 128), iconColor);
    // The Button sits on the face, so the icon lets touches through and the whole circle answers
    // as one target.
    symbol->raycastTarget = false;
    auto* button = face->gameObject()->AddComponent<Button>();
    button->onClick.AddListener(UiEvent<>::Handler::Lambda(button, 1, std::forward<F>(onTap)));
    return button;
}

// Needs out.hud to be set already, since the finished group is stored in it on the last line.
void BuildTitle(Transform* root, HudLayout& out) {
    RectTransform* group = MakeRect("GameTitleGroup", root, {0.5f, 0.5f}, kReference);
    group->StretchToParent();
    auto* title = group->gameObject()->AddComponent<GameTitleController>();

    // The title house, with the chimney the smoke rises from (top right of the roof).
    RectTransform* house = MakeRect("TitleHouse", group->transform(), {0.5f, 0.5f}, {260, 220}, {0, 20});
    // Behind the roof, so only its top shows above the slope.
    MakeImage("TitleChimney", house->transform(), {0.5f, 0.5f}, {28, 46}, {54, 66}, nullptr,
              kChimneyRed)->raycastTarget = false;
    MakeImage("TitleHouseShape", house->transform(), {0.5f, 0.5f}, {260, 220}, {0, 0},
              Sprite::Get(SpriteShape::Home, 256), kCoral)->raycastTarget = false;
    // The puffs' poses are written for a larger artwork; this origin scales them to the house.
    RectTransform* smokeOrigin = MakeRect("SmokeOrigin", house->transform(), {0.5f, 0.5f}, {10, 10}, {45, -40});
    // At a quarter scale the 140-unit puffs show 35 units wide, and any movement in their own
    // coordinates shrinks by the same factor. The origin's own offset of {45, -40} is in the
    // house's units and is not scaled.
    smokeOrigin->transform()->SetLocalScale(Vector3(0.25f));
    Image* smoke1 = MakeImage("Smoke1", smokeOrigin->transform(), {0.5f, 0.5f}, {140, 140}, {0, 0},
                              Sprite::Get(SpriteShape::Circle, 128), kWhite);
    Image* smoke2 = MakeImage("Smoke2", smokeOrigin->transform(), {0.5f, 0.5f}, {140, 140}, {0, 0},
                              Sprite::Get(SpriteShape::Circle, 128), kWhite);
    smoke1->raycastTarget = smoke2->raycastTarget = false;

    RectTransform* upper = MakeRect("UpperTitle", group->transform(), {0.5f, 0.5f}, {900, 120});
    MakeText("UpperTitleText", upper->transform(), "Sunny Rooms", 96, kTitleOrange, {900, 120});
    RectTransform* lower = MakeRect("LowerTitle", group->transform(), {0.5f, 0.5f}, {520, 90});
    Image* ribbon = MakeImage("LowerTitleRibbon", lower->transform(), {0.5f, 0.5f}, {520, 90}, {0, 0},
                              Sprite::RoundedRect(24), kWhite);
    ribbon->raycastTarget = false;
    MakeText("LowerTitleText", lower->transform(), "a house to play in", 44, kSkyBlue, {520, 90});

    // The title fades its Play button and smoke in with the ribbon's tint (white), so their
    // colours live in their icons.
    Button* play = MakeRoundButton(
        "PlayButton", group->transform(), {0.5f, 0.5f}, {0, -240}, 170, kWhite, SpriteShape::Play,
        [] {
            // The manager is looked up at the click rather than captured, so the handler holds no
            // pointer that could outlive it.
            if (GameUIManager* hud = GameUIManager::instance()) hud->OnTapOnPlayButton();
        },
        kLeafGreen);

    // The controller works only on what it is given here. ButtonPlayImage is the round face; the
    // green icon is a separate child image and is not passed on.
    title->Smoke1Transform = smoke1->GetComponent<RectTransform>();
    title->Smoke2Transform = smoke2->GetComponent<RectTransform>();
    title->Smoke1Image = smoke1;
    title->Smoke2Image = smoke2;
    title->UpperTitleTransform = upper;
    title->TitleHouseTransform = house;
    title->LowerTitleTransform = lower;
    title->LowerTitleImage = ribbon;
    title->ButtonPlayTransform = play->GetComponent<RectTransform>();
    title->ButtonPlayImage = play->GetComponent<Image>();
    out.title = title;
    out.playButton = play;
    out.hud->GameTitleGroup = group->gameObject();
}

void BuildMenuAndArrows(Transform* root, HudLayout& out) {
    // Worked out, the group is 260x130 and sits at (140, -75) from the top left corner. The two
    // buttons are at 65 units either side of its middle, which leaves 20 units between the
    // 110-unit circles and 10 at each end.
    RectTransform* menu = MakeRect("MenuButton", root, {0.0f, 1.0f}, {2 * kEdgeButton + 40, kEdgeButton + 20},
                                   {kEdgeButton + 30, -kEdgeButton * 0.5f - 20});
    out.homeButton = MakeRoundButton("HomeButton", menu->transform(), {0.5f, 0.5f}, {-kEdgeButton * 0.5f - 10, 0},
                                     kEdgeButton, kSkyBlue, SpriteShape::Home, [] {
                                         if (GameUIManager* hud = GameUIManager::instance()) hud->OnTapOnHomeButton();
                                     });
    out.settingsButton = MakeRoundButton(
        "SettingsButton", menu->transform(), {0.5f, 0.5f}, {kEdgeButton * 0.5f + 10, 0}, kEdgeButton, kSunYellow,
        SpriteShape::Gear, [] {
            if (GameUIManager* hud = GameUIManager::instance()) hud->OnTapOnParentalControlButton();
        });
    // Half the arrow's size plus 20 puts its middle 85 units in from the screen edge, a gap of 20.
    // The right arrow mirrors this with a negative offset, and the two differ in the step they
    // pass, -1 or 1.
    out.leftArrow = MakeRoundButton("LeftArrow", root, {0.0f, 0.5f}, {kArrowSize * 0.5f + 20, 0}, kArrowSize,
                                    kCoral, SpriteShape::ArrowLeft, [] {
                                        if (GameUIManager* hud = GameUIManager::instance())
                                            hud->OnTapChangeRoomButton(-1);
                                    });
    out.rightArrow = MakeRoundButton("RightArrow", root, {1.0f, 0.5f}, {-kArrowSize * 0.5f - 20, 0}, kArrowSize,
                                     kCoral, SpriteShape::ArrowRight, [] {
                                         if (GameUIManager* hud = GameUIManager::instance())
                                             hud->OnTapChangeRoomButton(1);
                                     });
    // The manager gets game objects, not Buttons; home and settings are covered together by their
    // parent group.
    out.hud->MenuButton = menu->gameObject();
    out.hud->LeftArrow = out.leftArrow->gameObject();
    out.hud->RightArrow = out.rightArrow->gameObject();
}

// Two black bars that close in from the top and the bottom like a film's frame.
void BuildFilmBars(Transform* root, HudLayout& out) {
    RectTransform* group = MakeRect("GameIntroGroup", root, {0.5f, 0.5f}, kReference);
    group->StretchToParent();
    const auto bar = [&](const char* name, float anchorY) {
        RectTransform* rect = MakeRect(name, group->transform(), {0.5f, anchorY}, {0, kFilmBarHeight});
        // Spreading the anchors from 0 to 1 makes the bar follow the parent's width, and the width
        // of 0 given to MakeRect then means nothing is added to it.
        rect->anchorMin = {0.0f, anchorY};
        rect->anchorMax = {1.0f, anchorY};
        // The pivot lies on the bar's own screen edge, so the height scale, which starts at 0 and
        // hides the bar, grows it inwards from that edge: at 0.5 it covers 55 units, at 1 the full
        // 110.
        rect->pivot = {0.5f, anchorY};
        rect->transform()->SetLocalScale(Vector3(1.0f, 0.0f, 1.0f));
        auto* image = rect->gameObject()->AddComponent<Image>();
        image->color = Color(0.0f, 0.0f, 0.0f, 1.0f);
        image->raycastTarget = false;
        return rect;
    };
    out.hud->GameIntroUpperBar = bar("GameIntroUpperBar", 1.0f);
    out.hud->GameIntroLowerBar = bar("GameIntroLowerBar", 0.0f);
    out.hud->GameIntroGroup = group->gameObject();
}

}  // namespace

HudLayout BuildHud(Scene& scene) {
    HudLayout out;
    GameObject* root = GameObject::Create("Interface", scene);
    root->SetLayer(5);
    out.canvas = root->AddComponent<Canvas>();
    out.canvas->referenceResolution = kReference;
    out.canvas->matchWidthOrHeight = 0.5f;
    root->AddComponent<UiInputRouter>();
    out.hud = root->AddComponent<GameUIManager>();

    // From here on out.hud must be valid, as all three builders write to it without a check.
    BuildFilmBars(root->transform(), out);
    BuildMenuAndArrows(root->transform(), out);
    BuildTitle(root->transform(), out);
    return out;
}

}  // namespace content
