// What the OpenGL back end puts on screen: the camera's view, layer 31 over the house, alpha
// blending, lights, particles, the blur pass, UI overlays and screenshots.
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <stb_image.h>

#include "platform/fx/ParticleSystem.h"
#include "platform/render/CameraBlur.h"
#include "platform/render/Light.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/ui/UiDrawList.h"
#include "RenderFixture.h"
#include "support/AllocCounter.h"

using namespace platform;
using render_testing::kBackground;
using render_testing::Near;

namespace {

class RenderingTest : public render_testing::RenderFixture {};

UiQuad ScreenQuad(float x0, float y0, float x1, float y1, const Color& color, const UiImageData* image = nullptr) {
    UiQuad q;
    q.corners[0] = {x0, y0};
    q.corners[1] = {x1, y0};
    q.corners[2] = {x1, y1};
    q.corners[3] = {x0, y1};
    q.uvs[0] = {0, 0};
    q.uvs[1] = {1, 0};
    q.uvs[2] = {1, 1};
    q.uvs[3] = {0, 1};
    q.color = color;
    q.image = image;
    return q;
}

// Sum of squared differences between horizontal and vertical neighbours: sharp edges score high.
double HighFrequencyEnergy(const PixelBuffer& p) {
    double energy = 0.0;
    for (int y = 0; y + 1 < p.height; ++y)
        for (int x = 0; x + 1 < p.width; ++x) {
            const Color c = p.At(x, y), r = p.At(x + 1, y), u = p.At(x, y + 1);
            const Vector3 dx = Vector3(r - c), dy = Vector3(u - c);
            energy += glm::dot(dx, dx) + glm::dot(dy, dy);
        }
    return energy;
}

Vector3 MeanColour(const PixelBuffer& p) {
    Vector3 sum(0.0f);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) sum += Vector3(p.At(x, y));
    return sum / static_cast<float>(p.width * p.height);
}

}  // namespace

TEST_F(RenderingTest, ARedBoxIsRedAtTheCentreAndBackgroundAtTheCorners) {
    AddBox("Box", Vector3(0, 0, 0), Vector3(1.5f), Color(1, 0, 0, 1));
    Render();
    EXPECT_TRUE(Near(Centre(), Color(1, 0, 0, 1)));
    for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
        EXPECT_TRUE(Near(pixels.At(x, y), kBackground)) << x << "," << y;
}

TEST_F(RenderingTest, TheImageIsNotMirroredOrUpsideDown) {
    // A box up and to the right of the centre lands where the camera maps it (upper right),
    // and its mirror image across the centre stays background.
    const Vector3 where(1.2f, 0.8f, 0);
    AddBox("Box", where, Vector3(0.8f), Color(1, 0, 0, 1));
    Render();
    const Vector3 screen = camera->WorldToScreenPoint(where);
    ASSERT_GT(screen.x, kWidth / 2 + 4);
    ASSERT_GT(screen.y, kHeight / 2 + 4);
    EXPECT_TRUE(Near(pixels.At(static_cast<int>(screen.x), static_cast<int>(screen.y)), Color(1, 0, 0, 1)));
    EXPECT_TRUE(Near(pixels.At(kWidth - static_cast<int>(screen.x), static_cast<int>(screen.y)), kBackground));
    EXPECT_TRUE(Near(pixels.At(static_cast<int>(screen.x), kHeight - static_cast<int>(screen.y)), kBackground));
}

TEST_F(RenderingTest, LayersOutsideTheCullingMaskAreNotDrawn) {
    MeshRenderer* box = AddBox("Hidden", Vector3(0), Vector3(1.5f), Color(1, 0, 0, 1), 5);
    camera->cullingMask = ~(1u << 5);
    Render();
    EXPECT_TRUE(Near(Centre(), kBackground));
    // Moved to a layer the camera sees, it shows in the next frame; and back, it hides again.
    box->gameObject()->SetLayer(0);
    Render();
    EXPECT_TRUE(Near(Centre(), Color(1, 0, 0, 1)));
    box->gameObject()->SetLayer(5);
    Render();
    EXPECT_TRUE(Near(Centre(), kBackground));
}

