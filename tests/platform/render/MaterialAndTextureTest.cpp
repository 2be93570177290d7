// Materials read and write their properties by name; renderers get their own copy before a
// change; generated textures have their pattern where it should be and tile seamlessly.
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/render/Renderer.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::WorldTest;

// The named setters must write the same public fields that code reads directly, or a colour set by
// name would never show in FinalColor.
TEST(MaterialTest, NamedColoursMapToTheFieldsTheShaderUses) {
    Material m(Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(m.GetColor("_Color"), Color(0.2f, 0.4f, 0.6f, 1.0f));
    m.SetColor("_TintColor", Color(0.5f, 1, 1, 0.5f));
    m.SetColor("_EmissionColor", Color(1, 0, 0, 1));
    EXPECT_EQ(m.tintColor, Color(0.5f, 1, 1, 0.5f));
    EXPECT_EQ(m.emissionColor, Color(1, 0, 0, 1));
    // Colour times tint, channel by channel: 0.2 * 0.5 = 0.1 in red and 1 * 0.5 = 0.5 in alpha.
    // The base colour is opaque, so the blending expected next comes from the tint alone.
    EXPECT_EQ(m.FinalColor(), Color(0.1f, 0.4f, 0.6f, 0.5f));
    EXPECT_TRUE(m.IsTransparent()) << "a faded tint makes it blend";
    m.SetTextureOffset("_MainTex", Vector2(0.25f, 0.5f));
    EXPECT_EQ(m.mainTextureOffset, Vector2(0.25f, 0.5f));
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0.25f, 0.5f));
    m.SetTextureOffset("_BumpMap", Vector2(9, 9));  // no such slot: ignored
    EXPECT_EQ(m.mainTextureOffset, Vector2(0.25f, 0.5f));
}

TEST(MaterialTest, OtherPropertiesAreKeptAndUnknownOnesReadAsDefaults) {
    Material m;
    EXPECT_FALSE(m.HasProperty("_Glossiness"));
    // A colour never set reads as white and a float as zero, so callers need not ask HasProperty
    // first.
    EXPECT_EQ(m.GetColor("_Rim"), Color(1.0f));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.0f);
    m.SetFloat("_Glossiness", 0.3f);
    m.SetVector("_Wind", Vector4(1, 2, 3, 4));
    // Setting a name twice replaces its value; the read below must find the second vector, not the
    // first.
    m.SetVector("_Wind", Vector4(5, 6, 7, 8));
    EXPECT_TRUE(m.HasProperty("_Glossiness"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.3f);
    EXPECT_EQ(m.GetVector("_Wind"), Vector4(5, 6, 7, 8));
    EXPECT_FALSE(m.IsTransparent());
}

TEST_F(WorldTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>(Color(1, 0, 0, 1));
    auto* a = world.Create("A")->AddComponent<MeshRenderer>();
    auto* b = world.Create("B")->AddComponent<MeshRenderer>();
    // Both renderers point at one material object, so a write that reached it through a would show
    // on b as well.
    a->sharedMaterial = b->sharedMaterial = shared;
    // The first material() call makes the copy, and the change lands there. Writing through
    // sharedMaterial instead would change the look of everything that shares it.
    a->material().SetColor("_Color", Color(0, 1, 0, 1));
    EXPECT_EQ(shared->color, Color(1, 0, 0, 1));
    EXPECT_EQ(b->sharedMaterial->color, Color(1, 0, 0, 1));
    EXPECT_EQ(a->material().color, Color(0, 1, 0, 1)) << "the second call returns the same copy";
    EXPECT_TRUE(a->hasOwnMaterial());
    a->sharedMaterial = shared;  // assigning a shared one again: the next change copies afresh
    // The assignment above must also end a's claim to a copy of its own; otherwise material()
    // would hand back the shared object and this blue would overwrite its red.
    a->material().color = Color(0, 0, 1, 1);
    EXPECT_EQ(shared->color, Color(1, 0, 0, 1));
}

