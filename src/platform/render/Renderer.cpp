#include "platform/render/Renderer.h"

#include <algorithm>
#include <functional>

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/core/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/CameraBlur.h"
#include "platform/render/FrustumPlanes.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/scene/Engine.h"

namespace platform {

namespace {
// Room for a full house without growing; more only allocates once.
constexpr std::size_t kReservedItems = 4096;
constexpr std::size_t kReservedParticles = 4096;

const Material& DefaultMaterial() {
    static const Material white;
    return white;
}
}  // namespace

RenderSettings& RenderSettings::Of(Engine& engine) { return Renderer::Of(engine).settings; }

Renderer::Renderer(Engine& engine) : owner(engine), activeBackend(std::make_unique<NullRenderBackend>()) {
    meshRenderers.reserve(kReservedItems);
    meshBounds.reserve(kReservedItems);
    lights.reserve(64);
    particleSystems.reserve(256);
    frame.opaque.reserve(kReservedItems);
    for (SortMemory* memory : {&opaqueOrder, &onTopOrder}) {
        memory->keys.reserve(kReservedItems);
        memory->order.reserve(kReservedItems);
    }
    opaqueOrder.sorted.reserve(kReservedItems);
    frame.transparent.reserve(kReservedItems / 4);
    frame.onTopOpaque.reserve(64);
    onTopOrder.sorted.reserve(64);
    frame.onTopTransparent.reserve(64);
    frame.particles.reserve(kReservedParticles);
    frame.onTopParticles.reserve(kReservedParticles / 4);
    frame.overlays.reserve(8);
    Screen::Prepare(engine);
}

Renderer::~Renderer() {
    // Renderers that outlive the module (they should not) must not point back at it.
    for (MeshRenderer* r : meshRenderers) {
        TransformListener* listener = r;
        if (Transform* t = listener->listenedTransform()) t->RemoveListener(r);
        r->registryIndex = -1;
        r->registeredWith = nullptr;
    }
    for (Light* l : lights) l->registryIndex = -1;
    for (ParticleSystem* p : particleSystems) p->registryIndex = -1;
}

Renderer& Renderer::Of(Engine& engine) {
    if (Renderer* r = engine.Module<Renderer>()) return *r;
    return *engine.AddModule<Renderer>(engine);
}

Renderer* Renderer::Find(Engine& engine) { return engine.Module<Renderer>(); }

void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
    activeBackend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void Renderer::SetTargetSize(int width, int height) {
    fixedWidth = std::max(0, width);
    fixedHeight = std::max(0, height);
}

int Renderer::targetWidth() const { return fixedWidth > 0 ? fixedWidth : Screen::width(); }
int Renderer::targetHeight() const { return fixedHeight > 0 ? fixedHeight : Screen::height(); }

void Renderer::AddOverlay(const UiDrawList* list) {
    if (list && std::find(overlays.begin(), overlays.end(), list) == overlays.end()) overlays.push_back(list);
}

void Renderer::RemoveOverlay(const UiDrawList* list) { overlays.erase(std::remove(overlays.begin(), overlays.end(), list), overlays.end()); }

template <class T>
void Renderer::AddToRegistry(std::vector<T*>& registry, T* item) {
    if (item->registryIndex >= 0) return;
    item->registryIndex = static_cast<int>(registry.size());
    registry.push_back(item);
}

template <class T>
void Renderer::RemoveFromRegistry(std::vector<T*>& registry, T* item) {
    const int index = item->registryIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= registry.size() || registry[static_cast<std::size_t>(index)] != item) return;
    registry[static_cast<std::size_t>(index)] = registry.back();
    registry[static_cast<std::size_t>(index)]->registryIndex = index;
    registry.pop_back();
    item->registryIndex = -1;
}

void Renderer::Register(MeshRenderer* r) {
    if (r->registryIndex >= 0) return;
    AddToRegistry(meshRenderers, r);
    r->registeredWith = this;
    r->ownTransform->AddListener(r);
    meshBounds.push_back(MeshBounds{.transform = r->ownTransform, .mesh = r->mesh.get()});
}

void Renderer::Unregister(MeshRenderer* r) {
    const int index = r->registryIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= meshRenderers.size() || meshRenderers[static_cast<std::size_t>(index)] != r) return;
    RemoveFromRegistry(meshRenderers, r);
    // Through the listener: the transform may be gone already while its object is torn down.
    TransformListener* listener = r;
    if (Transform* t = listener->listenedTransform()) t->RemoveListener(r);
    r->registeredWith = nullptr;
    meshBounds[static_cast<std::size_t>(index)] = meshBounds.back();
    meshBounds.pop_back();
}

