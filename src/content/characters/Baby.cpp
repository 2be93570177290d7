// The baby: a round sitting shape with a big head and chubby cheeks, legs out in front, a pale
// yellow vest and one of three diapers; a curl or a soft fuzz of hair.
#include <string>

#include "content/characters/CharacterClips.h"
#include "content/characters/FamilyMembers.h"
#include "content/characters/FigureKit.h"
#include "content/characters/HairStyles.h"
#include "interaction/Interactable.h"
#include "content/house/Draggables.h"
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

// Height and width go to the root, the wet drips and the animator states alike, so a change to the
// shapes below needs these two checked as well.
constexpr float kHeight = 0.6f;
constexpr float kWidth = 0.34f;
constexpr float kSeat = 0.14f;       // the body's pivot above the floor
constexpr float kBodyRadius = 0.15f;
constexpr float kHeadRadius = 0.165f;
constexpr float kLimb = 0.048f;
const Color kSkin{1.0f, 0.86f, 0.76f, 1.0f};

// The group's origin is the joint, so turning the group swings the limb from its upper end. For an
// arm of length 0.19 the capsule's centre lies 0.047 below the joint and the end ball's centre
// 0.142 below.
Transform* Limb(Transform* parent, const char* name, Vector3 at, float length, Palette& paint) {
    GameObject* limb = Group(parent, name, at);
    Shape(limb->transform(), "Limb", ProceduralMesh::Capsule(kLimb, length, 16, 6), paint(kSkin),
          Vector3(0.0f, -length * 0.5f + kLimb, 0.0f));
    // The ball is 1.3 times the limb's radius, about 0.062, so it stands out as a hand or a foot.
    Shape(limb->transform(), "End", ProceduralMesh::Sphere(kLimb * 1.3f, 14, 8), paint(kSkin),
          Vector3(0.0f, -length + kLimb, 0.0f));
    return limb->transform();
}

std::array<GameObject*, 3> Diapers(Transform* body, Palette& paint) {
    const Color white{0.98f, 0.98f, 0.96f, 1.0f};
    const MaterialPtr looks[] = {paint(white), figure::Dotted(Color(0.7f, 0.85f, 1.0f, 1.0f), white),
                                 figure::Starry(Color(1.0f, 0.78f, 0.85f, 1.0f), white)};
    std::array<GameObject*, 3> diapers{};
    for (int i = 0; i < 3; ++i) {
        // A little larger than the vest around the hips, so it covers the vest instead of sinking
        // into it: half-width 0.159 against 0.15, half-depth 0.148 against 0.135.
        GameObject* d = Shape(body, "Diaper" + std::to_string(i + 1), ProceduralMesh::Sphere(kBodyRadius * 1.04f, 24, 14),
                              looks[i], Vector3(0.0f, -kBodyRadius * 0.35f, 0.0f));
        d->transform()->SetLocalScale(Vector3(1.02f, 0.62f, 0.95f));
        // All three lie in the same place, so one at a time should be active; the first is the one
        // shown at the start.
        d->SetActive(i == 0);
        diapers[static_cast<std::size_t>(i)] = d;
    }
    return diapers;
}

}  // namespace

