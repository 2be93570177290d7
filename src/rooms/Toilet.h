// Toilet: a character dropped on the toilet sits with the lid up and stays at least a second
// (its captor's touch area is off meanwhile); dragged off, the toilet flushes and the lid
// closes. Dragging a character over it lifts the lid, and away again lowers it. While someone
// sits, the toilet takes nothing thrown in (its bin's receiver box is off).
#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace platform {
class Collider;
class GameObject;
class Transform;
}  // namespace platform

class Character;

class Toilet : public platform::Component {
public:
    static constexpr float kLidSeconds = 0.2f;
    static constexpr float kSeatedSeconds = 1.0f;  // before the sitter can be dragged off
    static constexpr float kLidOpenDegrees = 90.0f;

    // Scene settings.
    platform::GameObject* CaptureCharacterTouch = nullptr;
    platform::Transform* ToiletTop = nullptr;

    platform::Collider* binReceiver = nullptr;  // the box on the toilet's own object, taken when first active

    void OpenToiletTop();
    void CloseToiletTop();
    void OnCharacterInside(Character* character);
    void OnCharacterReleased();
    // The seated pause is over: the sitter can be dragged off.
    void AfterBusiness();

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;

private:
    void TurnLid(float degrees);

    platform::Tween lidTween;
    platform::Sequence seatedPause;
};
