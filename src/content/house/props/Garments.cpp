/*
 * Builds one draggable garment that carries all its outfit looks at once. MakeGarment makes a
 * folded look for each cloth in the design, stores them in the Clothes component, and leaves
 * active only the one matching the design's outfitType.
 */
#include "content/house/props/Garments.h"

#include "characters/Clothes.h"
#include "content/house/props/PropKit.h"
#include "interaction/Interactable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

constexpr const char* kLookNames[] = {"Dress1", "Dress2", "Pijama1", "Pijama2", "Shirt1", "Shirt2"};

// A folded top lying on folded trousers (or a skirt), each in its own cloth.
platform::GameObject* FoldedLook(platform::Transform* view, const char* name, const OutfitCloth& cloth) {
    const Vector3 s = kGarmentSize;
    platform::GameObject* look = Group(view, name, Vector3(0.0f));
    // A missing top cloth becomes plain white, and a missing bottom takes the top's cloth, so a
    // design that sets only the top gives a garment of one cloth.
    const MaterialPtr top = cloth.top ? cloth.top : Paint(kPropWhite);
    const MaterialPtr bottom = cloth.bottom ? cloth.bottom : top;
    Block(look->transform(), "Bottom", Vector3(s.x * 0.94f, s.y * 0.45f, s.z * 0.94f), bottom,
          Vector3(0.0f, -s.y * 0.26f, 0.0f), 0.02f);
    Block(look->transform(), "Top", Vector3(s.x, s.y * 0.55f, s.z), top, Vector3(0.0f, s.y * 0.22f, 0.0f), 0.03f);
    // A collar at the front edge, so it reads as a shirt from above.
    Block(look->transform(), "Collar", Vector3(s.x * 0.4f, s.y * 0.2f, s.z * 0.18f), top,
          Vector3(0.0f, s.y * 0.5f, -s.z * 0.36f), 0.02f);
    return look;
}

}  // namespace

Interactable* MakeGarment(RoomParts& room, const GarmentDesign& design, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = design.name, .mass = 0.2f, .size = kGarmentSize, .backHome = true, .bounce = 0.05f}, position);
    platform::Transform* v = ViewOf(it);
    auto* clothes = it->gameObject()->AddComponent<Clothes>();
    clothes->characterType = design.characterType;
    clothes->outfitType = design.outfitType;
    // The order must match both OutfitType and kLookNames, because the loop uses one index for all
    // three. Swapping two entries would put a look into the wrong Clothes field.
    platform::GameObject** looks[] = {&clothes->Dress1,  &clothes->Dress2, &clothes->Pijama1,
                                      &clothes->Pijama2, &clothes->Shirt1, &clothes->Shirt2};
    for (std::size_t i = 0; i < design.cloths.size(); ++i) {
        *looks[i] = FoldedLook(v, kLookNames[i], design.cloths[i]);
        (*looks[i])->SetActive(static_cast<OutfitType>(i) == design.outfitType);
    }
    return it;
}

}  // namespace content
