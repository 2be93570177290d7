// The bathroom with its laundry corner: a shower, the washing machine with its round door and
// a laundry basket, a washbasin under a mirror, a toilet and a towel rail, and the things to
// wash and groom with. What they do is added by PlaceBathroom (BathroomActivities.cpp).
#include "content/house/Furniture.h"
#include "content/house/Openables.h"
#include "content/house/Rooms.h"
#include "content/house/props/BathThings.h"
#include "content/house/props/Toys.h"
#include "core/Door.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using platform::ProceduralMesh;
using platform::ProceduralTexture;

const Opening kWindow{2.6f, 3.8f, 1.8f, 2.8f};
// The tray is 1.4 wide and 1.6 deep around this point, so it covers x -4.55 to -3.15 and z 1.45 to
// 3.05. The puddle, the clothes and the mop have room-local places chosen around those edges, so
// moving the shower means moving them too.
const Vector3 kShower{-3.85f, 0.0f, 2.25f};
const Vector3 kWashbasin{1.0f, 0.0f, 2.75f};
// Height of the washbasin's upper surface, on which the duck and the soap rest. MakeWashbasinTap
// in BathroomActivities.cpp repeats the value for the tap and its water, so change both together.
constexpr float kBasinTop = 0.9f;
const Vector3 kToilet{3.2f, 0.0f, 2.6f};
const Vector3 kTowelRail{-0.45f, 1.6f, room::kBackWall - 0.05f};
const Vector3 kBathShelf{1.0f, 1.3f, room::kBackWall - 0.14f};
const Vector2 kLamp{1.0f, 2.55f};  // on the wall above the mirror
// Things to carry.
const Vector3 kRubberDuck{0.6f, kBasinTop, 2.6f};
// The duck and the soap lie on either side of the bowl: the bowl covers x 0.75 to 1.25 and the top
// x 0.375 to 1.625, which leaves 0.6 and 1.45 on the rim.
const Vector3 kSoap{1.45f, kBasinTop, 2.6f};
const Vector3 kToiletPaper{4.15f, 0.0f, 2.45f};  // a new roll, right of the toilet
const Vector3 kTowel{0.5f, 0.0f, -0.6f};
// The grooming tools, on a stool by the toilet.
const Vector3 kStool{2.3f, 0.0f, 1.0f};
// The outer tools lie 0.3 from the middle and the top reaches 0.45, so each keeps 0.15 to the
// edge.
const Vector2 kStoolTop{0.9f, 0.45f};
constexpr float kStoolHeight = 0.55f;
const Vector3 kScissors{kStool.x - 0.3f, kStoolHeight, kStool.z};
const Vector3 kHairDryer{kStool.x, kStoolHeight, kStool.z};
const Vector3 kShaver{kStool.x + 0.3f, kStoolHeight, kStool.z};
// The washing things on a low bench in front, far enough apart for a finger to find each, and
// the mop by the shower.
const Vector3 kBench{2.5f, 0.0f, -0.45f};
// Half the top is 0.95 and the outermost things lie 0.7 from the middle, so 0.25 stays free at
// each end. Neighbours are 0.45 to 0.48 apart.
const Vector2 kBenchTop{1.9f, 0.45f};
constexpr float kBenchHeight = 0.45f;
const Vector3 kSponge{kBench.x - 0.7f, kBenchHeight, kBench.z};
const Vector3 kHairBrush{kBench.x - 0.22f, kBenchHeight, kBench.z};
const Vector3 kToothbrush{kBench.x + 0.25f, kBenchHeight, kBench.z};
const Vector3 kPerfume{kBench.x + 0.7f, kBenchHeight, kBench.z};
const Vector3 kMop{-2.92f, 0.0f, 1.7f};

const Color kPorcelain{0.98f, 0.99f, 1.0f, 1.0f};
const Color kChrome{0.8f, 0.83f, 0.88f, 1.0f};

