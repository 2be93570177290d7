/*
 * Ties together a captured character, the running water and the curtain. Capture drops clothes,
 * starts the water and notifies the washing machine and the puddle; release stops the water. Sound
 * and particles are switched together, with isWaterRunning as their shared state, and with nobody
 * inside a tap can switch them too. The curtain has its own flag, isShowerOpen, which decides the
 * curtain's width, its touch area and whether the character detector is enabled.
 */
#include "rooms/Shower.h"

#include "characters/BathroomClothes.h"
#include "characters/Character.h"
#include "interaction/Interactable.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/BathroomPuddle.h"
#include "rooms/BathroomSound.h"
#include "rooms/WashingMachine.h"

using platform::Vector3;

namespace {

// The curtain's touch area: over the gathered curtain when open, across the whole front when
// drawn (shower-local).
const Vector3 kOpenTouchPosition{0.39f, 0.88f, -0.15f};
// Position and scale belong together: x moves from 0.39 to -0.39 while the width grows fourfold,
// so change one only with the other.
const Vector3 kClosedTouchPosition{-0.39f, 0.88f, -0.15f};
const Vector3 kOpenTouchScale{1.0f, 1.0f, 1.0f};
const Vector3 kClosedTouchScale{4.0f, 1.0f, 1.0f};

}  // namespace

void Shower::Awake() { characterDetector = GetComponent<platform::BoxCollider>(); }

// Sets only the flag for the curtain and moves neither the curtain nor its touch area, so the
// scene must start with both in the open pose.
void Shower::Start() {
    if (RunningWaterParticles) RunningWaterParticles->SetActive(false);
    isShowerOpen = true;
}

// Turning the water off here also clears isWaterRunning; left true, it would make the next
// TurnOnShower return early.
void Shower::OnEnable() {
    // Back in view with nobody inside: water left running while away has stopped.
    if (runningWaterSource && !isCharacterInside) TurnOffShower();
}

void Shower::OnCharacterCaptured(Interactable* interactable) {
    Character* character = interactable ? interactable->InteractableCharacter : nullptr;
    if (!character) return;
    characterInShower = character;
    isCharacterInside = true;
    // Reads the washing machine's State, so it runs before the machine is told of the character
    // below.
    DropClothes(*character);
    TurnOnShower();
    character->HasBeenInShower = true;
    // Nobody can tap the water off while someone is inside; release brings the tap back.
    if (showerTapDetector) showerTapDetector->SetActive(false);
    if (WashingMachine) WashingMachine->OnCharacterIsOnShower();
    if (BathroomPuddle) BathroomPuddle->Show();
}

// Needs a grown-up and a machine that is CLOSED or absent. With the first two pieces already on
// the floor, the third still waits 2 times kClothesStepSeconds.
void Shower::DropClothes(const Character& character) {
    const bool machineIdle = !WashingMachine || WashingMachine->State == WashingMachineState::CLOSED;
    if (!machineIdle || !Matches(character.CharacterType, CharacterType::Any_GrownUp)) return;
    // The delay counts every piece, those already on the floor too.
    for (std::size_t i = 0; i < Clothes.size(); ++i)
        if (Clothes[i] && !Clothes[i]->IsInFloor) Clothes[i]->Show(kClothesStepSeconds * static_cast<float>(i));
}

void Shower::OnCharacterReleased(Interactable*) {
    characterInShower = nullptr;
    isCharacterInside = false;
    if (showerTapDetector) showerTapDetector->SetActive(true);
    TurnOffShower();
}

void Shower::TurnOnShower() {
    // A second start would overwrite runningWaterSource, and the first loop could then no longer
    // be stopped through it.
    if (isWaterRunning) return;
    if (RunningWaterParticles) RunningWaterParticles->SetActive(true);
    runningWaterSource = bathroom_sound::PlayLooping(&SceneSound::RunningWater, roomController);
    isWaterRunning = true;
}

void Shower::TurnOffShower() {
    bathroom_sound::StopLooping(runningWaterSource, &SceneSound::RunningWater, roomController);
    if (RunningWaterParticles) RunningWaterParticles->SetActive(false);
    isWaterRunning = false;
}

void Shower::OnShowerTap() {
    if (isWaterRunning)
        TurnOffShower();
    else
        TurnOnShower();
}

void Shower::OnShowerCurtainTap() {
    // Flipped first, since everything below reads the new state.
    isShowerOpen = !isShowerOpen;
    if (isShowerOpen)
        OpenCurtains();
    else
        CloseCurtains();
    // In or out only through the open curtain.
    if (characterDetector) characterDetector->SetEnabled(isShowerOpen);
    if (touchDetectorShower) touchDetectorShower->SetEnabled(isShowerOpen && isCharacterInside);
}

void Shower::OpenCurtains() {
    // Ends a tween still under way, so that two quick taps do not leave two of them pulling at the
    // same scale.
    curtainTween.Kill();
    if (ShowerCurtainView) {
        Vector3 to = ShowerCurtainView->localScale();
        to.x = kCurtainOpenScaleX;
        curtainTween = platform::Tween::Scale(ShowerCurtainView, to, kCurtainSeconds).SetOwner(this);
    }
    MoveCurtainTouch(kOpenTouchPosition, kOpenTouchScale);
}

// Only x is changed, to a full width of 1; y and z keep their present values.
void Shower::CloseCurtains() {
    curtainTween.Kill();
    if (ShowerCurtainView) {
        Vector3 to = ShowerCurtainView->localScale();
        to.x = 1.0f;
        curtainTween = platform::Tween::Scale(ShowerCurtainView, to, kCurtainSeconds).SetOwner(this);
    }
    MoveCurtainTouch(kClosedTouchPosition, kClosedTouchScale);
}

// The touch area jumps to its new place at once, without waiting for the curtain's tween.
void Shower::MoveCurtainTouch(const Vector3& position, const Vector3& scale) {
    if (!showerCurtainTapDetector) return;
    showerCurtainTapDetector->transform()->SetLocalPosition(position);
    showerCurtainTapDetector->transform()->SetLocalScale(scale);
}

void Shower::Inspect(platform::FieldReport& out) const {
    out.Field("isShowerOpen", isShowerOpen);
    out.Field("isCharacterInside", isCharacterInside);
    out.Field("isWaterRunning", isWaterRunning);
    out.Field("characterInShower",
              characterInShower && characterInShower->gameObject() ? characterInShower->gameObject()->name : "");
}
