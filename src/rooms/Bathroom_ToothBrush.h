// Bathroom_ToothBrush: held over a head, the character opens its mouth, foam flies and the
// brushing sound loops until the brush leaves the head.
#pragma once

#include "interaction/InteractableWithCharacter.h"

namespace platform {
class AudioSource;
class ParticleSystem;
}  // namespace platform

class Bathroom_ToothBrush : public InteractableWithCharacter {
public:
    platform::ParticleSystem* ToothbrushParticles = nullptr;  // scene setting
    platform::AudioSource* toothbrushSound = nullptr;
    bool isPlayingSound = false;

    void OnDraggingOverCharacter(Character* character) override;
    void OnDraggingExitCharacter(Character* character) override;

    void Inspect(platform::FieldReport& out) const override;
};
