// DrinkLooks: the vessels drinks are in: cups and glasses with a liquid that shows its level
// (a content group scaled in height, one look per drink it can hold, and a receiver box a jug
// pours into), and the jugs that pour. Milk is the house's WATER drink: glasses "of water" show
// milk.
#pragma once

#include <string>

#include "content/house/Toolkit.h"
#include "interaction/DrinkTypes.h"
#include "interaction/InteractableType.h"

class Interactable;

namespace content {

// The colour a drink shows in a cup, a glass or a jug.
Color DrinkColour(DrinkTypes drink);

struct VesselDesign {
    std::string name;
    InteractableType type = InteractableType::GLASS;
    float radius = 0.075f;
    float height = 0.22f;
    Color colour{0.9f, 0.96f, 1.0f, 0.35f};  // see-through when alpha < 1
    bool handle = false;
    // The drinks it has a look for.
    bool water = true;
    bool juice = true;
    bool tea = false;
    DrinkTypes startDrink = DrinkTypes::NONE;  // NONE: it starts empty
};

Interactable* MakeVessel(RoomParts& room, const VesselDesign& design, const Vector3& position);

struct JugDesign {
    std::string name;
    DrinkTypes drink = DrinkTypes::WATER;
    Color body{0.9f, 0.96f, 1.0f, 0.35f};
    Color trim{0.35f, 0.6f, 1.0f, 1.0f};
};

Interactable* MakeJug(RoomParts& room, const JugDesign& design, const Vector3& position);

}  // namespace content