// Parts are placed in the group's own frame, with the floor at y 0 and the back wall towards +z.
// PlaceBathroom later finds this group by the name "Shower" and hangs the working parts on it in
// the same frame, so its name and measures are shared with BathroomActivities.cpp.
platform::GameObject* MakeShower(RoomParts& room, const Vector3& position) {
    const Vector2 tray{1.4f, 1.6f};
    platform::GameObject* shower = Group(room.view, "Shower", position);
    platform::Transform* t = shower->transform();
    // A block is placed by its middle, so half the height, 0.06, sets the tray on the floor and
    // puts its top at 0.12, the height on which characters stand.
    Block(t, "Tray", Vector3(tray.x, 0.12f, tray.y), Paint(kPorcelain), Vector3(0.0f, 0.06f, 0.0f), 0.04f);
    Block(t, "Tiles", Vector3(tray.x, 2.4f, 0.04f),
          Pattern(ProceduralTexture::Checks(Color(0.6f, 0.85f, 0.95f, 1.0f), Color(0.8f, 0.95f, 1.0f, 1.0f), 4), Vector2(2.0f, 3.0f)),
          Vector3(0.0f, 1.2f, tray.y * 0.5f - 0.02f), 0.0f);
    Shape(t, "Pipe", ProceduralMesh::Cylinder(0.025f, 1.3f, 10), Paint(kChrome), Vector3(0.0f, 1.45f, tray.y * 0.5f - 0.08f));
    Shape(t, "Head", ProceduralMesh::Cone(0.16f, 0.12f, 20), Paint(kChrome), Vector3(0.0f, 2.1f, tray.y * 0.5f - 0.3f), Vector3(180.0f, 0.0f, 0.0f));
    // The quarter turn lays the cylinder along z. It is 0.25 long around z 0.62, so it runs from
    // about 0.495 to 0.745 and joins the head at 0.5 to the pipe at 0.72.
    Shape(t, "Arm", ProceduralMesh::Cylinder(0.02f, 0.25f, 8), Paint(kChrome), Vector3(0.0f, 2.12f, tray.y * 0.5f - 0.18f), Vector3(90.0f, 0.0f, 0.0f));
    // Only the tray gets a solid here, not the tiles or the pipe. The solid hangs under
    // room.solids and not under the group, so the position has to be added by hand.
    Solid(room.solids, "ShowerSolid", position + Vector3(0.0f, 0.06f, 0.0f), Vector3(tray.x, 0.12f, tray.y));
    return shower;
}

// The heights are derived from kBasinTop: the cabinet ends at 0.82 and the 0.08 thick top fills
// the rest up to 0.9. The group's name is what PlaceBathroom looks for when it adds the tap.
platform::GameObject* MakeWashbasin(RoomParts& room, const Vector3& position) {
    platform::GameObject* basin = Group(room.view, "Washbasin", position);
    platform::Transform* t = basin->transform();
    Block(t, "Cabinet", Vector3(1.2f, kBasinTop - 0.08f, 0.6f), Paint(Color(0.6f, 0.82f, 0.95f, 1.0f)),
          Vector3(0.0f, (kBasinTop - 0.08f) * 0.5f, 0.0f), 0.04f);
    Block(t, "Top", Vector3(1.25f, 0.08f, 0.62f), Paint(kPorcelain), Vector3(0.0f, kBasinTop - 0.04f, 0.0f), 0.03f);
    // There is no hole in the top: the bowl is a thin plate whose upper face stands at 0.917, just
    // above the top's 0.9. Level with the top, the two faces would flicker.
    Block(t, "Bowl", Vector3(0.5f, 0.03f, 0.36f), Paint(Color(0.85f, 0.92f, 0.98f, 1.0f)), Vector3(0.0f, kBasinTop + 0.002f, 0.0f), 0.1f);
    Shape(t, "Tap", ProceduralMesh::Capsule(0.025f, 0.25f, 10, 4), Paint(kChrome), Vector3(0.0f, kBasinTop + 0.1f, 0.24f));
    Block(t, "Mirror", Vector3(0.9f, 0.7f, 0.03f), Glow(Color(0.82f, 0.93f, 1.0f, 1.0f)), Vector3(0.0f, 1.85f, 0.32f), 0.1f);
    // The frame is a larger plate behind the mirror, 0.1 wider and higher, so 0.05 of it shows on
    // every side. It must stay at the greater z or it would cover the mirror.
    Block(t, "MirrorFrame", Vector3(1.0f, 0.8f, 0.02f), Paint(Color(1.0f, 0.8f, 0.5f, 1.0f)), Vector3(0.0f, 1.85f, 0.34f), 0.12f);
    Solid(room.solids, "WashbasinSolid", position + Vector3(0.0f, kBasinTop * 0.5f, 0.0f), Vector3(1.25f, kBasinTop, 0.62f));
    return basin;
}

