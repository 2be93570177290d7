/*
 * Switches a pile of clothes between lying on the floor and being put away, with IsInFloor as the
 * deciding flag. Start puts the pile away unless Show has already run, Show activates it and grows
 * its view, and Collect hides it, sends it home and marks it busy until the next Show.
 */
#include "characters/BathroomClothes.h"

#include "core/GameManager.h"
#include "interaction/Interactable.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

using platform::Vector3;

void BathroomClothes::Start() {
    if (!interactable) interactable = GetComponentInParent<::Interactable>(true);
    // Shown before its first frame: stays shown.
    if (IsInFloor) return;
    if (View) View->SetLocalScale(Vector3(0.0f));
    if (TouchDetector) TouchDetector->SetEnabled(false);
    // Until a shower drops it, it is nowhere, as after a wash: no hidden body on the floor.
    if (interactable) {
        // Speed is cleared before switching off, so none is left over when Show activates the
        // object again.
        if (interactable->Rigidbody) interactable->Rigidbody->SetVelocity(Vector3(0.0f));
        interactable->gameObject()->SetActive(false);
    }
}

void BathroomClothes::Show(float Delay) {
    IsInsideWashingMachine = false;
    IsInFloor = true;
    // Show can run before Start, so the lookup is repeated here.
    if (!interactable) interactable = GetComponentInParent<::Interactable>(true);
    if (interactable) {
        if (interactable->View) interactable->View->transform()->SetLocalScale(Vector3(0.0f));
        interactable->gameObject()->SetActive(true);
        interactable->SetBusy(false);
    }
    if (View) {
        platform::Tween::Scale(View, Vector3(1.0f), kPopSeconds)
            .SetEase(platform::Ease::OutBack)
            .SetDelay(Delay)
            .SetOwner(this)
            .OnStart([] {
                GameManager* manager = GameManager::instance();
                SceneSound* sounds = SceneSound::instance();
                if (manager && manager->soundKit && sounds && sounds->GenericButton)
                    manager->soundKit->PlayClip(sounds->GenericButton, KivvoKit::SoundKitChannel::SFX_CHANNEL);
            });
    }
    // Touch is on from the call itself, not from the end of the pop: with a Delay of 0.5 the view
    // reaches full size only 0.7 s later.
    if (TouchDetector) TouchDetector->SetEnabled(true);
}

void BathroomClothes::Collect() {
    IsInFloor = false;
    IsWashing = true;
    if (interactable) {
        interactable->gameObject()->SetActive(false);
        // Moved home after being switched off, so the jump from the machine is not seen.
        interactable->transform()->SetPosition(interactable->GetInitialPosition());
        interactable->SetBusy(true);
    }
    if (TouchDetector) TouchDetector->SetEnabled(false);
    if (View) View->SetLocalScale(Vector3(0.0f));
    IsInsideWashingMachine = true;
}

void BathroomClothes::Inspect(platform::FieldReport& out) const {
    out.Field("IsInsideWashingMachine", IsInsideWashingMachine);
    out.Field("IsInFloor", IsInFloor);
    out.Field("IsWashing", IsWashing);
}
