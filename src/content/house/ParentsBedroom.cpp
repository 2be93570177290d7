// The parents' bedroom: a double bed under the window with curtains, bedside tables with lamps,
// a wardrobe with two doors and a closet with three drawers.
#include <string>

#include "content/house/Furniture.h"
#include "content/house/Openables.h"
#include "content/house/Rooms.h"
#include "content/house/props/Bedding.h"
#include "content/house/props/Garments.h"
#include "content/house/props/HomeThings.h"
#include "content/house/props/Kitchenware.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

namespace {

using platform::ProceduralTexture;
using furniture::kBedHeight;
using furniture::kSideTableHeight;

// Used for both the wall opening and the curtains, so the two stay aligned. The first two values
// have their midpoint at 0.4, the x of the bed and the rug; shift them together.
const Opening kWindow{-0.5f, 1.3f, 1.55f, 2.75f};
const Vector3 kBed{0.4f, 0.0f, 1.95f};
const Vector2 kBedSize{2.1f, 2.2f};
// The bedside tables stand 1.55 to either side of the bed's x: 0.4 - 1.55 = -1.15 and 0.4 + 1.55 =
// 1.95. Moving the bed means moving these, the pillows, the clock and the book too.
const Vector3 kBedsideLeft{-1.15f, 0.0f, 2.75f};
const Vector3 kBedsideRight{1.95f, 0.0f, 2.75f};
const Vector2 kBedsideTop{0.55f, 0.5f};
// Position, size, panel thickness and shelf heights all come from the wardrobe constants, so
// change them there to keep doors, shelves and solids in step.
const Vector3 kWardrobe = wardrobe::kPosition;
const Vector3 kWardrobeSize = wardrobe::kSize;
const Vector3 kCloset{3.6f, 0.0f, 2.7f};
const Vector3 kClosetSize{1.4f, 1.2f, 0.75f};
// Things to carry.
const Vector3 kPillowLeft{-0.05f, kBedHeight, 2.5f};
// The pillows lie 0.45 to either side of the bed's centre line.
const Vector3 kPillowRight{0.85f, kBedHeight, 2.5f};
const Vector3 kAlarmClock{1.95f, kSideTableHeight, 2.6f};
const Vector3 kRedBook{-1.15f, kSideTableHeight, 2.6f};
const Vector3 kShoes{-2.0f, 0.0f, -0.9f};
// Takes its height from the closet, so the cup stays on top if the closet's height changes; x and
// z must be kept within the closet's top by hand.
const Vector3 kTeaCup{3.3f, kClosetSize.y, 2.55f};

const Color kWood{0.95f, 0.8f, 0.62f, 1.0f};
const Color kFronts{1.0f, 0.93f, 0.85f, 1.0f};

// The wardrobe is open inside: sides, back, top and shelves are each a panel with its own
// solid, so the garments on the shelves rest there and are seen and reached once its doors open.
platform::GameObject* MakeWardrobe(RoomParts& room, const Vector3& position) {
    const Vector3 size = kWardrobeSize;
    const float p = wardrobe::kPanel;
    platform::GameObject* wardrobe = Group(room.view, "Wardrobe", position);
    platform::Transform* t = wardrobe->transform();
    const MaterialPtr wood = Paint(kWood);
    const MaterialPtr inside = Paint(Color(0.85f, 0.68f, 0.52f, 1.0f));
    struct Panel {
        const char* name;
        Vector3 centre;
        Vector3 size;
        // Points at one of the two local materials above, so a Panel must not outlive this
        // function.
        const MaterialPtr* look;
    };
    // Centres are measured from the middle of the wardrobe's base, and each panel is pulled in by
    // half its thickness so its outer face matches the overall size. There is no front panel: the
    // doors close that side.
    const Panel panels[] = {
        {"Back", Vector3(0.0f, size.y * 0.5f, size.z * 0.5f - p * 0.5f), Vector3(size.x, size.y, p), &inside},
        {"SideLeft", Vector3(-size.x * 0.5f + p * 0.5f, size.y * 0.5f, 0.0f), Vector3(p, size.y, size.z), &wood},
        {"SideRight", Vector3(size.x * 0.5f - p * 0.5f, size.y * 0.5f, 0.0f), Vector3(p, size.y, size.z), &wood},
        {"Roof", Vector3(0.0f, size.y - p * 0.5f, 0.0f), Vector3(size.x, p, size.z), &wood},
    };
    for (const Panel& panel : panels) {
        Block(t, panel.name, panel.size, *panel.look, panel.centre, 0.015f);
        // Blocks are children of the wardrobe, but solids hang under room.solids, so the
        // wardrobe's position has to be added here.
        Solid(room.solids, std::string("Wardrobe") + panel.name + "Solid", position + panel.centre, panel.size);
    }
    for (int i = 0; i < wardrobe::kShelves; ++i) {
        // Here y is the height of the shelf's top above the ground, not a thickness. Width loses
        // both side panels and depth loses the back panel.
        const Vector3 board(size.x - 2.0f * p, wardrobe::kShelfTops[i], size.z - p);
        // The shift of half a panel towards the front keeps the board's front edge level with the
        // sides and its rear edge against the back panel.
        const Vector3 centre(0.0f, board.y * 0.5f, -p * 0.5f);
        const std::string name = "WardrobeShelf" + std::to_string(i);
        // The lowest is the wardrobe's floor, solid down to the ground; the others are boards.
        const Vector3 extent = i == wardrobe::kShelves - 1 ? board : Vector3(board.x, p, board.z);
        // For a thin board the centre is lowered by half a panel, so its upper surface lies
        // exactly at the listed height, where garments rest. With a top at 1.0 and a panel of 0.05
        // the centre would be 0.975.
        const Vector3 at = i == wardrobe::kShelves - 1 ? centre : Vector3(0.0f, board.y - p * 0.5f, -p * 0.5f);
        Block(t, name, extent, inside, at, 0.01f);
        Solid(room.solids, name + "Solid", position + at, extent);
    }
    // Each leaf is 0.04 narrower than half the wardrobe and centred on its half, leaving 0.02 at
    // the outer edge and 0.04 between the two leaves. The height leaves 0.08 above and below.
    const Vector3 leaf{size.x * 0.5f - 0.04f, size.y - 0.16f, 0.06f};
    // Puts the rear face of the leaves on the front plane of the side panels, so closed doors do
    // not cut into the shelves.
    const float z = -size.z * 0.5f - leaf.z * 0.5f;
    // The hinges are on the outer edges, so the leaves part in the middle and clear the shelves.
    MakeSwingDoor(room, t, {"WardrobeDoorLeft", Vector3(-size.x * 0.25f, size.y * 0.5f, z), leaf, Hinge::Left, Paint(kFronts),
                            Color(0.85f, 0.65f, 0.4f, 1.0f)});
    MakeSwingDoor(room, t, {"WardrobeDoorRight", Vector3(size.x * 0.25f, size.y * 0.5f, z), leaf, Hinge::Right, Paint(kFronts),
                            Color(0.85f, 0.65f, 0.4f, 1.0f)});
    return wardrobe;
}

// The body is one closed block with no hollow for the drawers; their boxes stay hidden inside it
// until they slide out.
platform::GameObject* MakeCloset(RoomParts& room, const Vector3& position) {
    const Vector3 size = kClosetSize;
    platform::GameObject* closet = Group(room.view, "Closet", position);
    platform::Transform* t = closet->transform();
    Block(t, "Body", size, Paint(kWood), Vector3(0.0f, size.y * 0.5f, 0.0f), 0.05f);
    const char* names[3] = {"ClosetDrawerBottom", "ClosetDrawerMiddle", "ClosetDrawerTop"};
    const Color fronts[3] = {{1.0f, 0.75f, 0.7f, 1.0f}, {1.0f, 0.88f, 0.65f, 1.0f}, {0.75f, 0.88f, 1.0f, 1.0f}};
    // Keeps 0.06 free at top and bottom and splits the rest: (1.2 - 0.12) / 3 = 0.36 for each
    // drawer.
    const float drawerHeight = (size.y - 0.12f) / 3.0f;
    for (int i = 0; i < 3; ++i) {
        const Vector3 front{size.x - 0.1f, drawerHeight - 0.04f, 0.05f};
        // Index 0 is the bottom drawer. The centres come out at 0.24, 0.60 and 0.96, and fronts
        // 0.32 high leave 0.04 between them.
        const float y = 0.06f + drawerHeight * (static_cast<float>(i) + 0.5f);
        // At z = -0.355 the front, 0.05 thick, stands 0.005 proud of the body, enough to be seen.
        // The box ends at 0.07 when closed, well inside the body, and a pull of 0.4 leaves its
        // rear end just within it. The hinge value only fills its place, as a drawer does not use
        // it.
        MakeDrawer(room, t, {names[i], Vector3(0.0f, y, -size.z * 0.5f + 0.02f), front, Hinge::Left, Paint(fronts[i]),
                             Color(0.85f, 0.65f, 0.4f, 1.0f)},
                   0.4f);
    }
    // A single fixed solid covers the body; it does not follow the drawers when they open.
    Solid(room.solids, "ClosetSolid", position + Vector3(0.0f, size.y * 0.5f, 0.0f), size);
    return closet;
}

ShellLook ParentsShell() {
    ShellLook look;
    look.wall.wallpaper = ProceduralTexture::Stripes(Color(0.85f, 0.82f, 1.0f, 1.0f), Color(0.93f, 0.9f, 1.0f, 1.0f), 6);
    look.wall.tile = Vector2(1.4f, 1.4f);
    look.floor = Pattern(ProceduralTexture::Stripes(Color(0.88f, 0.7f, 0.55f, 1.0f), Color(0.82f, 0.64f, 0.5f, 1.0f), 4, false),
                         Vector2(4.0f, 4.0f));
    look.windows = {kWindow};
    return look;
}

}  // namespace

