/*
 * Builds the bathroom's carryable props and their particle sprays out of simple shapes. Each prop
 * starts as a draggable from MakeDraggable, gets its shapes under the transform that ViewOf
 * returns, and, where it needs behaviour, has components added to the draggable's own object.
 * Sprays come from MakeSpray, are parented to the same view and are handed to the component that
 * uses them through one of its fields. The three restyling tools end in Tool, which attaches the
 * style they apply. Tools lying along x have their working end at negative x.
 */
#include "content/house/props/BathThings.h"

#include "characters/BathroomClothes.h"
#include "characters/ChangeStyle.h"
#include "content/characters/FigureKit.h"
#include "content/house/props/PropKit.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableCluster.h"
#include "interaction/InteractableDisposable.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "rooms/BabyDiapers.h"
#include "rooms/BathSponge.h"
#include "rooms/BathroomBrush.h"
#include "rooms/BathroomMop.h"
#include "rooms/BathroomTowel.h"
#include "rooms/Bathroom_ToothBrush.h"
#include "rooms/HairDryer.h"
#include "rooms/Parfum.h"
#include "rooms/Shaver.h"

namespace content {

// Copies a design into a new particle system on its own child object, so the spray can be placed
// and turned apart from the prop. The cone follows that object's up axis, which makes euler the
// way to aim it. The design is only read during the call and may be a temporary.
platform::ParticleSystem* MakeSpray(platform::Transform* parent, const std::string& name, const Vector3& position,
                                    const SprayDesign& d, Vector3 euler) {
    platform::GameObject* go = Group(parent, name, position, euler);
    auto* ps = go->AddComponent<platform::ParticleSystem>();
    // Rate times lifetime is the number of particles alive at once in a steady spray; the 8 is
    // headroom. For kFoam that is 40 x 0.6 = 24, plus 8, so 32. The cast drops fractions:
    // kSparkles gives 12.5, which becomes 12, plus 8, so 20. Deriving the cap here keeps a changed
    // rate or lifetime from starving the spray.
    ps->maxParticles = static_cast<int>(d.rate * d.lifetime) + 8;
    ps->looping = d.looping;
    ps->duration = d.duration;
    ps->playOnAwake = d.playOnAwake;
    ps->emissionRate = d.rate;
    ps->startColor = d.color;
    ps->startLifetime = d.lifetime;
    ps->startSpeed = d.speed;
    ps->startSize = d.size;
    ps->sizeAtEnd = d.sizeAtEnd;
    // The alpha ends at zero, so a particle fades out instead of vanishing at full strength when
    // its lifetime is over.
    ps->colorAtEnd = Color(1.0f, 1.0f, 1.0f, 0.0f);
    ps->gravityModifier = d.gravity;
    ps->shape = platform::EmitShape::Cone;
    ps->shapeRadius = d.radius;
    ps->coneAngle = d.coneAngle;
    return ps;
}

namespace {

// Foam and sparkles that start only when their tool is used.
constexpr SprayDesign kFoam{.color = {1.0f, 1.0f, 1.0f, 0.95f}, .rate = 40.0f, .lifetime = 0.6f, .speed = 0.6f, .size = 0.07f,
                            .sizeAtEnd = 1.6f, .gravity = 0.05f, .coneAngle = 60.0f, .radius = 0.06f, .playOnAwake = false};
// Unlike the foam, which swells to 1.6 times its size, these shrink from 0.05 to 0.02 as they
// fade.
constexpr SprayDesign kSparkles{.color = {1.0f, 0.9f, 0.4f, 1.0f}, .rate = 25.0f, .lifetime = 0.5f, .speed = 0.9f, .size = 0.05f,
                                .sizeAtEnd = 0.4f, .coneAngle = 70.0f, .radius = 0.08f, .playOnAwake = false};
// The negative gravity makes the mist drift slightly upwards while each puff grows from 0.06 to
// 0.15. playOnAwake keeps its default of true here, unlike in the two designs above.
constexpr SprayDesign kMist{.color = {1.0f, 0.7f, 0.9f, 0.7f}, .rate = 35.0f, .lifetime = 0.9f, .speed = 0.8f, .size = 0.06f,
                            .sizeAtEnd = 2.5f, .gravity = -0.02f, .coneAngle = 15.0f};

}  // namespace

Interactable* MakeTowel(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "Towel", .mass = 0.3f, .size = Vector3(0.4f, 0.14f, 0.3f)}, position);
    auto material = Pattern(ProceduralTexture::Stripes(Color(0.45f, 0.8f, 0.75f, 1.0f), kPropWhite, 3, false));
    // The block repeats the size given to MakeDraggable, so the two have to be changed together.
    Block(ViewOf(it), "Folded", Vector3(0.4f, 0.14f, 0.3f), material, Vector3(0.0f), 0.05f);
    it->gameObject()->AddComponent<BathroomTowel>();
    return it;
}

