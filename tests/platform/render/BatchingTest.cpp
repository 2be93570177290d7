// Instanced batching in the OpenGL back end: a batched frame shows the same pixels as the same
// frame drawn one item per draw, only neighbours that may share a draw do, placements reach the
// shader intact (skewed normals included), and a frame bigger than the instance buffer still
// draws every item.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/Light.h"
#include "platform/render/ProceduralTexture.h"
#include "RenderFixture.h"
#include "support/AllocCounter.h"

using namespace platform;
using render_testing::Near;

namespace {

class BatchingTest : public render_testing::RenderFixture {
protected:
    GlRenderBackend& gl() { return static_cast<GlRenderBackend&>(renderer->backend()); }

    MeshRenderer* AddShape(const std::string& name, const MeshPtr& mesh, const Vector3& position, const Color& color, bool unlit = true,
                           int layer = 0) {
        GameObject* go = world.Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        r->material().color = color;
        r->material().unlit = unlit;
        added.push_back(go);
        return r;
    }

    void DestroyAdded() {
        for (GameObject* go : added) Object::Destroy(go);
        added.clear();
        world.Step();
    }

    // The pixel under a world point.
    Color PixelAt(const Vector3& where) const {
        const Vector3 s = camera->WorldToScreenPoint(where);
        return pixels.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    std::vector<GameObject*> added;
};

// 0..255; images of different sizes differ entirely.
int LargestChannelDifference(const PixelBuffer& a, const PixelBuffer& b) {
    if (a.width != b.width || a.height != b.height) return 255;
    int largest = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) largest = std::max(largest, std::abs(a.rgba[i] - b.rgba[i]));
    return largest;
}

}  // namespace

