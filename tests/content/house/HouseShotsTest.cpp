// Draws every room of the built house offscreen, as a phone (1280x720) and a tablet (1024x768)
// see it, and checks the pictures: each room is drawn with many colours, its furniture covers a
// good share of the view, and no two rooms look alike. Skipped only where there is no offscreen
// OpenGL. With SUNNY_HOUSE_SHOTS set, the pictures are also written to a temporary folder for
// looking at by eye.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/SharedGlContext.h"
#include "HouseFixture.h"
#include "platform/camera/Screen.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/HeadlessGlContext.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"
#include "rooms/AmbientLight.h"
#include "rooms/AmbientLightReaction.h"

namespace {

using namespace house_testing;
using platform::PixelBuffer;

constexpr int kRooms = 7;
constexpr int kCell = 8;  // pixels a side of one thumbnail cell

// Measured with Mesa's llvmpipe on both screens: a room shows 280 to 510 colours (its bare shell
// 120 to 390, a blank picture 1); the furniture changes 6% (the kitchen and bathroom, whose
// cupboards line the back wall; the lamps are off by day) to 34% of the cells; two rooms differ
// by 20 to 60 on average. The limits sit at about half the lowest measure.
constexpr int kMinColours = 150;             // counted with 4 bits a channel
constexpr double kMinFurnitureShare = 0.03;  // of the thumbnail's cells
constexpr double kMinMeanDifference = 10.0;  // 0..255 a channel
// Night pictures are below this share of the day's brightness (measured: 0.35 to 0.55).
constexpr double kNightBrightnessShare = 0.75;
constexpr double kCellChanged = 12.0;        // a cell's mean channel difference that counts as changed


// Colours seen, each channel cut to 4 bits so that shading noise does not count.
int DistinctColours(const PixelBuffer& p) {
    std::vector<bool> seen(4096, false);
    int count = 0;
    const std::uint8_t* px = p.rgba.data();
    for (std::size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
        const std::size_t key = static_cast<std::size_t>((px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | px[i + 2] >> 4);
        if (!seen[key]) {
            seen[key] = true;
            ++count;
        }
    }
    return count;
}

// A picture averaged over kCell x kCell blocks, RGB 0..255: cheap to compare and blind to the
// jagged edges of single pixels.
struct Thumbnail {
    int width = 0;
    int height = 0;
    std::vector<float> rgb;

    explicit Thumbnail(const PixelBuffer& p) : width(p.width / kCell), height(p.height / kCell) {
        rgb.assign(static_cast<std::size_t>(width * height * 3), 0.0f);
        const std::uint8_t* px = p.rgba.data();
        for (int y = 0; y < height * kCell; ++y)
            for (int x = 0; x < width * kCell; ++x) {
                const std::uint8_t* from = px + (static_cast<std::size_t>(y) * p.width + x) * 4;
                float* to = &rgb[static_cast<std::size_t>((y / kCell) * width + x / kCell) * 3];
                to[0] += from[0];
                to[1] += from[1];
                to[2] += from[2];
            }
        for (float& v : rgb) v /= static_cast<float>(kCell * kCell);
    }

    // Mean absolute difference of cell `i`'s channels.
    double CellDifference(const Thumbnail& other, std::size_t i) const {
        return (std::abs(rgb[i * 3] - other.rgb[i * 3]) + std::abs(rgb[i * 3 + 1] - other.rgb[i * 3 + 1]) +
                std::abs(rgb[i * 3 + 2] - other.rgb[i * 3 + 2])) / 3.0;
    }
    std::size_t cells() const { return static_cast<std::size_t>(width * height); }

    // The mean of every channel of every cell, 0..255.
    double Brightness() const {
        double total = 0.0;
        for (float v : rgb) total += v;
        return rgb.empty() ? 0.0 : total / static_cast<double>(rgb.size());
    }

    double MeanDifference(const Thumbnail& other) const {
        double total = 0.0;
        for (std::size_t i = 0; i < cells(); ++i) total += CellDifference(other, i);
        return total / static_cast<double>(cells());
    }
    // The share of cells that differ noticeably.
    double ChangedShare(const Thumbnail& other) const {
        std::size_t changed = 0;
        for (std::size_t i = 0; i < cells(); ++i) changed += CellDifference(other, i) > kCellChanged ? 1 : 0;
        return static_cast<double>(changed) / static_cast<double>(cells());
    }
};

struct ScreenSize {
    int width;
    int height;
};

void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

class HouseShotsTest : public HouseFixture, public testing::WithParamInterface<ScreenSize> {
protected:
    // The house is built only once the GL back end and the screen size are in place.
    void SetUp() override {
        std::string whyNot;
        if (!testing_support::SharedGlContext(whyNot)) GTEST_SKIP() << "no offscreen OpenGL: " << whyNot;
        AmbientLight::LightIsTurnedOn = false;  // shared by the whole program
        platform::Screen::SetResolution(GetParam().width, GetParam().height);
        renderer = &platform::Renderer::Of(world.engine());
        renderer->SetBackend(platform::GlRenderBackend::Create());
        ASSERT_TRUE(renderer->backend().draws());
        BuildAndLoad();
    }

    PixelBuffer Picture() {
        PixelBuffer picture;
        EXPECT_TRUE(renderer->ReadPixels(picture));
        EXPECT_EQ(picture.width, GetParam().width);
        EXPECT_EQ(picture.height, GetParam().height);
        return picture;
    }

    // The room in view with only its walls: every piece of its look but the shell hidden.
    PixelBuffer BareRoom(int n) {
        platform::Transform* view = layout.rooms[static_cast<std::size_t>(n)]->RoomView;
        const auto showFurniture = [view](bool show) {
            for (int i = 0; i < view->childCount(); ++i)
                if (platform::GameObject* piece = view->GetChild(i)->gameObject(); piece->name != "Shell") piece->SetActive(show);
        };
        showFurniture(false);
        world.Step();
        PixelBuffer bare = Picture();
        showFurniture(true);
        return bare;
    }

    // Writes the picture as a PNG when SUNNY_HOUSE_SHOTS is set.
    void KeepForTheEye(const PixelBuffer& picture, int room, const std::string& when = "") const {
        if (!std::getenv("SUNNY_HOUSE_SHOTS")) return;
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sunny-house-shots";
        std::filesystem::create_directories(folder);
        const std::filesystem::path file =
            folder / ("room" + std::to_string(room) + when + "_" + std::to_string(GetParam().width) + "x" +
                      std::to_string(GetParam().height) + ".png");
        EXPECT_TRUE(picture.WritePng(file.string())) << file;
        if (room == 0) std::printf("room pictures in %s\n", folder.c_str());
    }

    void TearDown() override { AmbientLight::LightIsTurnedOn = false; }

    platform::Renderer* renderer = nullptr;
};

TEST_P(HouseShotsTest, EveryRoomIsDrawnFurnishedAndUnlikeTheOthers) {
    std::vector<Thumbnail> rooms;
    for (int n = 0; n < kRooms; ++n) {
        SCOPED_TRACE("room " + std::to_string(n));
        ShowRoom(n);
        const PixelBuffer picture = Picture();
        KeepForTheEye(picture, n);
        EXPECT_GE(DistinctColours(picture), kMinColours);
        rooms.emplace_back(picture);
        EXPECT_GE(rooms.back().ChangedShare(Thumbnail(BareRoom(n))), kMinFurnitureShare);
    }
    for (std::size_t a = 0; a < rooms.size(); ++a)
        for (std::size_t b = a + 1; b < rooms.size(); ++b)
            EXPECT_GT(rooms[a].MeanDifference(rooms[b]), kMinMeanDifference) << "rooms " << a << " and " << b;
}

// Night in every room: the far end of the day/night slider makes each room, and what its windows
// show, clearly darker, and lights every lamp of the room; its pictures are kept by day and by
// night (14 with SUNNY_HOUSE_SHOTS).
TEST_P(HouseShotsTest, EveryRoomIsClearlyDarkerAtNightWithItsLampsLit) {
    AmbientLight* light = layout.ambientLight;
    ASSERT_NE(light, nullptr);
    for (int n = 0; n < kRooms; ++n) {
        SCOPED_TRACE("room " + std::to_string(n));
        ShowRoom(n);
        light->UpdateLight(0.0f);
        world.Step();
        const PixelBuffer day = Picture();
        KeepForTheEye(day, n, "-day");
        light->UpdateLight(1.0f);
        world.Step();
        const PixelBuffer night = Picture();
        KeepForTheEye(night, n, "-night");
        EXPECT_LT(Thumbnail(night).Brightness(), kNightBrightnessShare * Thumbnail(day).Brightness());

        std::vector<platform::Light*> lights;
        layout.rooms[static_cast<std::size_t>(n)]->RoomView->gameObject()->GetComponentsInChildren(lights, true);
        int lamps = 0;
        for (const platform::Light* lamp : lights) {
            // Lamps switch on at night; other lights (the oven's) follow what they light.
            if (lamp->type != platform::LightType::Point || !lamp->GetComponentInParent<AmbientLightReaction>(true))
                continue;
            ++lamps;
            EXPECT_TRUE(lamp->gameObject()->activeInHierarchy()) << lamp->gameObject()->Path();
        }
        EXPECT_GE(lamps, 1);
    }
    light->UpdateLight(0.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, HouseShotsTest, testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
                         [](const testing::TestParamInfo<ScreenSize>& screen) {
                             return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace
