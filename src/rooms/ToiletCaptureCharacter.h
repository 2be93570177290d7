// ToiletCaptureCharacter: on the toilet's captor, it passes what the captor hears to the toilet.
#pragma once

#include "characters/ICaptureCharacterEvents.h"
#include "platform/scene/Component.h"

class Toilet;

class ToiletCaptureCharacter : public platform::Component, public ICaptureCharacterEvents {
public:
    ::Toilet* Toilet = nullptr;  // scene setting

    void OnCharacterCaptured(Interactable* interactable) override;
    void OnCharacterReleased(Interactable* interactable) override;
    void OnDragCharacterOver(Interactable* interactable) override;
    void OnDragCharacterExit(Interactable* interactable) override;
    void OnTouchDetectorTap(Interactable*) override {}
    bool OnOtherInteractableCaptured(Interactable*) override { return false; }
    void OnDragWithoutCapturedCharacter(Interactable*) override {}
};