CharacterRig MakeBaby(RoomParts& room, const Vector3& position) {
    CharacterRig rig = figure::MakeRoot(room, FamilyMember::Baby, kHeight, kWidth, 0.34f, position);
    Palette paint;
    Transform* view = ViewOf(rig.interactable);
    Transform* root = Group(view, "Rig", Vector3(0.0f))->transform();
    Transform* body = Group(root, "Body", Vector3(0.0f, kSeat, 0.0f))->transform();
    // Squashed in depth and stretched in height. Its underside is at 0.14 + 0.0225 - 0.162 =
    // 0.0005, so the baby sits right on the floor; kSeat and kBodyRadius have to change together
    // to keep that.
    Shape(body, "Vest", ProceduralMesh::Sphere(kBodyRadius, 24, 14), paint(SignatureColourOf(FamilyMember::Baby)),
          Vector3(0.0f, kBodyRadius * 0.15f, 0.0f))
        ->transform()
        ->SetLocalScale(Vector3(1.0f, 1.08f, 0.9f));
    rig.diapers = Diapers(body, paint);
    // In front of the belly: 0.17 towards negative z clears both the vest (0.135) and the diaper
    // (0.148).
    rig.bodyPivot = Group(body, "BodyPivot", Vector3(0.0f, kBodyRadius * 0.3f, -kBodyRadius - 0.02f))->transform();
    figure::MakePartAreas(body, RigPart::Body, Vector3(0.0f, 0.02f, 0.0f), Vector2(kBodyRadius * 1.8f),
                          Vector3(kBodyRadius * 2.0f, kBodyRadius * 1.8f, kBodyRadius * 2.2f), rig);

    const float r = kHeadRadius;
    // The head's origin is the neck and the skull is centred 0.152 above it, so a turn of the
    // group nods the head. The crown reaches 0.14 + 0.1425 + 0.1518 + 0.165 = 0.599, just under
    // kHeight.
    Transform* head = Group(body, "Head", Vector3(0.0f, kBodyRadius * 0.95f, 0.0f))->transform();
    const Vector3 centre(0.0f, r * 0.92f, 0.0f);
    Shape(head, "Skull", ProceduralMesh::Sphere(r, 28, 18), paint(kSkin), centre)->transform()->SetLocalScale(Vector3(1.06f, 1.0f, 1.0f));
    for (float side : {-1.0f, 1.0f}) {
        // Chubby cheeks: round and pink, bulging out from the face.
        Shape(head, side > 0 ? "CheekLeft" : "CheekRight", ProceduralMesh::Sphere(r * 0.26f, 14, 10),
              paint(Color(1.0f, 0.7f, 0.72f, 1.0f)), centre + figure::FaceSpot(r, side * r * 0.52f, -r * 0.33f, -r * 0.14f))
            ->transform()
            ->SetLocalScale(Vector3(1.0f, 0.85f, 0.7f));
        // The ear centres at 0.165 lie inside the widened skull, whose half-width is 0.175, so
        // only a thin rim shows, out to about 0.182.
        Shape(head, side > 0 ? "EarLeft" : "EarRight", ProceduralMesh::Sphere(r * 0.17f, 12, 8), paint(kSkin),
              centre + Vector3(side * r * 1.0f, -r * 0.05f, 0.0f))
            ->transform()
            ->SetLocalScale(Vector3(0.6f, 1.0f, 0.9f));
    }
    Shape(head, "Nose", ProceduralMesh::Sphere(r * 0.09f, 12, 8), paint(Color(0.98f, 0.76f, 0.68f, 1.0f)),
          centre + figure::FaceSpot(r, 0.0f, -r * 0.14f, -r * 0.02f));
    // The face gets the skull's own centre and radius, and its sizes are fractions of r, so the
    // features keep their proportions when kHeadRadius changes.
    figure::MakeFace(head,
                     {.radius = r,
                      .centre = centre,
                      .eyeSpread = r * 0.74f,
                      .eyeSize = r * 0.21f,
                      .eyeHeight = r * 0.02f,
                      .mouthHeight = -r * 0.42f,
                      .mouthSize = r * 0.15f},
                     paint, rig);
    // Slightly inside the crown, 0.152 above the centre where the skull ends at 0.165, so a thing
    // placed here sinks in a little instead of floating.
    rig.headPivot = Group(head, "HeadPivot", centre + Vector3(0.0f, r * 0.92f, 0.0f))->transform();
    figure::MakePartAreas(head, RigPart::Head, centre, Vector2(r * 2.3f), Vector3(r * 2.3f), rig);
    // The cuts must be in the rig before the loop below, which lowers each of them by 0.0132, the
    // gap between 0.165 and 0.1518.
    rig.hairCuts = figure::MakeVariants(head, "HairCut", {hair::Tuft(r * 1.0f), hair::Fuzz(r)}, 0, 0, paint);
    // The variant makers build on a head whose centre is one radius above the group; this one
    // sits a little lower, so the hair groups follow it.
    for (GameObject* cut : rig.hairCuts) cut->transform()->SetLocalPosition(Vector3(0.0f, centre.y - r, 0.0f));

    // Positive x is the baby's left, as with the cheeks and ears above.
    for (float side : {1.0f, -1.0f}) {
        const bool left = side > 0;
        Transform* arm = Limb(body, left ? "LeftArm" : "RightArm", Vector3(side * kBodyRadius * 0.9f, kBodyRadius * 0.55f, 0.0f),
                              0.19f, paint);
        (left ? rig.leftHandPivot : rig.rightHandPivot) =
            Group(arm, left ? "LeftHandPivot" : "RightHandPivot", Vector3(0.0f, -0.16f, -0.04f))->transform();
        // The area is centred 0.1 down the arm and 0.18 tall, so it runs from just below the
        // shoulder to 0.19 and takes in most of the hand.
        figure::MakePartAreas(arm, left ? RigPart::LeftArm : RigPart::RightArm, Vector3(0.0f, -0.1f, 0.0f), Vector2(0.14f, 0.18f),
                              Vector3(0.14f, 0.18f, 0.16f), rig);
        // Legs hang from the root, not the body, so they stay put when the body moves. They are
        // built straight down like the arms, with the end balls at 0.098 - 0.162 = -0.064, below
        // the floor; the sitting pose therefore depends on these groups being turned.
        Limb(root, left ? "LeftLeg" : "RightLeg", Vector3(side * 0.075f, kSeat * 0.7f, 0.0f), 0.21f, paint);
    }
    // The drips hang from the view beside the rig, so movement of the rig's groups does not carry
    // them along.
    rig.wetParticles = figure::MakeWetDrips(view, kHeight, kWidth, paint);
    rig.animator = view->gameObject()->AddComponent<platform::Animator>();
    AddBabyStates(*rig.animator, BabyMeasures{.height = kHeight, .width = kWidth});
    return rig;
}

}  // namespace content
