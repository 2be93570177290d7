// Garments: folded clothes in the parents' bedroom that swap outfits with the member they are
// for. Each shows one of the six outfits, as that member wears it (the cloth of its top and
// bottom), and goes back to its shelf after a drop.
#pragma once

#include <array>
#include <string>

#include "characters/CharacterType.h"
#include "characters/OutfitType.h"
#include "content/house/Toolkit.h"
#include "content/house/props/Looks.h"

class Interactable;

namespace content {

struct GarmentDesign {
    std::string name;
    CharacterType characterType = CharacterType::Any_GrownUp;  // who may wear it
    OutfitType outfitType = OutfitType::DRESS2;                // what it shows first
    std::array<OutfitCloth, 6> cloths;                         // its looks, in OutfitType order
};

// The garment's size: it lies folded, this wide, high and deep.
inline const Vector3 kGarmentSize{0.26f, 0.12f, 0.24f};

Interactable* MakeGarment(RoomParts& room, const GarmentDesign& design, const Vector3& position);

// The parents' wardrobe (room 3), open inside behind its two doors: four shelves, one per older
// member (father at the top, then mother, son, daughter), each with that member's garments.
namespace wardrobe {
inline const Vector3 kPosition{-3.55f, 0.0f, 2.6f};  // room-local, the middle of its foot
inline const Vector3 kSize{1.7f, 2.5f, 0.9f};
inline constexpr float kPanel = 0.05f;                // thickness of its sides, back, top and shelves
inline constexpr int kShelves = 4;
inline constexpr float kShelfTops[kShelves] = {1.9f, 1.3f, 0.7f, 0.1f};  // top of each shelf board
inline constexpr int kPerShelf = 5;
// Where garment `slot` (0 .. kPerShelf - 1) of shelf `shelf` lies, room-local.
inline Vector3 SlotOf(int shelf, int slot) {
    const float inner = kSize.x - 2.0f * kPanel;
    const float step = inner / static_cast<float>(kPerShelf);
    return Vector3(kPosition.x - inner * 0.5f + step * (static_cast<float>(slot) + 0.5f), kShelfTops[shelf],
                   kPosition.z - 0.05f);
}
}  // namespace wardrobe

}  // namespace content
