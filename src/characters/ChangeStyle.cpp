/*
 * Turns a grooming tool held over a character, or let go there, into one style change and a trip
 * home. A hover stores the character and starts a timer; leaving clears both, and the empty slot
 * is what lets a later release act. Both routes meet in Restyle, which picks the outfit toggle
 * from styleType. The `applying` flag spans the hover route, because ending the drag there causes
 * a release that must not restyle again.
 */
#include "characters/ChangeStyle.h"

#include "characters/Character.h"
#include "characters/CharacterOutfit.h"
#include "core/GameManager.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "kits/EffectsController.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/camera/Camera.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/HairDryer.h"
#include "rooms/Shaver.h"

using platform::Vector3;

namespace {

// Takes a screen position, not a world one. Stars and sound are independent: if the controller of
// one is missing, the other still comes.
void Succeed(const Vector3& screen) {
    if (EffectsController* effects = EffectsController::instance()) effects->ShowSuccessParticles(screen);
    GameManager* manager = GameManager::instance();
    SceneSound* sounds = SceneSound::instance();
    if (manager && manager->soundKit && sounds && sounds->OnSuccess)
        manager->soundKit->PlayClip(sounds->OnSuccess, KivvoKit::SoundKitChannel::SFX_CHANNEL);
}

}  // namespace

void ChangeStyle::Start() {
    interactable = Owner();
    hairDryer = GetComponent<::HairDryer>();
    shaver = GetComponent<::Shaver>();
}

// The first character wins: while one is pending, further calls neither replace it nor restart its
// timer.
void ChangeStyle::OnDraggingOverCharacter(Character* character) {
    if (!character || characterToChangeStyle) return;
    characterToChangeStyle = character;
    changeStyleTween = platform::Sequence::Create();
    changeStyleTween.SetOwner(this).AppendInterval(kHoverSeconds).AppendCallback([this] { ApplyFromHover(); });
}

void ChangeStyle::OnDraggingExitCharacter(Character*) {
    characterToChangeStyle = nullptr;
    changeStyleTween.Kill();
}

// Restyles only when nothing is pending, the state OnDraggingExitCharacter leaves behind. The slot
// is filled just for ApplyStyleChange, which reads it, and is emptied again before returning.
bool ChangeStyle::OnReleasedOnCharacter(Character* character) {
    if (applying || !character) return false;
    const bool taken = characterToChangeStyle == nullptr;
    if (taken) {
        characterToChangeStyle = character;
        ApplyStyleChange();
    }
    characterToChangeStyle = nullptr;
    return taken;
}

// The slot is emptied before the restyle and the drag's end, so neither finds a character still
// pending.
void ChangeStyle::ApplyFromHover() {
    applying = true;
    Character* character = characterToChangeStyle;
    characterToChangeStyle = nullptr;
    Restyle(character);
    // Ending the drag offers the tool to the head once more; `applying` refuses it.
    if (interactable && interactable->DragAndDrop) interactable->DragAndDrop->CancelDrag();
    applying = false;
    if (interactable && interactable->DragAndDrop && !interactable->GetBusy())
        interactable->DragAndDrop->ReturnToStartingPosition();
}

void ChangeStyle::ApplyStyleChange() {
    Restyle(characterToChangeStyle);
    // Called from the release: the drag is ending already, so only the way home is left.
    if (interactable && interactable->DragAndDrop && !interactable->GetBusy())
        interactable->DragAndDrop->ReturnToStartingPosition();
}

// The cat and a null character leave here without stars or sound, but the callers still send the
// tool home.
void ChangeStyle::Restyle(Character* character) {
    if (!character || character->CharacterType == CharacterType::Cat) return;
    auto* outfit = character->GetComponent<CharacterOutfit>();
    platform::Camera* camera = platform::Camera::main();
    const bool adult = Matches(character->CharacterType, CharacterType::Any_Adult);
    // The lift is added after projecting, so it is in pixels at any camera distance. With the
    // character at screen y 300, an adult's stars appear at 500 and a kid's at 400; the beard case
    // takes 50 off again, giving 450.
    const Vector3 screen = (camera ? camera->WorldToScreenPoint(character->transform()->position()) : Vector3(0.0f)) +
                           Vector3(0.0f, adult ? kAdultStarsLift : kOtherStarsLift, 0.0f);
    switch (styleType) {
        case StyleType::Haircut:
            if (outfit) outfit->ToggleHairCut(false);
            Succeed(screen);
            break;
        case StyleType::HairColor:
            if (outfit) outfit->ToggleHairColor(false);
            Succeed(screen);
            // The tool goes home now: its sound ends here.
            if (hairDryer) hairDryer->OnDrop(false);
            break;
        case StyleType::Beard:
            if (character->CharacterType == CharacterType::Adult_Male) {
                if (outfit) outfit->ToggleBeard(false);
                Succeed(screen - Vector3(0.0f, kBeardStarsDrop, 0.0f));
            }
            // Outside the test for the father, so the shaver is told of the drop for other
            // characters too.
            if (shaver) shaver->OnDrop(false);
            break;
    }
}

void ChangeStyle::Inspect(platform::FieldReport& out) const {
    // Indexed by the number of the StyleType value, so the names must stay in the enum's order.
    static constexpr const char* kNames[] = {"Haircut", "HairColor", "Beard"};
    out.Field("styleType", kNames[static_cast<int>(styleType)]);
    out.Field("pending", characterToChangeStyle && characterToChangeStyle->gameObject()
                             ? characterToChangeStyle->gameObject()->name
                             : "");
}