TEST_F(BatchingTest, ABusySceneOfOneMeshLooksTheSameBatchedAsDrawnItemByItem) {
    Screen::SetResolution(160, 120);
    renderer->settings.ambientLight = Color(0.3f, 0.3f, 0.3f, 1);
    world.Create("Sun")->AddComponent<Light>()->transform()->SetRotation(math::LookRotation(Vector3(0.5f, -0.4f, 1)));
    auto* lamp = world.Create("Lamp")->AddComponent<Light>();
    lamp->type = LightType::Point;
    lamp->transform()->SetPosition(Vector3(-2, 1, 0));
    lamp->range = 6.0f;

    // A shelf of one sphere mesh: four looks, each repeated on separate material objects, every
    // item with its own scale and turn; one textured, one double-sided, one glowing.
    const MeshPtr ball = ProceduralMesh::Sphere(0.5f);
    const Color looks[] = {Color(0.9f, 0.2f, 0.2f, 1), Color(0.2f, 0.8f, 0.3f, 1), Color(0.9f, 0.8f, 0.1f, 1), Color(0.3f, 0.4f, 0.9f, 1)};
    std::vector<Vector3> plainUnlit;  // where the pixel is exactly the item's colour
    std::vector<Color> plainUnlitColour;
    for (int i = 0; i < 15; ++i) {
        const Vector3 where(-4.0f + 2.0f * static_cast<float>(i % 5), -1.5f + 1.6f * static_cast<float>(i / 5), 3.0f);
        const bool unlit = i % 2 == 0;
        MeshRenderer* r = AddShape("Ball" + std::to_string(i), ball, where, looks[i % 4], unlit);
        r->transform()->SetLocalScale(Vector3(0.8f + 0.15f * static_cast<float>(i % 3), 0.7f + 0.2f * static_cast<float>(i % 4), 0.9f));
        r->transform()->SetEulerAngles(Vector3(10.0f * static_cast<float>(i), 25.0f * static_cast<float>(i), 0));
        Material& m = r->material();
        if (i == 5) {
            m.mainTexture = ProceduralTexture::Stripes(Color(1), Color(0.2f, 0.2f, 0.2f, 1), 4);
            m.mainTextureOffset = Vector2(0.3f, 0);
        } else if (i == 9) {
            m.doubleSided = true;
        } else if (i == 11) {
            m.emissionColor = Color(0.3f, 0.1f, 0, 1);
        } else if (unlit) {
            plainUnlit.push_back(where);
            plainUnlitColour.push_back(looks[i % 4]);
        }
    }
    // See-through panes above the shelf, back to front: red, a green box, red again on its own
    // material. The two reds look alike but must not share a draw across the green.
    const MeshPtr pane = ProceduralMesh::Quad(1.2f, 1.2f);
    AddShape("FarRed", pane, Vector3(0, 3.3f, 2.5f), Color(1, 0, 0, 0.5f));
    AddShape("MiddleGreen", ProceduralMesh::Box(Vector3(1.2f, 1.2f, 0.05f)), Vector3(0, 3.3f, 2.0f), Color(0, 1, 0, 0.5f));
    AddShape("NearRed", pane, Vector3(0, 3.3f, 1.5f), Color(1, 0, 0, 0.5f));
    // Layer 31: two balls hidden behind lit balls of the shelf, that still show over them.
    const Vector3 eye = camera->transform()->position();
    const auto behind = [&](int i) {
        const Vector3 shelf(-4.0f + 2.0f * static_cast<float>(i % 5), -1.5f + 1.6f * static_cast<float>(i / 5), 3.0f);
        return eye + (shelf - eye) * 1.4f;
    };
    for (int i : {1, 7})
        AddShape("OnTop" + std::to_string(i), ball, behind(i), Color(1, 0, 1, 1), true, Renderer::kOnTopLayer)->transform()->SetLocalScale(Vector3(0.6f));

    Render();
    const PixelBuffer batched = pixels;
    const int batchedDraws = gl().meshDrawCalls();
    gl().SetBatching(false);
    Render();
    const int itemDraws = gl().meshDrawCalls();

    EXPECT_EQ(itemDraws, 20);
    EXPECT_LT(batchedDraws, itemDraws) << "alike neighbours share draws";
    EXPECT_EQ(LargestChannelDifference(batched, pixels), 0) << "batched and item by item draw the same pixels";
    pixels = batched;
    ASSERT_FALSE(plainUnlit.empty());
    for (std::size_t i = 0; i < plainUnlit.size(); ++i) EXPECT_TRUE(Near(PixelAt(plainUnlit[i]), plainUnlitColour[i])) << "ball " << i;
    // Blue background, then half red, half green, half red: (0.625, 0.25, 0.125).
    EXPECT_TRUE(Near(PixelAt(Vector3(0, 3.3f, 1.5f)), Color(0.625f, 0.25f, 0.125f, 1), 0.03f)) << "panes blend back to front";
    for (int i : {1, 7}) EXPECT_TRUE(Near(PixelAt(behind(i)), Color(1, 0, 1, 1))) << "layer 31 over ball " << i;
}