TEST_F(RenderingTest, OnlyMeshesThatMayShowReachTheBackEnd) {
    // The camera sees x within about +-3.85 at z = 0 (60 degrees, 4:3).
    struct Case {
        const char* name;
        Vector3 position;
        Vector3 scale;
        bool sent;
    };
    const Case cases[] = {
        {"InFront", Vector3(0, 0, 0), Vector3(1), true},
        {"Behind", Vector3(0, 0, -10), Vector3(1), false},
        {"FarLeft", Vector3(-20, 0, 0), Vector3(1), false},
        {"BeyondTheFarPlane", Vector3(0, 0, 1100), Vector3(1), false},
        {"OverTheLeftEdge", Vector3(-4.2f, 0, 0), Vector3(1), true},
        {"ScaledToReachIn", Vector3(-8, 0, 0), Vector3(10, 1, 1), true},
        {"AboveAndTurnedToReachDown", Vector3(0, 9, 0), Vector3(1), true},
    };
    std::map<const Material*, const Case*> byMaterial;
    for (const Case& c : cases) {
        MeshRenderer* r = AddBox(c.name, c.position, Vector3(1), Color(1, 0, 0, 1));
        r->transform()->SetLocalScale(c.scale);
        if (std::string(c.name) == "AboveAndTurnedToReachDown") {
            r->transform()->SetLocalScale(Vector3(12, 1, 1));
            r->transform()->SetEulerAngles(Vector3(0, 0, 90));  // now 12 tall, from y 3 to 15
        }
        byMaterial[r->sharedMaterial.get()] = &c;
    }
    Render();
    std::set<std::string> sent;
    for (const DrawItem& item : renderer->lastFrame().opaque) sent.insert(byMaterial.at(item.material)->name);
    for (const Case& c : cases) EXPECT_EQ(sent.count(c.name) == 1, c.sent) << c.name;
    EXPECT_TRUE(Near(pixels.At(0, kHeight / 2), Color(1, 0, 0, 1))) << "the boxes over the left edge are drawn";
}

// The gather keeps each mesh's world box from frame to frame; a move of the object or of a
// parent, a new scale or a new mesh puts it where it now is at once.
TEST_F(RenderingTest, AMeshBroughtIntoViewAfterAFrameOutOfItIsSentAtOnce) {
    struct Case {
        const char* name;
        void (*bring)(MeshRenderer& r);
    };
    const Case cases[] = {
        {"Moved", [](MeshRenderer& r) { r.transform()->SetPosition(Vector3(0, 0, 0)); }},
        {"ItsParentMoved", [](MeshRenderer& r) { r.transform()->parent()->SetPosition(Vector3(20, 0, 0)); }},
        {"Scaled", [](MeshRenderer& r) { r.transform()->SetLocalScale(Vector3(34, 1, 1)); }},
        {"GivenABiggerMesh", [](MeshRenderer& r) { r.mesh = ProceduralMesh::Box(Vector3(34, 1, 1)); }},
        {"MovedWhileSwitchedOff",
         [](MeshRenderer& r) {
             r.SetEnabled(false);
             r.transform()->SetPosition(Vector3(0, 0, 0));
             r.SetEnabled(true);
         }},
        {"ItsGrandparentMovedTwiceWithOnlyItsParentReadBetween",
         [](MeshRenderer& r) {
             Transform* holder = r.transform()->parent();
             GameObject* top = GameObject::Create("Top");
             holder->SetParent(top->transform());
             (void)holder->position();
             top->transform()->SetPosition(Vector3(10, 0, 0));
             (void)holder->position();
             top->transform()->SetPosition(Vector3(20, 0, 0));
         }},
    };
    for (const Case& c : cases) {
        GameObject* holder = world.Create(std::string(c.name) + "Holder");
        MeshRenderer* r = AddBox(c.name, Vector3(-20, 0, 0), Vector3(1), Color(1, 0, 0, 1));
        r->transform()->SetParent(holder->transform());
        Render();
        EXPECT_TRUE(renderer->lastFrame().opaque.empty()) << c.name << " is out of view at first";
        c.bring(*r);
        Render();
        EXPECT_EQ(renderer->lastFrame().opaque.size(), 1u) << c.name;
        Object::Destroy(holder);  // gone at the end of the next frame
    }
}

