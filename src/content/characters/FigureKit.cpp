/*
 * Supplies the pieces that figures are put together from: a draggable root, a face, touch and drop
 * areas, hair variants, patterned materials and water drops. MakeRoot comes first, since it
 * creates the rig that MakeFace and MakePartAreas then fill in; AttachCharacter later reads those
 * fields. Alternatives such as eye sets and haircuts are built up front and switched by activating
 * objects, so showing another look builds nothing new. One Palette passed through the calls lets
 * pieces of equal colour share a material.
 */
#include "content/characters/FigureKit.h"

#include <algorithm>
#include <cmath>

#include "content/house/Draggables.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content::figure {

using platform::GameObject;
using platform::ProceduralMesh;
using platform::Transform;

// Variant names count colours from one, so "_Colour3" is entry 2 here. The loops over this array
// and over kEyeColours run to a fixed 4 and must change with the array sizes.
const std::array<Color, 4> kHairColours{Color(0.97f, 0.82f, 0.42f, 1.0f), Color(0.88f, 0.45f, 0.22f, 1.0f),
                                        Color(0.45f, 0.28f, 0.17f, 1.0f), Color(0.17f, 0.15f, 0.19f, 1.0f)};
// Irises: brown, blue, green, hazel; dark enough that the eye still reads as a dark dot.
const std::array<Color, 4> kEyeColours{Color(0.42f, 0.26f, 0.14f, 1.0f), Color(0.25f, 0.5f, 0.85f, 1.0f),
                                       Color(0.3f, 0.62f, 0.35f, 1.0f), Color(0.6f, 0.48f, 0.22f, 1.0f)};
const Color kEyeDark{0.1f, 0.08f, 0.12f, 1.0f};
const Color kShoe{0.32f, 0.24f, 0.22f, 1.0f};
const Color kMouthRed{0.55f, 0.14f, 0.2f, 1.0f};
const Color kTongue{1.0f, 0.52f, 0.58f, 1.0f};

namespace {

constexpr int kReceiverLayer = 13;  // drops on a body part are found on this layer
// Kilograms: heavy enough that a carried thing pressing against a member (a hat held over a
// head, a cup over a hand) cannot shove it out from under the receiver ray; a drag sets the
// member's own speed, so carrying it does not feel its weight.
constexpr float kBodyMass = 20.0f;
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kDrip{0.55f, 0.8f, 1.0f, 1.0f};

// An arc band in the XY plane, from `from` to `to` degrees (0 = +X, counter-clockwise), as an
// outline for extrusion: the smile eyes and the closed mouth.
std::vector<Vector2> ArcBand(float radius, float thickness, float from, float to) {
    constexpr int kSteps = 10;
    std::vector<Vector2> outline;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = glm::radians(from + (to - from) * static_cast<float>(i) / kSteps);
        outline.emplace_back(std::cos(a) * (radius + thickness * 0.5f), std::sin(a) * (radius + thickness * 0.5f));
    }
    for (int i = kSteps; i >= 0; --i) {
        const float a = glm::radians(from + (to - from) * static_cast<float>(i) / kSteps);
        outline.emplace_back(std::cos(a) * (radius - thickness * 0.5f), std::sin(a) * (radius - thickness * 0.5f));
    }
    return outline;
}

// Turns a flat face piece at `spot` to lie along the head's round.
Vector3 FacingAt(float radius, const Vector3& spot) {
    // The clamp keeps asin within its domain: a spot beyond the head's radius would otherwise give
    // NaN angles. A spot at half the radius is tilted by 30 degrees.
    return Vector3(-glm::degrees(std::asin(std::clamp(spot.y / radius, -1.0f, 1.0f))),
                   glm::degrees(std::asin(std::clamp(spot.x / radius, -1.0f, 1.0f))), 0.0f);
}

// The spot alone sets the tilt, while centre only shifts the piece. That lets an offset such as
// the eye shine move a piece without changing the angle it takes.
GameObject* FacePiece(Transform* parent, std::string name, MeshPtr mesh, MaterialPtr material, float radius,
                      const Vector3& centre, const Vector3& spot, Vector3 scale = Vector3(1.0f)) {
    GameObject* piece = Shape(parent, std::move(name), std::move(mesh), std::move(material), centre + spot,
                              FacingAt(radius, spot));
    piece->transform()->SetLocalScale(scale);
    return piece;
}

}  // namespace

// Looks for an exactly equal colour and makes a material only on a miss, so repeated calls return
// the same one. Changing a returned material therefore changes the pieces that share it. The
// linear search suits the handful of colours in a figure.
MaterialPtr Palette::operator()(const Color& colour) {
    for (const auto& [c, m] : made)
        if (c == colour) return m;
    made.emplace_back(colour, Paint(colour));
    return made.back().second;
}

