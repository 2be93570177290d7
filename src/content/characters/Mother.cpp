// The mother: tall and slender, a softer round face, gold earrings she always wears; red is
// her colour.
#include "content/characters/FamilyMembers.h"
#include "content/characters/HairStyles.h"
#include "content/characters/HumanFigure.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

// Runs as the design's feature, with the built parts and a palette. Every piece hangs from the
// head group, so it moves with the head, and is placed from headCentre in multiples of the head
// radius. The figure faces the viewer, so side +1 is her own left and supplies the Left names.
void Earrings(const HumanParts& p, figure::Palette& paint) {
    const float r = p.headRadius;
    const MaterialPtr gold = paint(Color(1.0f, 0.8f, 0.25f, 1.0f));
    // An earring's centre lies about 1.036 r from the head centre (0.98, 0.32 and 0.1 combined),
    // so a ball of radius 0.12 r sits half sunk in a sphere of radius r.
    for (float side : {-1.0f, 1.0f})
        Shape(p.head, side > 0 ? "EarringLeft" : "EarringRight", platform::ProceduralMesh::Sphere(r * 0.12f, 14, 10), gold,
              p.headCentre + Vector3(side * r * 0.98f, -r * 0.32f, -r * 0.1f));
    // Lashes above each eye, so she reads as herself even in a short cut.
    const MaterialPtr lash = paint(Color(0.1f, 0.08f, 0.12f, 1.0f));
    // Multiplying the x offset and the y and z angles by side makes the two lashes mirror images,
    // while the height stays the same. With r = 0.205 they sit 0.113 to either side and 0.049 up.
    for (float side : {-1.0f, 1.0f})
        Block(p.head, side > 0 ? "LashLeft" : "LashRight", Vector3(r * 0.1f, r * 0.05f, r * 0.04f), lash,
              p.headCentre + figure::FaceSpot(r, side * r * 0.55f, r * 0.24f, 0.006f), r * 0.02f,
              Vector3(0.0f, side * 30.0f, side * 30.0f));
}

}  // namespace

CharacterRig MakeMother(RoomParts& room, const Vector3& position) {
    const Color red = SignatureColourOf(FamilyMember::Mother);
    const Color white{0.97f, 0.97f, 0.95f, 1.0f};
    // One radius feeds both the head and the hair makers below, so the cuts fit the head. Change
    // it here, not in one of the two places.
    const float r = 0.205f;
    HumanDesign d{
        .member = FamilyMember::Mother,
        .hip = 0.7f,
        .torso = 0.5f,
        .width = 0.42f,
        .depth = 0.26f,
        .headRadius = r,
        .armLength = 0.52f,
        .armRadius = 0.058f,
        .legRadius = 0.075f,
        .skin = Color(1.0f, 0.84f, 0.74f, 1.0f),
    };
    // The index is the OutfitType value, so the order must stay. An entry without a cut wears
    // trousers, and startOutfit keeps its default 0, the red dress.
    d.outfits = {{
        {.top = Paint(red), .bottom = Paint(red), .cut = OutfitCut::Dress},                  // DRESS1: her red dress
        {.top = figure::Dotted(Color(0.35f, 0.7f, 0.72f, 1.0f), white), .bottom = Paint(white),
         .cut = OutfitCut::Dress, .shortSleeves = true},                                     // DRESS2: dotted summer dress
        {.top = figure::Striped(Color(1.0f, 0.75f, 0.82f, 1.0f), white),
         .bottom = figure::Striped(Color(1.0f, 0.75f, 0.82f, 1.0f), white)},                 // PIJAMA1
        {.top = figure::Starry(Color(0.75f, 0.68f, 0.92f, 1.0f), white),
         .bottom = figure::Starry(Color(0.75f, 0.68f, 0.92f, 1.0f), white)},                 // PIJAMA2
        {.top = Paint(Color(1.0f, 0.85f, 0.4f, 1.0f)), .bottom = Paint(Color(0.35f, 0.5f, 0.8f, 1.0f)),
         .cut = OutfitCut::Skirt, .shortSleeves = true},                                     // SHIRT1: tee and skirt
        {.top = figure::Checked(Color(0.55f, 0.7f, 0.95f, 1.0f), white), .bottom = Paint(Color(0.3f, 0.3f, 0.38f, 1.0f)),
         .collar = Paint(white)},                                                            // SHIRT2: blouse, trousers
    }};
    d.hairCuts = {hair::Crop(r), hair::Bob(r), hair::Ponytail(r), hair::Curly(r), hair::Bun(r), hair::Long(r)};
    // Index into hairCuts, counted from 0: 5 picks hair::Long, the last of the six.
    d.startCut = 5;
    d.feature = Earrings;
    return BuildHuman(room, d, position);
}

}  // namespace content