// Frames that gather the same items reuse the last order; one whose looks changed is sorted
// again, so that alike looks stay neighbours.
TEST_F(RenderingTest, DrawsOfOneLookStayNeighboursWhenLooksChangeBetweenFrames) {
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1);
    MeshRenderer* boxes[4];
    for (int i = 0; i < 4; ++i)
        boxes[i] = AddBox("Box" + std::to_string(i), Vector3(-1.5f + static_cast<float>(i), 0, 0), Vector3(0.5f),
                          i % 2 == 0 ? red : green);
    const auto lookGroupsAreRuns = [this] {
        const auto& items = renderer->lastFrame().opaque;
        for (std::size_t i = 0; i < items.size(); ++i)
            for (std::size_t k = i + 2; k < items.size(); ++k)
                if (items[i].material->LooksLike(*items[k].material) && !items[i].material->LooksLike(*items[i + 1].material))
                    return false;
        return items.size() == 4;
    };
    Render();
    EXPECT_TRUE(lookGroupsAreRuns());
    Render();
    EXPECT_TRUE(lookGroupsAreRuns()) << "the same frame again";
    // Red, green, red, green becomes green, red, red, green: whichever group the last order put
    // first, keeping it would split one look.
    boxes[0]->material().color = green;
    boxes[1]->material().color = red;
    Render();
    EXPECT_TRUE(lookGroupsAreRuns()) << "after the change";
}

TEST_F(RenderingTest, TheOnTopLayerIsDrawnOverANearerWall) {
    AddBox("Wall", Vector3(0, 0, -2), Vector3(10, 10, 0.1f), Color(0.5f, 0.5f, 0.5f, 1));
    MeshRenderer* toy = AddBox("Toy", Vector3(0, 0, 1), Vector3(1), Color(0, 1, 0, 1));
    Render();
    EXPECT_TRUE(Near(Centre(), Color(0.5f, 0.5f, 0.5f, 1))) << "on layer 0 the wall hides the toy";
    toy->gameObject()->SetLayer(Renderer::kOnTopLayer);
    Render();
    EXPECT_TRUE(Near(Centre(), Color(0, 1, 0, 1)));
}

TEST_F(RenderingTest, SceneryIsDrawnAfterTheHouseAndStillShowsThroughAGlazedWindow) {
    // A wall at z = 0 with a window gap in the middle (x -1 .. 1), half-white glass in it, and
    // scenery behind: a lawn far back and a neighbour's house.
    const Color wallColour(0.6f, 0.4f, 0.2f, 1);
    MeshRenderer* left = AddBox("WallLeft", Vector3(-3.5f, 0, 0), Vector3(5, 10, 0.2f), wallColour);
    MeshRenderer* right = AddBox("WallRight", Vector3(3.5f, 0, 0), Vector3(5, 10, 0.2f), wallColour);
    right->sharedMaterial = left->sharedMaterial;
    AddBox("Glass", Vector3(0, 0, -0.05f), Vector3(2, 10, 0.02f), Color(1, 1, 1, 0.5f));
    MeshRenderer* lawn = AddBox("Lawn", Vector3(0, 0, 6), Vector3(40, 40, 0.2f), Color(0, 1, 0, 1));
    MeshRenderer* neighbour = AddBox("Neighbour", Vector3(6, 0, 3), Vector3(5, 10, 0.2f), Color(1, 0.8f, 0.8f, 1));
    // Colours on both sides of the wall's, so that ordering by look alone would put one first.
    AddBox("Dark", Vector3(-1.5f, 1.5f, -1), Vector3(0.2f), Color(0, 0, 0, 1));
    AddBox("Light", Vector3(1.5f, 1.5f, -1), Vector3(0.2f), Color(1, 1, 1, 1));
    for (MeshRenderer* r : {lawn, neighbour}) r->renderQueue = RenderQueue::Scenery;
    Render();

    const auto& opaque = renderer->lastFrame().opaque;
    ASSERT_EQ(opaque.size(), 6u);
    for (std::size_t i = 0; i < opaque.size(); ++i)
        EXPECT_EQ(opaque[i].queue, i < 4 ? 0 : 1) << "item " << i << " (the scenery goes last)";
    EXPECT_TRUE(Near(Centre(), Color(0.5f, 1.0f, 0.5f, 1), 0.03f)) << "the lawn through the glass";
    EXPECT_TRUE(Near(pixels.At(4, kHeight / 2), wallColour)) << "the wall hides the lawn";
}

