// EggIngredient: an egg that is raw until it goes into the frying pan and stays fried until it
// is used up.
#pragma once

#include "interaction/IDisposeEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

class EggIngredient : public platform::Component, public IDisposeEvents {
public:
    // Scene settings.
    platform::GameObject* rawEggView = nullptr;
    platform::GameObject* friedEggView = nullptr;

    void ShowFriedEgg();
    // Raw again.
    void OnDispose() override;
    bool IsFried() const;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override { OnDispose(); }
};
