/*
 * Assembles a complete human character from a table of measures: skin body, head with face,
 * jointed arms and legs, six outfits, hair, optional beards and the animator. The body group sits
 * at hip height and carries the head and arms, while the legs hang beside it from the rig group,
 * so the upper body can bend without moving the legs. Limbs must exist before the outfits, because
 * each garment is parented to the part it covers. All outfits are built up front and switched by
 * activating their pieces. The returned rig collects the pivots, areas, variants and animator.
 */
#include "content/characters/HumanFigure.h"

#include <string>

#include "content/characters/CharacterClips.h"
#include "content/house/Draggables.h"
#include "interaction/Interactable.h"
#include "platform/anim/Animator.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using figure::Palette;
using platform::GameObject;
using platform::ProceduralMesh;
using platform::Transform;

// Indexed together with the design's outfits and the rig's outfit slots, so the order and the
// count of six must stay in step with both.
constexpr const char* kOutfitNames[] = {"Dress1", "Dress2", "Pijama1", "Pijama2", "Shirt1", "Shirt2"};
constexpr float kFootHeight = 0.08f;
constexpr float kCloth = 0.018f;  // how far clothes stand off the skin

// The knees, passed from the leg builder to the outfit builder so that trouser shins can bend with
// them.
struct Limbs {
    Transform* leftKnee = nullptr;
    Transform* rightKnee = nullptr;
};

// Hip height is split into two equal bones above the shoe: a hip of 0.88 gives (0.88 - 0.08) / 2 =
// 0.4 for the thigh. The hip must be higher than the shoe or the bones turn negative.
float ThighOf(const HumanDesign& d) { return (d.hip - kFootHeight) * 0.5f; }
// Taken as the remainder, so thigh, shin and shoe add up to the hip height even if the thigh's
// share changes.
float ShinOf(const HumanDesign& d) { return d.hip - kFootHeight - ThighOf(d); }

// One arm from the shoulder: skin arm, mitt hand and the hand's pivot.
Transform* MakeArm(Transform* body, const HumanDesign& d, float side, Palette& paint, CharacterRig& rig) {
    const bool left = side > 0;  // the character's left is the viewer's right
    // The group's origin is the shoulder, so turning it swings the whole arm. The centre line lies
    // 0.55 radii outside the torso, leaving the arm overlapping it by 0.45 radii with no gap.
    GameObject* arm = Group(body, left ? "LeftArm" : "RightArm",
                            Vector3(side * (d.width * 0.5f + d.armRadius * 0.55f), d.torso - d.armRadius * 1.1f, 0.0f));
    Shape(arm->transform(), "Arm", ProceduralMesh::Capsule(d.armRadius, d.armLength, 16, 6), paint(d.skin),
          Vector3(0.0f, -d.armLength * 0.5f + d.armRadius, 0.0f));
    Shape(arm->transform(), "Hand", ProceduralMesh::Sphere(d.armRadius * 1.35f, 16, 10), paint(d.skin),
          Vector3(0.0f, -d.armLength, 0.0f))
        ->transform()
        ->SetLocalScale(Vector3(1.0f, 1.1f, 0.9f));
    // Below the hand's centre and forward of it (negative z is the front), so a held thing sits
    // before the palm and not inside it.
    Transform* pivot = Group(arm->transform(), left ? "LeftHandPivot" : "RightHandPivot",
                             Vector3(0.0f, -d.armLength - d.armRadius * 0.4f, -d.armRadius * 1.2f))
                           ->transform();
    (left ? rig.leftHandPivot : rig.rightHandPivot) = pivot;
    figure::MakePartAreas(arm->transform(), left ? RigPart::LeftArm : RigPart::RightArm,
                          Vector3(0.0f, -d.armLength * 0.65f, 0.0f), Vector2(0.24f, d.armLength * 0.8f),
                          Vector3(0.22f, d.armLength * 0.8f, 0.26f), rig);
    return arm->transform();
}