// The soap is a plain draggable: no behaviour component is added to it here.
Interactable* MakeSoap(RoomParts& room, const Vector3& position) {
    Interactable* it =
        MakeDraggable(room, {.name = "Soap", .mass = 0.2f, .size = Vector3(0.18f, 0.08f, 0.12f)}, position);
    Block(ViewOf(it), "Bar", Vector3(0.18f, 0.08f, 0.12f), Paint(Color(1.0f, 0.7f, 0.85f, 1.0f)), Vector3(0.0f),
          0.035f);
    return it;
}

Interactable* MakeToiletPaper(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room,
        {.name = "ToiletPaper",
         .type = InteractableType::PAPER_ROLL,
         .mass = 0.2f,
         .size = Vector3(0.2f, 0.2f, 0.2f),
         .backHome = true},
        position);
    platform::Transform* v = ViewOf(it);
    Shape(v, "Roll", ProceduralMesh::Cylinder(0.1f, 0.2f), Paint(kPropWhite), Vector3(0.0f));
    // The core is 0.002 longer than the roll, so it stands out 0.001 at each end. With equal
    // lengths the end faces would lie in one plane and flicker against each other.
    Shape(v, "Core", ProceduralMesh::Cylinder(0.035f, 0.202f, 12), Paint(Color(0.8f, 0.65f, 0.45f, 1.0f)),
          Vector3(0.0f));
    // A new roll put on the dispenser is used up: it grows back where it stood.
    it->gameObject()->AddComponent<InteractableDisposable>();
    return it;
}

namespace {

// A tool goes back to its shelf after each use.
Interactable* Tool(Interactable* it, StyleType style) {
    // This adds only the style. The return to the shelf depends on the backHome flag, which each
    // of the three callers sets in its own MakeDraggable spec, so a new tool has to set it too.
    it->gameObject()->AddComponent<ChangeStyle>()->styleType = style;
    return it;
}

}  // namespace

Interactable* MakeScissors(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "Scissors", .mass = 0.2f, .size = Vector3(0.26f, 0.06f, 0.14f), .backHome = true}, position);
    platform::Transform* v = ViewOf(it);
    // One material serves both blades and the pin, so changing it later recolours all three.
    const MaterialPtr steel = Paint(Color(0.82f, 0.85f, 0.9f, 1.0f));
    const MaterialPtr grip = Paint(Color(1.0f, 0.45f, 0.5f, 1.0f));
    // The two passes mirror each other across z. Each blade's centre is 0.012 off the middle and
    // turned 10 degrees, so the tips spread at negative x while the blades close up towards the
    // pin: at x = 0.02 each axis is only about 0.0014 from the middle. Changing the offset or the
    // angle alone moves the crossing away from the pin.
    for (float side : {-1.0f, 1.0f}) {
        Block(v, side < 0 ? "BladeNear" : "BladeFar", Vector3(0.16f, 0.02f, 0.03f), steel,
              Vector3(-0.04f, 0.0f, side * 0.012f), 0.008f, Vector3(0.0f, side * 10.0f, 0.0f));
        Shape(v, side < 0 ? "RingNear" : "RingFar", ProceduralMesh::Torus(0.035f, 0.012f, 16, 6), grip,
              Vector3(0.08f, 0.0f, side * 0.035f));
    }
    // At 0.035 high the pin stands 0.0075 out of the 0.02 thick blades on either side, so it stays
    // visible.
    Shape(v, "Pin", ProceduralMesh::Cylinder(0.012f, 0.035f, 10), steel, Vector3(0.02f, 0.0f, 0.0f));
    return Tool(it, StyleType::Haircut);
}

