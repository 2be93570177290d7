// SandwichPool: the fixed set of sandwiches, made with the kitchen and recycled: a free
// sandwich waits inactive under the pool's object, one in use lies on a plate, in a hand or in
// the room. Nothing is created or destroyed while playing; with every sandwich in use a plate
// simply starts none.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class SandwichRecipe;

class SandwichPool : public platform::Component {
public:
    // Scene settings: the sandwiches, children of the pool's object.
    std::vector<SandwichRecipe*> Sandwiches;

    // The first free sandwich in array order, awake, solid and marked in use; none when every
    // sandwich is in use.
    SandwichRecipe* GetSandwich();
    // Frees `sandwich`: at rest, untouchable, hidden under the pool again.
    void RemoveSandwich(SandwichRecipe* sandwich);

    // Sandwiches in use now.
    int SandwichesInUse() const;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
};
