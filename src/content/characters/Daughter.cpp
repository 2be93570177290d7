// The daughter: a girl a little smaller than her brother, with rosy cheeks; purple is her
// colour.
#include "content/characters/FamilyMembers.h"
#include "content/characters/HairStyles.h"
#include "content/characters/HumanFigure.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

void RosyCheeks(const HumanParts& p, figure::Palette& paint) {
    const float r = p.headRadius;
    const MaterialPtr rose = paint(Color(1.0f, 0.55f, 0.62f, 1.0f));
    // Positive x carries the name Left, the same convention as the eyes in MakeFace.
    for (float side : {-1.0f, 1.0f})
        Shape(p.head, side > 0 ? "CheekLeft" : "CheekRight", platform::ProceduralMesh::Sphere(r * 0.16f, 14, 10), rose,
              p.headCentre + figure::FaceSpot(r, side * r * 0.55f, -r * 0.3f, -r * 0.05f))
            ->transform()
            ->SetLocalScale(Vector3(1.2f, 0.8f, 0.5f));
}

}  // namespace

CharacterRig MakeDaughter(RoomParts& room, const Vector3& position) {
    const Color purple = SignatureColourOf(FamilyMember::Daughter);
    const Color white{0.97f, 0.97f, 0.95f, 1.0f};
    // The design and the hair builders share this one radius; a cut built for another would float
    // off the head or sink into it.
    const float r = 0.185f;
    HumanDesign d{
        .member = FamilyMember::Daughter,
        .hip = 0.4f,
        .torso = 0.32f,
        .width = 0.31f,
        .depth = 0.2f,
        .headRadius = r,
        .neck = 0.03f,
        .armLength = 0.32f,
        .armRadius = 0.05f,
        .legRadius = 0.058f,
        .skin = Color(1.0f, 0.86f, 0.76f, 1.0f),
    };
    // Entries belong to their slots by position, as the names behind them show, so inserting or
    // swapping one changes which outfit a slot holds. A field left out keeps the outfit type's
    // default.
    d.outfits = {{
        {.top = Paint(purple), .bottom = Paint(purple), .cut = OutfitCut::Dress},             // DRESS1: her purple dress
        {.top = figure::Dotted(Color(1.0f, 0.7f, 0.8f, 1.0f), white), .bottom = Paint(white), .cut = OutfitCut::Dress,
         .shortSleeves = true},                                                               // DRESS2
        {.top = figure::Striped(Color(0.6f, 0.9f, 0.78f, 1.0f), white),
         .bottom = figure::Striped(Color(0.6f, 0.9f, 0.78f, 1.0f), white)},                   // PIJAMA1
        {.top = figure::Starry(Color(1.0f, 0.88f, 0.5f, 1.0f), white),
         .bottom = figure::Starry(Color(1.0f, 0.88f, 0.5f, 1.0f), white)},                    // PIJAMA2
        {.top = Paint(Color(1.0f, 0.65f, 0.35f, 1.0f)), .bottom = Paint(Color(0.4f, 0.55f, 0.85f, 1.0f)),
         .cut = OutfitCut::Skirt, .shortSleeves = true},                                      // SHIRT1
        {.top = Paint(Color(0.6f, 0.82f, 1.0f, 1.0f)), .bottom = Paint(Color(1.0f, 0.6f, 0.75f, 1.0f)),
         .shortSleeves = true},                                                               // SHIRT2: tee, leggings
    }};
    d.hairCuts = {hair::Bob(r), hair::Ponytail(r), hair::Curly(r), hair::Long(r), hair::Pigtails(r), hair::Bun(r)};
    d.startCut = 4;
    d.feature = RosyCheeks;
    return BuildHuman(room, d, position);
}

}  // namespace content