Interactable* MakeHairDryer(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "HairDryer", .mass = 0.4f, .size = Vector3(0.28f, 0.24f, 0.12f), .backHome = true}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr body = Paint(Color(0.55f, 0.8f, 1.0f, 1.0f));
    // The capsule is built along y; the quarter turn about z lays it along x. The nozzle below
    // needs the same turn to stay in line with it.
    Shape(v, "Barrel", ProceduralMesh::Capsule(0.055f, 0.26f, 16, 6), body, Vector3(0.0f, 0.05f, 0.0f),
          Vector3(0.0f, 0.0f, 90.0f));
    Shape(v, "Nozzle", ProceduralMesh::Cylinder(0.04f, 0.04f, 16), Paint(Color(0.3f, 0.35f, 0.45f, 1.0f)),
          Vector3(-0.14f, 0.05f, 0.0f), Vector3(0.0f, 0.0f, 90.0f));
    Block(v, "Grip", Vector3(0.06f, 0.14f, 0.06f), body, Vector3(0.05f, -0.05f, 0.0f), 0.025f, Vector3(0.0f, 0.0f, -15.0f));
    Shape(v, "Button", ProceduralMesh::Sphere(0.015f, 8, 6), Paint(Color(1.0f, 0.5f, 0.4f, 1.0f)),
          Vector3(0.03f, -0.02f, -0.03f));
    // The dryer carries two behaviours: this component, and the ChangeStyle that Tool adds for the
    // hair colour.
    it->gameObject()->AddComponent<HairDryer>();
    return Tool(it, StyleType::HairColor);
}

Interactable* MakeShaver(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "Shaver", .mass = 0.3f, .size = Vector3(0.1f, 0.22f, 0.08f), .backHome = true}, position);
    platform::Transform* v = ViewOf(it);
    // The handle reaches up to y = 0.065 and the head starts at 0.0625, so they overlap slightly
    // and leave no gap. Together they fill almost the whole 0.22 height.
    Block(v, "Handle", Vector3(0.08f, 0.17f, 0.06f), Paint(Color(0.35f, 0.4f, 0.55f, 1.0f)), Vector3(0.0f, -0.02f, 0.0f),
          0.03f);
    Block(v, "Head", Vector3(0.1f, 0.045f, 0.07f), Paint(Color(0.82f, 0.85f, 0.9f, 1.0f)), Vector3(0.0f, 0.085f, 0.0f),
          0.015f);
    // The centre lies just outside the handle's front face at z = -0.03, so about half of the
    // little sphere shows as a button.
    Shape(v, "Switch", ProceduralMesh::Sphere(0.014f, 8, 6), Paint(Color(0.5f, 0.9f, 0.5f, 1.0f)),
          Vector3(0.0f, 0.0f, -0.032f));
    it->gameObject()->AddComponent<Shaver>();
    return Tool(it, StyleType::Beard);
}

Interactable* MakeSponge(RoomParts& room, const Vector3& position) {
    const Vector3 size{0.22f, 0.1f, 0.14f};
    Interactable* it = MakeDraggable(room, {.name = "ShowerSponge", .mass = 0.2f, .size = size, .backHome = true}, position);
    platform::Transform* v = ViewOf(it);
    // The two layers split the height 70 to 30 and their offsets make them meet exactly: with a
    // height of 0.1 the soft part runs from -0.05 to 0.02 and the scrub part from 0.02 to 0.05. If
    // one share changes, the other share and both offsets must follow.
    Block(v, "Soft", Vector3(size.x, size.y * 0.7f, size.z), Paint(Color(1.0f, 0.88f, 0.35f, 1.0f)),
          Vector3(0.0f, -size.y * 0.15f, 0.0f), 0.035f);
    Block(v, "Scrub", Vector3(size.x, size.y * 0.3f, size.z), Paint(Color(0.45f, 0.8f, 0.5f, 1.0f)),
          Vector3(0.0f, size.y * 0.35f, 0.0f), 0.015f);
    // BathSponge takes the particle system itself, whereas the hair brush and the perfume below
    // take the spray's game object.
    it->gameObject()->AddComponent<BathSponge>()->spongeParticles = MakeSpray(v, "SpongeFoam", Vector3(0.0f), kFoam);
    return it;
}

