// ChangeStyle: a grooming tool: scissors (haircut), the hair dryer (hair colour) or the shaver
// (the father's beard). Held over a character's head for 1 s, or let go there, it changes the
// style with stars and a success sound; then it goes back to its place. On the cat it only goes
// back. At most one character is pending, with one timer.
#pragma once

#include "characters/StyleType.h"
#include "interaction/InteractableWithCharacter.h"
#include "platform/tween/Sequence.h"

class HairDryer;
class Shaver;

class ChangeStyle : public InteractableWithCharacter {
public:
    static constexpr float kHoverSeconds = 1.0f;
    static constexpr float kAdultStarsLift = 200.0f;  // screen pixels above the character
    static constexpr float kOtherStarsLift = 100.0f;
    static constexpr float kBeardStarsDrop = 50.0f;   // beard stars this much lower

    StyleType styleType = StyleType::Haircut;  // scene setting
    // The tool's sound while it is carried, on the same object (found when first active).
    ::HairDryer* hairDryer = nullptr;
    ::Shaver* shaver = nullptr;
    ::Interactable* interactable = nullptr;
    platform::Sequence changeStyleTween;           // the pending hover timer
    Character* characterToChangeStyle = nullptr;  // the character pending

    void OnDraggingOverCharacter(Character* character) override;
    void OnDraggingExitCharacter(Character* character) override;
    bool OnReleasedOnCharacter(Character* character) override;
    // Styles the pending character and sends the tool home.
    void ApplyStyleChange();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    void Restyle(Character* character);
    // The hover timer ran out: the drag ends here and the tool goes home.
    void ApplyFromHover();
    bool applying = false;  // a restyle is ending the drag: the release it causes is not a second one
};
