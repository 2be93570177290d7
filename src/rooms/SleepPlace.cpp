/*
 * Helpers that work on what the caller passes in and skip null pointers. For a blanket drag,
 * FingerHeight::Begin fixes the depth at the press and WorldY then turns finger positions into
 * world heights; SetBlanket applies a scale, and SettleSleeper decides between sleep and waking
 * from the last one. The only state kept between calls is that depth.
 */
#include "rooms/SleepPlace.h"

#include "characters/Character.h"
#include "characters/CharacterAnimationsBase.h"
#include "core/GameManager.h"
#include "interaction/Interactable.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/camera/Camera.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sleep_place {

using platform::Vector3;

void PushOut(Interactable* interactable, const Vector3& force) {
    if (!interactable) return;
    if (platform::Rigidbody* body = interactable->Rigidbody) {
        // Must come before the push below: a kinematic body ignores forces.
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
    }
    if (interactable->BetweenInteractablesCollider) interactable->BetweenInteractablesCollider->gameObject()->SetActive(true);
    // Solid again, so it can rest on surfaces instead of passing through them.
    if (interactable->SurfaceCollider) interactable->SurfaceCollider->SetIsTrigger(false);
    if (interactable->Rigidbody) interactable->Rigidbody->AddForce(force);
}

void SetTouchable(Interactable* interactable, bool touchable) {
    if (interactable && interactable->TouchCollider) interactable->TouchCollider->SetEnabled(touchable);
}

void SetBlanket(platform::Transform* blanket, float scaleZ) {
    if (!blanket) return;
    Vector3 s = blanket->localScale();
    s.z = scaleZ;
    blanket->SetLocalScale(s);
}

void FingerHeight::Begin(const platform::PointerEventData& eventData) {
    platform::Camera* camera = platform::Camera::main();
    if (camera && eventData.pointerPressRaycast.isValid()) {
        const platform::Transform* eye = camera->transform();
        // Distance along the view axis, not the straight line to the point, as WorldY passes it on
        // as the screen point's z. A point 3 ahead and 4 to the side gives 3, not 5. Without a
        // camera or a valid hit the previous depth stays.
        depth = glm::dot(eventData.pointerPressRaycast.worldPosition - eye->position(), eye->forward());
    }
}

float FingerHeight::WorldY(const platform::PointerEventData& eventData) const {
    platform::Camera* camera = platform::Camera::main();
    // With no camera the result is the screen Y, not a world height.
    if (!camera) return eventData.position.y;
    return camera->ScreenToWorldPoint(Vector3(eventData.position.x, eventData.position.y, depth)).y;
}

// Without a character only the letters follow the blanket. The character's isSleeping flag is not
// touched here; the caller gets the answer as the result.
bool SettleSleeper(Interactable* sleeper, float blanketScaleZ, platform::GameObject* sleepingZZZ) {
    Character* character = sleeper ? sleeper->InteractableCharacter : nullptr;
    // Strictly above: 0.95 itself leaves the sleeper awake, 0.96 puts it to sleep.
    const bool asleep = blanketScaleZ > kAsleepAbove;
    if (sleepingZZZ) sleepingZZZ->SetActive(asleep);
    if (!character) return asleep;
    if (CharacterAnimationsBase* face = character->characterAnimation) {
        if (asleep)
            face->ShowEyesSmile();
        else
            face->ShowEyesNormal();
    }
    if (asleep) {
        const SceneSound* sounds = SceneSound::instance();
        GameManager* manager = GameManager::instance();
        if (sounds && manager && manager->soundKit) {
            const platform::AudioClip* voice =
                character->CharacterType == CharacterType::Cat ? sounds->CatPurring : sounds->CharacterSleeping;
            if (voice) manager->soundKit->PlayClip(voice, KivvoKit::SoundKitChannel::VOICE_CHANNEL);
        }
    }
    return asleep;
}

}  // namespace sleep_place