TEST_F(WorldTest, RenderersTakePartOnlyWhileEnabledAndActive) {
    auto* r = world.Create("A")->AddComponent<MeshRenderer>();
    r->mesh = ProceduralMesh::Sphere();
    Renderer& renderer = Renderer::Of(world.engine());
    // Registration happens as the component is added, and the enable and active switches below
    // also change the count at once, with no world step between.
    EXPECT_EQ(renderer.rendererCount(), 1u);
    r->SetEnabled(false);
    EXPECT_EQ(renderer.rendererCount(), 0u);
    r->SetEnabled(true);
    r->gameObject()->SetActive(false);
    EXPECT_EQ(renderer.rendererCount(), 0u);
    // Active again before being destroyed, so that the final zero comes from the destruction and
    // not from the object being inactive.
    r->gameObject()->SetActive(true);
    Object::Destroy(r->gameObject());
    // The count is read only after a step, which lets the destruction take effect.
    world.Step();
    EXPECT_EQ(renderer.rendererCount(), 0u);
}

TEST(ProceduralTextureTest, PatternsPutTheirColoursWhereExpected) {
    const Color a(1, 0, 0, 1), b(0, 0, 1, 1);
    struct Case {
        const char* what;
        TexturePtr tex;
        int x, y;
        Color expected;
    };
    // The flag after the stripe count picks the axis: true changes colour along x, false along y,
    // hence the swapped sample (30, 8). Two checks across 64 pixels are 32 wide, so x = 10 and x =
    // 40 fall in neighbouring cells. Two dots per side put the first centre at (16, 16), about 21
    // pixels from the sample at (1, 1).
    const Case cases[] = {
        // Four stripe pairs across 64 pixels: 8 pixels of each colour, b centred in each pair.
        {"stripe a", ProceduralTexture::Stripes(a, b, 4, true, 64), 2, 30, a},
        {"stripe b", ProceduralTexture::Stripes(a, b, 4, true, 64), 8, 30, b},
        {"horizontal stripes run across", ProceduralTexture::Stripes(a, b, 4, false, 64), 30, 8, b},
        {"checks", ProceduralTexture::Checks(a, b, 2, 64), 10, 10, a},
        {"checks, next cell", ProceduralTexture::Checks(a, b, 2, 64), 40, 10, b},
        {"dot centre", ProceduralTexture::Dots(a, b, 2, 0.3f, 64), 16, 16, b},
        {"between dots", ProceduralTexture::Dots(a, b, 2, 0.3f, 64), 1, 1, a},
        {"solid", ProceduralTexture::Solid(b), 1, 1, b},
    };
    for (const Case& c : cases) {
        const Color got = c.tex->GetPixel(c.x, c.y);
        // The distance covers all four channels, so a wrong alpha fails too; mixing up a and b
        // would give about 1.41.
        EXPECT_NEAR(glm::distance(got, c.expected), 0.0f, 0.02f) << c.what;
    }
}

TEST(ProceduralTextureTest, StarsAreDrawnAndTileWithoutASeam) {
    const Color sky(0, 0, 0.3f, 1), star(1, 1, 0, 1);
    const TexturePtr tex = ProceduralTexture::Stars(sky, star, 6, 64);
    // Red tells the two apart, being 0 in the sky and 1 in a star, so 0.5 splits any blended edge
    // pixels down the middle.
    int starPixels = 0;
    float seam = 0.0f, inside = 0.0f;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            if (tex->GetPixel(x, y).r > 0.5f) ++starPixels;
        // Across the wrap the step between neighbours is no larger than inside the image.
        seam += glm::distance(tex->GetPixel(63, y), tex->GetPixel(0, y));
        // Columns 31 and 32 are ordinary neighbours and serve as the yardstick for columns 63 and
        // 0, which meet when the texture repeats.
        inside += glm::distance(tex->GetPixel(31, y), tex->GetPixel(32, y));
    }
    // The star area must lie between 102 and 2048 of the 4096 pixels, which rules out both an
    // empty sky and one that is mostly star.
    EXPECT_GT(starPixels, 64 * 64 / 40);
    EXPECT_LT(starPixels, 64 * 64 / 2);
    // Both sums run over 64 rows. The added 3 is about two full sky-to-star steps of 1.45, so the
    // bound still works when no star edge crosses the middle columns.
    EXPECT_LT(seam, inside * 2.0f + 3.0f);
}