TEST_F(RenderingTest, TransparentSurfacesBlendInProportionToAlphaAndBackToFront) {
    struct Case {
        const char* what;
        Color nearColour;
        bool farBox;
        Color expected;
    };
    // Background is blue (0, 0, 1).
    const Case cases[] = {
        {"half white over blue", Color(1, 1, 1, 0.5f), false, Color(0.5f, 0.5f, 1.0f, 1)},
        {"quarter red over blue", Color(1, 0, 0, 0.25f), false, Color(0.25f, 0.0f, 0.75f, 1)},
        // Half green over (half red over blue): only right when the far one is drawn first.
        {"two layers", Color(0, 1, 0, 0.5f), true, Color(0.25f, 0.5f, 0.25f, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshRenderer* nearBox = AddBox("Near", Vector3(0, 0, -1), Vector3(2, 2, 0.1f), c.nearColour);
        MeshRenderer* farBox = c.farBox ? AddBox("Far", Vector3(0, 0, 1), Vector3(3, 3, 0.1f), Color(1, 0, 0, 0.5f)) : nullptr;
        Render();
        EXPECT_TRUE(Near(Centre(), c.expected, 0.03f));
        Object::Destroy(nearBox->gameObject());
        if (farBox) Object::Destroy(farBox->gameObject());
        world.Step();
    }
}

TEST_F(RenderingTest, TheDirectionalLightBrightensTheSideItShinesOn) {
    GameObject* ball = world.Create("Ball");
    auto* r = ball->AddComponent<MeshRenderer>();
    r->mesh = ProceduralMesh::Sphere(1.5f);
    r->material().color = Color(1, 1, 1, 1);
    renderer->settings.ambientLight = Color(0.1f, 0.1f, 0.1f, 1);
    GameObject* sun = world.Create("Sun");
    sun->transform()->SetRotation(math::LookRotation(Vector3(1, 0, 0)));  // shining towards +X
    auto* light = sun->AddComponent<Light>();
    light->intensity = 0.8f;
    Render();
    const float left = pixels.At(kWidth / 2 - 10, kHeight / 2).r, right = pixels.At(kWidth / 2 + 10, kHeight / 2).r;
    EXPECT_GT(left, right + 0.3f) << "light travelling to +X lights the -X side";
    light->SetEnabled(false);
    Render();
    EXPECT_TRUE(Near(pixels.At(kWidth / 2 - 10, kHeight / 2), Color(0.1f, 0.1f, 0.1f, 1), 0.03f)) << "ambient only";
}

TEST_F(RenderingTest, APointLightReachesOnlyAsFarAsItsRange) {
    AddBox("Wall", Vector3(0, 0, 0), Vector3(10, 10, 0.1f), Color(1, 1, 1, 1))->material().unlit = false;
    renderer->settings.ambientLight = Color(0.0f, 0.0f, 0.0f, 1);
    GameObject* lamp = world.Create("Lamp");
    lamp->transform()->SetPosition(Vector3(0, 0, -1));
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    light->range = 2.0f;
    light->intensity = 2.0f;
    Render();
    EXPECT_GT(Centre().r, 0.2f);
    // A corner of the view is about 3.5 units from the lamp: outside its range.
    EXPECT_TRUE(Near(pixels.At(0, 0), Color(0, 0, 0, 1)));
}

TEST_F(RenderingTest, ParticlesAreSoftRoundBillboards) {
    camera->backgroundColor = Color(0, 0, 0, 1);
    GameObject* fx = world.Create("Sparkles");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->shape = EmitShape::Point;
    ps->startSpeed = 0.0f;
    ps->startSize = 3.0f;
    ps->startLifetime = 100.0f;
    ps->colorAtEnd = Color(1, 1, 1, 1);
    ps->Emit(1);
    Render();
    const float centre = Centre().r;
    const float halfway = pixels.At(kWidth / 2 + 6, kHeight / 2).r;
    const float outside = pixels.At(kWidth / 2 + 20, kHeight / 2).r;
    EXPECT_GT(centre, 0.8f);
    EXPECT_GT(halfway, 0.05f);
    EXPECT_LT(halfway, centre - 0.1f) << "fades towards the edge";
    EXPECT_LT(outside, 0.02f) << "round: nothing beyond the radius";
    // The corner of the square the particle is drawn on stays clear.
    EXPECT_LT(pixels.At(kWidth / 2 + 11, kHeight / 2 + 11).r, 0.02f);
}

TEST_F(RenderingTest, BlurLowersHighFrequencyEnergyButKeepsTheAverageColour) {
    GameObject* go = world.Create("Stripes");
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = ProceduralMesh::Quad(8, 8);
    r->material().unlit = true;
    r->material().mainTexture = ProceduralTexture::Stripes(Color(0, 0, 0, 1), Color(1, 1, 1, 1), 6);
    Render();
    const double sharp = HighFrequencyEnergy(pixels);
    const Vector3 sharpMean = MeanColour(pixels);
    auto* blur = camera->gameObject()->AddComponent<CameraBlur>();
    blur->blurSize = 40.0f;  // 2.7 pixels at this 48-pixel height
    Render();
    EXPECT_LT(HighFrequencyEnergy(pixels), sharp * 0.3);
    EXPECT_NEAR(MeanColour(pixels).g, sharpMean.g, 0.03f);
    blur->SetEnabled(false);
    Render();
    EXPECT_NEAR(HighFrequencyEnergy(pixels), sharp, sharp * 0.01) << "switching it off restores the sharp image";
}

TEST_F(RenderingTest, AUiQuadCoversTheWorldAndBlendsByItsAlpha) {
    AddBox("Box", Vector3(0), Vector3(1.5f), Color(1, 0, 0, 1));
    UiDrawList ui;
    ui.quads.push_back(ScreenQuad(0, 0, kWidth, kHeight, Color(1, 1, 0, 1)));
    renderer->AddOverlay(&ui);
    Render();
    EXPECT_TRUE(Near(Centre(), Color(1, 1, 0, 1)));
    EXPECT_TRUE(Near(pixels.At(0, 0), Color(1, 1, 0, 1)));
    ui.quads[0].color = Color(0, 1, 0, 0.5f);  // e.g. a group at alpha 0.5
    Render();
    EXPECT_TRUE(Near(Centre(), Color(0.5f, 0.5f, 0, 1), 0.03f));
    renderer->RemoveOverlay(&ui);
    Render();
    EXPECT_TRUE(Near(Centre(), Color(1, 0, 0, 1)));
}

TEST_F(RenderingTest, UiImagesAreUploadedAgainWhenTheirVersionChanges) {
    UiImageData image;
    image.width = 2;
    image.height = 1;
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 255};  // red, green
    image.version = 1;
    UiDrawList ui;
    ui.quads.push_back(ScreenQuad(0, 0, kWidth, kHeight, Color(1), &image));
    renderer->AddOverlay(&ui);
    Render();
    EXPECT_TRUE(Near(pixels.At(2, kHeight / 2), Color(1, 0, 0, 1)));
    EXPECT_TRUE(Near(pixels.At(kWidth - 3, kHeight / 2), Color(0, 1, 0, 1)));
    image.rgba = {255, 255, 255, 255, 255, 255, 255, 255};
    Render();
    EXPECT_TRUE(Near(pixels.At(2, kHeight / 2), Color(1, 0, 0, 1))) << "same version: the old upload is kept";
    ++image.version;
    Render();
    EXPECT_TRUE(Near(pixels.At(2, kHeight / 2), Color(1, 1, 1, 1)));
}

TEST_F(RenderingTest, MaterialTextureOffsetAndTintAreApplied) {
    GameObject* go = world.Create("Picture");
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = ProceduralMesh::Quad(8, 8);
    Material& m = r->material();
    m.unlit = true;
    auto tex = std::make_shared<Texture>(2, 1);
    tex->SetPixel(0, 0, Color(1, 1, 1, 1));
    tex->SetPixel(1, 0, Color(0, 0, 0, 1));
    tex->smooth = false;
    m.mainTexture = tex;
    m.SetColor("_TintColor", Color(1, 0.5f, 1, 1));
    Render();
    const Color leftBefore = pixels.At(kWidth / 2 - 4, kHeight / 2);
    EXPECT_TRUE(Near(leftBefore, Color(1, 0.5f, 1, 1), 0.03f));
    m.SetTextureOffset("_MainTex", Vector2(0.5f, 0.0f));  // shifts the texture by one texel
    Render();
    EXPECT_TRUE(Near(pixels.At(kWidth / 2 - 4, kHeight / 2), Color(0, 0, 0, 1)));
}

// The game lets each mesh's and texture's CPU copy go once uploaded: the picture must not
// change, on the frame of the upload or later, and a texture changed afterwards keeps its GPU copy.
TEST_F(RenderingTest, MeshesAndTexturesReleasedAfterUploadDrawAsBefore) {
    static_cast<GlRenderBackend&>(renderer->backend()).SetReleaseUploadedData(true);
    GameObject* go = world.Create("Picture");
    auto* r = go->AddComponent<MeshRenderer>();
    auto mesh = std::make_shared<Mesh>(mesh_detail::BuildRoundedBox(Vector3(4, 4, 0.2f), 0.05f, 2));  // not from the shared cache
    r->mesh = mesh;
    Material& m = r->material();
    m.unlit = true;
    auto tex = std::make_shared<Texture>(2, 1);
    tex->SetPixel(0, 0, Color(1, 0, 0, 1));
    tex->SetPixel(1, 0, Color(0, 1, 0, 1));
    tex->smooth = false;
    m.mainTexture = tex;
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame == 0 ? "the frame of the upload" : "a later frame");
        Render();
        EXPECT_TRUE(Near(pixels.At(kWidth / 2 - 4, kHeight / 2), Color(1, 0, 0, 1)));
        EXPECT_TRUE(Near(pixels.At(kWidth / 2 + 4, kHeight / 2), Color(0, 1, 0, 1)));
        EXPECT_TRUE(mesh->vertices.empty() && mesh->indices.empty());
        EXPECT_TRUE(tex->pixelsReleased());
    }
    EXPECT_GT(mesh->boundsMax.x, 1.9f) << "the bounds stay for culling";
    tex->SetPixel(0, 0, Color(0, 0, 1, 1));
    tex->MarkChanged();
    EXPECT_EQ(tex->GetPixel(0, 0), Color(0.0f));
    Render();
    EXPECT_TRUE(Near(pixels.At(kWidth / 2 - 4, kHeight / 2), Color(1, 0, 0, 1))) << "the GPU copy stays";
}

