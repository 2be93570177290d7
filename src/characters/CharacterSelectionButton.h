// CharacterSelectionButton: one place in the dock's row, for one member of the family. Its
// View holds the character itself, shown small, while the character waits in the dock; the
// View pops up when the drawer opens and goes down when it closes. Two receiver boxes at its
// sides take a character dropped there back into the dock, next to this button; its touch
// area starts a pull of the character up into the room.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class BoxCollider;
class TouchArea;
class Transform;
}  // namespace platform

class Character;
class CharacterSelectionDock;

class CharacterSelectionButton : public platform::Component {
public:
    // The view's height when hidden below the drawer, in the dock's units.
    static constexpr float hiddenVerticalPosition = -1.3f;

    // Scene settings.
    Character* originalCharacter = nullptr;
    platform::BoxCollider* leftCollider = nullptr;   // each carries a CharacterSelectionDetector
    platform::BoxCollider* rightCollider = nullptr;
    float posY = 0.0f;  // the view's rest height

    platform::TouchArea* touchDetector = nullptr;  // of the child "TouchDetector"
    int positionInDock = 0;                        // index in the dock's active buttons
    platform::Transform* view = nullptr;           // the child "View"
    CharacterSelectionDock* dock = nullptr;        // the dock above it, found on creation

    // True while a character dropped into the dock falls into this button.
    bool isAnimating() const { return animating; }

    // Takes the character in and rises from below to the rest height after `delay` seconds.
    void Pop(float delay);
    // Sinks below the drawer.
    void GoDown();
    // Takes the character in and lets it drop into the button from above.
    void AddCharacter();
    // Shows or hides the whole button (its object, its view and its touch area).
    void SetButtonEnabled(bool isEnabled);
    // Sizes and places the two receiver boxes for place `position` of `total` buttons.
    void SetDetectorsSizeAndPosition(int position, int total);

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;

private:
    void TakeCharacterIn();

    bool animating = false;
};
