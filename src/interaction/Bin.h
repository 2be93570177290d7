// Bin: the garden bin. Its lid opens while a disposable thing hovers over it and closes when
// the thing leaves or is let go; whatever disposable thing is dropped on it is swallowed with
// a puff of smoke and goes home (its pile, or it grows back where it started). Anything else
// is refused and falls.
#pragma once

#include "interaction/DragAndDropEvents.h"
#include "platform/core/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace platform {
class Transform;
}

class Bin : public platform::Component, public IDragAndDropEvents {
public:
    static constexpr float kOpenSeconds = 0.4f;
    static constexpr float kCloseSeconds = 0.3f;

    // Scene settings.
    platform::Transform* BinTopView = nullptr;  // the lid
    platform::Vector3 BinTopRotationOpen{0.0f};
    platform::Vector3 BinTopRotationClosed{0.0f};
    platform::Vector3 BinTopPositionOpen{0.0f};
    platform::Vector3 BinTopPositionClosed{0.0f};
    int ParticlesPosition = 100;  // screen pixels above the bin where the smoke shows

    bool isGarbageBinOpen = false;
    platform::TweenId moveTweener;
    platform::TweenId rotateTweener;

    void OpenBin();
    void CloseBin();

    void OnDraggingOver(Interactable* interactable) override;
    void OnDragExit(Interactable* interactable) override;
    bool OnDragEndedOverThis(Interactable* interactable) override;

    // What every bin does with a thing dropped on it: refuses it without a disposal role, else
    // plays the smoke sound, shows the smoke `particlesPosition` pixels above `bin` on screen
    // and disposes of it. True when swallowed.
    static bool Swallow(Interactable* interactable, const platform::Transform& bin, int particlesPosition);

    void Inspect(platform::FieldReport& out) const override;

private:
    void MoveLid(const platform::Vector3& position, const platform::Vector3& rotation, float seconds, platform::Ease ease);
};
