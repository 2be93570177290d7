// A small kitchen for the plate, sandwich and toaster tests: the shared game fixture (managers,
// the camera at room 1's play pose), a floor, and plates, ingredients, a pot and the pools built
// by the house's own recipes inside one holder that wakes when the test opens it.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "content/house/Holders.h"
#include "content/house/Toolkit.h"
#include "content/house/props/Cookware.h"
#include "content/house/props/Food.h"
#include "content/house/props/Ingredients.h"
#include "content/house/props/Kitchenware.h"
#include "content/house/props/Sandwich.h"
#include "interaction/IDisposeEvents.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableServing.h"
#include "interaction/Pot.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/CookedDish.h"
#include "rooms/CookedDishPool.h"
#include "rooms/SandwichPool.h"
#include "support/GameFixture.h"

namespace rooms_test {

using platform::Vector2;
using platform::Vector3;

// Counts how often the thing it sits on was used up.
class DisposeCounter : public platform::Component, public IDisposeEvents {
public:
    int count = 0;
    void OnDispose() override { ++count; }
};

class SandwichKitchen : public testing_support::GameFixture {
protected:
    static constexpr float kTop = 0.8f;  // the floor box's top, where things stand

    platform::GameObject* holder = nullptr;
    content::RoomParts room;

    void SetUp() override {
        GameFixture::SetUp();
        platform::GameObject* floor = world.Create("Floor");
        floor->transform()->SetPosition(Vector3(9.5f, kTop - 0.5f, 0.0f));
        floor->AddComponent<platform::BoxCollider>()->SetSize(Vector3(12.0f, 1.0f, 8.0f));
        holder = world.Create("Kitchen");
        holder->SetActive(false);
        room.root = holder->transform();
        room.view = holder->transform();
        room.solids = holder->transform();
        room.interactables = holder->transform();
    }

    // Everything made so far wakes and settles.
    void Open() {
        holder->SetActive(true);
        world.StepSeconds(0.5f);
    }

    static Vector3 At(float x, float z = 0.0f) { return Vector3(9.5f + x, kTop, z); }

    SandwichPool* MakePool(int sandwiches) {
        return content::MakeSandwichPool(room, {.sandwiches = sandwiches}, At(0.0f, 2.0f));
    }

    // A plate that takes food from `pool` and `dishes` (either may be none).
    SandwichReceiver* MakeFoodPlate(const std::string& name, float x, SandwichPool* pool, CookedDishPool* dishes = nullptr) {
        Interactable* plate = content::MakePlate(room, name, At(x), platform::Color(0.5f, 0.7f, 1.0f, 1.0f));
        return content::MakePlateTakeFood(plate, pool, dishes);
    }

    // A food with a counter of its disposals; `make` is one of the house's makers.
    template <class Make>
    Interactable* Food(Make make, const std::string& name, float x, float z = -1.0f) {
        Interactable* it = make(room, name, At(x, z));
        it->gameObject()->template AddComponent<DisposeCounter>();
        return it;
    }
    static int Disposals(const Interactable* food) { return food->GetComponent<DisposeCounter>()->count; }

    // The pot and a pool of `dishes` plated stews, wired as the kitchen wires them.
    struct Stove {
        Interactable* pot = nullptr;
        CookedDish* stew = nullptr;
        CookedDishPool* dishes = nullptr;
    };
    Stove MakeStove(int dishes) {
        Stove s;
        s.pot = content::MakeCookingPot(room, At(-3.0f, 1.5f));
        auto* serving = s.pot->gameObject()->AddComponent<InteractableServing>();
        auto* pot = s.pot->gameObject()->AddComponent<Pot>();
        s.stew = s.pot->transform()->Find("View/Stew")->gameObject()->GetComponent<CookedDish>();
        s.stew->interactableServing = serving;
        pot->cookedDishInstance = s.stew;
        platform::GameObject* poolObject = content::Group(room.interactables, "CookedDishPool", At(3.0f, 2.0f));
        s.dishes = poolObject->AddComponent<CookedDishPool>();
        content::RoomParts parts = room;
        parts.interactables = poolObject->transform();
        for (int i = 0; i < dishes; ++i) {
            auto* dish = content::MakePlatedStew(parts, "PlatedStew" + std::to_string(i), Vector3(0.0f))
                             ->gameObject()
                             ->GetComponent<CookedDish>();
            dish->cookedDishPool = s.dishes;
            s.dishes->cookedDishes.push_back(dish);
        }
        return s;
    }
};

}  // namespace rooms_test
