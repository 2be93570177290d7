// The frame's gather keeps its records in draw order and looks only at what changed while the
// camera holds still; whatever happens to the scene, it must hand the back end the same items in
// the same order as the plain gather, which works out every box afresh and sorts every list.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/Renderer.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Where two lists first differ, or empty when they hold the same items in the same order.
std::string FirstDifference(const char* name, const std::vector<DrawItem>& gathered, const std::vector<DrawItem>& plain) {
    std::ostringstream out;
    if (gathered.size() != plain.size()) {
        out << name << ": " << gathered.size() << " items gathered, " << plain.size() << " the plain way";
        return out.str();
    }
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const DrawItem& a = gathered[i];
        const DrawItem& b = plain[i];
        if (a.mesh != b.mesh || a.material != b.material || a.model != b.model || a.viewDepth != b.viewDepth ||
            a.sortingOrder != b.sortingOrder || a.queue != b.queue || a.lookKey != b.lookKey || a.sequence != b.sequence) {
            out << name << " item " << i << ": gathered renderer " << a.sequence << ", the plain way renderer " << b.sequence;
            return out.str();
        }
    }
    return {};
}

std::string FirstDifference(const FrameData& gathered, const FrameData& plain) {
    for (std::string d : {FirstDifference("opaque", gathered.opaque, plain.opaque),
                          FirstDifference("transparent", gathered.transparent, plain.transparent),
                          FirstDifference("on-top opaque", gathered.onTopOpaque, plain.onTopOpaque),
                          FirstDifference("on-top transparent", gathered.onTopTransparent, plain.onTopTransparent)})
        if (!d.empty()) return d;
    return {};
}

// A room of a few hundred things on a grid wider than the view: a few meshes and looks shared
// by many (so many items tie on look and mesh), some with their own look, some see-through,
// some over the house, some in the scenery queue, some riding a moving parent.
class GatherOrderTest : public testing_support::WorldTest {
protected:
    static constexpr int kThings = 240;

    void SetUp() override {
        meshes = {ProceduralMesh::Box(Vector3(0.6f)), ProceduralMesh::Sphere(0.4f), ProceduralMesh::Cylinder(0.3f, 0.8f)};
        for (int i = 0; i < 5; ++i) looks.push_back(std::make_shared<Material>(Color(0.2f * static_cast<float>(i), 0.5f, 0.7f, 1.0f)));
        looks[4]->color.a = 0.5f;  // see-through
        eye = world.Create("Camera");
        eye->transform()->SetPosition(Vector3(0, 0, -8));
        eye->AddComponent<Camera>();
        carrier = world.Create("Tray");
        for (int i = 0; i < kThings; ++i) AddThing();
    }

    void AddThing() {
        const int i = made++;
        GameObject* go = world.Create("Thing" + std::to_string(i), i % 7 == 0 ? carrier->transform() : nullptr);
        go->transform()->SetLocalPosition(Vector3(static_cast<float>(i % 24) - 12.0f, static_cast<float>(i / 24 % 6) - 3.0f, 0.0f));
        if (i % 11 == 0) go->SetLayer(Renderer::kOnTopLayer);
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = meshes[static_cast<std::size_t>(i) % meshes.size()];
        if (i % 13 != 0) r->sharedMaterial = looks[static_cast<std::size_t>(i) % looks.size()];  // else the default white
        if (i % 9 == 0) r->material().emissionColor = Color(0.1f, 0, 0, 0);
        if (i % 17 == 0) r->renderQueue = RenderQueue::Scenery;
        r->sortingOrder = i % 5 == 0 ? 1 : 0;
        things.push_back(r);
    }

    MeshRenderer& Pick() { return *things[std::uniform_int_distribution<std::size_t>(0, things.size() - 1)(random)]; }

