/*
 * Owns the game objects and modules and drives them through each frame. Activation runs down the
 * object tree to TurnOn and TurnOff, which enter components in the update lists and take them out.
 * A slot given up is only emptied, so the walks can go by index, and CompactUpdateList closes the
 * holes once the walks are over. QueueDestroy defers destruction to FlushDestroyed, after the late
 * updates and before rendering. One global pointer names the current engine; the constructor, the
 * destructor and Frame set it, so engines can nest.
 */
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"
#include "platform/time/Routine.h"
#include "platform/time/Scheduler.h"

namespace platform {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() {
    previous = g_current;
    // Set before the members are built, so that code they run can already find this engine.
    g_current = this;
    sceneManager = std::make_unique<SceneManager>(*this);
    delayedCalls = std::make_unique<Scheduler>();
    routineRunner = std::make_unique<RoutineRunner>();
    updateList.reserve(1024);
    lateUpdateList.reserve(1024);
    startQueue.reserve(256);
    destroyQueue.reserve(64);
}

Engine::~Engine() {
    Engine* outer = g_current;
    g_current = this;
    tearingDown = true;
    // Teardown mirrors set-up: objects (with their OnDisable/OnDestroy) first, then modules.
    // The walk goes by index and repeats until nothing is left: a teardown handler may detach
    // a child into a root the walk has already passed (creating objects is refused meanwhile).
    for (bool destroyedAny = true; destroyedAny;) {
        destroyedAny = false;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            GameObject* go = objects[i].get();
            // Children are skipped because DestroyTree takes them along with their root. It
            // empties slots without erasing them, so the index stays good throughout.
            if (!go || go->transform()->parent()) continue;
            DestroyTree(go);
            destroyedAny = true;
        }
    }
    objects.clear();
    // DestroyTree still cancels calls and routines through these two, so they must outlive the
    // last object.
    routineRunner.reset();
    delayedCalls.reset();
    // Last added goes first; a module being destroyed is already out of the list, so look-ups
    // from its destructor do not find it half-destroyed.
    while (!modules.empty()) {
        std::unique_ptr<EngineModule> module = std::move(modules.back().module);
        modules.pop_back();
        module.reset();
    }
    sceneManager.reset();
    // If this engine was current, the one before it takes over; if another was, that one stays
    // current.
    g_current = outer == this ? previous : outer;
}

Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

GameObject* Engine::NewObject(std::string name, Scene* scene) {
    if (tearingDown) {
        // A teardown handler asked for a new object: the world it would live in is going.
        Log::Error("Not creating '" + name + "': the engine is shutting down");
        return nullptr;
    }
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject* go = owned.get();
    // The engine uses transform() without a null test, so no object may exist without one.
    go->AddComponent<Transform>();
    if (!freeObjectIndices.empty()) {
        // Reused slots mean that registry order is not creation order: FindGameObject returns the
        // match in the lowest slot, which may be the newest object.
        go->registryIndex = freeObjectIndices.back();
        freeObjectIndices.pop_back();
        objects[go->registryIndex] = std::move(owned);
    } else {
        go->registryIndex = objects.size();
        objects.push_back(std::move(owned));
    }
    if (scene) scene->roots.push_back(go);
    ++liveObjects;
    return go;
}

std::size_t Engine::updatingComponentCount() const {
    const auto inUpdates =
        std::count_if(updateList.begin(), updateList.end(), [](const UpdateSlot& slot) { return slot.component; });
    // Only components absent from the Update list are added, so one in both lists counts once: 3
    // in the Update list, 2 of them also in the late list, plus 1 in the late list alone gives 4.
    const auto onlyLate = std::count_if(lateUpdateList.begin(), lateUpdateList.end(),
                                        [](const Component* c) { return c && c->updateIndex < 0; });
    return static_cast<std::size_t>(inUpdates + onlyLate);
}

bool Engine::InLoadedScene(const GameObject& go) const { return go.scene() && go.scene()->activated; }

GameObject* Engine::FindGameObject(std::string_view name) const {
    for (const auto& go : objects)
        if (go && !go->IsDestroyPending() && go->activeInHierarchy() && go->name == name) return go.get();
    return nullptr;
}

void Engine::RefreshActive(GameObject* go) {
    const Transform* parent = go->transform()->parent();
    // A child follows its parent's state, while a root has no parent and follows its scene's
    // activation. An object without parent or scene is never active.
    const bool should = go->isActiveSelf && (parent ? parent->gameObject()->isActiveInHierarchy
                                                    : go->scene() && go->scene()->activated);
    if (should && !go->isActiveInHierarchy)
        ActivateTree(go);
    else if (!should && go->isActiveInHierarchy)
        DeactivateTree(go);
}

