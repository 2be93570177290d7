// House benchmark: the whole play scene (house, managers, interface, sounds) built headless, as
// `--headless` runs it without a GL context (null render and audio back ends: the frame is
// still gathered, only not drawn), then played for 3,600 frames of 1/60 s. Every 2 s a finger
// taps an arrow, so the camera walks room 1 to 6, back to 0 and on; a second later it flicks
// one of the things in the room in view into the air. The tour runs three times: with the
// house's own props, and with 4 and 10 of each (the copies built by the same recipe, dropped
// over their room's floor plan and left to come to rest). Reported as Google Benchmark counters
// and as figures per prop count: the mean engine frame, its share of a 60 Hz frame, and heap
// allocations per frame once the first walk through every room has warmed the pools.
//
//   bench_house            the full tours
//   bench_house --short    480 frames each (CTest runs this)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "characters/Character.h"
#include "content/PlayScene.h"
#include "content/house/Draggables.h"
#include "content/house/Toolkit.h"
#include "content/sound/SoundLibrary.h"
#include "core/GameManager.h"
#include "core/RoomController.h"
#include "core/SceneController.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "platform/audio/AudioSystem.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/input/InputQueue.h"
#include "platform/input/TouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiModule.h"
#include "support/AllocCounter.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kSixtyHertzUs = 1e6 / 60.0;
constexpr int kFullFrames = 3600;
constexpr int kShortFrames = 480;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFinger = 1;

// One visit to a room, in frames: the arrow tap, then (after the 1 s camera slide) a flick.
constexpr int kVisitFrames = 120;
constexpr int kFlickStart = 75;
constexpr int kFlickMoves = 8;
const Vector2 kFlickStep{30.0f, 24.0f};  // pixels a frame: a quick toss up and to the right

// One walk 1 -> 6 -> 0 visits 11 rooms; allocations are counted after it.
constexpr int kWarmVisits = 11;

// Props per prop of the house, one tour each.
constexpr int kPropScales[] = {1, 4, 10};
// Copies are dropped from just under the ceiling onto the room's floor plan (room-local, scene
// units), landing on the floor or on whatever furniture stands there. They are laid out in rows
// by their own size with a gap between them, inside the walls, so that no copy starts inside
// another or in a wall; a room whose copies do not all fit drops the rest in waves, each once
// the one before has landed.
constexpr float kPlanLeft = -4.4f;   // the side walls' inner faces are at +-4.6
constexpr float kPlanRight = 4.4f;
constexpr float kPlanFront = -2.8f;  // the open front is at -3
constexpr float kPlanBack = 2.9f;    // the back wall's inner face is at 3.1
constexpr float kPlanGap = 0.2f;     // bounds apart: each copy lands and sleeps on its own
constexpr float kDropTop = 3.1f;     // the ceiling is at 3.6
constexpr int kWaveFrames = 150;     // untimed frames between waves: time to fall and land
// Untimed seconds after the last wave, so that the dropped copies have come to rest.
constexpr int kSettleFrames = 600;
const char* const kCopyMark = "Copy";

// --- More props: copies of every draggable, built by the house's recipe ------------------------

// The design a draggable was built from, read back from what it is made of.
content::DraggableDesign DesignOf(const Interactable& thing, const std::string& name) {
    content::DraggableDesign design;
    design.name = name;
    design.type = thing.InteractableType;
    design.mass = thing.Rigidbody->mass();
    const Collider* surface = thing.SurfaceCollider;
    if (const auto* box = dynamic_cast<const BoxCollider*>(surface)) {
        design.shape = content::BodyShape::Box;
        design.size = box->size();
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(surface)) {
        design.shape = content::BodyShape::Sphere;
        design.size = Vector3(sphere->radius() * 2.0f);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(surface)) {
        design.shape = content::BodyShape::Capsule;
        const float across = capsule->radius() * 2.0f;
        design.size = capsule->direction() == 0 ? Vector3(capsule->height(), across, across)
                                                : Vector3(across, capsule->height(), across);
    }
    const auto* drag = thing.TouchCollider->gameObject()->GetComponent<InteractableDragAndDrop>();
    design.backHome = drag && drag->BackToStartingPositionWhenReleased;
    return design;
}