void Renderer::BoxMayHaveChanged(const MeshRenderer* r) {
    meshBounds[static_cast<std::size_t>(r->registryIndex)].stale = true;
}

void Renderer::MeshChanged(const MeshRenderer* r) {
    meshBounds[static_cast<std::size_t>(r->registryIndex)].mesh = r->mesh.get();
}
void Renderer::Register(Light* l) { AddToRegistry(lights, l); }
void Renderer::Unregister(Light* l) { RemoveFromRegistry(lights, l); }
void Renderer::Register(ParticleSystem* p) { AddToRegistry(particleSystems, p); }
void Renderer::Unregister(ParticleSystem* p) { RemoveFromRegistry(particleSystems, p); }

void Renderer::Draw() {
    GatherFrame();
    activeBackend->Render(frame);
}

void Renderer::OnRender() {
    if (drawInEngineFrame) Draw();
}

void Renderer::GatherFrame() {
    frame.Clear();
    frame.width = targetWidth();
    frame.height = targetHeight();
    frame.lighting.ambient = Vector3(settings.ambientLight);
    frame.overlays.insert(frame.overlays.end(), overlays.begin(), overlays.end());
    Camera* camera = Camera::main();
    if (!camera) {
        frame.background = Color(0.0f, 0.0f, 0.0f, 1.0f);
        return;
    }
    frame.hasCamera = true;
    frame.background = camera->backgroundColor;
    frame.view = camera->worldToCameraMatrix();
    frame.projection = camera->projectionMatrix();
    const Transform* eye = camera->transform();
    frame.cameraRight = eye->right();
    frame.cameraUp = eye->up();
    const glm::mat4 viewProjection = frame.projection * frame.view;
    GatherMeshes(camera->cullingMask, eye->position(), eye->forward(), viewProjection);
    GatherLights();
    GatherParticles(camera->cullingMask, viewProjection);
    SortItems();
    if (auto* blur = camera->GetComponent<CameraBlur>(); blur && blur->isActiveAndEnabled()) {
        frame.blur = true;
        frame.blurSigma = blur->SigmaFor(frame.height);
        frame.blurIterations = std::max(1, blur->iterations);
    }
}

void Renderer::GatherMeshes(std::uint32_t cullingMask, const Vector3& eye, const Vector3& forward,
                            const glm::mat4& viewProjection) {
    const FrustumPlanes frustum = FrustumPlanes::Of(viewProjection);
    const bool sameView = lastViewValid && viewProjection == lastViewProjection;
    lastViewProjection = viewProjection;
    lastViewValid = true;
    std::uint32_t sequence = 0;
    for (std::size_t i = 0; i < meshRenderers.size(); ++i) {
        MeshBounds& b = meshBounds[i];
        const Mesh* mesh = b.mesh;
        if (!mesh) continue;
        const bool boxChanged = b.stale || mesh != b.boxMesh;
        if (boxChanged) {
            b.bounded = FrustumPlanes::WorldBox(*mesh, b.transform->localToWorldMatrix(), b.centre, b.half);
            b.layer = b.transform->gameObject()->layer();
            b.stale = false;
            b.boxMesh = mesh;
        }
        if (boxChanged || !sameView) b.mayShow = !b.bounded || frustum.MayShowBox(b.centre, b.half);
        if (!b.mayShow) continue;
        MeshRenderer* r = meshRenderers[i];
        if (r->IsDestroyPending()) continue;
        const int layer = b.layer;
        if ((cullingMask & (1u << static_cast<unsigned>(layer))) == 0) continue;
        const glm::mat4& model = b.transform->localToWorldMatrix();
        const Material* material = r->sharedMaterial ? r->sharedMaterial.get() : &DefaultMaterial();
        DrawItem item;
        item.mesh = mesh;
        item.material = material;
        item.model = model;
        item.viewDepth = glm::dot(Vector3(item.model[3]) - eye, forward);
        item.sortingOrder = r->sortingOrder;
        item.queue = static_cast<std::uint8_t>(r->renderQueue);
        item.sequence = sequence++;
        const bool onTop = layer == kOnTopLayer;
        if (material->IsTransparent()) {
            (onTop ? frame.onTopTransparent : frame.transparent).push_back(item);
        } else {
            item.lookKey = material->LookKey();
            (onTop ? frame.onTopOpaque : frame.opaque).push_back(item);
        }
    }
}

