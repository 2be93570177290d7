// The father: the tallest and broadest, square-built, with round glasses he always wears and
// a moustache or beard; blue is his colour.
#include "content/characters/FamilyMembers.h"
#include "content/characters/HairStyles.h"
#include "content/characters/HumanFigure.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using figure::Palette;

// Round glasses: two rings on the face and a bridge between them.
void Glasses(const HumanParts& p, Palette& paint) {
    const float r = p.headRadius;
    const MaterialPtr frame = paint(Color(0.22f, 0.2f, 0.26f, 1.0f));
    // The group sits slightly above the head's centre and the pieces below are placed relative to
    // it, which is why FaceSpot gets y = 0 for them.
    platform::Transform* glasses = Group(p.head, "Glasses", p.headCentre + Vector3(0.0f, r * 0.02f, 0.0f))->transform();
    for (float side : {-1.0f, 1.0f}) {
        // The outward step of 0.08r keeps the rings clear of the skin: at x = 0.39r the spot lies
        // at z = -sqrt(1.08² - 0.39²)r, about -1.01r, while a round head's surface is at about
        // -0.92r there.
        const Vector3 spot = figure::FaceSpot(r, side * r * 0.39f, 0.0f, r * 0.08f);
        // The 90 degree pitch stands the ring upright, as for the surprised eyes in MakeFace; the
        // yaw changes sign with the side, so the lenses mirror each other.
        Shape(glasses, side > 0 ? "LensLeft" : "LensRight", platform::ProceduralMesh::Torus(r * 0.25f, r * 0.045f, 24, 8),
              frame, spot, Vector3(90.0f, side * 20.0f, 0.0f));
    }
    // Rings of radius 0.25r centred at 0.39r come within 0.14r of the middle, a gap of 0.28r,
    // which the 0.3r bar just spans. A change to the lens spread or radius needs a new width here.
    Block(glasses, "Bridge", Vector3(r * 0.3f, r * 0.06f, r * 0.06f), frame,
          figure::FaceSpot(r, 0.0f, 0.0f, r * 0.1f) + Vector3(0.0f, r * 0.04f, 0.0f), r * 0.02f);
}

}  // namespace

CharacterRig MakeFather(RoomParts& room, const Vector3& position) {
    const Color blue = SignatureColourOf(FamilyMember::Father);
    const Color navy{0.25f, 0.3f, 0.45f, 1.0f};
    const Color grey{0.55f, 0.56f, 0.6f, 1.0f};
    const Color white{0.97f, 0.97f, 0.95f, 1.0f};
    // Hair and beards are built from this same radius, so they keep fitting when the head is
    // resized.
    const float r = 0.215f;
    HumanDesign d{
        .member = FamilyMember::Father,
        .hip = 0.72f,
        .torso = 0.56f,
        .width = 0.52f,
        .depth = 0.3f,
        .headRadius = r,
        .armLength = 0.56f,
        .armRadius = 0.07f,
        .legRadius = 0.09f,
        .skin = Color(0.96f, 0.78f, 0.64f, 1.0f),
    };
    // Position decides the slot. Just the suit sets a collar and tie; the others leave those
    // fields at their defaults.
    d.outfits = {{
        {.top = Paint(blue), .bottom = Paint(navy)},                                       // DRESS1: his blue jumper
        {.top = Paint(grey), .bottom = Paint(grey), .collar = Paint(white),
         .tie = Paint(Color(0.85f, 0.3f, 0.3f, 1.0f))},                                      // DRESS2: suit and tie
        {.top = figure::Striped(Color(0.7f, 0.84f, 1.0f, 1.0f), white),
         .bottom = figure::Striped(Color(0.7f, 0.84f, 1.0f, 1.0f), white)},                 // PIJAMA1
        {.top = figure::Dotted(Color(1.0f, 0.86f, 0.45f, 1.0f), white),
         .bottom = figure::Dotted(Color(1.0f, 0.86f, 0.45f, 1.0f), white)},                 // PIJAMA2
        {.top = figure::Striped(Color(0.45f, 0.75f, 0.55f, 1.0f), white), .bottom = Paint(Color(0.8f, 0.7f, 0.5f, 1.0f)),
         .cut = OutfitCut::Shorts, .shortSleeves = true},                                   // SHIRT1: tee and shorts
        {.top = figure::Checked(Color(0.85f, 0.35f, 0.32f, 1.0f), Color(0.95f, 0.7f, 0.6f, 1.0f)),
         .bottom = Paint(Color(0.35f, 0.45f, 0.7f, 1.0f))},                                 // SHIRT2: check shirt, jeans
    }};
    d.hairCuts = {hair::Crop(r), hair::Spiky(r), hair::Curly(r), hair::Ponytail(r), hair::Mohawk(r), hair::SidePart(r)};
    d.startCut = 5;
    d.beards = {hair::Moustache(r), hair::Goatee(r), hair::FullBeard(r)};
    // The glasses go in beside the outfits, not inside one, so no change of outfit entry can drop
    // them.
    d.feature = Glasses;
    return BuildHuman(room, d, position);
}

}  // namespace content
