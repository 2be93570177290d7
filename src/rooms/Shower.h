// Shower: the bathroom's shower, next to the captor that takes a character in. While someone
// showers the water runs (drops and a looping rush), the puddle spreads in front of the tray,
// a grown-up's or child's clothes pop out onto the floor for the washing machine, and the
// character comes out wet. The curtain opens and closes on a tap: a character goes in or
// comes out only through the open curtain. The water's own tap works only while nobody is in.
#pragma once

#include <vector>

#include "characters/ICaptureCharacterEvents.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class AudioSource;
class BoxCollider;
class GameObject;
class TouchArea;
class Transform;
}  // namespace platform

class BathroomClothes;
class BathroomPuddle;
class Character;
class RoomController;
class WashingMachine;

class Shower : public platform::Component, public ICaptureCharacterEvents {
public:
    static constexpr float kCurtainSeconds = 0.5f;
    static constexpr float kCurtainOpenScaleX = 0.2f;
    static constexpr float kClothesStepSeconds = 0.1f;  // between one piece popping out and the next

    // Scene settings.
    platform::Transform* ShowerCurtainView = nullptr;
    platform::GameObject* RunningWaterParticles = nullptr;
    std::vector<BathroomClothes*> Clothes;
    ::WashingMachine* WashingMachine = nullptr;  // none: the shower takes it as idle
    ::BathroomPuddle* BathroomPuddle = nullptr;
    platform::GameObject* showerCurtainTapDetector = nullptr;
    platform::GameObject* showerTapDetector = nullptr;
    platform::TouchArea* touchDetectorShower = nullptr;
    RoomController* roomController = nullptr;

    bool isShowerOpen = true;
    bool isCharacterInside = false;
    bool isWaterRunning = false;
    Character* characterInShower = nullptr;
    platform::BoxCollider* characterDetector = nullptr;  // the captor's drop area, taken on creation
    platform::AudioSource* runningWaterSource = nullptr;

    void OnCharacterCaptured(Interactable* interactable) override;
    void OnCharacterReleased(Interactable* interactable) override;
    void OnTouchDetectorTap(Interactable*) override {}
    bool OnOtherInteractableCaptured(Interactable*) override { return false; }
    void OnDragWithoutCapturedCharacter(Interactable*) override {}
    void OnDragCharacterOver(Interactable*) override {}
    void OnDragCharacterExit(Interactable*) override {}

    void OnShowerCurtainTap();
    void OnShowerTap();
    void TurnOnShower();
    void TurnOffShower();
    void OpenCurtains();
    void CloseCurtains();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void DropClothes(const Character& character);
    void MoveCurtainTouch(const platform::Vector3& position, const platform::Vector3& scale);

    platform::Tween curtainTween;
};