// One leg from the hip: thigh, a knee with the shin and a rounded shoe.
Transform* MakeLeg(Transform* rigRoot, const HumanDesign& d, float side, Palette& paint, Transform*& knee) {
    const bool left = side > 0;
    const float thigh = ThighOf(d);
    const float shin = ShinOf(d);
    // The origin is the hip joint, with the two legs 0.44 body widths apart.
    GameObject* leg = Group(rigRoot, left ? "LeftLeg" : "RightLeg", Vector3(side * d.width * 0.22f, d.hip, 0.0f));
    // The two extra radii let the rounded ends run into the torso and the shin, which hides the
    // joints when the leg bends.
    Shape(leg->transform(), "Thigh", ProceduralMesh::Capsule(d.legRadius, thigh + d.legRadius * 2.0f, 16, 6),
          paint(d.skin), Vector3(0.0f, -thigh * 0.5f, 0.0f));
    // A child of the leg at the thigh's end: the shin and shoe follow the hip's turn and add the
    // knee's own.
    GameObject* k = Group(leg->transform(), left ? "LeftKnee" : "RightKnee", Vector3(0.0f, -thigh, 0.0f));
    Shape(k->transform(), "Shin", ProceduralMesh::Capsule(d.legRadius * 0.9f, shin + d.legRadius, 16, 6), paint(d.skin),
          Vector3(0.0f, -shin * 0.5f, 0.0f));
    // The shoe's centre is half its height below the shin, so the sole lands at hip - thigh - shin
    // - 0.08 = 0, the floor. It is shifted towards the front to leave the toes ahead of the ankle.
    Block(k->transform(), "Shoe", Vector3(d.legRadius * 2.3f, kFootHeight, d.legRadius * 3.4f), paint(figure::kShoe),
          Vector3(0.0f, -shin - kFootHeight * 0.5f, -d.legRadius * 0.7f), kFootHeight * 0.45f);
    knee = k->transform();
    return leg->transform();
}

// The pieces of one outfit, placed on the body, the arms and the legs so they move with them.
std::vector<GameObject*> MakeOutfit(const HumanParts& p, const Limbs& limbs, const HumanDesign& d, int index) {
    // `index` must be 0 to 5; neither this lookup nor the name below checks it.
    const OutfitLook& look = d.outfits[static_cast<std::size_t>(index)];
    const std::string name = kOutfitNames[index];
    std::vector<GameObject*> pieces;
    // Each piece has to pass through here: the caller shows and hides an outfit through this list,
    // and a piece left out would stay visible with all six.
    auto keep = [&pieces](GameObject* g) { pieces.push_back(g); };
    const float thigh = ThighOf(d);
    const float shin = ShinOf(d);
    // Twice the cloth offset, once for each side of the body.
    const float w = d.width + kCloth * 2.0f;
    const float dp = d.depth + kCloth * 2.0f;

    const bool skirted = look.cut == OutfitCut::Skirt || look.cut == OutfitCut::Dress;
    const float topFrom = look.cut == OutfitCut::Dress ? 0.0f : d.torso * 0.3f;  // the bottom covers the waist
    // For a torso of 0.5 without a dress, the top starts at 0.15, is 0.368 high and is centred at
    // 0.325, so it covers about 0.14 to 0.51.
    keep(Block(p.body, name + "Top", Vector3(w, d.torso - topFrom + kCloth, dp), look.top,
               Vector3(0.0f, topFrom + (d.torso - topFrom) * 0.5f, 0.0f), d.depth * 0.4f));
    // Reaches from just below the hips to 0.33 of the torso, overlapping the top, which starts at
    // 0.3. Being 0.004 smaller keeps its faces inside the top's instead of coinciding with them
    // and flickering.
    if (look.cut != OutfitCut::Dress)
        keep(Block(p.body, name + "Waist", Vector3(w - 0.004f, d.torso * 0.34f, dp - 0.004f), look.bottom,
                   Vector3(0.0f, d.torso * 0.16f, 0.0f), d.depth * 0.4f));
    if (skirted) {
        // The hem, measured down from the hips: 0.85 of the thigh for a dress, 0.7 for a skirt,
        // both above the knee.
        const float bottom = -thigh * (look.cut == OutfitCut::Dress ? 0.85f : 0.7f);
        const float waist = d.torso * 0.12f;
        // The factor 1.6 puts the cone's tip above the waist, hidden in the torso. At the waist
        // the cone still has 1 - 1/1.6 = 0.375 of its base radius rather than ending in a point.
        const float h = (waist - bottom) * 1.6f;
        // A dress is one cloth throughout, so its `bottom` material is not used.
        const MaterialPtr cloth = look.cut == OutfitCut::Dress ? look.top : look.bottom;
        GameObject* skirt = Shape(p.body, name + "Skirt", ProceduralMesh::Cone(d.width * 0.78f, h, 28), cloth,
                                  Vector3(0.0f, bottom + h * 0.5f, 0.0f));
        // Flattened front to back, since a body is less deep than wide.
        skirt->transform()->SetLocalScale(Vector3(1.0f, 1.0f, 0.78f));
        keep(skirt);
    }
    // The material doubles as the switch: an outfit without a collar material gets no collar, and
    // the tie works the same way.
    if (look.collar)
        keep(Block(p.body, name + "Collar", Vector3(d.width * 0.5f, 0.05f, dp * 0.9f), look.collar,
                   Vector3(0.0f, d.torso - 0.01f, -0.01f), 0.02f));
    // Sunk 0.004 into the front of the top, so it looks attached and still stands out by 0.016.
    if (look.tie)
        keep(Block(p.body, name + "Tie", Vector3(0.06f, d.torso * 0.5f, 0.02f), look.tie,
                   Vector3(0.0f, d.torso * 0.68f, -dp * 0.5f - 0.006f), 0.012f));

    // Sleeve length as a share of the arm; even the long one stops short of the hand.
    const float sleeve = look.shortSleeves ? d.armLength * 0.38f : d.armLength * 0.86f;
    for (Transform* arm : {p.leftArm, p.rightArm}) {
        const bool left = arm == p.leftArm;
        keep(Shape(arm, name + (left ? "LeftSleeve" : "RightSleeve"),
                   ProceduralMesh::Capsule(d.armRadius + kCloth, sleeve + d.armRadius, 16, 6), look.top,
                   Vector3(0.0f, -sleeve * 0.5f + d.armRadius * 0.5f, 0.0f)));
    }
    // Under a skirt or dress the legs stay bare, so no leg cloth is made.
    if (skirted) return pieces;
    // Shorts end at three quarters of the thigh; trousers run one leg radius past the knee to
    // cover the joint.
    const float legCloth = look.cut == OutfitCut::Shorts ? thigh * 0.75f : thigh + d.legRadius;
    for (Transform* leg : {p.leftLeg, p.rightLeg}) {
        const bool left = leg == p.leftLeg;
        keep(Shape(leg, name + (left ? "LeftThigh" : "RightThigh"),
                   ProceduralMesh::Capsule(d.legRadius + kCloth, legCloth + d.legRadius, 16, 6), look.bottom,
                   Vector3(0.0f, -legCloth * 0.5f + d.legRadius * 0.4f, 0.0f)));
        // Hung from the knee, not the leg, so the lower trouser follows the shin when the knee
        // bends.
        if (look.cut == OutfitCut::Trousers)
            keep(Shape(left ? limbs.leftKnee : limbs.rightKnee, name + (left ? "LeftShin" : "RightShin"),
                       ProceduralMesh::Capsule(d.legRadius * 0.9f + kCloth, shin * 0.9f, 16, 6), look.bottom,
                       Vector3(0.0f, -shin * 0.45f, 0.0f)));
    }
    return pieces;
}

}  // namespace