    // A few changes of the kinds a frame of play makes; none of them tell the renderer about
    // a changed look, queue or material.
    void ChangeSomething() {
        MeshRenderer& r = Pick();
        switch (std::uniform_int_distribution<int>(0, 11)(random)) {
            case 0: r.transform()->SetPosition(Vector3(Roll(-14, 14), Roll(-4, 4), Roll(-2, 6))); break;
            case 1: r.material().color = Color(Roll(0, 1), 0.5f, 0.5f, 1.0f); break;
            case 2: r.material().color.a = r.material().color.a < 1.0f ? 1.0f : 0.4f; break;
            case 3: looks[random() % looks.size()]->tintColor = Color(Roll(0.5f, 1), 1, 1, 1); break;
            case 4: r.sharedMaterial = looks[random() % looks.size()]; break;
            case 5: r.renderQueue = r.renderQueue == RenderQueue::Geometry ? RenderQueue::Scenery : RenderQueue::Geometry; break;
            case 6: r.mesh = meshes[random() % meshes.size()]; break;
            case 7: r.SetEnabled(!r.enabled()); break;
            case 8: r.gameObject()->SetLayer(r.gameObject()->layer() == 0 ? Renderer::kOnTopLayer : 0); break;
            case 9: carrier->transform()->SetPosition(Vector3(Roll(-3, 3), 0, 0)); break;
            case 10: AddThing(); break;
            case 11:
                if (things.size() > 50) {
                    const std::size_t at = random() % things.size();
                    Object::Destroy(things[at]->gameObject());
                    things.erase(things.begin() + static_cast<std::ptrdiff_t>(at));
                }
                break;
        }
    }

    float Roll(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

    std::mt19937 random{20261225};
    std::vector<MeshPtr> meshes;
    std::vector<MaterialPtr> looks;
    std::vector<MeshRenderer*> things;
    GameObject* eye = nullptr;
    GameObject* carrier = nullptr;
    int made = 0;
};

}  // namespace

TEST_F(GatherOrderTest, EveryFrameHandsOverWhatThePlainGatherWould) {
    Renderer& renderer = Renderer::Of(world.engine());
    FrameData plain;
    // Stretches of a sliding camera and of a still one, with quiet frames and busy ones.
    for (int frame = 0; frame < 240; ++frame) {
        const bool cameraSlides = frame / 30 % 2 == 1;
        if (cameraSlides) eye->transform()->SetPosition(Vector3(std::sin(static_cast<float>(frame) * 0.05f) * 6.0f, 0, -8));
        const int changes = frame % 4 == 0 ? 0 : frame % 3 + 1;
        for (int c = 0; c < changes; ++c) ChangeSomething();
        world.Step();
        renderer.GatherPlainFrame(plain);
        ASSERT_EQ(FirstDifference(renderer.lastFrame(), plain), "") << "frame " << frame;
    }
    EXPECT_GT(renderer.lastFrame().opaque.size(), 20u) << "the view should hold a good part of the room";
    EXPECT_LT(renderer.lastFrame().opaque.size(), renderer.rendererCount()) << "and leave some of it out";
}

TEST_F(GatherOrderTest, ALookChangedWhileTheCameraHoldsStillIsSortedIntoPlace) {
    // The look of an item in view changes with no notice at all: the gathered order must
    // follow it on the very frame of the change, and on the frames after.
    Renderer& renderer = Renderer::Of(world.engine());
    FrameData plain;
    world.Step(2);
    for (int frame = 0; frame < 12; ++frame) {
        for (MeshRenderer* r : things)
            if (r->hasOwnMaterial()) r->material().emissionColor.g = static_cast<float>(frame % 3) * 0.1f;
        looks[frame % 4]->color.r = static_cast<float>(frame) * 0.05f;
        world.Step();
        renderer.GatherPlainFrame(plain);
        ASSERT_EQ(FirstDifference(renderer.lastFrame(), plain), "") << "frame " << frame;
    }
}