void Engine::ActivateTree(GameObject* go) {
    if (go->isActiveInHierarchy || !go->isActiveSelf || go->IsDestroyPending()) return;
    go->isActiveInHierarchy = true;
    // Index loops: Awake and OnEnable may add components or children, or deactivate us.
    for (std::size_t i = 0; i < go->components.size(); ++i) {
        if (!go->isActiveInHierarchy) return;
        TurnOn(go->components[i].get());
    }
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (!go->isActiveInHierarchy) return;
        ActivateTree(t->GetChild(i)->gameObject());
    }
}

void Engine::DeactivateTree(GameObject* go) {
    if (!go->isActiveInHierarchy) return;
    // Cleared before the handlers run, so an OnDisable that enables a component of this object
    // cannot turn it back on: TurnOn tests this flag.
    go->isActiveInHierarchy = false;
    for (std::size_t i = 0; i < go->components.size(); ++i) TurnOff(go->components[i].get());
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) DeactivateTree(t->GetChild(i)->gameObject());
}

void Engine::TurnOn(Component* c) {
    if (c->IsDestroyPending()) return;
    // Awake comes even to a disabled component, since the enabled test follows it. That test has
    // to come after, because Awake may disable the component or deactivate its object.
    if (!c->awoken) {
        c->awoken = true;
        ++firstWakes;
        c->Awake();
    }
    if (!c->isEnabled || c->isOn || !c->owner->isActiveInHierarchy) return;
    // Set before OnEnable, so that a component disabling itself there goes through TurnOff
    // properly and leaves the lists again. The isOn test after OnEnable then keeps it out of the
    // start queue.
    c->isOn = true;
    if (!c->updateUnused) {
        c->updateLeft = false;
        // Orders only grow and new slots go at the back, so the list stays sorted by order. The
        // binary search in RejoinUpdates depends on that.
        c->updateOrder = nextUpdateOrder++;
        c->updateIndex = static_cast<std::int32_t>(updateList.size());
        updateList.push_back(UpdateSlot{c, c->updateOrder});
    }
    if (!c->lateUpdateUnused) {
        c->lateUpdateIndex = static_cast<std::int32_t>(lateUpdateList.size());
        lateUpdateList.push_back(c);
    }
    c->OnEnable();
    if (!c->started && !c->startQueued && c->isOn) {
        c->startQueued = true;
        startQueue.emplace_back(c);
    }
}

void Engine::TurnOff(Component* c) {
    if (!c->isOn) return;
    c->isOn = false;
    c->updateLeft = false;
    if (c->updateIndex >= 0) {
        // Emptied, not erased: a walk may be under way, and erasing would shift the other
        // components away from their noted indices.
        updateList[static_cast<std::size_t>(c->updateIndex)].component = nullptr;
        c->updateIndex = -1;
        updateListHoles = true;
    }
    if (c->lateUpdateIndex >= 0) {
        lateUpdateList[static_cast<std::size_t>(c->lateUpdateIndex)] = nullptr;
        c->lateUpdateIndex = -1;
        updateListHoles = true;
    }
    c->OnDisable();
}

void Engine::LeaveUpdates(Component* c) {
    if (!c->isOn || c->updateIndex < 0) return;
    // The slot keeps its order: rejoining before the list is compacted fills it again.
    updateList[static_cast<std::size_t>(c->updateIndex)].component = nullptr;
    c->updateIndex = -1;
    c->updateLeft = true;
    updateListHoles = true;
}

void Engine::RejoinUpdates(Component* c) {
    if (!c->updateLeft) return;
    c->updateLeft = false;
    // Emptied slots keep their order, so the list is sorted even with holes in it.
    const auto at = std::lower_bound(updateList.begin(), updateList.end(), c->updateOrder,
                                     [](const UpdateSlot& slot, std::uint64_t order) { return slot.order < order; });
    const auto index = static_cast<std::size_t>(at - updateList.begin());
    // The old slot is still there, so filling it disturbs no other index.
    if (at != updateList.end() && at->order == c->updateOrder) {
        at->component = c;
        c->updateIndex = static_cast<std::int32_t>(index);
        return;
    }
    // The slot was compacted away, so a new one opens at the old place. With orders 4 and 9 left,
    // a component of order 7 goes in at index 1, and everything from there on must note its new
    // index.
    updateList.insert(at, UpdateSlot{c, c->updateOrder});
    for (std::size_t i = index; i < updateList.size(); ++i)
        if (Component* moved = updateList[i].component) moved->updateIndex = static_cast<std::int32_t>(i);
    if (walkingUpdates) {
        // The slots from here on moved one along; a place the walk has passed is called next frame.
        if (index <= walkAt) ++walkAt;
        // The end moves only for a component that joined before the walk began. With walkAt 3 and
        // walkEnd 10, such a one inserted at index 2 makes them 4 and 11, so no slot is called
        // twice or missed.
        if (c->updateOrder < walkOrderEnd) ++walkEnd;
    }
}