TEST_F(RenderingTest, ScreenshotsAreWrittenTopRowFirst) {
    AddBox("Top", Vector3(0, 2.0f, 0), Vector3(10, 1.5f, 0.1f), Color(1, 0, 0, 1));
    Render();
    const auto path = world.dataDir() / "shot.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    const unsigned char* top = data + (static_cast<std::size_t>(2) * w + w / 2) * 4;
    const unsigned char* bottom = data + (static_cast<std::size_t>(h - 1) * w + w / 2) * 4;
    EXPECT_GT(top[0], 240);
    EXPECT_LT(top[2], 15);
    EXPECT_GT(bottom[2], 240);
    stbi_image_free(data);
}

TEST_F(RenderingTest, SteadyFramesAllocateNothing) {
    for (int i = 0; i < 40; ++i)
        AddBox("Box" + std::to_string(i), Vector3(static_cast<float>(i % 8) - 4.0f, static_cast<float>(i / 8) - 2.0f, 0),
               Vector3(0.5f), Color(0.1f * static_cast<float>(i % 10), 0.5f, 0.5f, i % 3 ? 1.0f : 0.5f));
    GameObject* fx = world.Create("Sparkles");
    fx->AddComponent<ParticleSystem>()->emissionRate = 60.0f;
    auto* lamp = world.Create("Lamp")->AddComponent<Light>();
    lamp->type = LightType::Point;
    camera->gameObject()->AddComponent<CameraBlur>();
    UiImageData image;
    image.width = image.height = 4;
    image.rgba.assign(64, 200);
    image.version = 1;
    UiDrawList ui;
    for (int i = 0; i < 20; ++i) ui.quads.push_back(ScreenQuad(i, i, i + 10, i + 10, Color(1, 1, 1, 0.5f), i % 2 ? &image : nullptr));
    renderer->AddOverlay(&ui);
    world.Step(120);  // particles reach their steady count, every mesh and texture is uploaded
    testing_support::AllocationScope scope;
    for (int i = 0; i < 200; ++i) renderer->OnRender();
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_GT(renderer->lastFrame().particles.size(), 0u);
}