// The furniture is placed with the same constants as the things that rest on it. Wardrobe before
// closet also sets the order in the layout's door list: left door, right door, then the drawers
// from bottom to top.
void BuildParentsBedroom(RoomParts& room) {
    MakeRoomShell(room, ParentsShell());
    MakeBed(room, "DoubleBed", kBed, kBedSize,
            Pattern(ProceduralTexture::Checks(Color(0.6f, 0.7f, 1.0f, 1.0f), Color(0.75f, 0.85f, 1.0f, 1.0f), 4), Vector2(2.0f, 1.5f)),
            Color(0.8f, 0.6f, 0.45f, 1.0f));
    MakeTable(room, "BedsideTableLeft", kBedsideLeft, kBedsideTop, kSideTableHeight, kWood);
    MakeTable(room, "BedsideTableRight", kBedsideRight, kBedsideTop, kSideTableHeight, kWood);
    // The lamps stand towards the back of the tabletops, at z 2.87 and 2.90, leaving room in front
    // for the book and the clock at 2.6.
    MakeTableLamp(room, "BedsideLampLeft", kBedsideLeft + Vector3(0.0f, kSideTableHeight, 0.12f), Color(1.0f, 0.75f, 0.7f, 1.0f));
    MakeTableLamp(room, "BedsideLampRight", kBedsideRight + Vector3(-0.05f, kSideTableHeight, 0.15f), Color(1.0f, 0.75f, 0.7f, 1.0f));
    MakeCurtains(room, "ParentsCurtains", kWindow,
                 Pattern(ProceduralTexture::Dots(Color(1.0f, 0.7f, 0.65f, 1.0f), Color(1.0f, 0.92f, 0.9f, 1.0f), 3, 0.25f)));
    MakeWardrobe(room, kWardrobe);
    MakeCloset(room, kCloset);
    MakeRug(room, "BedroomRug", Vector3(0.4f, 0.0f, -0.6f), Vector2(3.0f, 1.6f),
            Pattern(ProceduralTexture::Dots(Color(0.7f, 0.85f, 1.0f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f), 6, 0.2f)));

    MakePillow(room, "PillowLeft", kPillowLeft, Color(1.0f, 1.0f, 1.0f, 1.0f));
    MakePillow(room, "PillowRight", kPillowRight, Color(1.0f, 0.9f, 0.95f, 1.0f));
    MakeAlarmClock(room, kAlarmClock);
    MakeBook(room, "RedBook", kRedBook, Color(1.0f, 0.45f, 0.4f, 1.0f));
    MakeShoes(room, kShoes);
    MakeCup(room, "TeaCup", kTeaCup, Color(0.7f, 0.6f, 1.0f, 1.0f));
}

}  // namespace content