// Fills in only the member and the interactable; the rest of the rig is left to the later
// builders. The capsule takes its measures from the whole body, so height must cover feet to crown
// for the feet to meet the floor.
CharacterRig MakeRoot(RoomParts& room, FamilyMember member, float height, float width, float depth,
                      const Vector3& position) {
    CharacterRig rig;
    rig.member = member;
    rig.interactable = MakeDraggable(room,
                                     {.name = NameOf(member),
                                      .type = InteractableType::CHARACTER,
                                      .mass = kBodyMass,
                                      .shape = BodyShape::Capsule,
                                      .size = Vector3(width, height, depth),
                                      .bounce = 0.05f},
                                     position);
    // The look stands on the floor: its origin is between the feet, half the body below the root.
    ViewOf(rig.interactable)->SetLocalPosition(Vector3(0.0f, -height * 0.5f, 0.0f));
    return rig;
}

// Solves the sphere equation for the side facing -Z, with x and y measured from the head's centre.
// For a radius of 0.2, x = 0.12 and y = 0 the result is z = -0.16. A negative outward sinks the
// spot below the skin. Where x and y fall outside the sphere, the max stops the root of a negative
// number and z becomes 0.
Vector3 FaceSpot(float headRadius, float x, float y, float outward) {
    const float r = headRadius + outward;
    return Vector3(x, y, -std::sqrt(std::max(r * r - x * x - y * y, 0.0f)));
}

