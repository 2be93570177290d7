// SleepPlace: what the children's beds and the baby's cradle share: pushing a thing out of the
// bed with its physics woken again, a cuddly toy's touch area switched off under a sleeper, the
// blanket drawn by the finger's rise, and falling asleep or waking when the blanket is let go.
#pragma once

#include <string_view>

#include "platform/core/MathUtil.h"

namespace platform {
class GameObject;
class PointerEventData;
class Transform;
}  // namespace platform

class Interactable;

namespace sleep_place {

inline constexpr std::string_view kLeft = "Left";
inline constexpr std::string_view kRight = "Right";
inline constexpr float kBlanketDown = 0.3f;   // local Z scale of a blanket pulled down
inline constexpr float kBlanketUp = 1.0f;     // and pulled up to the chin
inline constexpr float kAsleepAbove = 0.95f;  // a blanket let go above this sends the sleeper to sleep

// Wakes the thing's body with gravity, lets it collide with others again and pushes it by
// `force` (newtons over one step).
void PushOut(Interactable* interactable, const platform::Vector3& force);
// Switches the thing's touch area, so a toy under a sleeper cannot be pulled out.
void SetTouchable(Interactable* interactable, bool touchable);
// Sets a blanket's local Z scale, how far it is pulled up.
void SetBlanket(platform::Transform* blanket, float scaleZ);

// The finger's world Y at the depth of the point first pressed (the blanket's depth).
struct FingerHeight {
    float depth = 5.0f;
    void Begin(const platform::PointerEventData& eventData);
    float WorldY(const platform::PointerEventData& eventData) const;
};

// The blanket was let go over `sleeper`: above kAsleepAbove it smiles in its sleep with the
// letters shown and a sleeping (purring) voice; otherwise it opens its eyes and the letters
// go. Returns whether it sleeps now.
bool SettleSleeper(Interactable* sleeper, float blanketScaleZ, platform::GameObject* sleepingZZZ);

}  // namespace sleep_place
