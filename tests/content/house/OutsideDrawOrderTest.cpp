// The outside (lawn, street, the houses across the road, clouds, cars) is drawn after the house,
// so that the walls' depth turns most of it away before it is shaded: every one of its meshes is
// in the scenery queue and none of the house's is, and drawing it last changes no pixel while it
// still shows through the living room's windows and open front door.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/SharedGlContext.h"
#include "HouseFixture.h"
#include "platform/camera/Screen.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/HeadlessGlContext.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace {

using namespace house_testing;
using platform::MeshRenderer;
using platform::PixelBuffer;
using platform::RenderQueue;

constexpr int kWidth = 320;
constexpr int kHeight = 180;


class OutsideDrawOrderTest : public HouseFixture {
protected:
    std::vector<MeshRenderer*> RenderersUnder(const char* name) {
        platform::GameObject* root = world.engine().FindGameObject(name);
        EXPECT_NE(root, nullptr) << name;
        std::vector<MeshRenderer*> found;
        if (root) root->GetComponentsInChildren(found, true);
        return found;
    }

    std::vector<MeshRenderer*> Outside() {
        std::vector<MeshRenderer*> all = RenderersUnder("Outside");
        const std::vector<MeshRenderer*> cars = RenderersUnder("Cars");
        all.insert(all.end(), cars.begin(), cars.end());
        return all;
    }
};

// Pixels (of the two pictures) whose channels differ by more than `tolerance` (0..255).
int DifferingPixels(const PixelBuffer& a, const PixelBuffer& b, int tolerance) {
    int count = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > tolerance) {
                ++count;
                break;
            }
    return count;
}

}  // namespace

TEST_F(OutsideDrawOrderTest, TheOutsideAndOnlyTheOutsideIsScenery) {
    const std::vector<MeshRenderer*> outside = Outside();
    ASSERT_GT(outside.size(), 50u) << "lawn, street, neighbours, clouds and cars";
    for (const MeshRenderer* r : outside) EXPECT_EQ(r->renderQueue, RenderQueue::Scenery) << r->gameObject()->Path();
    for (RoomController* room : layout.rooms) {
        std::vector<MeshRenderer*> inside;
        room->gameObject()->GetComponentsInChildren(inside, true);
        ASSERT_FALSE(inside.empty());
        for (const MeshRenderer* r : inside) EXPECT_EQ(r->renderQueue, RenderQueue::Geometry) << r->gameObject()->Path();
    }
}

TEST_F(OutsideDrawOrderTest, DrawnLastTheOutsideLooksTheSameAndShowsThroughTheLivingRoom) {
    std::string whyNot;
    if (!testing_support::SharedGlContext(whyNot)) GTEST_SKIP() << "no offscreen OpenGL: " << whyNot;
    platform::Screen::SetResolution(kWidth, kHeight);
    platform::Renderer& renderer = platform::Renderer::Of(world.engine());
    renderer.SetBackend(platform::GlRenderBackend::Create());
    ASSERT_TRUE(renderer.backend().draws());
    ShowRoom(1);
    // Drawn again without a step in between, so that nothing in the room moves.
    const auto picture = [&] {
        renderer.Draw();
        PixelBuffer p;
        EXPECT_TRUE(renderer.ReadPixels(p));
        return p;
    };
    const PixelBuffer last = picture();
    const std::vector<MeshRenderer*> outside = Outside();
    for (MeshRenderer* r : outside) r->renderQueue = RenderQueue::Geometry;
    const PixelBuffer mixedIn = picture();
    EXPECT_EQ(DifferingPixels(last, mixedIn, 2), 0) << "the order of drawing changes no pixel";
    for (MeshRenderer* r : outside) r->gameObject()->SetActive(false);
    const PixelBuffer without = picture();
    // Through the windows and the door the lawn, the street and the houses across the road show.
    EXPECT_GT(DifferingPixels(last, without, 8), kWidth * kHeight / 100);
}
