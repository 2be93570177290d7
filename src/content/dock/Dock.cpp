/*
 * Hangs the character dock from the house camera and wires its components to one another by
 * pointer. BuildDock makes the anchors and the drawer, then the handle, the tray and a row of
 * buttons inside the drawer, so moving that one transform moves them all. The handle comes before
 * the tray because it creates the slider that the tray needs. Each button gets its character by a
 * name lookup in the rooms, so the family must be in place first. The same lookup serves the
 * helpers that measure how far a character's feet hang below its root.
 */
#include "content/dock/Dock.h"

#include <string>

#include "characters/Character.h"
#include "characters/CharacterSelectionButton.h"
#include "characters/CharacterSelectionButtonTouchDetector.h"
#include "characters/CharacterSelectionDetector.h"
#include "characters/CharacterSelectionDock.h"
#include "characters/CharacterSelectionDockSlider.h"
#include "characters/CharacterSelectionDockTray.h"
#include "content/characters/CharacterRig.h"
#include "content/house/House.h"
#include "content/house/Toolkit.h"
#include "core/RoomController.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/camera/Camera.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using platform::ProceduralMesh;

// The drawer's frame: y up from the screen's bottom edge, z away from the camera, in scene
// units at the dock's depth (5.5 units in front of the camera).
constexpr float kRowY = -0.3f;         // the buttons' row
// In the drawer the feet stand at -0.3 - 0.32 = -0.62. The rim's middle is then at -0.35 and its
// top at -0.04, just under the tray's upper edge at 0.
constexpr float kRestY = -0.32f;       // a button's view at rest, below its row
constexpr float kRimY = 0.27f;         // the rim's middle above the character's feet
constexpr float kRimRadius = 0.31f;
constexpr float kTrayWidth = 8.6f;     // wider than a 21:9 screen at this depth
constexpr float kTrayHeight = 1.5f;
constexpr float kDetectorY = -0.55f;   // the dock's own receiver box, over the whole row
const Vector2 kHandleTab{0.9f, 0.45f};
// The tab reaches from 0.17 - 0.225 = -0.055 to 0.395, so its foot overlaps the tray's edge and
// leaves no gap.
constexpr float kHandleTabY = 0.17f;   // above the handle's pivot, so it squashes from its foot

