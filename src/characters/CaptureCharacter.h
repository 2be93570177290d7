// CaptureCharacter: a place a character is put into when it is dropped there: a seat, a bed,
// the shower, the tricycle. The captor poses the character (per kind: adult, kid, baby, cat) at
// its anchor, shows its pose animation and face, holds its body still and keeps it until a
// finger drags it out from the captor's touch area, the game takes it off (the dock, a room
// move) or the furniture lets it go. It tells the furniture's own component
// (ICaptureCharacterEvents) what happened; without one it refuses everything it cannot seat.
//
// It is a drag-and-drop receiver on a receiver box (layer 13). Seating is also called without
// a drag: a character coming back from the dock to its seat.
#pragma once

#include "characters/CharacterAnimation.h"
#include "characters/CharacterType.h"
#include "interaction/DragAndDropEvents.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"

namespace platform {
class PointerEventData;
class TouchArea;
class Transform;
}  // namespace platform

class Character;
class ICaptureCharacterEvents;
class Interactable;

class CaptureCharacter : public platform::Component, public IDragAndDropEvents {
public:
    // Scene settings.
    platform::TouchArea* TouchDetector = nullptr;  // carries a CaptureCharacterTouch; on while holding
    platform::Transform* ParentAnchorWhenCaptured = nullptr;
    platform::Vector3 AdultPositionWhenCaptured{0.0f};
    platform::Vector3 AdultRotationWhenCaptured{0.0f};
    platform::Vector3 KidPositionWhenCaptured{0.0f};
    platform::Vector3 KidRotationWhenCaptured{0.0f};
    platform::Vector3 BabyPositionWhenCaptured{0.0f};
    platform::Vector3 BabyRotationWhenCaptured{0.0f};
    platform::Vector3 CatPositionWhenCaptured{0.0f};
    platform::Vector3 CatRotationWhenCaptured{0.0f};
    platform::Transform* RotationAnchor = nullptr;
    bool IgnoreViewRotation = false;  // true: the pose turns the character itself, not its View
    CharacterAnimation AdultAnimationWhenCaptured = CharacterAnimation::SIT_DOWN;
    CharacterAnimation KidAnimationWhenCaptured = CharacterAnimation::SIT_DOWN;
    CharacterAnimation BabyAnimationWhenCaptured = CharacterAnimation::SIT_DOWN;
    CharacterAnimation CatAnimationWhenCaptured = CharacterAnimation::SIT_DOWN;
    bool CharacterEyesNormalVisible = false;
    bool CharacterEyesSmileVisible = true;
    bool CharacterEyesSurpriseVisible = false;
    bool CharacterMouthVisible = true;
    bool AllowCharacterCatch = false;
    ::CharacterType CharacterType = ::CharacterType::Any;

    Interactable* characterCaptured = nullptr;
    ICaptureCharacterEvents* characterEvents = nullptr;  // found when first active
    platform::Vector3 characterPositionWhenCaptured{0.0f};
    platform::Vector3 characterRotationWhenCaptured{0.0f};
    CharacterAnimation characterAnimationWhenCaptured = CharacterAnimation::SIT_DOWN;

    bool IsSomeoneCaptured() const { return isSomeoneCaptured; }
    // Whether `interactable` is a character this captor would seat now: of a kind in the mask,
    // with the captor empty.
    bool IsCapturable(const Interactable* interactable) const;

    void OnDraggingOver(Interactable* interactable) override;
    void OnDragExit(Interactable* interactable) override;
    // Seats a capturable character (true); anything else goes to the furniture.
    bool OnDragEndedOverThis(Interactable* interactable) override;
    // Lets the character go into the current room; with a finger, that finger drags it on.
    void ReleaseCapturedCharacter(platform::PointerEventData* eventData);
    // Forwards a tap on the captor's touch area to the furniture.
    void OnTouchDetectorTap();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ChoosePose(::CharacterType kind);
    void ShowCaptureFace(Character& character) const;

    bool isSomeoneCaptured = false;
    platform::Vector3 viewPositionBeforeCapture{0.0f};
};
