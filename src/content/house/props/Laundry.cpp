/*
 * Builds the detergent bottle and the folded washing as draggable props, and draws the same
 * garments hanging from pegs. The garment type is the key to it all: ColoursOf picks two colours,
 * ClothOf turns them into a material, and the folded and hanging forms both use these, so a
 * garment looks the same in either. A new type needs a case in all four switches here; without one
 * it comes out plain white, is named "Laundry" and draws nothing on the line.
 */
#include "content/house/props/Laundry.h"

#include <vector>

#include "content/house/props/PropKit.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "platform/scene/GameObject.h"

namespace content {

namespace {

struct GarmentColours {
    Color cloth;
    Color trim;
};

GarmentColours ColoursOf(LaundryClothesType type) {
    switch (type) {
        case LaundryClothesType::DRESS: return {{1.0f, 0.55f, 0.7f, 1.0f}, kPropWhite};
        case LaundryClothesType::SOCKS: return {{1.0f, 0.85f, 0.3f, 1.0f}, {0.45f, 0.7f, 1.0f, 1.0f}};
        case LaundryClothesType::TSHIRT: return {{0.5f, 0.85f, 0.55f, 1.0f}, kPropWhite};
    }
    return {kPropWhite, kPropWhite};
}

const char* NameOf(LaundryClothesType type) {
    switch (type) {
        case LaundryClothesType::DRESS: return "LaundryDress";
        case LaundryClothesType::SOCKS: return "LaundrySocks";
        case LaundryClothesType::TSHIRT: return "LaundryTshirt";
    }
    return "Laundry";
}

// Dots and stripes carry the trim colour inside the pattern itself. The T-shirt's paint has none,
// so its trim shows only in the parts laid over it, such as the pocket or the folded band.
MaterialPtr ClothOf(LaundryClothesType type) {
    const GarmentColours c = ColoursOf(type);
    switch (type) {
        case LaundryClothesType::DRESS: return Pattern(ProceduralTexture::Dots(c.cloth, c.trim, 4, 0.18f));
        case LaundryClothesType::SOCKS: return Pattern(ProceduralTexture::Stripes(c.cloth, c.trim, 4, false));
        case LaundryClothesType::TSHIRT: return Paint(c.cloth);
    }
    return Paint(c.cloth);
}

// Outlines of the hanging garments, top edge at y 0, hanging down (units).
const std::vector<Vector2> kDressOutline{{-0.1f, 0.0f}, {0.1f, 0.0f}, {0.08f, -0.18f}, {0.22f, -0.5f}, {-0.22f, -0.5f}, {-0.08f, -0.18f}};
// The points run in order round the edge, from the neck down the right sleeve and side, then back
// up the left. Keep that order when changing the shape, and mirror each x, or the shirt hangs
// lopsided.
const std::vector<Vector2> kTshirtOutline{{-0.13f, 0.0f},  {0.13f, 0.0f},   {0.26f, -0.09f}, {0.2f, -0.17f}, {0.13f, -0.12f},
                                          {0.13f, -0.4f},  {-0.13f, -0.4f}, {-0.13f, -0.12f}, {-0.2f, -0.17f}, {-0.26f, -0.09f}};
constexpr float kClothThickness = 0.02f;
const Color kPegWood{0.85f, 0.65f, 0.4f, 1.0f};

// The distance is measured between the peg centres: 0.16 puts them at x -0.08 and 0.08. Each peg
// is 0.08 tall and centred on y 0, so it reaches 0.04 above and below the garment's top edge and
// seems to grip it. Keep the pegs within the width of that edge; the dress's ends at 0.1 either
// side.
void Pegs(platform::Transform* parent, float apart) {
    const MaterialPtr wood = Paint(kPegWood);
    Block(parent, "PegLeft", Vector3(0.03f, 0.08f, 0.04f), wood, Vector3(-apart * 0.5f, 0.0f, -0.015f), 0.01f);
    Block(parent, "PegRight", Vector3(0.03f, 0.08f, 0.04f), wood, Vector3(apart * 0.5f, 0.0f, -0.015f), 0.01f);
}

// The leg hangs from y 0 to -0.2 and the foot is centred on its lower end. The foot is shifted
// 0.025 sideways, which lines its back up with the leg at x -0.04 and lets the toe point towards
// +x on both socks. The `heel` material colours the toe.
void Sock(platform::Transform* parent, const char* name, float x, const MaterialPtr& cloth, const MaterialPtr& heel) {
    platform::Transform* sock = Group(parent, name, Vector3(x, 0.0f, 0.0f))->transform();
    Block(sock, "Leg", Vector3(0.08f, 0.2f, kClothThickness), cloth, Vector3(0.0f, -0.1f, 0.0f), 0.01f);
    Block(sock, "Foot", Vector3(0.13f, 0.07f, kClothThickness), cloth, Vector3(0.025f, -0.2f, 0.0f), 0.03f);
    // A little thicker than the foot, and 0.005 past its end, so the coloured tip covers the cloth
    // instead of sharing its surface.
    Block(sock, "Toe", Vector3(0.05f, 0.07f, kClothThickness + 0.004f), heel, Vector3(0.07f, -0.2f, 0.0f), 0.025f);
}

}  // namespace

Interactable* MakeDetergent(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(room,
                                     {.name = "Detergent",
                                      .type = InteractableType::WASHINGMACHINE_DETERGENT,
                                      .mass = 0.6f,
                                      .size = Vector3(0.2f, 0.34f, 0.14f)},
                                     position);
    platform::Transform* v = ViewOf(it);
    Block(v, "Bottle", Vector3(0.2f, 0.28f, 0.14f), Paint(Color(0.5f, 0.4f, 0.95f, 1.0f)), Vector3(0.0f, -0.03f, 0.0f),
          0.05f);
    // The bottle's top is at -0.03 + 0.14 = 0.11, just where the cap begins; the cap ends at 0.17,
    // half the body's height of 0.34. Move the two together.
    Shape(v, "Cap", ProceduralMesh::Cylinder(0.04f, 0.06f, 12), Paint(Color(1.0f, 0.85f, 0.3f, 1.0f)),
          Vector3(0.0f, 0.14f, 0.0f));
    Block(v, "Label", Vector3(0.14f, 0.1f, 0.145f), Paint(kPropWhite), Vector3(0.0f, -0.03f, 0.0f), 0.02f);
    return it;
}

Interactable* MakeLaundryClothes(RoomParts& room, LaundryClothesType type, const Vector3& position) {
    Interactable* it = MakeDraggable(room,
                                     {.name = NameOf(type),
                                      .type = InteractableType::LAUNDRY_CLOTHES,
                                      .mass = 0.2f,
                                      .size = Vector3(0.36f, 0.1f, 0.3f)},
                                     position);
    it->gameObject()->AddComponent<LaundryClothes>()->Type = type;
    it->gameObject()->AddComponent<InteractableCluster>();
    // Folded, with the garment's own colours and a band of its trim across it.
    platform::Transform* v = ViewOf(it);
    const GarmentColours c = ColoursOf(type);
    Block(v, "Folded", Vector3(0.34f, 0.08f, 0.28f), ClothOf(type), Vector3(0.0f), 0.03f);
    // Its top is at 0.045 and the folded cloth's at 0.04, so the band shows as a thin raised
    // strip.
    Block(v, "Band", Vector3(0.345f, 0.02f, 0.06f), Paint(c.trim), Vector3(0.0f, 0.035f, -0.08f), 0.01f);
    return it;
}

// Only adds parts to the parent and returns no handle to them, so a second call on the same parent
// draws a second garment over the first.
void HangingGarmentLook(platform::Transform* parent, LaundryClothesType type) {
    const MaterialPtr cloth = ClothOf(type);
    const GarmentColours c = ColoursOf(type);
    switch (type) {
        case LaundryClothesType::DRESS:
            Shape(parent, "Dress", ProceduralMesh::Extrude(kDressOutline, kClothThickness), cloth, Vector3(0.0f));
            // Covers the waist, where the outline narrows to 0.08 either side at y -0.18.
            Block(parent, "Sash", Vector3(0.18f, 0.04f, kClothThickness + 0.006f), Paint(c.trim), Vector3(0.0f, -0.19f, 0.0f), 0.01f);
            Pegs(parent, 0.16f);
            break;
        case LaundryClothesType::SOCKS:
            Sock(parent, "SockLeft", -0.1f, cloth, Paint(c.trim));
            Sock(parent, "SockRight", 0.08f, cloth, Paint(c.trim));
            Pegs(parent, 0.18f);
            break;
        case LaundryClothesType::TSHIRT:
            Shape(parent, "Tshirt", ProceduralMesh::Extrude(kTshirtOutline, kClothThickness), cloth, Vector3(0.0f));
            Block(parent, "Pocket", Vector3(0.07f, 0.07f, kClothThickness + 0.006f), Paint(c.trim), Vector3(0.06f, -0.17f, 0.0f), 0.015f);
            Pegs(parent, 0.2f);
            break;
    }
}

}  // namespace content