// The null back end (no GL): nothing is drawn, a screenshot is the plain background.
TEST(NullRendererTest, ScreenshotsArePlainBackground) {
    testing_support::TestWorld world;
    Screen::SetResolution(32, 16);
    Renderer& renderer = Renderer::Of(world.engine());
    GameObject* eye = world.Create("Camera");
    eye->AddComponent<Camera>()->backgroundColor = Color(0, 1, 0, 1);
    auto* box = world.Create("Box")->AddComponent<MeshRenderer>();
    box->mesh = ProceduralMesh::Box(Vector3(1));
    box->gameObject()->transform()->SetPosition(Vector3(0, 0, 5));
    world.Step();
    EXPECT_FALSE(renderer.backend().draws());
    EXPECT_EQ(renderer.lastFrame().opaque.size(), 1u) << "the frame is still gathered";
    PixelBuffer p;
    ASSERT_TRUE(renderer.ReadPixels(p));
    EXPECT_EQ(p.width, 32);
    EXPECT_EQ(p.height, 16);
    EXPECT_TRUE(Near(p.At(16, 8), Color(0, 1, 0, 1)));
    const auto path = world.dataDir() / "null.png";
    EXPECT_TRUE(renderer.SaveScreenshot(path.string()));
    EXPECT_TRUE(std::filesystem::exists(path));
}

