// The kitchen's cookware: the cooking pot with its stew (it goes in the oven or on the hob),
// the frying pan, a baking tray, the stew's look, and the plated stews a plate is served.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class CookedDish;
class Interactable;
class PotReceiver;

namespace platform {
class GameObject;
class ParticleSystem;
}  // namespace platform

namespace content {

// The open pot, with its stew ("Stew", a CookedDish) showing inside, and the steam above it.
Interactable* MakeCookingPot(RoomParts& room, const Vector3& position);
Interactable* MakeBakingTray(RoomParts& room, const Vector3& position);
// The frying pan: a cluster receiver box ("PanReceiver") holding one food in "PanFood", the
// touch area that pulls the food out ("PanFoodTouch") and the steam.
Interactable* MakeFryingPan(RoomParts& room, const Vector3& position);
// A portion of stew to lie on a plate: its own interactable, eaten by the family.
Interactable* MakePlatedStew(RoomParts& room, std::string name, const Vector3& position);

// A stew look of `radius` under `parent` at `at` (the content's base), `height` tall at three
// servings: cream, red, green and pasta views under one content transform. Its CookedDish sits
// on `host`, or on the look's own object when none is given.
CookedDish* MakeStewLook(platform::Transform* parent, const std::string& name, const Vector3& at, float radius, float height,
                         platform::GameObject* host = nullptr);
// Makes the pot (with its Pot serving role) cook: its stew becomes the pot's, and a receiver
// box over its mouth takes food. None when it is not such a pot.
PotReceiver* MakeThePotCook(Interactable* pot);
// Soft steam rising from `at`, stopped until cooking starts.
platform::ParticleSystem* MakeSteam(platform::Transform* parent, const Vector3& at);

}  // namespace content
