// CharacterAnimationsBase: a character's animation component. It turns a logical request
// (CharacterAnimation) into a named state of the animator on the character's View, and drives
// the face: the eyes blink every 2 to 4 s, one of three eye sets shows (normal, smiling,
// surprised), and the mouth opens and shuts while eating. Each kind of character carries one
// subclass that maps requests to its own state names (AdultAnimations, KidAnimations,
// BabyAnimations, CatAnimations).
//
// Surprise and dressing hold the interactable busy from the request until they return to idle;
// their timed steps are not cancelled by a newer request.
#pragma once

#include <string_view>

#include "characters/CharacterAnimation.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

class Character;
class Interactable;

class CharacterAnimationsBase : public platform::Component {
public:
    // Eyes shut to this share of their height in a blink, in this many seconds each way.
    static constexpr float kBlinkShutScale = 0.05f;
    static constexpr float kBlinkSeconds = 0.05f;
    static constexpr float kBlinkMinDelay = 2.0f;  // seconds between blinks, drawn uniformly
    static constexpr float kBlinkMaxDelay = 4.0f;
    static constexpr float kSurpriseLead = 0.5f;   // seconds before the surprise shows
    static constexpr float kMouthStep = 0.2f;      // seconds per mouth step while eating
    static constexpr float kWearingExtra = 0.3f;   // seconds a dressing wiggle lasts beyond its state

    // Scene settings.
    platform::GameObject* Mouth = nullptr;  // none: the character shows no eating
    platform::GameObject* EyesNormal = nullptr;
    platform::GameObject* EyesSurprise = nullptr;
    platform::GameObject* EyesSmile = nullptr;
    CharacterAnimation InitialAnimation = CharacterAnimation::IDLE;

    // Active flags of the mouth and eyes, remembered while the component is disabled.
    bool isMouthActive = false;
    bool isEyesNormalActive = true;
    bool isEyesSurpriseActive = false;
    bool isEyesSmileActive = false;
    CharacterAnimation actualAnimation = CharacterAnimation::IDLE;
    platform::Animator* animator = nullptr;    // on the interactable's View, found on creation
    ::Interactable* interactable = nullptr;    // the nearest among this object and its parents
    platform::Tween blinkTweener;
    ::Character* character = nullptr;           // on the same object

    // The only entry for animation requests; each subclass maps the request after the common
    // part (blink restart, isSitting, actualAnimation).
    virtual void ShowAnimation(CharacterAnimation animation);

    void ShowEyesNormal();
    void ShowEyesSmile();
    void ShowEyesSurprise();
    void SetMouthVisible(bool isMouthVisible);
    // Asked by hats that hide hair; it changes nothing.
    void SetTopHairVisible(bool isTopHairVisible);

    void Inspect(platform::FieldReport& out) const override;

protected:
    // Smiling eyes and eight mouth steps of 0.2 s; the animator state is not changed.
    void ShowEating();
    // Busy; 0.5 s later the named state plays with surprised eyes; after the length of the
    // state that was playing at the request, back to idle with normal eyes, no longer busy.
    void ShowSurprise(std::string_view AnimationName);
    // As the surprise without touching the eyes, and 0.3 s longer.
    void ShowWearing(std::string_view AnimationName);
    void Blink();
    // Plays a state on the animator's base layer at once.
    void Play(std::string_view state);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RunBusyState(std::string_view state, bool surprisedEyes, float extraSeconds);
    void RememberFace();
    void RestoreFace();
};
