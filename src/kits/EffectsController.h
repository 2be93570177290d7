// EffectsController: short particle effects at a point of the screen: a sparkle for a tap, a
// puff of dust or smoke when something is thrown away or appears, a burst of stars when an
// action succeeds. Each kind is a fixed pool of prepared effects (the children of one scene
// object) used round robin: showing an effect restarts the pool's next child at the place, so
// nothing is ever created and at most a pool's size of one kind shows at once.
#pragma once

#include "core/Singleton.h"
#include "platform/core/MathUtil.h"

namespace platform {
class GameObject;
}  // namespace platform

class EffectsController : public KivvoKit::Singleton<EffectsController> {
public:
    // Distance along the main camera's ray through the screen point at which effects appear.
    static constexpr float kEffectDistance = 12.0f;

    // Scene settings: each parent holds the prepared effects of one kind as its children
    // (at least one).
    platform::GameObject* TapParticles = nullptr;
    platform::GameObject* DustParticles = nullptr;
    platform::GameObject* SuccessParticles = nullptr;

    // Index of the child each pool uses next.
    int numTap = 0;
    int numDust = 0;
    int numSuccess = 0;

    // `gesturePosition` is a screen point in pixels (origin bottom-left); its z is the caller's
    // (0, or the depth of a projected world point) and does not move the effect.
    void ShowTapParticles(const platform::Vector3& gesturePosition);
    void ShowSmokeParticles(const platform::Vector3& gesturePosition);
    void ShowSuccessParticles(const platform::Vector3& gesturePosition);

    // The point kEffectDistance along the main camera's ray through the screen point (the
    // point itself when there is no main camera).
    platform::Vector3 CalculateWorldPosition(const platform::Vector3& gesturePosition) const;

    void Inspect(platform::FieldReport& out) const override;

protected:
    // Wakes every prepared effect once and puts it away again in the same frame, so their
    // particle buffers exist before play and the first show allocates nothing either.
    void Start() override;

private:
    void Show(platform::GameObject* pool, int& next, const platform::Vector3& gesturePosition);
};