// Meshes go up with 16-bit indices when every vertex can be numbered so, and with 32-bit ones
// otherwise: a triangle made of vertices past the 65,536th still shows where it should.
TEST_F(RenderingTest, TrianglesShowWhetherTheirVerticesNeedSixteenOrThirtyTwoBitNumbers) {
    for (const std::size_t padding : {std::size_t{0}, std::size_t{70000}}) {
        SCOPED_TRACE(padding == 0 ? "a small mesh" : "a mesh past 16 bits");
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices.resize(padding, Vertex{Vector3(0.0f), Vector3(0, 0, -1), Vector2(0.0f)});  // never drawn
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        // A square facing the camera, wound as our outward faces are.
        for (const Vector3& p : {Vector3(-1, -1, 0), Vector3(-1, 1, 0), Vector3(1, 1, 0), Vector3(1, -1, 0)})
            mesh->vertices.push_back(Vertex{p, Vector3(0, 0, -1), Vector2(0.0f)});
        mesh->indices = {first, first + 1, first + 2, first, first + 2, first + 3};
        mesh->RecalculateBounds();
        GameObject* go = world.Create("Square");
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        r->material().color = Color(1, 0, 0, 1);
        r->material().unlit = true;
        Render();
        EXPECT_TRUE(Near(Centre(), Color(1, 0, 0, 1)));
        EXPECT_TRUE(Near(pixels.At(1, 1), kBackground));
        go->SetActive(false);
    }
}

// A copy of a mesh that was drawn, then changed, draws its own triangles, not the original's
// (back ends keep what they uploaded by the mesh's id).
TEST_F(RenderingTest, AChangedCopyOfADrawnMeshDrawsItsOwnTriangles) {
    MeshRenderer* square = AddBox("Original", Vector3(0), Vector3(1.0f), Color(1, 0, 0, 1));
    Render();
    ASSERT_TRUE(Near(Centre(), Color(1, 0, 0, 1)));
    auto copy = std::make_shared<Mesh>(*square->mesh);
    for (Vertex& v : copy->vertices) v.position.x -= 1.5f;  // to the left of the middle
    copy->RecalculateBounds();
    square->mesh = copy;
    Render();
    EXPECT_TRUE(Near(Centre(), kBackground));
    EXPECT_TRUE(Near(pixels.At(kWidth / 2 - 12, kHeight / 2), Color(1, 0, 0, 1))) << "the copy shows where its vertices are";
}

// Changing a copy of a drawn texture leaves the original's pixels on screen as they were (back
// ends keep what they uploaded by the texture's id and version).
TEST_F(RenderingTest, AChangedCopyOfADrawnTextureLeavesTheOriginalAsItWas) {
    auto original = std::make_shared<Texture>(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) original->SetPixel(x, y, Color(1, 0, 0, 1));
    MeshRenderer* left = AddBox("Left", Vector3(-1.2f, 0, 0), Vector3(1.0f), Color(1, 1, 1, 1));
    left->material().mainTexture = original;
    Render();
    const int leftX = kWidth / 2 - 10;
    ASSERT_TRUE(Near(pixels.At(leftX, kHeight / 2), Color(1, 0, 0, 1)));
    auto copy = std::make_shared<Texture>(*original);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) copy->SetPixel(x, y, Color(0, 1, 0, 1));
    copy->MarkChanged();
    MeshRenderer* right = AddBox("Right", Vector3(1.2f, 0, 0), Vector3(1.0f), Color(1, 1, 1, 1));
    right->material().mainTexture = copy;
    Render();
    EXPECT_TRUE(Near(pixels.At(leftX, kHeight / 2), Color(1, 0, 0, 1))) << "the original";
    EXPECT_TRUE(Near(pixels.At(kWidth / 2 + 10, kHeight / 2), Color(0, 1, 0, 1))) << "the copy";
}
