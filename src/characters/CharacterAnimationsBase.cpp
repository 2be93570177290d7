/*
 * Turns a logical animation request into face changes and, through the subclasses, animator
 * states. Waking finds the interactable, its animator and the character, then records the face;
 * enabling restores that face and requests the stored animation again. ShowAnimation is the common
 * path: it restarts the blink loop and stores the request for the next enabling. Eating, surprise
 * and dressing run as tween sequences owned by this component, and the latter two end by
 * requesting IDLE.
 */
#include "characters/CharacterAnimationsBase.h"

#include <string>

#include "characters/Character.h"
#include "interaction/Interactable.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"

using platform::GameObject;
using platform::Vector3;

namespace {

bool IsActive(const GameObject* go) { return go && go->activeSelf(); }

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

const char* CharacterAnimationName(CharacterAnimation animation) {
    switch (animation) {
        case CharacterAnimation::IDLE: return "IDLE";
        case CharacterAnimation::EATING: return "EATING";
        case CharacterAnimation::SURPRISE: return "SURPRISE";
        case CharacterAnimation::WALK: return "WALK";
        case CharacterAnimation::SIT_DOWN: return "SIT_DOWN";
        case CharacterAnimation::ON_TRICYCLE: return "ON_TRICYCLE";
        case CharacterAnimation::SLEEP: return "SLEEP";
        case CharacterAnimation::DRESS: return "DRESS";
    }
    // Reached only by a value outside the enumerators. With no default case above, a compiler can
    // still warn when a new enumerator lacks a name.
    return "IDLE";
}

void CharacterAnimationsBase::Awake() {
    interactable = GetComponentInParent<::Interactable>(true);
    character = GetComponent<::Character>();
    // Without an interactable or a View the animator stays as it was, null by default; Play then
    // does nothing and RunBusyState counts a state length of zero.
    if (interactable && interactable->View) animator = interactable->View->GetComponent<platform::Animator>();
    actualAnimation = InitialAnimation;
    // The face as the scene set it is what the first enabling restores.
    RememberFace();
}

void CharacterAnimationsBase::OnEnable() {
    RestoreFace();
    // The call is virtual, so a subclass's override also receives the stored request and can set
    // the animator, not just the face.
    ShowAnimation(actualAnimation);
}

void CharacterAnimationsBase::OnDisable() {
    RememberFace();
    // A blink left half-way would keep the eyes squashed while the face is away.
    if (blinkTweener.IsActive()) {
        blinkTweener.Kill();
        if (EyesNormal) EyesNormal->transform()->SetLocalScale(Vector3(1.0f));
    }
}

void CharacterAnimationsBase::RememberFace() {
    if (Mouth) isMouthActive = Mouth->activeSelf();
    isEyesNormalActive = IsActive(EyesNormal);
    isEyesSurpriseActive = IsActive(EyesSurprise);
    isEyesSmileActive = IsActive(EyesSmile);
}

void CharacterAnimationsBase::RestoreFace() {
    if (Mouth) Mouth->SetActive(isMouthActive);
    SetActive(EyesNormal, isEyesNormalActive);
    SetActive(EyesSurprise, isEyesSurpriseActive);
    SetActive(EyesSmile, isEyesSmileActive);
}

void CharacterAnimationsBase::ShowAnimation(CharacterAnimation animation) {
    // The old blink has to go first, because Blink starts a tween without checking for a running
    // one, and two loops would then scale the same eyes. The reset below keeps a blink cut
    // half-way from passing its squashed height on as the open height of the next.
    if (blinkTweener.IsActive()) blinkTweener.Kill();
    if (EyesNormal) EyesNormal->transform()->SetLocalScale(Vector3(1.0f));
    if (character) character->isSitting = animation == CharacterAnimation::SIT_DOWN;
    actualAnimation = animation;
    Blink();
}

void CharacterAnimationsBase::Blink() {
    if (!EyesNormal) return;
    platform::Transform* eyes = EyesNormal->transform();
    const float delay = platform::Random::Shared().Range(kBlinkMinDelay, kBlinkMaxDelay);
    // One blink is two yoyo loops of 0.05 s: the height goes from 1 to 0.05 and back, 0.1 s in
    // all. On completion Blink calls itself and draws a new pause, so the loop runs until the
    // tween is killed.
    blinkTweener = platform::Tween::To(
                       eyes, [eyes] { return eyes->localScale().y; },
                       [eyes](float y) {
                           Vector3 s = eyes->localScale();
                           s.y = y;
                           eyes->SetLocalScale(s);
                       },
                       kBlinkShutScale, kBlinkSeconds)
                       .SetDelay(delay)
                       .SetLoops(2, platform::LoopType::Yoyo)
                       .SetOwner(this)
                       .OnComplete([this] { Blink(); });
}

void CharacterAnimationsBase::ShowEyesNormal() {
    SetActive(EyesNormal, true);
    SetActive(EyesSurprise, false);
    SetActive(EyesSmile, false);
}

void CharacterAnimationsBase::ShowEyesSmile() {
    SetActive(EyesSmile, true);
    SetActive(EyesNormal, false);
    SetActive(EyesSurprise, false);
}

void CharacterAnimationsBase::ShowEyesSurprise() {
    SetActive(EyesSurprise, true);
    SetActive(EyesNormal, false);
    SetActive(EyesSmile, false);
}

void CharacterAnimationsBase::SetMouthVisible(bool isMouthVisible) {
    if (!Mouth) return;
    Mouth->SetActive(isMouthVisible);
    isMouthActive = isMouthVisible;
}

void CharacterAnimationsBase::SetTopHairVisible(bool) {}

void CharacterAnimationsBase::Play(std::string_view state) {
    if (animator) animator->Play(state, 0);
}

void CharacterAnimationsBase::ShowEating() {
    if (!Mouth) return;
    ShowEyesSmile();
    platform::Sequence eating = platform::Sequence::Create();
    eating.SetOwner(this);
    // Even steps open the mouth and odd ones shut it: four openings in 8 x 0.2 = 1.6 s, ending
    // shut before the eyes turn normal.
    for (int step = 0; step < 8; ++step) {
        const bool open = step % 2 == 0;
        eating.AppendCallback([this, open] { SetMouthVisible(open); }).AppendInterval(kMouthStep);
    }
    eating.AppendCallback([this] { ShowEyesNormal(); });
}

void CharacterAnimationsBase::ShowSurprise(std::string_view AnimationName) {
    RunBusyState(AnimationName, true, 0.0f);
}

void CharacterAnimationsBase::ShowWearing(std::string_view AnimationName) {
    RunBusyState(AnimationName, false, kWearingExtra);
}

// Surprise and dressing: busy at once, the state after a short lead, idle again once the state
// that was playing at the request has had its length (plus `extraSeconds`).
void CharacterAnimationsBase::RunBusyState(std::string_view state, bool surprisedEyes, float extraSeconds) {
    if (interactable) interactable->SetBusy(true);
    // Read before the new state plays, so the length belongs to the state running at the request.
    // If that is 1.0 s, dressing waits 1.3 s after the 0.5 s lead and is idle again 1.8 s after
    // the request.
    const float wait = (animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f) + extraSeconds;
    // The state names are literals of the subclasses' tables, alive for the whole run.
    const std::string_view name = state;
    platform::Sequence::Create()
        .SetOwner(this)
        .AppendInterval(kSurpriseLead)
        .AppendCallback([this, name, surprisedEyes] {
            actualAnimation = CharacterAnimation::SURPRISE;
            Play(name);
            if (surprisedEyes) ShowEyesSurprise();
        })
        .AppendInterval(wait)
        .AppendCallback([this, surprisedEyes] {
            // The common part of ShowAnimation does not choose an eye set, so surprised eyes are
            // switched back separately. Busy is cleared last, once idle has been requested.
            ShowAnimation(CharacterAnimation::IDLE);
            if (surprisedEyes) ShowEyesNormal();
            if (interactable) interactable->SetBusy(false);
        });
}

void CharacterAnimationsBase::Inspect(platform::FieldReport& out) const {
    out.Field("actualAnimation", CharacterAnimationName(actualAnimation));
    // Smile is tested first, and "normal" is also the answer when no eye set is active.
    out.Field("eyes", IsActive(EyesSmile) ? "smile" : IsActive(EyesSurprise) ? "surprise" : "normal");
    out.Field("mouth", IsActive(Mouth));
    if (animator) out.Field("state", std::string(animator->GetCurrentAnimatorStateInfo(0).name));
}
