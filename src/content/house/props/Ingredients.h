// Ingredients: the foods a child cooks with in the kitchen: flat slices of tomato, onion,
// bread, mushroom and tofu, a lettuce leaf, an egg (raw, fried in the pan), a bunch of
// spaghetti (raw, boiled in the pan), and an orange and a strawberry beside the other fruit.
// Each is a cooking ingredient tagged with its kind (a fruit stays a fruit), eaten by the
// family, and grows back where it was when used up. The slices are flat enough to lie as
// sandwich layers; SliceLook draws the same look for a sandwich's prepared layers.
#pragma once

#include <string>

#include "content/house/Toolkit.h"
#include "interaction/RecipeIngredients.h"

class Interactable;

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace content {

Interactable* MakeTomatoSlice(RoomParts& room, std::string name, const Vector3& position);
Interactable* MakeOnionSlice(RoomParts& room, std::string name, const Vector3& position);
Interactable* MakeLettuceLeaf(RoomParts& room, std::string name, const Vector3& position);
Interactable* MakeBreadSlice(RoomParts& room, std::string name, const Vector3& position);
Interactable* MakeMushroomSlice(RoomParts& room, std::string name, const Vector3& position);
Interactable* MakeTofuSlice(RoomParts& room, std::string name, const Vector3& position);
// Raw until it has been in the pan; then a fried egg until used up (EggIngredient).
Interactable* MakeEgg(RoomParts& room, std::string name, const Vector3& position);
// Raw and not to be eaten until it has been in the pan; then boiled pasta (SpaghettiIngredient).
Interactable* MakeSpaghetti(RoomParts& room, std::string name, const Vector3& position);
Interactable* MakeOrange(RoomParts& room, std::string name, const Vector3& position);
Interactable* MakeStrawberry(RoomParts& room, std::string name, const Vector3& position);

// A flat slice of `kind` as it lies in a sandwich (an egg is fried), centred on `position`
// local to `parent`, about 0.24 across. Kinds without a slice (pasta, fruit) get none.
platform::GameObject* SliceLook(platform::Transform* parent, RecipeIngredients kind, std::string name,
                                const Vector3& position);

}  // namespace content
