// The children's bedroom: two small beds, the baby's cradle under the window with curtains, a
// toy shelf and a hanging lamp.
#include <cmath>
#include <vector>

#include "content/house/Furniture.h"
#include "content/house/Rooms.h"
#include "content/house/props/Bedding.h"
#include "content/house/props/Food.h"
#include "content/house/props/HomeThings.h"
#include "content/house/props/Toys.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using platform::ProceduralMesh;
using platform::ProceduralTexture;
using furniture::kBedHeight;

// Read by both the shell and the curtains, so the hole in the wall and the cloth stay matched. The
// cradle's x of 1.4 is midway between 0.6 and 2.2; move one and the other needs moving too.
const Opening kWindow{0.6f, 2.2f, 1.5f, 2.75f};
const Vector3 kBedBlue{-3.65f, 0.0f, 2.05f};
const Vector3 kBedPink{-1.6f, 0.0f, 2.05f};
const Vector2 kBedSize{1.15f, 2.0f};
const Vector3 kCradle{1.4f, 0.0f, 2.45f};
constexpr float kCradleTop = 0.85f;
const Vector3 kToyShelf{3.7f, 0.0f, 2.65f};
const Vector3 kToyShelfSize{1.3f, 1.5f, 0.8f};
constexpr int kToyShelfCount = 2;
const Vector2 kLamp{-2.6f, 2.3f};  // on the wall between the beds
const Vector3 kRug{-0.6f, 0.0f, -0.6f};
// Things to carry.
const Vector3 kLittleTeddy{-3.65f, kBedHeight, 2.45f};
// The x repeats the pink bed's, as the teddy's and the pillow's repeat the blue bed's; nothing
// links them, so a moved bed leaves its things behind.
const Vector3 kSleepHat{-1.6f, kBedHeight, 2.5f};
const Vector3 kStoryBook{-2.6f, 0.0f, -0.9f};
// The height is worked out from the bookcase's own size and shelf count, so those two constants
// must stay declared above this line. Only the height follows the shelf: x and z are set by hand.
const Vector3 kRattle{3.5f, BookcaseShelfTop(kToyShelfSize.y, kToyShelfCount, 1), 2.5f};
const Vector3 kBabyBottle{3.95f, BookcaseShelfTop(kToyShelfSize.y, kToyShelfCount, 1), 2.5f};
const Vector3 kBluePillow{-3.65f, kBedHeight, 1.65f};

platform::GameObject* MakeCradle(RoomParts& room, const Vector3& position) {
    const Color wood{1.0f, 0.9f, 0.75f, 1.0f};
    const Vector3 basket{1.0f, 0.4f, 0.6f};
    platform::GameObject* cradle = Group(room.view, "Cradle", position);
    platform::Transform* t = cradle->transform();
    // Hung from its rim: the centre is 0.85 - 0.2 = 0.65, so the basket spans 0.45 to 0.85.
    Block(t, "Basket", basket, Paint(wood), Vector3(0.0f, kCradleTop - basket.y * 0.5f, 0.0f), 0.15f);
    Block(t, "Sheet", Vector3(basket.x - 0.1f, 0.04f, basket.z - 0.1f), Paint(Color(0.8f, 0.92f, 1.0f, 1.0f)),
          Vector3(0.0f, kCradleTop + 0.01f, 0.0f), 0.02f);
    // Its lower edge is at 0.8, sunk 0.05 below the rim so that no gap shows.
    Block(t, "Hood", Vector3(0.3f, 0.4f, basket.z), Pattern(ProceduralTexture::Stars(Color(0.75f, 0.88f, 1.0f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f), 3, 64)),
          Vector3(0.38f, kCradleTop + 0.15f, 0.0f), 0.12f);
    // A rocking stand: two curved feet.
    std::vector<Vector2> foot;
    // The outline's outer edge, an arc of radius 0.9 about a point 0.9 up. At angle 0 it touches
    // the floor at height 0; at the ends, 0.5 radians away, it has risen to about 0.11.
    for (int i = 0; i <= 10; ++i) {
        const float a = -0.5f + static_cast<float>(i) * 0.1f;
        foot.emplace_back(0.9f * std::sin(a), 0.9f - 0.9f * std::cos(a));
    }
    // The inner edge runs backwards, from the last angle to the first, so the 22 points go once
    // round the foot without crossing. Its radius of 0.84 makes the foot 0.06 thick.
    for (int i = 10; i >= 0; --i) {
        const float a = -0.5f + static_cast<float>(i) * 0.1f;
        foot.emplace_back(0.84f * std::sin(a), 0.9f - 0.84f * std::cos(a));
    }
    for (float side : {-1.0f, 1.0f}) {
        Shape(t, side < 0 ? "FootNear" : "FootFar", ProceduralMesh::Extrude(foot, 0.05f), Paint(Color(0.9f, 0.7f, 0.5f, 1.0f)),
              Vector3(0.0f, 0.0f, side * 0.22f));
        // Spans 0.025 to 0.475, so it ends inside the foot below and the basket above, whose
        // underside is at 0.45.
        Block(t, side < 0 ? "PostNear" : "PostFar", Vector3(0.06f, 0.45f, 0.06f), Paint(Color(0.9f, 0.7f, 0.5f, 1.0f)),
              Vector3(0.0f, 0.25f, side * 0.22f), 0.02f);
    }
    // One box from the floor to the rim stands in for the whole cradle; the hood rises above it.
    // It hangs under the room's solids and not under the cradle, hence the added position.
    Solid(room.solids, "CradleSolid", position + Vector3(0.0f, kCradleTop * 0.5f, 0.0f), Vector3(basket.x, kCradleTop, basket.z));
    return cradle;
}

