// The cat: orange with darker stripes, a cream muzzle, chest and paws, pointed ears and a
// curled tail; it stands sideways with its head to the left, its face turned to the viewer.
#include "content/characters/CharacterClips.h"
#include "content/characters/FamilyMembers.h"
#include "content/characters/FigureKit.h"
#include "content/house/Draggables.h"
#include "interaction/Interactable.h"
#include "platform/anim/Animator.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using figure::Palette;
using platform::GameObject;
using platform::ProceduralMesh;
using platform::Transform;

// The shapes and the animator states both read these measures, so a change here reaches the two
// together.
constexpr CatMeasures kCat{.hip = 0.15f, .bodyLength = 0.3f, .length = 0.62f, .height = 0.36f};
constexpr float kBodyRadius = 0.09f;
constexpr float kHeadRadius = 0.1f;
constexpr float kLegRadius = 0.034f;
const Color kCream{1.0f, 0.93f, 0.8f, 1.0f};
const Color kDarkOrange{0.85f, 0.42f, 0.14f, 1.0f};
const Color kPink{1.0f, 0.6f, 0.66f, 1.0f};

// The group's origin is the hip joint, and the leg hangs down from it by kCat.hip, the same height
// at which the body is placed above the floor.
void Leg(Transform* body, const char* name, Vector3 at, const MaterialPtr& fur, const MaterialPtr& paw) {
    Transform* leg = Group(body, name, at)->transform();
    Shape(leg, "Leg", ProceduralMesh::Capsule(kLegRadius, kCat.hip, 14, 6), fur, Vector3(0.0f, -kCat.hip * 0.5f, 0.0f));
    // The paw's half-height is kLegRadius * 1.25 * 0.8, which is kLegRadius again, and its centre
    // is that far above the ground. Its underside thus meets the floor exactly, whatever the
    // radius; changing one of the two factors breaks this. The small shift to negative x points
    // the toes towards the head.
    Shape(leg, "Paw", ProceduralMesh::Sphere(kLegRadius * 1.25f, 12, 8), paw, Vector3(-0.01f, -kCat.hip + kLegRadius, 0.0f))
        ->transform()
        ->SetLocalScale(Vector3(1.3f, 0.8f, 1.0f));
}

void Ears(Transform* head, const Vector3& centre, const MaterialPtr& fur, const MaterialPtr& inner) {
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 at = centre + Vector3(side * kHeadRadius * 0.58f, kHeadRadius * 0.8f, 0.01f);
        // The sign follows the side, so the two ears lean away from each other by 22 degrees.
        const Vector3 tilt(0.0f, 0.0f, -side * 22.0f);
        Shape(head, side > 0 ? "EarLeft" : "EarRight", ProceduralMesh::Cone(kHeadRadius * 0.38f, kHeadRadius * 0.7f, 16), fur,
              at, tilt)
            ->transform()
            ->SetLocalScale(Vector3(1.0f, 1.0f, 0.55f));
        // Moved towards the viewer so the pink shows: at the base it reaches 0.016 + 0.0096 =
        // 0.0256 forward, past the outer ear's 0.0209. Without the shift the smaller cone would be
        // buried inside the larger one.
        Shape(head, side > 0 ? "EarInnerLeft" : "EarInnerRight", ProceduralMesh::Cone(kHeadRadius * 0.24f, kHeadRadius * 0.5f, 12),
              inner, at + Vector3(0.0f, -0.006f, -0.016f), tilt)
            ->transform()
            ->SetLocalScale(Vector3(1.0f, 1.0f, 0.4f));
    }
}

// The muzzle, the nose and whiskers, below the eyes.
void Muzzle(Transform* head, const Vector3& centre, Palette& paint) {
    const float r = kHeadRadius;
    Shape(head, "Muzzle", ProceduralMesh::Sphere(r * 0.42f, 16, 10), paint(kCream),
          centre + figure::FaceSpot(r, 0.0f, -r * 0.38f, -r * 0.3f))
        ->transform()
        ->SetLocalScale(Vector3(1.35f, 0.85f, 0.8f));
    Shape(head, "Nose", ProceduralMesh::Sphere(r * 0.1f, 10, 6), paint(kPink), centre + figure::FaceSpot(r, 0.0f, -r * 0.2f, r * 0.02f))
        ->transform()
        ->SetLocalScale(Vector3(1.4f, 0.9f, 0.8f));
    // Three whiskers a side, numbered on so each gets its own name. The tilt also sets the height:
    // -12, 0 and 12 give offsets of -0.024, 0 and 0.024 around the middle one. Multiplying the
    // angle by the side mirrors it, so on both cheeks the upper whisker rises outwards and the
    // lower one drops.
    const MaterialPtr whisker = paint(Color(0.45f, 0.3f, 0.25f, 1.0f));
    int n = 0;
    for (float side : {-1.0f, 1.0f})
        for (float tilt : {-12.0f, 0.0f, 12.0f})
            Block(head, "Whisker" + std::to_string(++n), Vector3(r * 0.7f, r * 0.04f, r * 0.02f), whisker,
                  centre + figure::FaceSpot(r, side * r * 0.55f, -r * 0.42f + tilt * 0.002f, -r * 0.08f), r * 0.01f,
                  Vector3(0.0f, side * 30.0f, side * tilt));
}

}  // namespace