namespace {
// Closes the holes of an update list; `index` is where each component notes its place in it.
template <class Slot>
void Compact(std::vector<Slot>& list, Component* (*component)(const Slot&), std::int32_t Component::*index) {
    // The write place never overtakes the read place, so the list can be closed up in place and
    // keeps its order: A, empty, B becomes A at 0 and B at 1.
    std::size_t w = 0;
    for (std::size_t r = 0; r < list.size(); ++r) {
        Component* c = component(list[r]);
        if (!c) continue;
        c->*index = static_cast<std::int32_t>(w);
        list[w++] = list[r];
    }
    list.resize(w);
}
}  // namespace

// Must not run during a walk, as it moves slots without adjusting walkAt or walkEnd. One flag
// serves both lists, so a hole in either compacts both.
void Engine::CompactUpdateList() {
    if (!updateListHoles) return;
    Compact<UpdateSlot>(updateList, [](const UpdateSlot& slot) { return slot.component; }, &Component::updateIndex);
    Compact<Component*>(lateUpdateList, [](Component* const& c) { return c; }, &Component::lateUpdateIndex);
    updateListHoles = false;
}

void Engine::RunStarts() {
    // The size is read anew each time round: a Start may switch on further components, and theirs
    // then run in this same pass.
    for (std::size_t i = 0; i < startQueue.size(); ++i) {
        Component* c = startQueue[i].Get();
        if (!c) continue;
        // Cleared even when the component is off by now, so that the next TurnOn can queue it
        // again.
        c->startQueued = false;
        if (c->isOn && !c->started) {
            c->started = true;
            ++firstWakes;
            c->Start();
        }
    }
    startQueue.clear();
}

// Most components (meshes, colliders, transforms) have neither Update nor LateUpdate, and most
// of the rest only an Update: once a base call has been seen, its walk stops visiting them.
void Engine::RunUpdates() {
    // Components switched on meanwhile wait for the next frame; a component rejoining the walk
    // moves the slots after its place, so the walk keeps its place and end as members.
    walkingUpdates = true;
    walkOrderEnd = nextUpdateOrder;
    walkEnd = updateList.size();
    for (walkAt = 0; walkAt < walkEnd; ++walkAt) {
        Component* c = updateList[walkAt].component;
        if (!c || !c->started) continue;
        // The base Update sets this flag, so a component without an override is called once and
        // dropped on the next visit. TurnOn then no longer lists it.
        if (c->updateUnused) {
            updateList[walkAt].component = nullptr;
            c->updateIndex = -1;
            updateListHoles = true;
            continue;
        }
        c->Update();
    }
    walkingUpdates = false;
}

void Engine::RunLateUpdates() {
    const std::size_t count = lateUpdateList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = lateUpdateList[i];
        // A component switched on during the updates is already in this list but has not had its
        // Start, so it waits for the next frame.
        if (!c || !c->started) continue;
        if (c->lateUpdateUnused) {
            lateUpdateList[i] = nullptr;
            c->lateUpdateIndex = -1;
            updateListHoles = true;
            continue;
        }
        c->LateUpdate();
    }
}

void Engine::MoveTreeToScene(GameObject* go, Scene* scene) {
    go->ownerScene = scene;
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) MoveTreeToScene(t->GetChild(i)->gameObject(), scene);
}

void Engine::KeepAcrossUnloads(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (!go) return;
    // Scenes list only roots, so keeping any object or component keeps the whole tree it belongs
    // to.
    go = go->transform()->root()->gameObject();
    Scene* keep = sceneManager->KeepScene();
    if (go->scene() == keep) return;
    if (Scene* from = go->scene()) std::erase(from->roots, go);
    keep->roots.push_back(go);
    MoveTreeToScene(go, keep);
    // The tree's activity may have hung on the old scene, so it is weighed again against the new
    // one.
    RefreshActive(go);
}

