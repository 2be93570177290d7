// SpaghettiIngredient: a bunch of spaghetti, raw (and not to be eaten) until it goes into the
// frying pan, then boiled pasta until it is used up.
#pragma once

#include "interaction/IDisposeEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

class ChangeTransformOnDrag;
class InteractableEdible;

class SpaghettiIngredient : public platform::Component, public IDisposeEvents {
public:
    // Scene settings.
    ChangeTransformOnDrag* changeTransformOnDrag = nullptr;
    InteractableEdible* interactableEdible = nullptr;
    platform::GameObject* rawPastaView = nullptr;
    platform::GameObject* boiledPastaView = nullptr;

    void ShowBoiledPasta();
    // Raw again.
    void OnDispose() override;
    bool IsBoiled() const;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Awake() override { OnDispose(); }
};
