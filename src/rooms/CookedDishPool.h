// CookedDishPool: the fixed set of plated dishes, made with the kitchen and recycled: a free
// dish waits inactive under the pool's object, a dish in use lies on a plate or in a hand.
// Nothing is created or destroyed while playing. In the kitchen its object is named
// "CookedDishPool".
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class CookedDish;

class CookedDishPool : public platform::Component {
public:
    // Scene settings: the plated dishes, children of the pool's object.
    std::vector<CookedDish*> cookedDishes;

    // The first free dish in array order, awake, solid and marked in use; none when every dish
    // is in use.
    CookedDish* GetCookedDish();
    // Frees `dish`: at rest, untouchable, hidden under the pool again.
    void RemoveDish(CookedDish* dish);

    // Dishes in use now.
    int DishesInUse() const;

    void Inspect(platform::FieldReport& out) const override;

protected:
    void Start() override;
};