void MakeFace(Transform* head, const FaceDesign& face, Palette& paint, CharacterRig& rig) {
    const float r = face.radius;
    const float e = face.eyeSize;
    const MaterialPtr dark = paint(kEyeDark);
    const MaterialPtr white = paint(kWhite);

    // Each eye set is a group at eye height, so a blink squashes the eyes about their middle.
    const Vector3 eyeLine = face.centre + Vector3(0.0f, face.eyeHeight, 0.0f);
    auto eyeSet = [&](const char* name) { return Group(head, name, eyeLine); };
    // The depth is worked out at the real eye height, then that height is taken off again because
    // the group already stands there; without this the eyes would be raised twice.
    auto eyeSpot = [&](float side, float outward) {
        return FaceSpot(r, side * face.eyeSpread * 0.5f, face.eyeHeight, outward) - Vector3(0.0f, face.eyeHeight, 0.0f);
    };
    const float sides[2] = {-1.0f, 1.0f};

    GameObject* normal = eyeSet("EyesNormal");
    for (float side : sides) {
        const char* tag = side < 0 ? "Right" : "Left";
        // The layers must stack outwards. Roughly, the iris front lies 0.3e beyond the skin (0.4e
        // of half depth less 0.1e of sink), the pupil at 0.324e and the shine at 0.49e. The margin
        // between iris and pupil is thin, so a slightly thicker iris would swallow the pupil.
        FacePiece(normal->transform(), std::string("Pupil") + tag, ProceduralMesh::Sphere(e * 0.72f, 16, 10), dark, r,
                  Vector3(0.0f), eyeSpot(side, 0.0f), Vector3(1.0f, 1.2f, 0.45f));
        FacePiece(normal->transform(), std::string("Shine") + tag, ProceduralMesh::Sphere(e * 0.26f, 10, 6), white, r,
                  Vector3(e * 0.3f, e * 0.38f, 0.0f), eyeSpot(side, e * 0.36f), Vector3(1.0f, 1.0f, 0.5f));
    }
    if (face.irises) {
        // The four iris pairs sit at the same spots inside the normal set, so they vanish with it
        // when another set is shown. Just the first starts active, and rig.eyeColors keeps them in
        // colour order.
        for (int c = 0; c < 4; ++c) {
            GameObject* colour = Group(normal->transform(), "EyeColor" + std::to_string(c + 1), Vector3(0.0f));
            for (float side : sides)
                FacePiece(colour->transform(), side < 0 ? "IrisRight" : "IrisLeft", ProceduralMesh::Sphere(e, 16, 10),
                          paint(kEyeColours[static_cast<std::size_t>(c)]), r, Vector3(0.0f), eyeSpot(side, -e * 0.1f),
                          Vector3(1.0f, 1.2f, 0.4f));
            colour->SetActive(c == 0);
            rig.eyeColors.push_back(colour);
        }
    } else {
        // Without a choice of irises there is one fixed green pair, narrower and taller than the
        // human one, and rig.eyeColors gets no entries.
        for (float side : sides)
            FacePiece(normal->transform(), side < 0 ? "IrisRight" : "IrisLeft", ProceduralMesh::Sphere(e, 16, 10),
                      paint(Color(0.55f, 0.78f, 0.3f, 1.0f)), r, Vector3(0.0f), eyeSpot(side, -e * 0.1f),
                      Vector3(0.8f, 1.25f, 0.4f));
    }

    // Smiling eyes: upturned arcs, like a happy squint.
    GameObject* smile = eyeSet("EyesSmile");
    // Both eyes use this one mesh. The arc is the upper part of a circle, so its middle lies well
    // above its origin; the drop of 0.35e below brings it back around the eye line.
    const MeshPtr arc = ProceduralMesh::Extrude(ArcBand(e * 0.85f, e * 0.42f, 15.0f, 165.0f), 0.012f);
    for (float side : sides)
        FacePiece(smile->transform(), side < 0 ? "ArcRight" : "ArcLeft", arc, dark, r, Vector3(0.0f, -e * 0.35f, 0.0f),
                  eyeSpot(side, 0.004f));
    smile->SetActive(false);

    // Surprised eyes: wide open rings with a small pupil.
    GameObject* surprise = eyeSet("EyesSurprise");
    const MeshPtr ring = ProceduralMesh::Torus(e * 1.05f, e * 0.24f, 24, 8);
    for (float side : sides) {
        const Vector3 spot = eyeSpot(side, 0.006f);
        // eyeSpot left the eye height out, so it is added back here to find the ring's tilt; the
        // extra 90 degrees stands the torus upright.
        GameObject* o = Shape(surprise->transform(), side < 0 ? "RingRight" : "RingLeft", ring, dark, spot,
                              FacingAt(r, spot + Vector3(0.0f, face.eyeHeight, 0.0f)) + Vector3(90.0f, 0.0f, 0.0f));
        (void)o;
        FacePiece(surprise->transform(), side < 0 ? "WhiteRight" : "WhiteLeft", ProceduralMesh::Sphere(e * 1.05f, 16, 10),
                  white, r, Vector3(0.0f), eyeSpot(side, -0.002f), Vector3(1.0f, 1.0f, 0.3f));
        // The dot's front lies about 0.2e + 0.004 out and the white's about 0.315e - 0.002, so the
        // dot stays visible while e is below roughly 0.05. Larger eyes need a bigger outward step.
        FacePiece(surprise->transform(), side < 0 ? "DotRight" : "DotLeft", ProceduralMesh::Sphere(e * 0.4f, 10, 6), dark,
                  r, Vector3(0.0f), eyeSpot(side, 0.004f), Vector3(1.0f, 1.0f, 0.5f));
    }
    surprise->SetActive(false);

    // The closed mouth is a small smile; the open one covers it while eating.
    const Vector3 mouthSpot = FaceSpot(r, 0.0f, face.mouthHeight, 0.002f);
    // The band is the bottom of a circle with radius 1.2 mouth sizes, raised by 0.9, so its lowest
    // point hangs 0.3 below the mouth's height and its ends rise about 0.5 above it.
    FacePiece(head, "Smile", ProceduralMesh::Extrude(ArcBand(face.mouthSize * 1.2f, face.mouthSize * 0.38f, 200.0f, 340.0f), 0.01f),
              dark, r, face.centre + Vector3(0.0f, face.mouthSize * 0.9f, 0.0f), mouthSpot);
    GameObject* mouth = Group(head, "Mouth", face.centre + mouthSpot);
    // Tilting the group lets the opening and tongue be placed in flat mouth coordinates.
    mouth->transform()->SetLocalEulerAngles(FacingAt(r, mouthSpot));
    Shape(mouth->transform(), "Opening", ProceduralMesh::Sphere(face.mouthSize, 16, 10), paint(kMouthRed), Vector3(0.0f))
        ->transform()
        ->SetLocalScale(Vector3(1.5f, 1.25f, 0.45f));
    // The tongue is pushed forward so that its front, at 0.475 mouth sizes, comes out past the
    // opening's, about 0.42 at that height; otherwise it would be hidden inside the red.
    Shape(mouth->transform(), "Tongue", ProceduralMesh::Sphere(face.mouthSize * 0.55f, 12, 8), paint(kTongue),
          Vector3(0.0f, -face.mouthSize * 0.45f, -face.mouthSize * 0.2f))
        ->transform()
        ->SetLocalScale(Vector3(1.3f, 0.7f, 0.5f));
    mouth->SetActive(false);

    rig.eyesNormal = normal;
    rig.eyesSmile = smile;
    rig.eyesSurprise = surprise;
    rig.mouth = mouth;
    // Hangs on the head instead of the mouth group, so it stays active while the open mouth is
    // hidden, and sits slightly further out.
    rig.mouthPivot = Group(head, "mouthPivot", face.centre + FaceSpot(r, 0.0f, face.mouthHeight, 0.02f))->transform();
}