const Color kTrayColor{1.0f, 0.96f, 0.88f, 1.0f};
const Color kTrayLip{0.98f, 0.72f, 0.4f, 1.0f};
const Color kHandleColor{1.0f, 0.82f, 0.0f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

struct MemberButton {
    FamilyMember member;
    Color rim;     // the member's colour
    float scale;   // of the view, so the member fills its button
};

// In the order of the row.
constexpr MemberButton kButtons[] = {
    {FamilyMember::Father, {0.3f, 0.55f, 0.95f, 1.0f}, 0.28f},
    {FamilyMember::Mother, {0.95f, 0.35f, 0.4f, 1.0f}, 0.3f},
    {FamilyMember::Son, {0.35f, 0.78f, 0.4f, 1.0f}, 0.42f},
    {FamilyMember::Daughter, {0.68f, 0.45f, 0.9f, 1.0f}, 0.42f},
    {FamilyMember::Baby, {1.0f, 0.92f, 0.55f, 1.0f}, 0.78f},
    {FamilyMember::Cat, {1.0f, 0.6f, 0.2f, 1.0f}, 0.75f},
};

platform::GameObject* Child(platform::Transform* parent, const std::string& name, Vector3 position) {
    return Group(parent, name, position);
}

// Adds a trigger box on the receiver layer and ties it to the dock. The caller sets button and
// positionDelta where the box belongs to a button; the dock's own box leaves both at their
// defaults.
CharacterSelectionDetector* MakeDetector(platform::Transform* parent, const std::string& name, Vector3 position,
                                         Vector3 size, CharacterSelectionDock* dock) {
    platform::GameObject* go = Child(parent, name, position);
    go->SetLayer(InteractableDragAndDrop::kReceiverLayer);
    auto* box = go->AddComponent<platform::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    auto* detector = go->AddComponent<CharacterSelectionDetector>();
    detector->dock = dock;
    return detector;
}

// Builds one button: a scaled view with the rim, a touch area and two detectors. A null character
// still gives a complete button, as FeetBelowRoot then returns 0. Every button starts at the row's
// origin; its place along the row isn't set here.
void MakeButton(platform::Transform* row, const MemberButton& b, Character* character, CharacterSelectionDock* dock) {
    const std::string name = std::string("DockButton") + NameOf(b.member);
    platform::GameObject* go = Child(row, name, Vector3(0.0f));
    auto* button = go->AddComponent<CharacterSelectionButton>();
    button->originalCharacter = character;
    // The character hangs from its root, above its feet: the view rests that much higher, so
    // the feet stand at the foot of the rim.
    const float feet = FeetBelowRoot(character) * b.scale;
    // For feet 0.5 below the root and scale 0.42, feet is 0.21 and posY becomes -0.32 + 0.21 =
    // -0.11.
    button->posY = kRestY + feet;

    // The view holds the character at its own scale; the rim inside it is drawn in dock units.
    platform::Transform* view = Child(go->transform(), "View", Vector3(0.0f, button->posY, -0.4f))->transform();
    view->SetLocalScale(Vector3(b.scale));
    // The offset is divided by the scale because the view multiplies it again: -0.21 / 0.42 = -0.5
    // in the view is -0.21 in the dock, which brings the rim's origin back to kRestY.
    platform::Transform* rim = Child(view, name + "Rim", Vector3(0.0f, -feet / b.scale, 0.0f))->transform();
    // Cancels the view's scale, so the rims have the same size for a large father and a small
    // baby.
    rim->SetLocalScale(Vector3(1.0f / b.scale));
    Shape(rim, name + "Ring", ProceduralMesh::Cylinder(kRimRadius, 0.04f, 40), Paint(b.rim), Vector3(0.0f, kRimY, 0.14f),
          Vector3(90.0f, 0.0f, 0.0f));
    // The smaller disc leaves a coloured band 0.05 wide. It sits 0.03 nearer the camera than the
    // ring, or the ring would cover it.
    Shape(rim, name + "Face", ProceduralMesh::Cylinder(kRimRadius - 0.05f, 0.04f, 40), Paint(kWhite),
          Vector3(0.0f, kRimY, 0.11f), Vector3(90.0f, 0.0f, 0.0f));

    // Centred on the rim rather than on the view, whose height differs from member to member, and
    // slightly nearer the camera than the view.
    platform::GameObject* touch = Child(go->transform(), "TouchDetector", Vector3(0.0f, kRestY + kRimY, -0.45f));
    touch->AddComponent<platform::BoxTouchArea>()->size = Vector2(kRimRadius * 2.0f, kRimRadius * 2.2f);
    touch->AddComponent<CharacterSelectionButtonTouchDetector>()->dock = dock;

    // Before this button (left) and after it (right); resized as the row changes.
    const Vector3 box{0.7f, 1.5f, 0.5f};
    // Both boxes start with the same size and place; until the row is laid out only positionDelta
    // tells them apart.
    CharacterSelectionDetector* left = MakeDetector(go->transform(), "LeftDetector", Vector3(0.0f), box, dock);
    left->button = button;
    left->positionDelta = 0;
    CharacterSelectionDetector* right = MakeDetector(go->transform(), "RightDetector", Vector3(0.0f), box, dock);
    right->button = button;
    right->positionDelta = 1;
    button->leftCollider = left->GetComponent<platform::BoxCollider>();
    button->rightCollider = right->GetComponent<platform::BoxCollider>();
}

// Returns the handle's transform and hands the slider back through the reference. The slider's own
// links are left for BuildDock to set.
platform::Transform* MakeHandle(platform::Transform* drawer, CharacterSelectionDockSlider*& slider) {
    platform::GameObject* handle = Child(drawer, "DockHandle", Vector3(0.0f));
    platform::Transform* t = handle->transform();
    Block(t, "DockHandleTab", Vector3(kHandleTab.x, kHandleTab.y, 0.1f), Paint(kHandleColor), Vector3(0.0f, kHandleTabY, 0.0f),
          0.12f);
    // An arrow pointing up, the way the drawer opens.
    for (float side : {-1.0f, 1.0f})
        Block(t, side < 0 ? "DockHandleArrowLeft" : "DockHandleArrowRight", Vector3(0.2f, 0.055f, 0.03f), Paint(kWhite),
              Vector3(side * 0.065f, kHandleTabY + 0.04f, -0.06f), 0.02f, Vector3(0.0f, 0.0f, -side * 35.0f));
    auto* area = handle->AddComponent<platform::BoxTouchArea>();
    area->size = Vector2(kHandleTab.x + 0.04f, kHandleTab.y + 0.05f);  // inside the screen as it breathes
    // The component sits on the pivot, so the area is shifted up to lie over the tab.
    area->offset = Vector2(0.0f, kHandleTabY);
    slider = handle->AddComponent<CharacterSelectionDockSlider>();
    return t;
}

// The panel hangs down from drawer y 0, its centre half its height below. The slider must exist
// already, since the touch part keeps a pointer to it.
void MakeTray(platform::Transform* drawer, CharacterSelectionDockSlider* slider) {
    platform::GameObject* tray = Child(drawer, "DockTray", Vector3(0.0f));
    platform::Transform* t = tray->transform();
    Block(t, "DockTrayPanel", Vector3(kTrayWidth, kTrayHeight, 0.12f), Paint(kTrayColor), Vector3(0.0f, -kTrayHeight * 0.5f, 0.2f),
          0.08f);
    Block(t, "DockTrayLip", Vector3(kTrayWidth, 0.08f, 0.2f), Paint(kTrayLip), Vector3(0.0f, -0.04f, 0.14f), 0.03f);
    // Just in front of the panel, whose face is at 0.14, but well behind the buttons' touch areas
    // at -0.45.
    platform::GameObject* touch = Child(t, "DockTrayTouch", Vector3(0.0f, -kTrayHeight * 0.5f, 0.12f));
    touch->AddComponent<platform::BoxTouchArea>()->size = Vector2(kTrayWidth, kTrayHeight);
    touch->AddComponent<CharacterSelectionDockTray>()->slider = slider;
}

}  // namespace

