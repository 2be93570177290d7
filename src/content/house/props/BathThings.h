// Bathroom things: towel, soap, toilet paper, and the grooming tools that restyle the family
// (scissors: the haircut; hair dryer: the hair colour and its hum; shaver: the father's beard
// and its buzz); the sponge, hair brush, toothbrush and perfume that foam, sparkle and spray;
// the mop; the pack of diapers; the clothes a showering character leaves on the floor; the
// sheets of the paper dispenser; and the soft particle sprays they and the bathroom use.
#pragma once

#include <string>

#include "content/house/Toolkit.h"

class BabyDiapers;
class BathroomClothes;
class Interactable;

namespace platform {
class ParticleSystem;
}

namespace content {

// A soft looping spray of particles (water, foam, bubbles, mist) along the object's up axis.
struct SprayDesign {
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float rate = 30.0f;        // particles per second
    float lifetime = 0.8f;     // seconds
    float speed = 1.0f;        // units per second
    float size = 0.06f;
    float sizeAtEnd = 1.0f;    // times the start size
    float gravity = 0.0f;      // times 9.81 downwards
    float coneAngle = 20.0f;   // degrees
    float radius = 0.03f;
    bool looping = true;
    float duration = 1.0f;     // seconds of one cycle
    bool playOnAwake = true;
};
platform::ParticleSystem* MakeSpray(platform::Transform* parent, const std::string& name, const Vector3& position,
                                    const SprayDesign& design, Vector3 euler = Vector3(0.0f));

Interactable* MakeTowel(RoomParts& room, const Vector3& position);
Interactable* MakeSoap(RoomParts& room, const Vector3& position);
Interactable* MakeToiletPaper(RoomParts& room, const Vector3& position);
Interactable* MakeScissors(RoomParts& room, const Vector3& position);
Interactable* MakeHairDryer(RoomParts& room, const Vector3& position);
Interactable* MakeShaver(RoomParts& room, const Vector3& position);
Interactable* MakeSponge(RoomParts& room, const Vector3& position);
Interactable* MakeHairBrush(RoomParts& room, const Vector3& position);
Interactable* MakeToothbrush(RoomParts& room, const Vector3& position);
Interactable* MakePerfume(RoomParts& room, const Vector3& position);
Interactable* MakeMop(RoomParts& room, const Vector3& position);
// The pack shows one of the three diapers; `bag` is where it hops back to.
BabyDiapers* MakeDiapers(RoomParts& room, const Vector3& position, platform::Transform* bag);
// A piece of the clothes left on the floor by a shower: switched off until then.
BathroomClothes* MakeShowerClothes(RoomParts& room, const std::string& name, const Vector3& position, const Color& color,
                                   bool trousers);
// A sheet of toilet paper, kept hidden in the dispenser's pile.
Interactable* MakePaperSheet(RoomParts& room, const std::string& name, const Vector3& position);

}  // namespace content