// The part's value indexes both name tables and both rig arrays, so the tables must keep the order
// of RigPart. AttachCharacter later reads the same slots.
void MakePartAreas(Transform* part, RigPart which, const Vector3& position, const Vector2& touchSize,
                   const Vector3& boxSize, CharacterRig& rig) {
    static const char* const kTouchNames[] = {"LeftHandTouch", "RightHandTouch", "HeadTouch", "BodyTouch"};
    static const char* const kReceiverNames[] = {"LeftArmReceiver", "RightArmReceiver", "HeadReceiver", "BodyReceiver"};
    const auto i = static_cast<std::size_t>(which);
    // The part's touch area lies in front of the character's own, so a finger on a worn item
    // finds the part first; it stays off until something is worn there.
    GameObject* touch = Group(part, kTouchNames[i], position + Vector3(0.0f, 0.0f, -boxSize.z * 0.5f - 0.06f));
    auto* area = touch->AddComponent<platform::BoxTouchArea>();
    area->size = touchSize;
    area->SetEnabled(false);
    rig.touchDetectors[i] = area;

    GameObject* receiver = Group(part, kReceiverNames[i], position);
    receiver->SetLayer(kReceiverLayer);
    auto* box = receiver->AddComponent<platform::BoxCollider>();
    box->SetSize(boxSize);
    // As a trigger the box can be detected without pushing other bodies away.
    box->SetIsTrigger(true);
    rig.receivers[i] = box;
}

// Builds each cut in four colours, cut by cut, so a variant's index is cut * 4 + colour. Cut 1 in
// colour 2, counted from zero, is entry 6 and is named with "2_Colour3". An activeCut outside the
// list leaves them all hidden, and an empty list gives an empty result.
std::vector<GameObject*> MakeVariants(Transform* parent, const std::string& prefix, const std::vector<VariantMaker>& cuts,
                                      int activeCut, int activeColour, Palette& paint) {
    std::vector<GameObject*> variants;
    for (std::size_t cut = 0; cut < cuts.size(); ++cut)
        for (int colour = 0; colour < 4; ++colour) {
            GameObject* group = Group(parent, prefix + std::to_string(cut + 1) + "_Colour" + std::to_string(colour + 1),
                                      Vector3(0.0f));
            cuts[cut](group->transform(), paint(kHairColours[static_cast<std::size_t>(colour)]));
            group->SetActive(static_cast<int>(cut) == activeCut && colour == activeColour);
            variants.push_back(group);
        }
    return variants;
}

// Unlike Palette, the pattern makers here remember nothing between calls, so asking twice for the
// same stripes runs the whole call twice.
MaterialPtr Striped(const Color& a, const Color& b, int count) {
    return Pattern(platform::ProceduralTexture::Stripes(a, b, count, false), Vector2(1.0f, 2.0f));
}
MaterialPtr Dotted(const Color& background, const Color& dot) {
    return Pattern(platform::ProceduralTexture::Dots(background, dot, 4, 0.22f), Vector2(2.0f));
}
MaterialPtr Starry(const Color& background, const Color& star) {
    return Pattern(platform::ProceduralTexture::Stars(background, star, 5, 128), Vector2(2.0f));
}
MaterialPtr Checked(const Color& a, const Color& b) {
    return Pattern(platform::ProceduralTexture::Checks(a, b, 4), Vector2(2.0f));
}

GameObject* MakeWetDrips(Transform* parent, float height, float width, Palette& paint) {
    GameObject* drips = Group(parent, "WetDrips", Vector3(0.0f));
    const MaterialPtr water = paint(kDrip);
    // Fractions of the body rather than lengths: x and z scale with the width, y with the height
    // above the parent's origin. A body 1.0 high and 0.5 wide gets its first drop at (-0.25, 0.95,
    // -0.15). Negative z keeps them on the face's side. The drops themselves keep one size on
    // every body.
    const Vector3 spots[] = {{-0.5f, 0.95f, -0.3f}, {0.45f, 0.8f, -0.35f}, {-0.2f, 0.6f, -0.45f},
                             {0.3f, 0.45f, -0.4f},  {0.0f, 1.05f, -0.45f}, {-0.45f, 0.3f, -0.3f}};
    int n = 0;
    for (const Vector3& s : spots)
        Shape(drips->transform(), "Drop" + std::to_string(++n), ProceduralMesh::Sphere(0.025f, 10, 6), water,
              Vector3(s.x * width, s.y * height, s.z * width))
            ->transform()
            ->SetLocalScale(Vector3(1.0f, 1.5f, 1.0f));
    // Switching the group hides or shows all the drops at once.
    drips->SetActive(false);
    return drips;
}

}  // namespace content::figure