ShellLook ChildrensShell() {
    ShellLook look;
    look.wall.wallpaper = ProceduralTexture::Stars(Color(0.75f, 0.9f, 1.0f, 1.0f), Color(1.0f, 0.97f, 0.7f, 1.0f), 5);
    look.wall.tile = Vector2(1.5f, 1.5f);
    look.floor = Pattern(ProceduralTexture::Checks(Color(0.98f, 0.85f, 0.65f, 1.0f), Color(0.93f, 0.78f, 0.6f, 1.0f), 2), Vector2(8.0f, 6.0f));
    look.windows = {kWindow};
    look.skirting = Color(1.0f, 0.85f, 0.55f, 1.0f);
    return look;
}

}  // namespace

// The cradle is the one piece modelled here; the rest comes from shared makers.
void BuildChildrensBedroom(RoomParts& room) {
    MakeRoomShell(room, ChildrensShell());
    MakeBed(room, "BlueBed", kBedBlue, kBedSize,
            Pattern(ProceduralTexture::Stripes(Color(0.5f, 0.75f, 1.0f, 1.0f), Color(0.8f, 0.92f, 1.0f, 1.0f), 4)),
            Color(0.55f, 0.75f, 1.0f, 1.0f));
    MakeBed(room, "PinkBed", kBedPink, kBedSize,
            Pattern(ProceduralTexture::Dots(Color(1.0f, 0.7f, 0.82f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f), 4, 0.25f)),
            Color(1.0f, 0.7f, 0.8f, 1.0f));
    MakeCradle(room, kCradle);
    MakeCurtains(room, "ChildrenCurtains", kWindow,
                 Pattern(ProceduralTexture::Stars(Color(1.0f, 0.85f, 0.5f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f), 3, 64)));
    MakeBookcase(room, "ToyShelf", kToyShelf, kToyShelfSize, kToyShelfCount, Color(1.0f, 0.75f, 0.55f, 1.0f));
    MakeWallLamp(room, "ChildrenLamp", kLamp, Color(1.0f, 0.9f, 0.5f, 1.0f));
    MakeRug(room, "ChildrenRug", kRug, Vector2(3.0f, 1.8f),
            Pattern(ProceduralTexture::Stripes(Color(0.7f, 0.9f, 0.65f, 1.0f), Color(1.0f, 1.0f, 0.85f, 1.0f), 4)));

    MakeTeddy(room, "LittleTeddy", kLittleTeddy, Color(0.95f, 0.92f, 0.95f, 1.0f));
    MakeSleepHat(room, kSleepHat);
    MakeBook(room, "StoryBook", kStoryBook, Color(1.0f, 0.8f, 0.3f, 1.0f));
    MakeRattle(room, kRattle);
    MakeBabyBottle(room, kBabyBottle);
    MakePillow(room, "BluePillow", kBluePillow, Color(0.8f, 0.9f, 1.0f, 1.0f));
}

}  // namespace content