TEST_F(BatchingTest, OnlyNeighboursWithTheSameMeshAndLookShareADraw) {
    const MeshPtr box = ProceduralMesh::Box(Vector3(0.5f));
    const Color red(1, 0, 0, 1), seeThrough(1, 0, 0, 0.5f), green(0, 1, 0, 0.5f);
    // Every item gets a material object of its own: alike means equal values, not one pointer.
    const auto add = [&](float x, float z, const Color& c, const MeshPtr& mesh) { return AddShape("Item", mesh, Vector3(x, 0, z), c); };
    const auto redPair = [&](const std::function<void(MeshRenderer&)>& changeSecond) {
        add(-1, 0, red, box);
        changeSecond(*add(1, 0, red, box));
    };
    struct Case {
        const char* what;
        std::function<void()> build;
        int draws;
    };
    const Case cases[] = {
        {"alike looks, any placement and scale",
         [&] {
             for (int i = 0; i < 5; ++i) add(static_cast<float>(i) - 2.0f, 0, red, box)->transform()->SetLocalScale(Vector3(0.5f + 0.2f * static_cast<float>(i)));
         },
         1},
        {"another colour", [&] { redPair([](MeshRenderer& r) { r.material().color = Color(0, 0, 1, 1); }); }, 2},
        {"another mesh", [&] { redPair([](MeshRenderer& r) { r.mesh = ProceduralMesh::Sphere(0.3f); }); }, 2},
        {"a texture", [&] { redPair([](MeshRenderer& r) { r.material().mainTexture = ProceduralTexture::Stripes(Color(1), Color(0.5f)); }); }, 2},
        {"a texture offset", [&] { redPair([](MeshRenderer& r) { r.material().mainTextureOffset = Vector2(0.5f, 0); }); }, 2},
        {"double-sided", [&] { redPair([](MeshRenderer& r) { r.material().doubleSided = true; }); }, 2},
        {"glowing", [&] { redPair([](MeshRenderer& r) { r.material().emissionColor = Color(0.2f); }); }, 2},
        {"lit", [&] { redPair([](MeshRenderer& r) { r.material().unlit = false; }); }, 2},
        {"on layer 31", [&] { redPair([](MeshRenderer& r) { r.gameObject()->SetLayer(Renderer::kOnTopLayer); }); }, 2},
        {"in the scenery queue", [&] { redPair([](MeshRenderer& r) { r.renderQueue = RenderQueue::Scenery; }); }, 2},
        {"see-through, alike neighbours back to front",
         [&] {
             add(-1, 2, seeThrough, box);
             add(0, 1, seeThrough, box);
             add(1, 0, green, box);
         },
         2},
        {"see-through, alike but another look between",
         [&] {
             add(-1, 2, seeThrough, box);
             add(0, 1, green, box);
             add(1, 0, seeThrough, box);
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.build();
        Render();
        EXPECT_EQ(gl().meshDrawCalls(), c.draws);
        DestroyAdded();
    }
}

TEST_F(BatchingTest, ASkewedBoxIsLitByItsTrueFaceNormal) {
    // A box turned 45 degrees inside a parent stretched along X: its faces lean differently
    // from their corners' directions, which only the inverse transpose gets right.
    renderer->settings.ambientLight = Color(0, 0, 0, 1);
    auto* sun = world.Create("Sun")->AddComponent<Light>();
    sun->transform()->SetRotation(math::LookRotation(Vector3(1, 0, 0)));  // shining towards +X
    GameObject* stretch = world.Create("Stretch");
    stretch->transform()->SetLocalScale(Vector3(3, 1, 1));
    MeshRenderer* box = AddShape("Box", ProceduralMesh::Box(Vector3(1)), Vector3(0), Color(1, 1, 1, 1), false);
    box->transform()->SetParent(stretch->transform(), false);
    box->transform()->SetLocalEulerAngles(Vector3(0, 45, 0));
    Render();
    const Matrix4& model = box->transform()->localToWorldMatrix();
    const Vector3 normal = glm::normalize(glm::inverseTranspose(glm::mat3(model)) * Vector3(0, 0, -1));  // the front face
    const float expected = std::max((glm::dot(normal, Vector3(-1, 0, 0)) + 0.3f) / 1.3f, 0.0f);
    const Vector3 faceCentre(model * Vector4(0, 0, -0.5f, 1));
    ASSERT_LT(expected, 0.6f) << "the corners' direction would light the face above 0.9";
    EXPECT_TRUE(Near(PixelAt(faceCentre), Color(expected, expected, expected, 1), 0.03f));
}

TEST_F(BatchingTest, AFrameWithMoreItemsThanTheInstanceBufferHoldsDrawsThemAllAndThenAllocatesNothing) {
    // Back to front the near red pane comes last, beyond the 4096 instances the buffer starts with.
    const MeshPtr pane = ProceduralMesh::Quad(0.2f, 0.2f);
    for (int i = 0; i < 4200; ++i)
        AddShape("Far" + std::to_string(i), pane, Vector3(50.0f + static_cast<float>(i % 10), 0, 2.0f + 0.001f * static_cast<float>(i)),
                 Color(0, 1, 0, 0.5f));
    AddShape("NearRed", ProceduralMesh::Quad(2, 2), Vector3(0, 0, -1), Color(1, 0, 0, 0.5f));
    Render();
    EXPECT_TRUE(Near(Centre(), Color(0.5f, 0, 0.5f, 1), 0.03f)) << "half red over the blue background";
    testing_support::AllocationScope scope;
    for (int i = 0; i < 20; ++i) renderer->OnRender();
    EXPECT_EQ(scope.Count(), 0u);
}