void Engine::ActivateScene(Scene* scene) {
    // Must be set first, because RefreshActive reads it to decide whether a root should be active.
    scene->activated = true;
    for (std::size_t i = 0; i < scene->roots.size(); ++i) RefreshActive(scene->roots[i]);
}

void Engine::QueueDestroy(Object* object) {
    if (object->destroyPending) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead.");
        return;
    }
    // From here on FindGameObject passes the object over and TurnOn refuses it, but a component
    // already on is still updated until the flush. A second request returns early.
    object->destroyPending = true;
    destroyQueue.emplace_back(object);
}

void Engine::FlushDestroyed() {
    // Handlers may queue more objects while this runs; the size is read anew, so those go in the
    // same flush.
    for (std::size_t i = 0; i < destroyQueue.size(); ++i)
        if (Object* o = destroyQueue[i].Get()) DestroyImmediate(o);
    destroyQueue.clear();
}

void Engine::DestroyImmediate(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyTree(go);
    else if (auto* c = dynamic_cast<Component*>(object); c && !dynamic_cast<Transform*>(c))
        DestroyComponentNow(c);
}

void Engine::DestroyTree(GameObject* go) {
    go->destroyPending = true;
    // The whole tree is switched off first, so its OnDisable calls come before its first
    // OnDestroy, while parents and siblings still exist.
    DeactivateTree(go);
    Transform* t = go->transform();
    while (t->childCount() > 0) DestroyTree(t->GetChild(t->childCount() - 1)->gameObject());
    for (auto it = go->components.rbegin(); it != go->components.rend(); ++it) {
        Component* c = it->get();
        c->destroyPending = true;
        // A component that never woke gets no OnDestroy, which keeps the two calls paired.
        if (c->awoken) c->OnDestroy();
        if (delayedCalls) delayedCalls->CancelAll(c);
        if (routineRunner) routineRunner->StopAll(c);
    }
    t->RemoveFromParent();
    // Copied out because the reset below destroys the object, and its registryIndex with it.
    const std::size_t index = go->registryIndex;
    --liveObjects;
    if (!tearingDown) {
        objects[index].reset();
        freeObjectIndices.push_back(index);
    } else {
        objects[index].reset();
    }
}

void Engine::DestroyComponentNow(Component* c) {
    c->destroyPending = true;
    TurnOff(c);
    if (c->awoken) c->OnDestroy();
    delayedCalls->CancelAll(c);
    routineRunner->StopAll(c);
    auto& list = c->owner->components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    // Erasing the owning pointer destroys the component, so this comes after everything that still
    // uses it.
    if (it != list.end()) list.erase(it);
}

void Engine::Frame(float deltaTime) {
    Engine* outer = g_current;
    g_current = this;
    // Game time is capped but real time is not: with a maximum of 0.1 and a timeScale of 0.5, a 2
    // second stall gives unscaledDeltaTime 0.1 and deltaTime 0.05, while realtimeSinceStartup
    // gains the full 2.
    const float unscaled = std::clamp(deltaTime, 0.0f, time.maximumDeltaTime);
    time.unscaledDeltaTime = unscaled;
    time.deltaTime = unscaled * time.timeScale;
    time.unscaledTime += unscaled;
    time.time += time.deltaTime;
    time.realtimeSinceStartup += deltaTime;
    ++time.frameCount;

    sceneManager->Step();
    for (std::size_t i = 0; i < modules.size(); ++i) modules[i].module->OnPhysics(time.deltaTime);
    for (std::size_t i = 0; i < modules.size(); ++i) modules[i].module->OnInput();
    // Comes before the updates because RunUpdates skips whatever has not started. Components
    // switched on by the scene, physics or input steps thus get Start and their first Update in
    // this frame.
    RunStarts();
    RunUpdates();
    // Measured against scaled time, so a timeScale of 0 holds delayed calls back.
    delayedCalls->Step(time.time);
    routineRunner->Step();
    for (std::size_t i = 0; i < modules.size(); ++i) modules[i].module->OnTweens(time.deltaTime, time.unscaledDeltaTime);
    RunLateUpdates();
    for (std::size_t i = 0; i < modules.size(); ++i) modules[i].module->OnEndOfFrame(time.deltaTime);
    // Destroying switches components off and opens holes, so the lists are compacted after it.
    // Both come before OnRender, so objects destroyed here are gone when the frame is drawn.
    FlushDestroyed();
    CompactUpdateList();
    for (std::size_t i = 0; i < modules.size(); ++i) modules[i].module->OnRender();
    g_current = outer;
}

}  // namespace platform