CharacterRig MakeCat(RoomParts& room, const Vector3& position) {
    // The cat stands sideways, so its length goes in where the baby passes its width.
    CharacterRig rig = figure::MakeRoot(room, FamilyMember::Cat, kCat.height, kCat.length, 0.26f, position);
    Palette paint;
    const Color orange = SignatureColourOf(FamilyMember::Cat);
    // The same orange is the ground colour of the stripes, so the plain head and legs match the
    // striped trunk.
    const MaterialPtr fur = paint(orange);
    // Stripes run round the body, like a tabby's.
    const MaterialPtr striped = Pattern(platform::ProceduralTexture::Stripes(orange, kDarkOrange, 4, false), Vector2(1.0f, 3.0f));
    const MaterialPtr cream = paint(kCream);
    Transform* view = ViewOf(rig.interactable);
    Transform* root = Group(view, "Rig", Vector3(0.0f))->transform();
    // The body turns at the hind legs, so sitting lowers the back and lifts the chest.
    Transform* body = Group(root, "Body", Vector3(kCat.bodyLength * 0.5f, kCat.hip, 0.0f))->transform();
    // Turned by 90 degrees to lie along x. Its centre at -0.15 cancels the body's 0.15, so the
    // trunk is centred over the root although the body pivots at the hind legs. The added two
    // radii make it 0.48 long, which carries the round ends past the leg joints.
    Shape(body, "Trunk", ProceduralMesh::Capsule(kBodyRadius, kCat.bodyLength + kBodyRadius * 2.0f, 20, 8), striped,
          Vector3(-kCat.bodyLength * 0.5f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 90.0f));
    Shape(body, "Chest", ProceduralMesh::Sphere(kBodyRadius * 0.8f, 16, 10), cream,
          Vector3(-kCat.bodyLength - kBodyRadius * 0.2f, -0.01f, -kBodyRadius * 0.35f));
    // Above the middle of the back, 0.02 clear of the trunk, where the baby's lies in front of the
    // belly.
    rig.bodyPivot = Group(body, "BodyPivot", Vector3(-kCat.bodyLength * 0.5f, kBodyRadius + 0.02f, 0.0f))->transform();
    // The touch area is the trunk's outline, 0.48 by 0.18; the receiver box is a little taller and
    // deeper.
    figure::MakePartAreas(body, RigPart::Body, Vector3(-kCat.bodyLength * 0.5f, 0.0f, 0.0f),
                          Vector2(kCat.bodyLength + kBodyRadius * 2.0f, kBodyRadius * 2.0f),
                          Vector3(kCat.bodyLength + kBodyRadius * 2.0f, kBodyRadius * 2.2f, kBodyRadius * 2.4f), rig);

    // Left is negative z, the side towards the viewer. The hind legs sit at the body's origin and
    // the front ones 0.3 away, so turning the body lifts or lowers the front joints while the hind
    // ones stay in place.
    Leg(body, "FrontLeftLeg", Vector3(-kCat.bodyLength, 0.0f, -0.05f), fur, cream);
    Leg(body, "FrontRightLeg", Vector3(-kCat.bodyLength, 0.0f, 0.05f), fur, cream);
    Leg(body, "BackLeftLeg", Vector3(0.0f, 0.0f, -0.05f), fur, cream);
    Leg(body, "BackRightLeg", Vector3(0.0f, 0.0f, 0.05f), fur, cream);
    // A cat has no hands: what it would hold sits at its front paws.
    Transform* frontLeft = body->Find("FrontLeftLeg");
    // Leg returns nothing, so the front legs are fetched by the names given above. They must exist
    // by now, and a rename has to be made in both places, or the pivots and areas below lose their
    // parent.
    Transform* frontRight = body->Find("FrontRightLeg");
    rig.leftHandPivot = Group(frontLeft, "LeftHandPivot", Vector3(0.0f, -kCat.hip * 0.6f, -0.04f))->transform();
    rig.rightHandPivot = Group(frontRight, "RightHandPivot", Vector3(0.0f, -kCat.hip * 0.6f, 0.04f))->transform();
    // The front legs stand in for arms as rig parts. Centred at half the hip height and as tall as
    // the hip, each area covers its leg from joint to floor.
    figure::MakePartAreas(frontLeft, RigPart::LeftArm, Vector3(0.0f, -kCat.hip * 0.5f, 0.0f), Vector2(0.1f, kCat.hip),
                          Vector3(0.1f, kCat.hip, 0.1f), rig);
    figure::MakePartAreas(frontRight, RigPart::RightArm, Vector3(0.0f, -kCat.hip * 0.5f, 0.0f), Vector2(0.1f, kCat.hip),
                          Vector3(0.1f, kCat.hip, 0.1f), rig);

    // The tail has two joints, one at the rump and one at the tip, so it can curl instead of
    // swinging as one stiff piece.
    Transform* tail = Group(body, "Tail", Vector3(kBodyRadius * 0.7f, kBodyRadius * 0.3f, 0.0f))->transform();
    Shape(tail, "TailBase", ProceduralMesh::Capsule(0.028f, 0.2f, 12, 6), striped, Vector3(0.04f, 0.08f, 0.0f),
          Vector3(0.0f, 0.0f, -28.0f));
    // The second joint lies just inside the upper end of the slanted base, which ends near (0.087,
    // 0.168), so the seam stays covered when the tip bends.
    Transform* tip = Group(tail, "TailTip", Vector3(0.08f, 0.16f, 0.0f))->transform();
    Shape(tip, "Tip", ProceduralMesh::Capsule(0.026f, 0.15f, 12, 6), paint(kDarkOrange), Vector3(0.0f, 0.06f, 0.0f));

    // Being a child of the body, the head rises with the chest when the cat sits. Standing, the
    // skull's top is at 0.15 + 0.06 + 0.045 + 0.095 = 0.35, close to kCat.height.
    Transform* head = Group(body, "Head", Vector3(-kCat.bodyLength - 0.03f, 0.06f, 0.0f))->transform();
    const Vector3 centre(-0.02f, 0.045f, 0.0f);
    Shape(head, "Skull", ProceduralMesh::Sphere(kHeadRadius, 24, 16), fur, centre)
        ->transform()
        ->SetLocalScale(Vector3(1.12f, 0.95f, 1.0f));
    Ears(head, centre, fur, paint(kPink));
    Muzzle(head, centre, paint);
    // Uses the same centre and radius as the ears and muzzle, so all of them have to move
    // together. Unlike the baby's, this face is asked for without irises.
    figure::MakeFace(head,
                     {.radius = kHeadRadius,
                      .centre = centre,
                      .eyeSpread = kHeadRadius * 0.8f,
                      .eyeSize = kHeadRadius * 0.22f,
                      .eyeHeight = kHeadRadius * 0.1f,
                      .mouthHeight = -kHeadRadius * 0.55f,
                      .mouthSize = kHeadRadius * 0.13f,
                      .irises = false},
                     paint, rig);
    // At 0.085 above the centre it is 0.01 below the flattened skull's top, so a thing worn there
    // sits on the fur without a gap.
    rig.headPivot = Group(head, "HeadPivot", centre + Vector3(0.0f, kHeadRadius * 0.85f, 0.0f))->transform();
    // Things are carried at about a grown-up's height, so the ray from the camera through one
    // held over the cat comes down steeply past its small head: the head's receiver box reaches
    // from its chin up to well over its ears, and its touch area covers the head's top and a hat.
    figure::MakePartAreas(head, RigPart::Head, centre + Vector3(0.0f, kHeadRadius * 1.5f, 0.0f), Vector2(kHeadRadius * 2.6f),
                          Vector3(kHeadRadius * 2.6f, kHeadRadius * 5.6f, kHeadRadius * 2.6f), rig);

    // Only 0.6 of the length, about 0.37, is used as the width, which keeps the drips narrower
    // than the trunk's 0.48.
    rig.wetParticles = figure::MakeWetDrips(view, kCat.height, kCat.length * 0.6f, paint);
    // The animator sits on the view, above the whole rig, as the baby's does.
    rig.animator = view->gameObject()->AddComponent<platform::Animator>();
    AddCatStates(*rig.animator, kCat);
    return rig;
}

}  // namespace content
