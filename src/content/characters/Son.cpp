// The son: a boy a little taller than his sister, freckles across his nose; green is his
// colour.
#include "content/characters/FamilyMembers.h"
#include "content/characters/HairStyles.h"
#include "content/characters/HumanFigure.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

// Places small balls on the face from a table, all sharing one material. They belong to the head
// group and scale with the head radius.
void Freckles(const HumanParts& p, figure::Palette& paint) {
    const float r = p.headRadius;
    const MaterialPtr brown = paint(Color(0.78f, 0.5f, 0.36f, 1.0f));
    // Across and up from the middle of the face, as fractions of the head radius: three on each
    // cheek, mirrored in x. With r = 0.19 the first lies 0.080 to one side and 0.042 down.
    const float spots[][2] = {{-0.42f, -0.22f}, {-0.3f, -0.3f}, {-0.5f, -0.32f}, {0.42f, -0.22f}, {0.3f, -0.3f}, {0.5f, -0.32f}};
    // Raised before use, so the names run from Freckle1 to Freckle6.
    int n = 0;
    for (const auto& s : spots)
        Shape(p.head, "Freckle" + std::to_string(++n), platform::ProceduralMesh::Sphere(r * 0.045f, 8, 6), brown,
              p.headCentre + figure::FaceSpot(r, s[0] * r, s[1] * r, 0.0f));
}

}  // namespace

CharacterRig MakeSon(RoomParts& room, const Vector3& position) {
    const Color green = SignatureColourOf(FamilyMember::Son);
    const Color white{0.97f, 0.97f, 0.95f, 1.0f};
    // The hair makers take the same radius as the head, so both must change together.
    const float r = 0.19f;
    // Designated initializers have to follow the order of the fields in HumanDesign. Fields left
    // out keep their defaults, such as startOutfit 0 and an empty beards list. The shoulders come
    // to 0.42 + 0.34 = 0.76 above the floor.
    HumanDesign d{
        .member = FamilyMember::Son,
        .hip = 0.42f,
        .torso = 0.34f,
        .width = 0.34f,
        .depth = 0.22f,
        .headRadius = r,
        .neck = 0.03f,
        .armLength = 0.34f,
        .armRadius = 0.055f,
        .legRadius = 0.065f,
        .skin = Color(0.98f, 0.8f, 0.66f, 1.0f),
    };
    // Read by OutfitType, so entries can't be reordered freely. Without a cut an outfit has
    // trousers, and without shortSleeves it has long ones.
    d.outfits = {{
        {.top = Paint(green), .bottom = Paint(Color(0.35f, 0.45f, 0.7f, 1.0f))},             // DRESS1: green top, jeans
        {.top = Paint(white), .bottom = Paint(Color(0.3f, 0.32f, 0.42f, 1.0f)), .cut = OutfitCut::Shorts,
         .tie = Paint(Color(0.9f, 0.3f, 0.35f, 1.0f))},                                       // DRESS2: shirt and tie
        {.top = figure::Starry(Color(0.45f, 0.6f, 0.9f, 1.0f), Color(1.0f, 0.9f, 0.5f, 1.0f)),
         .bottom = figure::Starry(Color(0.45f, 0.6f, 0.9f, 1.0f), Color(1.0f, 0.9f, 0.5f, 1.0f))},  // PIJAMA1
        {.top = figure::Striped(Color(1.0f, 0.65f, 0.35f, 1.0f), white),
         .bottom = figure::Striped(Color(1.0f, 0.65f, 0.35f, 1.0f), white)},                 // PIJAMA2
        {.top = figure::Striped(Color(0.9f, 0.35f, 0.35f, 1.0f), white), .bottom = Paint(Color(0.45f, 0.5f, 0.6f, 1.0f)),
         .cut = OutfitCut::Shorts, .shortSleeves = true},                                    // SHIRT1
        {.top = Paint(Color(1.0f, 0.85f, 0.35f, 1.0f)), .bottom = Paint(Color(0.35f, 0.45f, 0.7f, 1.0f)),
         .shortSleeves = true},                                                              // SHIRT2
    }};
    d.hairCuts = {hair::Mop(r), hair::Spiky(r), hair::Curly(r), hair::Mohawk(r), hair::Crop(r), hair::SidePart(r)};
    // Picks hair::Mop, the first entry of hairCuts; reordering the cuts changes the starting look.
    d.startCut = 0;
    d.feature = Freckles;
    return BuildHuman(room, d, position);
}

}  // namespace content
