// CharacterSelectionDock: the drawer of characters at the bottom of the screen, a world-space
// object in front of the main camera. It holds one button per member of the family who is not
// in the room in view, each with the character itself inside, small. A finger pulls a
// character up out of its button into the room (the same finger carries it on); a character
// dropped on the open drawer goes back into it and leaves its room.
//
// Positions are local to the dock's frame (the camera's axes, 5.5 units in front of it), in
// scene units. Its anchors are placed from the camera when it starts and whenever the screen
// or the lens changes, so the drawer spans the bottom of every screen from 4:3 to 21:9.
#pragma once

#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/RefList.h"
#include "platform/tween/TweenTypes.h"

namespace platform {
class Collider;
class PointerEventData;
class Transform;
}  // namespace platform

class Character;
class CharacterSelectionButton;
class CharacterSelectionDockSlider;

class CharacterSelectionDock : public platform::Component {
public:
    static constexpr float kDockDepth = 5.5f;        // in front of the camera
    static constexpr float kButtonSpacing = 0.7f;    // between neighbouring buttons
    static constexpr float kCancelSideways = 1.1f;   // a sideways drag on a button lets it go
    static constexpr float kPullPixels = 100.0f;     // a drag this far up pulls the character out
    static constexpr float kHandleInset = 0.5f;      // the handle's distance from the right edge
    static constexpr float kHandleHeight = -0.07f;

    // Scene settings.
    platform::Transform* charactersGroup = nullptr;  // its local X is the row's scroll offset
    CharacterSelectionDockSlider* slider = nullptr;
    platform::Collider* characterDetector = nullptr;  // takes a drop while the row is empty
    platform::Transform* dockButton = nullptr;        // the drawer's handle
    platform::Transform* bottomRightAnchor = nullptr;
    platform::Transform* bottomAnchor = nullptr;

    platform::RefList<CharacterSelectionButton> characterSelectionButtons;  // in order of registration
    std::vector<CharacterSelectionButton*> activeButtons;              // shown now, left to right
    CharacterSelectionButton* actualButton = nullptr;
    Character* actualCharacter = nullptr;
    platform::TweenId scrollTweener;
    platform::Vector3 startingTouchPosition{0.0f};
    platform::Vector3 deltaTouchPosition{0.0f};
    platform::Vector3 lastTouchPosition{0.0f};
    float maxScrollDist = 0.0f;
    float halfWidth = 0.0f;

    // Local X of button `index` of a row of `count`: centred, kButtonSpacing apart.
    static float RowX(int index, int count);
    // How far the row may be offset either way with `count` buttons.
    float MaxScrollFor(int count) const;

    void Show();
    void Hide();
    void OnRoomChanged() {}

    void OnDragBeginOnButton(platform::PointerEventData& eventData, CharacterSelectionButton* button);
    void OnDragOnButton(platform::PointerEventData& eventData, CharacterSelectionButton* button);
    void OnDragEndOnButton(platform::PointerEventData& eventData, CharacterSelectionButton* button);
    void AddCharacterToDock(Character* character, int position);
    void PullCharacterFromDock(platform::PointerEventData& eventData);

    void UpdateActiveButtons();
    void SetActiveButtons();
    void UpdateDetectors();
    void ReorderButtons();
    // Places the anchors and the handle from the main camera and lays the row out again.
    void PlaceAnchors();

    // A button joins the dock as it wakes.
    void RegisterButton(CharacterSelectionButton* button);

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The finger's point at the depth it pressed, in the frame of the drawer's parent.
    platform::Vector3 FingerPoint(const platform::PointerEventData& eventData) const;
    void CorrectRowOffset(float seconds);
    void EndButtonDrag(platform::PointerEventData& eventData);

    float pressDepth = kDockDepth;
    bool buttonDragRunning = false;
    // What the anchors were last placed for: a change of any refits the dock.
    int placedWidth = 0;
    int placedHeight = 0;
    float placedFieldOfView = 0.0f;
};