// The ring's top, near 0.5, and the bowl's middle at z -0.12 are repeated as kSeatTop and kBowl in
// BathroomActivities.cpp, where the lid and the sitters are placed by them.
platform::GameObject* MakeToilet(RoomParts& room, const Vector3& position) {
    platform::GameObject* toilet = Group(room.view, "Toilet", position);
    platform::Transform* t = toilet->transform();
    const MaterialPtr white = Paint(kPorcelain);
    Shape(t, "Foot", ProceduralMesh::Cylinder(0.17f, 0.3f), white, Vector3(0.0f, 0.15f, -0.05f));
    Shape(t, "Bowl", ProceduralMesh::Cylinder(0.25f, 0.16f), white, Vector3(0.0f, 0.36f, -0.12f));
    Shape(t, "Seat", ProceduralMesh::Torus(0.2f, 0.05f, 24, 8), Paint(Color(0.7f, 0.88f, 1.0f, 1.0f)), Vector3(0.0f, 0.46f, -0.12f));
    Block(t, "Cistern", Vector3(0.5f, 0.45f, 0.22f), white, Vector3(0.0f, 0.72f, 0.2f), 0.06f);
    Shape(t, "Flush", ProceduralMesh::Cylinder(0.05f, 0.03f, 12), Paint(kChrome), Vector3(0.0f, 0.96f, 0.2f));
    Solid(room.solids, "ToiletSolid", position + Vector3(0.0f, 0.25f, -0.05f), Vector3(0.5f, 0.5f, 0.6f));
    return toilet;
}

// The bar's quarter turn about z lays it along x. The towel's middle is 0.33 below the bar and its
// height 0.7, so its upper edge ends 0.02 above the bar's axis and seems to hang over it.
platform::GameObject* MakeTowelRail(RoomParts& room, const Vector3& position) {
    platform::GameObject* rail = Group(room.view, "TowelRail", position);
    platform::Transform* t = rail->transform();
    Shape(t, "Bar", ProceduralMesh::Cylinder(0.02f, 0.8f, 8), Paint(kChrome), Vector3(0.0f), Vector3(0.0f, 0.0f, 90.0f));
    Block(t, "HangingTowel", Vector3(0.6f, 0.7f, 0.04f),
          Pattern(ProceduralTexture::Stripes(Color(1.0f, 0.7f, 0.6f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f), 3, false)),
          Vector3(0.0f, -0.33f, -0.03f), 0.02f);
    return rail;
}

ShellLook BathroomShell() {
    ShellLook look;
    look.wall.wallpaper = ProceduralTexture::Checks(Color(0.8f, 0.95f, 0.95f, 1.0f), Color(0.92f, 1.0f, 1.0f, 1.0f), 4);
    look.wall.tile = Vector2(0.8f, 0.8f);
    look.floor = Pattern(ProceduralTexture::Checks(Color(0.65f, 0.85f, 0.95f, 1.0f), Color(0.95f, 0.98f, 1.0f, 1.0f), 2), Vector2(12.0f, 9.0f));
    look.windows = {kWindow};
    look.skirting = Color(0.6f, 0.82f, 0.95f, 1.0f);
    return look;
}

}  // namespace

// Builds the look and the things to carry. PlaceBathroom works on the result, finding "Shower",
// "Washbasin" and "Toilet" by name, so this must run first. The stool and the bench take the same
// constants as the things on them, so a changed height or place moves both.
void BuildBathroom(RoomParts& room) {
    MakeRoomShell(room, BathroomShell());
    MakeShower(room, kShower);
    BuildLaundryCorner(room);
    MakeWashbasin(room, kWashbasin);
    MakeToilet(room, kToilet);
    MakeTowelRail(room, kTowelRail);
    MakeWallShelf(room, "BathShelf", kBathShelf, 0.8f, Color(1.0f, 0.85f, 0.6f, 1.0f));
    MakeWallLamp(room, "BathroomLamp", kLamp, Color(0.7f, 0.95f, 0.95f, 1.0f));
    MakeRug(room, "BathMat", Vector3(0.5f, 0.0f, -0.6f), Vector2(1.6f, 1.0f),
            Pattern(ProceduralTexture::Dots(Color(0.6f, 0.85f, 1.0f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f), 4, 0.25f)));

    MakeRubberDuck(room, kRubberDuck);
    MakeSoap(room, kSoap);
    MakeToiletPaper(room, kToiletPaper);
    MakeTowel(room, kTowel);
    MakeTable(room, "BathStool", kStool, kStoolTop, kStoolHeight, Color(1.0f, 0.8f, 0.55f, 1.0f));
    MakeScissors(room, kScissors);
    MakeHairDryer(room, kHairDryer);
    MakeShaver(room, kShaver);
    MakeTable(room, "BathBench", kBench, kBenchTop, kBenchHeight, Color(0.75f, 0.9f, 0.8f, 1.0f));
    MakeSponge(room, kSponge);
    MakeHairBrush(room, kHairBrush);
    MakeToothbrush(room, kToothbrush);
    MakePerfume(room, kPerfume);
    MakeMop(room, kMop);
}

}  // namespace content