Interactable* MakeHairBrush(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "HairBrush", .mass = 0.2f, .size = Vector3(0.3f, 0.06f, 0.1f), .backHome = true}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr wood = Paint(Color(0.95f, 0.6f, 0.75f, 1.0f));
    // Handle and back meet at x = -0.01: the handle spans -0.01 to 0.15, the back -0.14 to -0.01.
    Block(v, "Handle", Vector3(0.16f, 0.035f, 0.045f), wood, Vector3(0.07f, 0.0f, 0.0f), 0.015f);
    Block(v, "Back", Vector3(0.13f, 0.04f, 0.09f), wood, Vector3(-0.075f, 0.0f, 0.0f), 0.03f);
    Block(v, "Bristles", Vector3(0.11f, 0.025f, 0.075f), Paint(Color(0.35f, 0.3f, 0.4f, 1.0f)), Vector3(-0.075f, -0.03f, 0.0f),
          0.01f);
    auto* brush = it->gameObject()->AddComponent<BathroomBrush>();
    // The sparkles sit at the centre of the brush's back, at the same x as the bristles, and must
    // move with them if the head is shifted.
    brush->BrushEmitter = MakeSpray(v, "BrushSparkles", Vector3(-0.075f, 0.0f, 0.0f), kSparkles)->gameObject();
    return it;
}

Interactable* MakeToothbrush(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "Toothbrush", .mass = 0.2f, .size = Vector3(0.24f, 0.05f, 0.05f), .backHome = true}, position);
    platform::Transform* v = ViewOf(it);
    // The parts stack upwards at the brush end: the bristles rise from inside the handle to y =
    // 0.04, the paste lies on them, and the foam starts at 0.05, within the paste, so it is not
    // hidden under the bristles.
    Block(v, "Handle", Vector3(0.2f, 0.025f, 0.03f), Paint(Color(0.4f, 0.75f, 1.0f, 1.0f)), Vector3(0.02f, 0.0f, 0.0f), 0.012f);
    Block(v, "Bristles", Vector3(0.05f, 0.03f, 0.03f), Paint(kPropWhite), Vector3(-0.09f, 0.025f, 0.0f), 0.008f);
    Shape(v, "Paste", ProceduralMesh::Capsule(0.01f, 0.045f, 10, 4), Paint(Color(0.5f, 0.9f, 0.75f, 1.0f)),
          Vector3(-0.09f, 0.045f, 0.0f), Vector3(0.0f, 0.0f, 90.0f));
    auto* brush = it->gameObject()->AddComponent<Bathroom_ToothBrush>();
    brush->ToothbrushParticles = MakeSpray(v, "ToothbrushFoam", Vector3(-0.09f, 0.05f, 0.0f), kFoam);
    return it;
}

Interactable* MakePerfume(RoomParts& room, const Vector3& position) {
    Interactable* it = MakeDraggable(
        room, {.name = "Perfume", .mass = 0.2f, .size = Vector3(0.1f, 0.18f, 0.1f), .backHome = true}, position);
    platform::Transform* v = ViewOf(it);
    // Bottle, neck and bulb overlap a little in height, so the rounded ends leave no gaps: the
    // bottle's top is at 0.02 and the neck begins at 0.015.
    Shape(v, "Bottle", ProceduralMesh::Sphere(0.05f, 16, 10), Glass(Color(0.95f, 0.6f, 0.85f, 0.8f)), Vector3(0.0f, -0.03f, 0.0f));
    Shape(v, "Neck", ProceduralMesh::Cylinder(0.015f, 0.04f, 10), Paint(Color(1.0f, 0.85f, 0.4f, 1.0f)), Vector3(0.0f, 0.035f, 0.0f));
    Shape(v, "Bulb", ProceduralMesh::Sphere(0.025f, 12, 8), Paint(Color(0.9f, 0.35f, 0.6f, 1.0f)), Vector3(0.0f, 0.07f, 0.0f));
    // The mist leaves the nozzle sideways, up and to the left.
    it->gameObject()->AddComponent<Parfum>()->Particles =
        MakeSpray(v, "PerfumeMist", Vector3(-0.02f, 0.06f, 0.0f), kMist, Vector3(0.0f, 0.0f, 60.0f))->gameObject();
    return it;
}