TEST_F(GatherOrderTest, WhileTheCameraHoldsStillEachItemShowsWhereItsThingIsNow) {
    // With the camera still, items of things that did not move are kept from the frame before.
    // A row of alike things, registered last, so that their items are neighbours in the draw
    // order and one that takes another's registry index also takes its place in the list.
    std::vector<MeshRenderer*> row;
    for (int i = 0; i < 6; ++i) {
        GameObject* go = world.Create("Row" + std::to_string(i));
        go->transform()->SetPosition(Vector3(static_cast<float>(i) - 3.0f, 1.5f, -2.0f));
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = meshes[0];
        r->sharedMaterial = looks[0];
        row.push_back(r);
    }
    Renderer& renderer = Renderer::Of(world.engine());
    FrameData plain;
    world.Step(2);
    const auto moveBy = [](MeshRenderer* r, const Vector3& step) { r->transform()->SetPosition(r->transform()->position() + step); };
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"the row's last takes a gone one's index", [&] { Object::Destroy(row[1]->gameObject()); }},
        {"a pose set to what it was", [&] { moveBy(row[2], Vector3(0.0f)); }},
        {"a small step, keeping its place", [&] { moveBy(row[3], Vector3(0, 0.25f, 0)); }},
        {"a parent carries some", [&] { carrier->transform()->SetPosition(Vector3(0.5f, 0, 0)); }},
        {"out of view and back", [&] { moveBy(row[4], Vector3(0, 40, 0)); }},
        {"", [&] { moveBy(row[4], Vector3(0, -40, 0)); }},
        {"another one gone, then a new one", [&] { Object::Destroy(row[5]->gameObject()); }},
        {"", [&] {
             GameObject* go = world.Create("Late");
             go->transform()->SetPosition(Vector3(-2.5f, 1.0f, -2.0f));
             auto* r = go->AddComponent<MeshRenderer>();
             r->mesh = meshes[0];
             r->sharedMaterial = looks[0];
         }},
    };
    for (const auto& c : cases) {
        c.change();
        for (int frame = 0; frame < 2; ++frame) {
            world.Step();
            renderer.GatherPlainFrame(plain);
            ASSERT_EQ(FirstDifference(renderer.lastFrame(), plain), "") << c.what << ", frame " << frame;
        }
    }
}

// Items that tie on queue and look draw in the order of their meshes' numbers, never of where
// the meshes sit in memory: otherwise the order, and with it which of two equally near surfaces
// wins a pixel, would change from run to run.
TEST(GatherOrderByNumberTest, MeshesOrderByTheirNumberNotTheirAddress) {
    // Two meshes side by side, the one made first at the higher address.
    std::array<std::optional<Mesh>, 2> slots;
    slots[1].emplace(mesh_detail::BuildRoundedBox(Vector3(0.5f), 0.0f, 1));
    slots[0].emplace(mesh_detail::BuildRoundedBox(Vector3(0.5f), 0.0f, 1));
    const Mesh& madeFirst = *slots[1];
    const Mesh& madeSecond = *slots[0];
    ASSERT_LT(madeFirst.id(), madeSecond.id());
    ASSERT_TRUE(std::less<>()(&madeSecond, &madeFirst));

    testing_support::TestWorld world;
    world.Create("Camera")->AddComponent<Camera>()->transform()->SetPosition(Vector3(0, 0, -6));
    const auto look = std::make_shared<Material>(Color(0.4f, 0.6f, 0.8f, 1.0f));
    // The second mesh's thing comes first in the registry: only the meshes' order puts the
    // other one first.
    for (const Mesh* mesh : {&madeSecond, &madeFirst}) {
        auto* r = world.Create("Thing")->AddComponent<MeshRenderer>();
        r->mesh = MeshPtr(mesh, [](const Mesh*) {});  // the slots own them
        r->sharedMaterial = look;
    }
    world.Step();
    FrameData plain;
    Renderer::Of(world.engine()).GatherPlainFrame(plain);
    for (const FrameData* frame : {&Renderer::Of(world.engine()).lastFrame(), static_cast<const FrameData*>(&plain)}) {
        ASSERT_EQ(frame->opaque.size(), 2u);
        EXPECT_EQ(frame->opaque[0].mesh, &madeFirst);
        EXPECT_EQ(frame->opaque[1].mesh, &madeSecond);
    }
}