// The look: the same meshes and materials under the same poses, shown or hidden alike.
void CopyLook(const Transform& from, Transform* to) {
    for (int i = 0; i < from.childCount(); ++i) {
        const Transform* part = from.GetChild(i);
        GameObject* copy = GameObject::Create(part->gameObject()->name, to);
        copy->SetActive(part->gameObject()->activeSelf());  // a hidden part stays hidden
        copy->transform()->SetLocalPosition(part->localPosition());
        copy->transform()->SetLocalRotation(part->localRotation());
        copy->transform()->SetLocalScale(part->localScale());
        if (const auto* look = part->gameObject()->GetComponent<MeshRenderer>()) {
            auto* renderer = copy->AddComponent<MeshRenderer>();
            renderer->mesh = look->mesh;
            renderer->sharedMaterial = look->sharedMaterial;
            renderer->sortingOrder = look->sortingOrder;
        }
        CopyLook(*part, copy->transform());
    }
}

// Where a room's copies go: rows across the floor plan, from the front to the back wall, then a
// new wave over the same plan.
class FloorPlan {
public:
    // The spot (centre of the footprint) for a copy `width` x `depth`, and its wave.
    Vector2 Place(float width, float depth, int* wave) {
        if (x + width > kPlanRight && x > kPlanLeft) NextRow();
        if (z + depth > kPlanBack && z > kPlanFront) {
            ++waves;
            x = kPlanLeft;
            z = kPlanFront;
            rowDepth = 0.0f;
        }
        const Vector2 spot(x + width * 0.5f, z + depth * 0.5f);
        x += width + kPlanGap;
        rowDepth = std::max(rowDepth, depth);
        *wave = waves;
        return spot;
    }

private:
    void NextRow() {
        x = kPlanLeft;
        z += rowDepth + kPlanGap;
        rowDepth = 0.0f;
    }
    float x = kPlanLeft;
    float z = kPlanFront;
    float rowDepth = 0.0f;
    int waves = 0;
};

// Copies waiting for their wave (wave 1, 2, ...), switched off until then.
using Waves = std::vector<std::vector<GameObject*>>;

// Copy `index` (1, 2, ...) of `thing`, given its place on the room's floor plan.
void AddCopy(content::RoomParts& room, const Interactable& thing, int index, FloorPlan& plan, Waves& waves) {
    const content::DraggableDesign design = DesignOf(thing, thing.gameObject()->name + kCopyMark + std::to_string(index));
    const bool ball = design.shape == content::BodyShape::Sphere;
    const Vector3 extent = ball ? Vector3(design.size.x) : design.size;
    int wave = 0;
    const Vector2 spot = plan.Place(extent.x, extent.z, &wave);
    Interactable* copy = content::MakeDraggable(room, design, Vector3(spot.x, kDropTop - extent.y, spot.y));
    copy->SurfaceCollider->SetMaterial(thing.SurfaceCollider->material());
    CopyLook(*thing.View->transform(), copy->View->transform());
    if (wave == 0) return;
    if (waves.size() < static_cast<std::size_t>(wave)) waves.resize(static_cast<std::size_t>(wave));
    copy->gameObject()->SetActive(false);
    waves[static_cast<std::size_t>(wave - 1)].push_back(copy->gameObject());
}

Transform* ChildNamed(Transform* parent, const char* name) {
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject()->name == name) return parent->GetChild(i);
    return nullptr;
}

// Gives every draggable of every room `scale - 1` copies; the scene is not active yet. Copies
// of later waves are left in `waves`.
void MultiplyProps(Scene& scene, int scale, Waves& waves) {
    for (GameObject* root : std::vector<GameObject*>(scene.RootObjects())) {
        const std::string& name = root->name;
        if (name.rfind("Room", 0) != 0 || name.size() != 5) continue;
        content::RoomParts room;
        room.number = name[4] - '0';
        room.root = root->transform();
        room.view = ChildNamed(room.root, "View");
        room.solids = ChildNamed(room.root, "Solids");
        room.interactables = ChildNamed(room.root, "Interactables");
        std::vector<const Interactable*> originals;
        for (int i = 0; room.interactables && i < room.interactables->childCount(); ++i)
            // The family is not copied: only props scale. A character is told by its component,
            // since the interactable learns of it only when the scene wakes.
            if (auto* thing = room.interactables->GetChild(i)->gameObject()->GetComponent<Interactable>();
                thing && !thing->gameObject()->GetComponent<Character>())
                originals.push_back(thing);
        FloorPlan plan;
        for (const Interactable* thing : originals)
            for (int k = 1; k < scale; ++k) AddCopy(room, *thing, k, plan, waves);
    }
}