Interactable* MakeMop(RoomParts& room, const Vector3& position) {
    constexpr float kHeight = 0.95f;
    Interactable* it = MakeDraggable(room,
                                     {.name = "Mop",
                                      .type = InteractableType::BATHROOM_MOP,
                                      .mass = 0.5f,
                                      .size = Vector3(0.34f, kHeight, 0.16f),
                                      .backHome = true},
                                     position);
    // Everything hangs from a pivot at the top of the handle, so the head swings while wiping.
    platform::Transform* pivot = Group(ViewOf(it), "MopSwing", Vector3(0.0f, kHeight * 0.5f, 0.0f))->transform();
    // Positions from here on are measured down from the pivot, which sits at the top of the mop.
    // The handle is 0.95 - 0.12 = 0.83 long and is centred half of that below the pivot, so its
    // upper end lies exactly on the swing point.
    Shape(pivot, "Handle", ProceduralMesh::Cylinder(0.02f, kHeight - 0.12f, 10), Paint(Color(0.55f, 0.8f, 1.0f, 1.0f)),
          Vector3(0.0f, -(kHeight - 0.12f) * 0.5f, 0.0f));
    // The head is centred 0.81 below the pivot, so the handle's lower end at 0.83 is buried in it.
    Block(pivot, "Head", Vector3(0.3f, 0.05f, 0.12f), Paint(Color(0.3f, 0.5f, 0.8f, 1.0f)), Vector3(0.0f, -kHeight + 0.14f, 0.0f),
          0.02f);
    const MaterialPtr strands = Paint(Color(0.95f, 0.95f, 0.85f, 1.0f));
    // Five strands 0.06 apart run from x = -0.12 to 0.12, inside the 0.3 wide head. A different
    // count needs a new start or spacing to stay centred.
    for (int i = 0; i < 5; ++i)
        Shape(pivot, "Strand" + std::to_string(i), ProceduralMesh::Capsule(0.022f, 0.1f, 8, 4), strands,
              Vector3(-0.12f + 0.06f * static_cast<float>(i), -kHeight + 0.07f, 0.0f));
    // The component gets the pivot rather than the draggable's root, so turning it swings the
    // mop's shapes without turning the root. A shape parented to the view instead would be left
    // behind by the swing.
    it->gameObject()->AddComponent<BathroomMop>()->MopView = pivot;
    return it;
}

// Returns the BabyDiapers component rather than the Interactable. The bag's transform is only
// stored, not created here, so the caller must keep it alive for as long as the pack uses it.
BabyDiapers* MakeDiapers(RoomParts& room, const Vector3& position, platform::Transform* bag) {
    const Vector3 size{0.26f, 0.16f, 0.16f};
    Interactable* it = MakeDraggable(room, {.name = "Diapers", .mass = 0.2f, .size = size}, position);
    platform::Transform* v = ViewOf(it);
    const Color white{0.98f, 0.98f, 0.96f, 1.0f};
    const MaterialPtr looks[] = {Paint(white), figure::Dotted(Color(0.7f, 0.85f, 1.0f, 1.0f), white),
                                 figure::Starry(Color(1.0f, 0.78f, 0.85f, 1.0f), white)};
    platform::GameObject* views[3] = {};
    // Each pass builds a complete diaper under its own group, so one look can be switched as a
    // unit. All three stand at the same spot and would overlap if shown together; this function
    // switches none of them off.
    for (int i = 0; i < 3; ++i) {
        views[i] = Group(v, "Diaper" + std::to_string(i + 1), Vector3(0.0f));
        Block(views[i]->transform(), "Pad", size, looks[i], Vector3(0.0f), 0.06f);
        // The tab is 0.01 wider than the pad and shallower than it, so only its ends show, 0.005
        // past the pad on each side.
        Block(views[i]->transform(), "Tab", Vector3(size.x + 0.01f, 0.035f, size.z * 0.5f), Paint(Color(1.0f, 0.85f, 0.4f, 1.0f)),
              Vector3(0.0f, size.y * 0.25f, 0.0f), 0.012f);
    }
    auto* pack = it->gameObject()->AddComponent<BabyDiapers>();
    // The index runs from 0 and the names from 1, so views[0] is the object called "Diaper1".
    pack->Diaper1 = views[0];
    pack->Diaper2 = views[1];
    pack->Diaper3 = views[2];
    pack->diaperBag = bag;
    it->gameObject()->AddComponent<InteractableCluster>();
    return pack;
}