// Height is the sum of the stacked parts: hip 0.88, torso 0.5, neck 0.05 and head radius 0.15 give
// 1.73. The seat value is 0.45 for the two parents and 0.3 for every other member.
HumanMeasures MeasuresOf(const HumanDesign& d) {
    return HumanMeasures{.hip = d.hip,
                         .thigh = ThighOf(d),
                         .height = d.hip + d.torso + d.neck + d.headRadius * 2.0f,
                         .width = d.width,
                         .seat = d.member == FamilyMember::Father || d.member == FamilyMember::Mother ? 0.45f : 0.3f};
}

CharacterRig BuildHuman(RoomParts& room, const HumanDesign& d, const Vector3& position) {
    const HumanMeasures m = MeasuresOf(d);
    // Two arm radii are added to the width so that the root's body and touch area take in the
    // arms.
    CharacterRig rig = figure::MakeRoot(room, d.member, m.height, d.width + d.armRadius * 2.0f, d.depth + 0.1f, position);
    // Local to one build: parts of this character share a material per colour, and another
    // character gets its own.
    Palette paint;
    Transform* view = ViewOf(rig.interactable);
    HumanParts p;
    p.rig = Group(view, "Rig", Vector3(0.0f))->transform();
    p.body = Group(p.rig, "Body", Vector3(0.0f, d.hip, 0.0f))->transform();
    Block(p.body, "Torso", Vector3(d.width, d.torso, d.depth), paint(d.skin), Vector3(0.0f, d.torso * 0.5f, 0.0f),
          d.depth * 0.4f);
    rig.bodyPivot = Group(p.body, "BodyPivot", Vector3(0.0f, d.torso * 0.5f, -d.depth * 0.5f - 0.03f))->transform();
    figure::MakePartAreas(p.body, RigPart::Body, Vector3(0.0f, d.torso * 0.5f, 0.0f),
                          Vector2(d.width * 0.9f, d.torso * 0.8f), Vector3(d.width * 1.05f, d.torso, d.depth * 1.3f), rig);

    // The head turns at the neck; its ball sits one radius above.
    const float r = d.headRadius;
    // The origin is the neck, not the skull's centre. Hair, beards and face all count on the
    // centre being exactly one radius above it.
    p.head = Group(p.body, "Head", Vector3(0.0f, d.torso + d.neck, 0.0f))->transform();
    p.headRadius = r;
    p.headCentre = Vector3(0.0f, r, 0.0f);
    // Longer than the visible neck at both ends: with neck 0.05 and radius 0.15 it runs from
    // -0.105 to 0.055, into the torso (top at -0.05) and the skull (bottom at 0), so no gap opens
    // when the head turns.
    Shape(p.head, "Neck", ProceduralMesh::Cylinder(r * 0.32f, d.neck * 2.0f + r * 0.4f, 16), paint(d.skin),
          Vector3(0.0f, -d.neck * 0.5f, 0.0f));
    Shape(p.head, "Skull", ProceduralMesh::Sphere(r, 28, 18), paint(d.skin), p.headCentre)
        ->transform()
        ->SetLocalScale(Vector3(1.04f, 1.0f, 0.96f));
    // Multiplying keeps the nose related to any skin tone; red is reduced least, which makes it
    // slightly darker and warmer.
    const Color nose = d.skin * Color(0.94f, 0.84f, 0.8f, 1.0f);
    Shape(p.head, "Nose", ProceduralMesh::Sphere(r * 0.11f, 12, 8), paint(nose),
          p.headCentre + figure::FaceSpot(r, 0.0f, -r * 0.14f, -r * 0.02f));
    for (float side : {-1.0f, 1.0f})
        Shape(p.head, side > 0 ? "EarLeft" : "EarRight", ProceduralMesh::Sphere(r * 0.17f, 12, 8), paint(d.skin),
              p.headCentre + Vector3(side * r * 0.98f, -r * 0.05f, 0.0f))
            ->transform()
            ->SetLocalScale(Vector3(0.6f, 1.0f, 0.9f));
    // Every measure is a share of the radius, so the face keeps its proportions on any head size.
    // `irises` keeps its default of true, which gives humans their eye colours.
    figure::MakeFace(p.head,
                     {.radius = r,
                      .centre = p.headCentre,
                      .eyeSpread = r * 0.78f,
                      .eyeSize = r * 0.2f,
                      .eyeHeight = r * 0.02f,
                      .mouthHeight = -r * 0.44f,
                      .mouthSize = r * 0.17f},
                     paint, rig);
    rig.headPivot = Group(p.head, "HeadPivot", p.headCentre + Vector3(0.0f, r * 0.92f, 0.0f))->transform();
    figure::MakePartAreas(p.head, RigPart::Head, p.headCentre, Vector2(r * 2.3f, r * 2.3f), Vector3(r * 2.3f), rig);

    p.leftArm = MakeArm(p.body, d, 1.0f, paint, rig);
    p.rightArm = MakeArm(p.body, d, -1.0f, paint, rig);
    Limbs limbs;
    p.leftLeg = MakeLeg(p.rig, d, 1.0f, paint, limbs.leftKnee);
    p.rightLeg = MakeLeg(p.rig, d, -1.0f, paint, limbs.rightKnee);

    // All six are built and only the starting one is left active. A `startOutfit` outside 0 to 5
    // would leave the character with no clothes showing.
    for (int i = 0; i < 6; ++i) {
        rig.outfits[static_cast<std::size_t>(i)] = MakeOutfit(p, limbs, d, i);
        for (GameObject* piece : rig.outfits[static_cast<std::size_t>(i)]) piece->SetActive(i == d.startOutfit);
    }
    rig.hairCuts = figure::MakeVariants(p.head, "HairCut", d.hairCuts, d.startCut, d.startHairColour, paint);
    // Beards begin with the first cut in the same colour as the hair; a design without beards
    // leaves the rig's list untouched.
    if (!d.beards.empty()) rig.beards = figure::MakeVariants(p.head, "Beard", d.beards, 0, d.startHairColour, paint);
    // Runs once limbs, clothes and hair exist, so a member's own extras can attach to any part in
    // `p` and reuse the palette.
    if (d.feature) d.feature(p, paint);
    // Attached to the view rather than the rig group, so the drips do not follow the rig's own
    // movement.
    rig.wetParticles = figure::MakeWetDrips(view, m.height, d.width, paint);

    rig.animator = view->gameObject()->AddComponent<platform::Animator>();
    // Takes the same measures the body was built from, so the poses and the proportions stay in
    // agreement.
    AddHumanStates(*rig.animator, RigKindOf(d.member), m);
    return rig;
}

}  // namespace content
