/*
 * Turns a release over a character's head into a meal. Hover calls open the mouth and start a
 * voice, the exit call undoes both, and an accepted release goes to EatEdible, which holds the
 * object still and flies its view to the mouth. When that move lands, DisposeEdible restores the
 * colliders, layer and view and passes the object to its disposal role or to a respawn. isBusy
 * spans the flight, and eatingCharacter carries the target from the hover or release into it.
 */
#include "interaction/InteractableEdible.h"

#include "characters/Character.h"
#include "characters/CharacterAnimationsBase.h"
#include "core/GameManager.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDisposable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/InteractableWearable.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

using platform::Vector3;

namespace {

KivvoKit::SoundKit* Kit() {
    GameManager* manager = GameManager::instance();
    return manager ? manager->soundKit : nullptr;
}

// Also consulted on the exit to recognise the voice, so it must give the same clip for a character
// as it did during the hover. Types without a clip get null, and the hover then stays silent.
const platform::AudioClip* OpenMouthClipOf(const Character& character) {
    SceneSound* sounds = SceneSound::instance();
    if (!sounds) return nullptr;
    switch (character.CharacterType) {
        case CharacterType::Adult_Male: return sounds->FatherOpenMouth;
        case CharacterType::Adult_Female: return sounds->MotherOpenMouth;
        case CharacterType::Kid_Male: return sounds->SonOpenMouth;
        case CharacterType::Kid_Female: return sounds->DaughterOpenMouth;
        default: return nullptr;
    }
}

bool IsCatOrBaby(const Character* c) {
    return c && (c->CharacterType == CharacterType::Baby || c->CharacterType == CharacterType::Cat);
}

void SetMouth(Character* c, bool open) {
    if (c && c->characterAnimation) c->characterAnimation->SetMouthVisible(open);
}

}  // namespace

void InteractableEdible::FillRoleProperty(::Interactable& entity) {
    InteractableWithCharacter::FillRoleProperty(entity);
    entity.InteractableEdible = this;
}

// The base looks the owner up in Awake, so it can be read here.
void InteractableEdible::Start() { interactable = Owner(); }

void InteractableEdible::OnDraggingOverCharacter(Character* character) {
    if (!character || IsCatOrBaby(character) || !allowToEat) return;
    eatingCharacter = character;
    SetMouth(character, true);
    // Once per hover: the source is forgotten when the food leaves the head.
    if (openMouthSource) return;
    const platform::AudioClip* clip = OpenMouthClipOf(*character);
    if (KivvoKit::SoundKit* kit = Kit(); kit && clip)
        openMouthSource = kit->PlayClip(clip, KivvoKit::SoundKitChannel::VOICE_CHANNEL);
}

void InteractableEdible::OnDraggingExitCharacter(Character* character) {
    const bool baby = character && character->CharacterType == CharacterType::Baby;
    // While the food is being eaten the mouth and the voice are left alone; only the source is
    // forgotten.
    if (!baby && !isBusy && allowToEat) {
        SetMouth(eatingCharacter, false);
        // Stop only our own voice: the source may have gone on to another clip since.
        if (openMouthSource && eatingCharacter && openMouthSource->clip == OpenMouthClipOf(*eatingCharacter))
            openMouthSource->Stop();
    }
    openMouthSource = nullptr;
}

bool InteractableEdible::OnReleasedOnCharacter(Character* character) {
    if (!character || !Matches(character->CharacterType, CharacterType::Any_GrownUp) || !allowToEat) return false;
    eatingCharacter = character;
    // EatEdible insists on a running drag, so the release has to arrive here before IsDragging is
    // cleared.
    EatEdible();
    return true;
}

void InteractableEdible::EatEdible() {
    if (isBusy || !interactable || !eatingCharacter) return;
    if (interactable->InteractableWearable && interactable->InteractableWearable->IsWeared) return;
    if (!interactable->DragAndDrop || !interactable->DragAndDrop->IsDragging) return;

    isBusy = true;
    interactable->SetBusy(true);
    // The body is held still so that only the view travels; gravity or speed left from the drag
    // would otherwise move the object during the flight.
    if (platform::Rigidbody* body = interactable->Rigidbody) {
        body->SetUseGravity(false);
        body->SetVelocity(Vector3(0.0f));
        body->SetIsKinematic(true);
    }
    if (interactable->SurfaceCollider) interactable->SurfaceCollider->SetEnabled(false);
    if (interactable->BetweenInteractablesCollider) interactable->BetweenInteractablesCollider->SetEnabled(false);
    if (interactable->TouchCollider) interactable->TouchCollider->SetEnabled(false);
    interactable->SetViewLayerOnTop(interactable->View);

    if (interactable->View) {
        platform::Transform* view = interactable->View->transform();
        const platform::Transform* mouth = eatingCharacter->mouthPivot ? eatingCharacter->mouthPivot
                                                                       : eatingCharacter->transform();
        // Fixed once at the start: a mouth at (1, 2, 0) gives (1, 2.2, -0.35), and a character who
        // moves meanwhile is not followed. Without a mouthPivot the character's own position
        // serves.
        const Vector3 target = mouth->position() + Vector3(0.0f, kMouthLift, -kMouthTowardsViewer);
        // Only the move carries the callback: both tweens last equally long, and disposal must run
        // once.
        platform::Tween::Move(view, target, kEatSeconds).SetOwner(this).OnComplete([this] { DisposeEdible(); });
        platform::Tween::Scale(view, Vector3(0.0f), kEatSeconds).SetOwner(this);
    } else {
        // With nothing to animate, the object is disposed of before the eating animation and sound
        // below start.
        DisposeEdible();
    }
    if (eatingCharacter->characterAnimation) eatingCharacter->characterAnimation->ShowAnimation(CharacterAnimation::EATING);
    SceneSound* sounds = SceneSound::instance();
    if (KivvoKit::SoundKit* kit = Kit(); kit && sounds && sounds->CharacterEating)
        kit->PlayClip(sounds->CharacterEating, KivvoKit::SoundKitChannel::VOICE_CHANNEL);
}

void InteractableEdible::DisposeEdible() {
    isBusy = false;
    if (!interactable) return;
    interactable->SetBusy(false);
    interactable->SetViewLayerOriginal(interactable->View);
    // Eating switched these off; the food must be touchable and solid again wherever it goes.
    if (interactable->SurfaceCollider) interactable->SurfaceCollider->SetEnabled(true);
    if (interactable->BetweenInteractablesCollider) interactable->BetweenInteractablesCollider->SetEnabled(true);
    if (interactable->TouchCollider) interactable->TouchCollider->SetEnabled(true);
    if (interactable->View) {
        // Undoes the flight and the shrink before the hand-over, as the view is still at the mouth
        // with scale zero. Its resting pose is taken to be zero offset and unit scale.
        interactable->View->transform()->SetLocalPosition(Vector3(0.0f));
        interactable->View->transform()->SetLocalScale(Vector3(1.0f));
    }
    if (InteractableDisposable* disposal = interactable->InteractableDisposable) {
        disposal->Dispose();
        return;
    }
    // Food without a disposal role would stay an invisible shell where it was eaten: it grows
    // back where it started instead.
    interactable->DieAndRespawn();
}

void InteractableEdible::Inspect(platform::FieldReport& out) const {
    out.Field("allowToEat", allowToEat);
    out.Field("isBusy", isBusy);
    out.Field("eatingCharacter",
              eatingCharacter && eatingCharacter->gameObject() ? eatingCharacter->gameObject()->name : "");
}