float FeetBelowRoot(const Character* character) {
    const Interactable* it = character ? character->GetComponent<Interactable>() : nullptr;
    if (!it || !it->View) return 0.0f;
    return -it->View->transform()->localPosition().y;
}

// Means of each pair: 0.9 and 0.8 give 0.85. A member that isn't found counts as 0 in its mean.
FamilyFeet FeetOf(const HouseLayout& house) {
    const auto of = [&](FamilyMember m) { return FeetBelowRoot(FindMember(house, m)); };
    return {.adult = (of(FamilyMember::Father) + of(FamilyMember::Mother)) * 0.5f,
            .kid = (of(FamilyMember::Son) + of(FamilyMember::Daughter)) * 0.5f,
            .baby = of(FamilyMember::Baby),
            .cat = of(FamilyMember::Cat)};
}

// Goes through the rooms in order and returns the first character whose object name equals
// NameOf(member). Renaming that object breaks the link to its dock button. The rooms and their
// character lists must hold no null pointers.
Character* FindMember(const HouseLayout& house, FamilyMember member) {
    const std::string name = NameOf(member);
    for (RoomController* room : house.rooms)
        for (Character* character : room->RoomCharacters)
            if (character->gameObject()->name == name) return character;
    return nullptr;
}

void BuildDock(HouseLayout& house) {
    // Without a camera there is nothing to hang the dock from, and the house stays as it was.
    if (!house.camera) return;
    platform::GameObject* root = Child(house.camera->transform(), "CharacterDock", Vector3(0.0f));
    auto* dock = root->AddComponent<CharacterSelectionDock>();
    const float depth = CharacterSelectionDock::kDockDepth;
    dock->bottomRightAnchor = Child(root->transform(), "DockBottomRightAnchor", Vector3(0.0f, 0.0f, depth))->transform();
    dock->bottomAnchor = Child(root->transform(), "DockBottomAnchor", Vector3(0.0f, 0.0f, depth))->transform();
    platform::Transform* drawer =
        Child(dock->bottomAnchor, "DockDrawer", Vector3(0.0f, CharacterSelectionDockSlider::kHiddenForIntroduction, 0.0f))
            ->transform();

    // Filled in by MakeHandle on the next line; it is null until then.
    CharacterSelectionDockSlider* slider = nullptr;
    dock->dockButton = MakeHandle(drawer, slider);
    slider->selectionDock = dock;
    slider->dockTransform = drawer;
    slider->dragger = dock->dockButton;
    // With the drawer at 0 the tray's upper edge is level with the bottom anchor and only the
    // handle, up to 0.395, and the detector boxes rise above it.
    slider->collapsedPosition = 0.0f;
    dock->slider = slider;
    MakeTray(drawer, slider);

    platform::Transform* row = Child(drawer, "DockRow", Vector3(0.0f, kRowY, 0.0f))->transform();
    dock->charactersGroup = row;
    for (const MemberButton& b : kButtons) MakeButton(row, b, FindMember(house, b.member), dock);
    // Spans the full tray width and, in the drawer, from -0.55 - 0.75 = -1.3 up to 0.2, a little
    // above the tray's edge.
    CharacterSelectionDetector* own =
        MakeDetector(drawer, "DockDetector", Vector3(0.0f, kDetectorY, 0.0f), Vector3(kTrayWidth, 1.5f, 0.5f), dock);
    dock->characterDetector = own->GetComponent<platform::BoxCollider>();
}

}  // namespace content