struct TourResult {
    int frames = 0;
    double totalUs = 0.0;
    double maxFrameUs = 0.0;
    int measuredFrames = 0;
    std::uint64_t warmAllocations = 0;
    std::uint64_t steadyAllocations = 0;
    int visits = 0;
    int roomChanges = 0;
    int flicks = 0;
    bool reachedFirst = false;
    bool reachedLast = false;

    double meanFrameUs() const { return frames ? totalUs / frames : 0.0; }
    double steadyAllocationsPerFrame() const {
        return measuredFrames ? static_cast<double>(steadyAllocations) / measuredFrames : 0.0;
    }
    // Every visit changed the room, and most flicks found their thing free to carry (one that
    // landed behind another may be missed).
    bool ok() const { return visits > 0 && roomChanges == visits && flicks * 2 >= visits; }
};

// The play scene in an engine of its own, with the title's Play button already tapped.
class PlayedHouse {
public:
    explicit PlayedHouse(int propScale) : data(std::filesystem::temp_directory_path() / ("sunnyrooms-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(data);
        PlayerPrefs::Open(data);
        engine = std::make_unique<Engine>();
        engine->random.InitState(12345);
        Screen::SetResolution(kWidth, kHeight);
        UiModule::Of(*engine).screen = UiScreen{static_cast<float>(kWidth), static_cast<float>(kHeight)};
        Renderer::Of(*engine).AddOverlay(&UiModule::Of(*engine).drawList());
        EventSystem::Of(*engine);
        AudioSystem::Of(*engine).UseNullBackend();
        engine->scenes().Register(content::kPlaySceneName, [this, propScale](Scene& scene) {
            content::BuildPlayScene(scene);
            MultiplyProps(scene, propScale, waves);
        });
        AsyncOperation* load = engine->scenes().LoadSceneAsync(content::kPlaySceneName);
        for (int i = 0; i < 30 && load && !load->isDone(); ++i) engine->Frame(kFrame);
        GameManager* manager = GameManager::instance();
        if (!load || !load->isDone() || !manager || !SceneController::instance()) return;
        // The sounds are all made first: the music's worker threads would otherwise share the
        // machine with the timed frames, and their allocations would count as the frames'.
        content::SoundLibrary::Get().WaitForAll();
        for (const std::vector<GameObject*>& wave : waves) {
            Step(kWaveFrames);
            for (GameObject* copy : wave) copy->SetActive(true);
        }
        waveCount = static_cast<int>(waves.size()) + 1;
        waves.clear();
        Step(kSettleFrames);
        manager->SetGameState(GameState::GameTitle);
        Step(90);  // the title builds up
        TapButton("PlayButton");
        ready = manager->gameState() == GameState::Playing;
        for (int n = 0; n < SceneController::kRoomCount; ++n) things.push_back(ThingsIn(n));
    }

    ~PlayedHouse() {
        if (engine) Renderer::Of(*engine).RemoveOverlay(&UiModule::Of(*engine).drawList());
        engine.reset();
        PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    bool isReady() const { return ready; }
    int dropWaves() const { return waveCount; }
    int propCount() const {
        std::vector<Interactable*> all;
        engine->FindObjectsOfType(all);
        return static_cast<int>(all.size());
    }
    int awakePhysicsObjects() { return PhysicsWorld::Of(*engine).AwakeObjectCount(); }
    // Out of line, so that a profiler can single out the timed tour from the set-up.
    [[gnu::noinline]] TourResult Tour(int frames) {
        TourResult result;
        const int warmFrames = std::min(kWarmVisits * kVisitFrames, frames / 2);
        for (int frame = 0; frame < frames; ++frame) {
            if (!DriveFinger(frame, result)) break;
            TimeFrame(frame >= warmFrames, result);
        }
        return result;
    }

private:
    InputQueue& Input() { return InputQueue::Of(*engine); }

    // This frame's part of the visit: the arrow's tap, the check that the room changed, the flick.
    bool DriveFinger(int frame, TourResult& result) {
        const SceneController* scene = SceneController::instance();
        const int at = frame % kVisitFrames;
        if (at == 0) {
            if (scene->actualRoom == SceneController::kRoomCount - 1) direction = -1;
            if (scene->actualRoom == 0) direction = 1;
            roomBefore = scene->actualRoom;
            return PressButton(direction > 0 ? "RightArrow" : "LeftArrow");
        }
        if (at == 1) {
            Input().Push({kFinger, PointerPhase::Up, finger});
        } else if (at == 2) {
            ++result.visits;
            result.roomChanges += scene->actualRoom != roomBefore ? 1 : 0;
            result.reachedFirst = result.reachedFirst || scene->actualRoom == 0;
            result.reachedLast = result.reachedLast || scene->actualRoom == SceneController::kRoomCount - 1;
        } else if (at >= kFlickStart && at <= kFlickStart + kFlickMoves + 1) {
            result.flicks += Flick(scene->actualRoom, frame / kVisitFrames, at - kFlickStart) ? 1 : 0;
        }
        return true;
    }

    // One engine frame, timed; its allocations count once the house is warm.
    void TimeFrame(bool steady, TourResult& result) {
        const std::uint64_t allocationsBefore = testing_support::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        engine->Frame(kFrame);
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        const std::uint64_t allocations = testing_support::AllocationCount() - allocationsBefore;
        (steady ? result.steadyAllocations : result.warmAllocations) += allocations;
        result.measuredFrames += steady ? 1 : 0;
        ++result.frames;
        result.totalUs += us;
        result.maxFrameUs = std::max(result.maxFrameUs, us);
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine->Frame(kFrame);
    }

    // Puts the finger down on a shown UI button; false when there is none by that name.
    bool PressButton(const char* name) {
        GameObject* go = engine->FindGameObject(name);
        const RectTransform* rect = go ? go->GetComponent<RectTransform>() : nullptr;
        if (!rect) {
            std::printf("the tour found no %s to tap\n", name);
            return false;
        }
        const UiRect r = rect->screenRect();
        finger = Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
        Input().Push({kFinger, PointerPhase::Down, finger});
        return true;
    }

    void TapButton(const char* name) {
        if (!PressButton(name)) return;
        Step(1);
        Input().Push({kFinger, PointerPhase::Up, finger});
        Step(1);
    }

    // The house's own things (not the copies), so every prop count flicks the same ones.
    static std::vector<Interactable*> ThingsIn(int room) {
        std::vector<Interactable*> found;
        RoomController* controller = SceneController::instance()->GetRoom(room);
        Transform* group = controller ? controller->InteractablesGroup : nullptr;
        for (int i = 0; group && i < group->childCount(); ++i) {
            GameObject* go = group->GetChild(i)->gameObject();
            auto* thing = go->GetComponent<Interactable>();
            if (thing && go->name.find(kCopyMark) == std::string::npos) found.push_back(thing);
        }
        return found;
    }

    // Step `step` of a flick of one of the room's things: down on it, a few quick moves, up.
    // True on the release of a flick that really carried the thing.
    bool Flick(int room, int visit, int step) {
        if (step == 0) {
            const std::vector<Interactable*>& inRoom = things[static_cast<std::size_t>(room)];
            Camera* camera = Camera::main();
            flicking = false;
            if (inRoom.empty() || !camera) return false;
            thrown = inRoom[static_cast<std::size_t>(visit) % inRoom.size()];
            const Vector3 screen = camera->WorldToScreenPoint(thrown->TouchCollider->worldCenter());
            finger = Vector2(screen.x, screen.y);
            Input().Push({kFinger, PointerPhase::Down, finger});
            flicking = true;
            return false;
        }
        if (!flicking) return false;
        if (step <= kFlickMoves) {
            finger += kFlickStep;
            Input().Push({kFinger, PointerPhase::Move, finger});
            return false;
        }
        // With many copies the finger may catch one lying in front of the thing aimed at:
        // any thing carried counts.
        const bool carried = std::any_of(Drags().begin(), Drags().end(), [](const InteractableDragAndDrop* d) { return d->IsDragging; });
        Input().Push({kFinger, PointerPhase::Up, finger});
        flicking = false;
        return carried;
    }

    // Every thing's drag, looked up afresh (things may be gone); untimed.
    const std::vector<InteractableDragAndDrop*>& Drags() {
        drags.clear();
        engine->FindObjectsOfType(drags);
        return drags;
    }

    std::filesystem::path data;
    std::unique_ptr<Engine> engine;
    std::vector<std::vector<Interactable*>> things;  // by room
    std::vector<InteractableDragAndDrop*> drags;
    Waves waves;
    Vector2 finger{0.0f};
    Interactable* thrown = nullptr;
    int roomBefore = 1;
    int direction = 1;
    bool flicking = false;
    bool ready = false;
    int waveCount = 1;
};

int g_frames = kFullFrames;

struct ScaleResult {
    int scale = 0;
    int props = 0;
    int awakeAtEnd = 0;  // physics objects awake after the tour
    int waves = 1;       // the copies were dropped in this many waves
    TourResult tour;
};
std::vector<ScaleResult> g_results;

void BM_HouseTour(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    PlayedHouse house(scale);
    if (!house.isReady()) {
        state.SkipWithError("the play scene did not load");
        return;
    }
    ScaleResult result;
    result.scale = scale;
    result.props = house.propCount();
    result.waves = house.dropWaves();
    for (auto _ : state) result.tour = house.Tour(g_frames);
    result.awakeAtEnd = house.awakePhysicsObjects();
    const TourResult& r = result.tour;
    state.counters["props"] = result.props;
    state.counters["house_frame_us"] = r.meanFrameUs();
    state.counters["house_frame_max_us"] = r.maxFrameUs;
    state.counters["house_frame_vs_60hz"] = r.meanFrameUs() / kSixtyHertzUs;
    state.counters["house_steady_allocs_per_frame"] = r.steadyAllocationsPerFrame();
    g_results.push_back(result);
}
BENCHMARK(BM_HouseTour)->ArgName("props_x")->Arg(kPropScales[0])->Arg(kPropScales[1])->Arg(kPropScales[2])
    ->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0)
            g_frames = kShortFrames;
        else
            args.push_back(argv[i]);
    }
    Log::SetConsoleEnabled(false);
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    bool ok = !g_results.empty();
    for (const ScaleResult& result : g_results) {
        const TourResult& r = result.tour;
        std::printf("%dx props (%d things, copies dropped in %d wave(s)): %d frames, %d of %d visits changed the room, %d things thrown, %s; "
                    "frames %.1f us on average, %.1f us at most; %d physics objects awake at the end\n",
                    result.scale, result.props, result.waves, r.frames, r.roomChanges, r.visits, r.flicks,
                    r.reachedFirst && r.reachedLast ? "both ends of the house reached" : "the tour stayed inside",
                    r.meanFrameUs(), r.maxFrameUs, result.awakeAtEnd);
        std::printf("  allocations: %llu in the %d warm-up frames, %llu in the %d frames after\n",
                    static_cast<unsigned long long>(r.warmAllocations), r.frames - r.measuredFrames,
                    static_cast<unsigned long long>(r.steadyAllocations), r.measuredFrames);
        ok = ok && r.ok();
    }
    for (const ScaleResult& result : g_results)
        std::printf("FIGURE house_frame_us_%dx %.1f us\n", result.scale, result.tour.meanFrameUs());
    for (const ScaleResult& result : g_results)
        std::printf("FIGURE house_frame_vs_60hz_%dx %.4f ratio\n", result.scale, result.tour.meanFrameUs() / kSixtyHertzUs);
    for (const ScaleResult& result : g_results)
        std::printf("FIGURE house_steady_allocs_per_frame_%dx %.3f count\n", result.scale,
                    result.tour.steadyAllocationsPerFrame());
    if (!ok) {
        std::printf("a tour went wrong: an arrow tap left the room as it was, or most flicks caught nothing\n");
        return 1;
    }
    return 0;
}