void Renderer::GatherLights() {
    LightingData& out = frame.lighting;
    float brightest = -1.0f;
    for (const Light* l : lights) {
        const Vector3 c = Vector3(l->color) * std::max(0.0f, l->intensity);
        if (l->type == LightType::Directional) {
            const float strength = std::max({c.r, c.g, c.b});
            if (strength <= brightest) continue;
            brightest = strength;
            out.hasDirectional = true;
            out.directionalColor = c;
            out.directionalDirection = glm::normalize(l->transform()->forward());
        } else if (out.pointCount < LightingData::kMaxPointLights) {
            out.points[static_cast<std::size_t>(out.pointCount++)] = PointLightData{l->transform()->position(), c, std::max(0.01f, l->range)};
        }
    }
}

void Renderer::GatherParticles(std::uint32_t cullingMask, const glm::mat4& viewProjection) {
    const FrustumPlanes frustum = FrustumPlanes::Of(viewProjection);
    for (const ParticleSystem* ps : particleSystems) {
        if (ps->particleCount() == 0 || ps->IsDestroyPending()) continue;
        if ((cullingMask & (1u << static_cast<unsigned>(ps->gameObject()->layer()))) == 0) continue;
        Vector3 low, high;
        ps->Bounds(low, high);
        if (!frustum.MayShow(low, high)) continue;
        const Particle* particles = ps->particles();
        auto& gathered = ps->gameObject()->layer() == kOnTopLayer ? frame.onTopParticles : frame.particles;
        for (int i = 0; i < ps->particleCount(); ++i) {
            const Particle& p = particles[i];
            gathered.push_back(BillboardData{p.position, ps->SizeOf(p), ps->ColorOf(p)});
        }
    }
}

void Renderer::SortByState(std::vector<DrawItem>& items, SortMemory& memory) {
    // Small keys are sorted, then the items (over a hundred bytes each) moved once into place.
    // The index is the gather order, the last tie-breaker. A frame that gathers the same keys
    // in the same order as the last one (nothing came into or went out of view, no look
    // changed) takes the last order without sorting.
    const bool same = memory.keys.size() == items.size() &&
                      std::equal(items.begin(), items.end(), memory.keys.begin(), [](const DrawItem& item, const SortKey& key) {
                          return item.lookKey == key.lookKey && item.mesh == key.mesh && item.queue == key.queue;
                      });
    if (!same) {
        memory.keys.clear();
        for (std::size_t i = 0; i < items.size(); ++i)
            memory.keys.push_back(SortKey{items[i].lookKey, items[i].mesh, static_cast<std::uint32_t>(i), items[i].queue});
        memory.order.assign(memory.keys.begin(), memory.keys.end());
        std::sort(memory.order.begin(), memory.order.end(), [](const SortKey& a, const SortKey& b) {
            if (a.queue != b.queue) return a.queue < b.queue;
            if (a.lookKey != b.lookKey) return a.lookKey < b.lookKey;
            if (a.mesh != b.mesh) return std::less<>()(a.mesh, b.mesh);
            return a.index < b.index;
        });
    }
    // Built in the other buffer, which then takes the list's place: one copy of each item.
    memory.sorted.clear();
    for (const SortKey& key : memory.order) memory.sorted.push_back(items[key.index]);
    items.swap(memory.sorted);
}

void Renderer::SortItems() {
    // Opaque: queue by queue; within one, grouped by look (its key, worked out once per item),
    // then mesh, so that items the back end can draw as one batch (same mesh, same look, any
    // placement) are neighbours. Two looks sharing a key could only interleave, costing a
    // batch: the back end still compares the looks themselves.
    // Transparent: sorting order, then back to front. std::sort, not stable_sort: the latter
    // takes a heap buffer each call.
    auto backToFront = [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.viewDepth != b.viewDepth) return a.viewDepth > b.viewDepth;
        return a.sequence < b.sequence;
    };
    SortByState(frame.opaque, opaqueOrder);
    SortByState(frame.onTopOpaque, onTopOrder);
    std::sort(frame.transparent.begin(), frame.transparent.end(), backToFront);
    std::sort(frame.onTopTransparent.begin(), frame.onTopTransparent.end(), backToFront);
}

bool Renderer::ReadPixels(PixelBuffer& out) { return activeBackend->ReadPixels(out); }

bool Renderer::SaveScreenshot(const std::string& path) {
    PixelBuffer pixels;
    if (!ReadPixels(pixels)) {
        Log::Error("Screenshot: nothing has been rendered yet");
        return false;
    }
    if (!pixels.WritePngInPlace(path)) {
        Log::Error("Screenshot: could not write " + path);
        return false;
    }
    return true;
}

}  // namespace platform
