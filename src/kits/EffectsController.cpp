/*
 * Plays short effects at a screen position from three pools of ready-made objects, the children of
 * each pool object. The public Show methods differ only in the pool and counter they hand to Show,
 * which takes the children in turn. Nothing is created during play, so a pool's child count limits
 * how many of its effects can be seen at once.
 */
#include "kits/EffectsController.h"

#include "platform/camera/Camera.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void EffectsController::ShowTapParticles(const platform::Vector3& gesturePosition) {
    Show(TapParticles, numTap, gesturePosition);
}

void EffectsController::ShowSmokeParticles(const platform::Vector3& gesturePosition) {
    Show(DustParticles, numDust, gesturePosition);
}

void EffectsController::ShowSuccessParticles(const platform::Vector3& gesturePosition) {
    Show(SuccessParticles, numSuccess, gesturePosition);
}

// Places the effect kEffectDistance along the ray through the gesture. Without a main camera the
// screen position is returned unconverted.
platform::Vector3 EffectsController::CalculateWorldPosition(const platform::Vector3& gesturePosition) const {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return gesturePosition;
    return camera->ScreenPointToRay(gesturePosition).GetPoint(kEffectDistance);
}

// `next` refers to the pool's own counter, so each pool keeps its turn between calls. With three
// children and next at 2, child 2 plays and the counter goes back to 0. If child 0 is still
// playing when its turn comes, it is cut short and starts again.
void EffectsController::Show(platform::GameObject* pool, int& next, const platform::Vector3& gesturePosition) {
    if (!pool) return;
    platform::Transform* parent = pool->transform();
    const int count = parent->childCount();
    if (count == 0) return;
    // Brings a counter that does not fit the pool, for instance after children were removed, back
    // to the first child.
    if (next < 0 || next >= count) next = 0;
    platform::GameObject* effect = parent->GetChild(next)->gameObject();
    // Switching the effect off and on again restarts its particle systems from the beginning.
    effect->SetActive(false);
    // Moved while switched off, so that the effect starts at the new place rather than the last
    // one.
    effect->transform()->SetPosition(CalculateWorldPosition(gesturePosition));
    effect->SetActive(true);
    next = next + 1 == count ? 0 : next + 1;
}

void EffectsController::Start() {
    platform::GameObject* const pools[] = {TapParticles, DustParticles, SuccessParticles};
    // All on first, then all off: the renderer's list of particle systems grows to hold every
    // effect at once here rather than during play.
    for (bool on : {true, false})
        for (platform::GameObject* pool : pools) {
            // A pool left unset in the scene is skipped here and in Show, so that kind of effect
            // simply does not appear.
            if (!pool) continue;
            platform::Transform* parent = pool->transform();
            for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(on);
        }
}

void EffectsController::Inspect(platform::FieldReport& out) const {
    out.Field("numTap", numTap);
    out.Field("numDust", numDust);
    out.Field("numSuccess", numSuccess);
}
