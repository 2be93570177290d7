// InteractableServing: a vessel that pours (a jug, the pot of stew). Carried over a glass or a
// plate that can take what it holds, it tips, rises and pours, then settles back; its owner
// (IServingEvents on the same object) counts the servings. A pour that is under way when the
// vessel is sent home is cut short.
#pragma once

#include "interaction/DrinkTypes.h"
#include "interaction/InteractableRole.h"
#include "platform/core/MathUtil.h"
#include "platform/tween/Tween.h"

class InteractableServing : public InteractableRole {
public:
    static constexpr float kTipSeconds = 0.2f;
    static constexpr float kSettleDelay = 0.4f;    // from the start of the pour
    static constexpr float kSettleSeconds = 0.4f;
    static constexpr float kPourLift = 0.5f;       // the look rises this much while pouring

    // Scene settings (Euler degrees): the tilt while pouring and the rest tilt after it.
    platform::Vector3 ServingRotation{0.0f};
    platform::Vector3 EndServingRotation{0.0f};
    bool hasContent = true;
    bool IsBusy = false;  // a pour is animating
    DrinkTypes drinkType = DrinkTypes::NONE;
    ::Interactable* interactable = nullptr;
    platform::Tween initRotationTweener;
    platform::Tween finalRotationTweener;
    platform::Tween initMoveTweener;
    platform::Tween finalMoveTweener;

    void ShowServingTransition();
    void CancelServingTransition();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
    void FillRoleProperty(::Interactable& entity) override;
    void OnSentHome() override { CancelServingTransition(); }
};