BathroomClothes* MakeShowerClothes(RoomParts& room, const std::string& name, const Vector3& position, const Color& color,
                                   bool trousers) {
    const Vector3 size{0.42f, 0.07f, 0.3f};
    Interactable* it = MakeDraggable(
        room, {.name = name, .type = InteractableType::WASHINGMACHINE_CLOTHES, .mass = 0.2f, .size = size}, position);
    platform::Transform* v = ViewOf(it);
    const MaterialPtr cloth = Paint(color);
    if (trousers) {
        // The waist covers z 0.05 to 0.15 and the legs reach up to 0.09, so they overlap under the
        // band. The legs' inner edges are at x = 0.025 on each side, which leaves a gap of 0.05
        // between them.
        Block(v, "Waist", Vector3(size.x, size.y, 0.1f), cloth, Vector3(0.0f, 0.0f, 0.1f), 0.025f);
        for (float side : {-1.0f, 1.0f})
            Block(v, side < 0 ? "LegLeft" : "LegRight", Vector3(0.17f, size.y, 0.26f), cloth, Vector3(side * 0.11f, 0.0f, -0.04f),
                  0.025f);
    } else {
        Block(v, "Body", Vector3(0.26f, size.y, size.z), cloth, Vector3(0.0f), 0.025f);
        // The sleeves start inside the body's edge and turn 25 degrees in opposite directions, so
        // both outer ends slope away from the collar. Being a tenth thinner than the body keeps
        // their top faces from sharing its plane where they overlap.
        for (float side : {-1.0f, 1.0f})
            Block(v, side < 0 ? "SleeveLeft" : "SleeveRight", Vector3(0.1f, size.y * 0.9f, 0.12f), cloth,
                  Vector3(side * 0.16f, 0.0f, 0.08f), 0.025f, Vector3(0.0f, side * 25.0f, 0.0f));
        // A tenth thicker than the body, so the white shows on top instead of being swallowed by
        // the cloth.
        Block(v, "Collar", Vector3(0.1f, size.y * 1.1f, 0.04f), Paint(kPropWhite), Vector3(0.0f, 0.0f, 0.14f), 0.015f);
    }
    auto* clothes = it->gameObject()->AddComponent<BathroomClothes>();
    clothes->View = v;
    // Reads the collider from the finished draggable, so this has to come after MakeDraggable.
    clothes->TouchDetector = it->TouchCollider;
    clothes->interactable = it;
    return clothes;
}

Interactable* MakePaperSheet(RoomParts& room, const std::string& name, const Vector3& position) {
    const Vector3 size{0.16f, 0.02f, 0.14f};
    Interactable* it = MakeDraggable(room, {.name = name, .mass = 0.2f, .size = size, .backHome = true}, position);
    Block(ViewOf(it), "Sheet", size, Paint(kPropWhite), Vector3(0.0f), 0.008f);
    // The strip is 5 percent thicker than the sheet, 0.021 against 0.02, so it shows as a line on
    // both faces. It is centred 0.01 inside the sheet's edge.
    Block(ViewOf(it), "Perforation", Vector3(size.x, size.y * 1.05f, 0.01f), Paint(Color(0.85f, 0.9f, 0.95f, 1.0f)),
          Vector3(0.0f, 0.0f, size.z * 0.5f - 0.01f), 0.0f);
    auto* member = it->gameObject()->AddComponent<InteractableCluster>();
    // Let go anywhere, it hops back into the dispenser; in the toilet it is flushed away.
    member->HideAfterCollected = true;
    it->gameObject()->AddComponent<InteractableDisposable>();
    return it;
}

}  // namespace content
