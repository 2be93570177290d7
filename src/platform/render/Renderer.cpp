#include "platform/render/Renderer.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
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
#include "platform/render/PngRowWriter.h"
#include "platform/scene/Engine.h"

namespace platform {

namespace {
// Room for a full house without growing; more only allocates once.
constexpr std::size_t kReservedItems = 4096;
constexpr std::size_t kReservedParticles = 4096;
// A place in the draw order whose record was taken out.
constexpr std::uint32_t kNoRecord = 0xffffffffu;

// Each gather's own number, for the materials' look keys (which engine it is does not matter).
std::atomic<std::uint64_t> gatherCount{0};

const Material& DefaultMaterial() {
    static const Material white;
    return white;
}

const Material& MaterialOf(const MeshRenderer& r) { return r.sharedMaterial ? *r.sharedMaterial : DefaultMaterial(); }

// Meshes are ordered by their number, not their address, so that the draw order (and with it
// which of two equally near surfaces wins a pixel) is the same on every run.
std::uint64_t MeshOrder(const Mesh* mesh) { return mesh ? mesh->id() : 0; }

// Opaque items draw queue by queue; within one, grouped by look (its key), then mesh, so that
// items the back end can draw as one batch (same mesh, same look, any placement) are
// neighbours; registry order breaks ties. Two looks sharing a key could only interleave,
// costing a batch: the back end still compares the looks themselves.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.lookKey != b.lookKey) return a.lookKey < b.lookKey;
    if (a.mesh != b.mesh) return MeshOrder(a.mesh) < MeshOrder(b.mesh);
    return a.sequence < b.sequence;
}

// Transparent items: sorting order, then back to front, then registry order. With that last
// tie-breaker std::sort gives one answer whatever order the items came in (stable_sort would
// take a heap buffer each call).
bool BlendsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.viewDepth != b.viewDepth) return a.viewDepth > b.viewDepth;
    return a.sequence < b.sequence;
}
}  // namespace

struct Renderer::View {
    FrustumPlanes frustum;
    glm::mat4 viewProjection;
    Vector3 eye;
    Vector3 forward;
    std::uint32_t cullingMask;
    std::uint64_t stamp;  // this gather's number

    bool Culls(int layer) const { return (cullingMask & (1u << static_cast<unsigned>(layer))) == 0; }
    // Fills the item of a renderer that shows; its look key is left for the caller (opaque only).
    void Fill(DrawItem& item, const MeshRenderer& r, const Material& material, const Mesh* mesh, const glm::mat4& model,
              std::uint32_t sequence) const {
        item.model = model;
        item.sequence = sequence;
        Refill(item, r, material, mesh);
    }
    // The same for an item that holds this renderer's placement already.
    void Refill(DrawItem& item, const MeshRenderer& r, const Material& material, const Mesh* mesh) const {
        item.mesh = mesh;
        item.material = &material;
        item.viewDepth = glm::dot(Vector3(item.model[3]) - eye, forward);
        item.sortingOrder = r.sortingOrder;
        item.queue = static_cast<std::uint8_t>(r.renderQueue);
    }
};

RenderSettings& RenderSettings::Of(Engine& engine) { return Renderer::Of(engine).settings; }

Renderer::Renderer(Engine& engine) : owner(engine), activeBackend(std::make_unique<NullRenderBackend>()) {
    meshRenderers.reserve(kReservedItems);
    meshBounds.reserve(kReservedItems);
    boxes.Reserve(kReservedItems);
    lights.reserve(64);
    particleSystems.reserve(256);
    frame.opaque.reserve(kReservedItems);
    staleRecords.reserve(kReservedItems);
    drawOrder.reserve(kReservedItems);
    rankOf.reserve(kReservedItems);
    shownBits.reserve(kReservedItems / 64);
    unplaced.reserve(kReservedItems);
    placingSorted.reserve(kReservedItems);
    placingAt.reserve(kReservedItems);
    opaqueSort.keys.reserve(kReservedItems);
    opaqueSort.sorted.reserve(kReservedItems);
    onTopSort.keys.reserve(kReservedItems);
    onTopSort.sorted.reserve(64);
    frame.transparent.reserve(kReservedItems / 4);
    frame.onTopOpaque.reserve(64);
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
    const auto index = static_cast<std::uint32_t>(r->registryIndex);
    meshBounds.push_back(MeshBounds{.transform = r->ownTransform, .mesh = r->mesh.get(), .placing = true, .stale = true});
    rankOf.push_back(kNoRecord);
    boxes.PushBack();
    List(unplaced, index, &MeshBounds::placing);
    List(staleRecords, index, &MeshBounds::stale);
}

void Renderer::Unregister(MeshRenderer* r) {
    const int index = r->registryIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= meshRenderers.size() || meshRenderers[static_cast<std::size_t>(index)] != r) return;
    RemoveFromRegistry(meshRenderers, r);
    // Through the listener: the transform may be gone already while its object is torn down.
    TransformListener* listener = r;
    if (Transform* t = listener->listenedTransform()) t->RemoveListener(r);
    r->registeredWith = nullptr;
    // The last record takes the place of this one; its new index is a new draw-order key.
    const auto at = static_cast<std::uint32_t>(index);
    const auto last = static_cast<std::uint32_t>(meshBounds.size() - 1);
    Unplace(at);
    if (at != last) {
        Unplace(last);
        meshBounds[at] = meshBounds[last];
        boxes.MoveLastTo(at);
    }
    meshBounds.pop_back();
    rankOf.pop_back();
    boxes.PopBack();
    if (at == last) return;
    // Listed again under its new index (it may be listed under the old one too).
    List(unplaced, at, &MeshBounds::placing);
    if (meshBounds[at].stale) List(staleRecords, at, &MeshBounds::stale);
}

void Renderer::List(std::vector<std::uint32_t>& list, std::uint32_t index, bool MeshBounds::*flag) {
    // Records that leave and come back with no gather between (nothing is drawn for a while)
    // list themselves again and again: past twice the records, the list is made again from
    // the records that carry the flag, this one among them.
    if (list.size() < 2 * meshBounds.size() + 64) {
        list.push_back(index);
        return;
    }
    list.clear();
    for (std::uint32_t i = 0; i < meshBounds.size(); ++i)
        if (meshBounds[i].*flag) list.push_back(i);
}

void Renderer::BoxMayHaveChanged(const MeshRenderer* r) { MarkStale(static_cast<std::uint32_t>(r->registryIndex)); }

void Renderer::MeshChanged(const MeshRenderer* r) {
    const auto index = static_cast<std::uint32_t>(r->registryIndex);
    meshBounds[index].mesh = r->mesh.get();
    MarkStale(index);
    Unplace(index);
}

void Renderer::MarkStale(std::uint32_t index) {
    MeshBounds& b = meshBounds[index];
    if (b.stale) return;
    b.stale = true;
    List(staleRecords, index, &MeshBounds::stale);
}

void Renderer::Unplace(std::uint32_t index) {
    MeshBounds& b = meshBounds[index];
    if (b.placed) {
        const std::uint32_t rank = rankOf[index];
        drawOrder[rank] = kNoRecord;
        lowestHole = orderHasHoles ? std::min<std::size_t>(lowestHole, rank) : rank;
        orderHasHoles = true;
        b.placed = false;
    }
    if (b.placing) return;
    b.placing = true;
    List(unplaced, index, &MeshBounds::placing);
}

bool Renderer::PlacedBefore(std::uint32_t a, std::uint32_t b) const {
    const MeshBounds& x = meshBounds[a];
    const MeshBounds& y = meshBounds[b];
    if (x.placedQueue != y.placedQueue) return x.placedQueue < y.placedQueue;
    if (x.placedLook != y.placedLook) return x.placedLook < y.placedLook;
    if (x.placedMesh != y.placedMesh) return MeshOrder(x.placedMesh) < MeshOrder(y.placedMesh);
    return a < b;
}

void Renderer::PlaceRecords() {
    if (unplaced.empty() && !orderHasHoles) return;
    const std::size_t firstHole = orderHasHoles ? lowestHole : drawOrder.size();
    drawOrder.erase(std::remove(drawOrder.begin() + static_cast<std::ptrdiff_t>(firstHole), drawOrder.end(), kNoRecord), drawOrder.end());
    orderHasHoles = false;
    // Each record to place is keyed by what it shows now. An index may be listed twice, or
    // belong to a record since gone.
    placingSorted.clear();
    const std::uint64_t stamp = ++gatherCount;
    for (const std::uint32_t index : unplaced) {
        if (index >= meshBounds.size() || !meshBounds[index].placing) continue;
        MeshBounds& b = meshBounds[index];
        const MeshRenderer& r = *meshRenderers[index];
        b.placing = false;
        b.placedLook = MaterialOf(r).LookKeyAt(stamp);
        b.placedQueue = static_cast<std::uint8_t>(r.renderQueue);
        b.placedMesh = b.mesh;
        placingSorted.push_back(index);
    }
    unplaced.clear();
    const auto before = [this](std::uint32_t a, std::uint32_t b) { return PlacedBefore(a, b); };
    std::sort(placingSorted.begin(), placingSorted.end(), before);
    placingAt.clear();
    for (const std::uint32_t index : placingSorted)
        placingAt.push_back(static_cast<std::uint32_t>(std::lower_bound(drawOrder.begin(), drawOrder.end(), index, before) - drawOrder.begin()));
    // Merged from the back: each kept record moves up by the number placed before it.
    std::size_t from = drawOrder.size();
    const std::size_t firstChanged = std::min<std::size_t>(firstHole, placingAt.empty() ? from : placingAt.front());
    drawOrder.resize(from + placingSorted.size());
    std::size_t to = drawOrder.size();
    for (std::size_t j = placingSorted.size(); j-- > 0;) {
        while (from > placingAt[j]) drawOrder[--to] = drawOrder[--from];
        drawOrder[--to] = placingSorted[j];
    }
    // Places from the first change on are new: their ranks and shown bits are set again.
    shownBits.resize((drawOrder.size() + 63) / 64);
    const std::size_t firstWord = firstChanged / 64;
    if (firstWord < shownBits.size()) {
        shownBits[firstWord] &= (std::uint64_t{1} << (firstChanged % 64)) - 1;
        std::fill(shownBits.begin() + static_cast<std::ptrdiff_t>(firstWord) + 1, shownBits.end(), 0);
    }
    for (std::size_t k = firstChanged; k < drawOrder.size(); ++k) {
        const std::uint32_t index = drawOrder[k];
        MeshBounds& b = meshBounds[index];
        rankOf[index] = static_cast<std::uint32_t>(k);
        b.placed = true;
        shownBits[k / 64] |= static_cast<std::uint64_t>(boxes.shown[index]) << (k % 64);
    }
}

void Renderer::SetShown(std::uint32_t index, bool shown) {
    boxes.shown[index] = shown ? 1 : 0;
    const std::uint32_t rank = rankOf[index];
    const std::uint64_t bit = std::uint64_t{1} << (rank % 64);
    std::uint64_t& word = shownBits[rank / 64];
    word = shown ? word | bit : word & ~bit;
}

void Renderer::RefreshBox(std::uint32_t index, const FrustumPlanes* frustum) {
    MeshBounds& b = meshBounds[index];
    b.stale = false;
    boxes.rewrite[index] = 1;
    if (!b.mesh) {
        boxes.kind[index] = kNoMesh;
        if (frustum) SetShown(index, false);
        return;
    }
    Vector3 centre, half;
    const std::uint8_t kind = FrustumPlanes::WorldBox(*b.mesh, b.transform->localToWorldMatrix(), centre, half) ? kBounded : kUnbounded;
    b.layer = b.transform->gameObject()->layer();
    // A box written again as it was (a pose set to what it was) keeps its answer in the same view.
    const bool same = kind == boxes.kind[index] && centre.x == boxes.centreX[index] && centre.y == boxes.centreY[index] &&
                      centre.z == boxes.centreZ[index] && half.x == boxes.halfX[index] && half.y == boxes.halfY[index] &&
                      half.z == boxes.halfZ[index];
    boxes.kind[index] = kind;
    boxes.centreX[index] = centre.x;
    boxes.centreY[index] = centre.y;
    boxes.centreZ[index] = centre.z;
    boxes.halfX[index] = half.x;
    boxes.halfY[index] = half.y;
    boxes.halfZ[index] = half.z;
    if (frustum && !same) SetShown(index, kind == kUnbounded || frustum->MayShowBox(centre, half));
}

void Renderer::TestAllBoxes(const FrustumPlanes& frustum) {
    const std::size_t count = meshBounds.size();
    std::uint8_t* answers = boxes.answers.data();
    frustum.MayShowBoxes(boxes.centreX.data(), boxes.centreY.data(), boxes.centreZ.data(), boxes.halfX.data(), boxes.halfY.data(),
                         boxes.halfZ.data(), count, answers);
    const std::uint8_t* kind = boxes.kind.data();
    for (std::size_t i = 0; i < count; ++i) answers[i] = (kind[i] == kUnbounded) | ((kind[i] == kBounded) & answers[i]);
    // Most answers stay as they were: compared eight at a time.
    const std::uint8_t* shown = boxes.shown.data();
    for (std::size_t i = 0; i < count; i += 8) {
        const std::size_t n = std::min<std::size_t>(8, count - i);
        if (std::memcmp(answers + i, shown + i, n) == 0) continue;
        for (std::size_t j = i; j < i + n; ++j)
            if (answers[j] != shown[j]) SetShown(static_cast<std::uint32_t>(j), answers[j] != 0);
    }
}

void Renderer::BoxColumns::Reserve(std::size_t count) {
    for (auto* column : {&centreX, &centreY, &centreZ, &halfX, &halfY, &halfZ}) column->reserve(count);
    for (auto* column : {&kind, &shown, &answers, &rewrite}) column->reserve(count);
}

void Renderer::BoxColumns::PushBack() {
    for (auto* column : {&centreX, &centreY, &centreZ, &halfX, &halfY, &halfZ}) column->push_back(0.0f);
    for (auto* column : {&kind, &shown, &answers}) column->push_back(0);
    rewrite.push_back(1);
}

void Renderer::BoxColumns::MoveLastTo(std::size_t index) {
    for (auto* column : {&centreX, &centreY, &centreZ, &halfX, &halfY, &halfZ}) (*column)[index] = column->back();
    for (auto* column : {&kind, &shown}) (*column)[index] = column->back();
    rewrite[index] = 1;
}

void Renderer::BoxColumns::PopBack() {
    for (auto* column : {&centreX, &centreY, &centreZ, &halfX, &halfY, &halfZ}) column->pop_back();
    for (auto* column : {&kind, &shown, &answers, &rewrite}) column->pop_back();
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

void Renderer::GatherFrame() { GatherInto(frame, false); }

void Renderer::GatherPlainFrame(FrameData& out) { GatherInto(out, true); }

void Renderer::GatherInto(FrameData& out, bool plain) {
    // The frame's own opaque items outlast the clearing: GatherMeshes writes over them.
    std::vector<DrawItem> kept;
    if (!plain) kept.swap(out.opaque);
    out.Clear();
    if (!plain) out.opaque.swap(kept);
    out.width = targetWidth();
    out.height = targetHeight();
    out.lighting.ambient = Vector3(settings.ambientLight);
    out.overlays.insert(out.overlays.end(), overlays.begin(), overlays.end());
    Camera* camera = Camera::main();
    if (!camera) {
        out.opaque.clear();
        out.background = Color(0.0f, 0.0f, 0.0f, 1.0f);
        return;
    }
    out.hasCamera = true;
    out.background = camera->backgroundColor;
    out.view = camera->worldToCameraMatrix();
    out.projection = camera->projectionMatrix();
    const Transform* eye = camera->transform();
    out.cameraRight = eye->right();
    out.cameraUp = eye->up();
    const glm::mat4 viewProjection = out.projection * out.view;
    const View view{.frustum = FrustumPlanes::Of(viewProjection),
                    .viewProjection = viewProjection,
                    .eye = eye->position(),
                    .forward = eye->forward(),
                    .cullingMask = camera->cullingMask,
                    .stamp = ++gatherCount};
    if (plain) {
        GatherMeshesPlain(out, view);
    } else {
        GatherMeshes(out, view);
    }
    GatherLights(out);
    GatherParticles(out, camera->cullingMask, viewProjection);
    if (auto* blur = camera->GetComponent<CameraBlur>(); blur && blur->isActiveAndEnabled()) {
        out.blur = true;
        out.blurSigma = blur->SigmaFor(out.height);
        out.blurIterations = std::max(1, blur->iterations);
    }
}

void Renderer::GatherMeshes(FrameData& out, const View& view) {
    PlaceRecords();
    // The boxes: all of them against a new view; while the camera holds still, only those
    // that changed (a new view tests the stale ones with the rest).
    const bool sameView = lastViewValid && view.viewProjection == lastViewProjection;
    lastViewProjection = view.viewProjection;
    lastViewValid = true;
    for (const std::uint32_t index : staleRecords)
        if (index < meshBounds.size() && meshBounds[index].stale) RefreshBox(index, sameView ? &view.frustum : nullptr);
    staleRecords.clear();
    if (!sameView) TestAllBoxes(view.frustum);
    // The items, in draw order: opaque ones come out sorted unless a look changed since its
    // record was placed, which the comparison with the item before catches. The house's opaque
    // items are written over last frame's (which GatherInto keeps): where the same record
    // fills the same place and has not been refreshed since, its placement is there already.
    std::vector<DrawItem>& opaque = out.opaque;
    const std::size_t reusable = opaque.size();
    std::size_t opaqueCount = 0;
    bool opaqueSorted = true;
    bool onTopSorted = true;
    for (std::size_t w = 0; w < shownBits.size(); ++w) {
        for (std::uint64_t bits = shownBits[w]; bits != 0; bits &= bits - 1) {
            const std::uint32_t index = drawOrder[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
            const MeshBounds& b = meshBounds[index];
            const MeshRenderer& r = *meshRenderers[index];
            if (r.IsDestroyPending() || view.Culls(b.layer)) continue;
            // Built in place: an item is over a hundred bytes.
            const Material& material = MaterialOf(r);
            const bool onTop = b.layer == kOnTopLayer;
            if (material.IsTransparent()) {
                view.Fill((onTop ? out.onTopTransparent : out.transparent).emplace_back(), r, material, b.mesh,
                          b.transform->localToWorldMatrix(), index);
                continue;
            }
            const std::uint64_t lookKey = material.LookKeyAt(view.stamp);
            bool inOrder = true;
            if (onTop) {
                DrawItem& item = out.onTopOpaque.emplace_back();
                view.Fill(item, r, material, b.mesh, b.transform->localToWorldMatrix(), index);
                item.lookKey = lookKey;
                if (out.onTopOpaque.size() > 1) inOrder = DrawsBefore(out.onTopOpaque[out.onTopOpaque.size() - 2], item);
                onTopSorted = onTopSorted && inOrder;
            } else {
                DrawItem& item = opaqueCount < reusable ? opaque[opaqueCount] : opaque.emplace_back();
                if (opaqueCount < reusable && item.sequence == index && boxes.rewrite[index] == 0) {
                    view.Refill(item, r, material, b.mesh);
                } else {
                    view.Fill(item, r, material, b.mesh, b.transform->localToWorldMatrix(), index);
                }
                item.lookKey = lookKey;
                boxes.rewrite[index] = 0;
                if (opaqueCount > 0) inOrder = DrawsBefore(opaque[opaqueCount - 1], item);
                opaqueSorted = opaqueSorted && inOrder;
                ++opaqueCount;
            }
            if (lookKey != b.placedLook || static_cast<std::uint8_t>(r.renderQueue) != b.placedQueue || b.mesh != b.placedMesh) Unplace(index);
        }
    }
    opaque.resize(opaqueCount);
    if (!opaqueSorted) SortByState(out.opaque, opaqueSort);
    if (!onTopSorted) SortByState(out.onTopOpaque, onTopSort);
    std::sort(out.transparent.begin(), out.transparent.end(), BlendsBefore);
    std::sort(out.onTopTransparent.begin(), out.onTopTransparent.end(), BlendsBefore);
}

void Renderer::GatherMeshesPlain(FrameData& out, const View& view) const {
    for (std::uint32_t i = 0; i < meshRenderers.size(); ++i) {
        const MeshRenderer& r = *meshRenderers[i];
        const Mesh* mesh = r.mesh.get();
        if (!mesh || r.IsDestroyPending()) continue;
        const glm::mat4& model = r.transform()->localToWorldMatrix();
        Vector3 centre, half;
        if (FrustumPlanes::WorldBox(*mesh, model, centre, half) && !view.frustum.MayShowBox(centre, half)) continue;
        const int layer = r.gameObject()->layer();
        if (view.Culls(layer)) continue;
        const Material& material = MaterialOf(r);
        const bool onTop = layer == kOnTopLayer;
        if (material.IsTransparent()) {
            view.Fill((onTop ? out.onTopTransparent : out.transparent).emplace_back(), r, material, mesh, model, i);
        } else {
            DrawItem& item = (onTop ? out.onTopOpaque : out.opaque).emplace_back();
            view.Fill(item, r, material, mesh, model, i);
            item.lookKey = material.LookKey();
        }
    }
    for (auto* list : {&out.opaque, &out.onTopOpaque}) std::sort(list->begin(), list->end(), DrawsBefore);
    for (auto* list : {&out.transparent, &out.onTopTransparent}) std::sort(list->begin(), list->end(), BlendsBefore);
}

void Renderer::GatherLights(FrameData& out) const {
    LightingData& lighting = out.lighting;
    float brightest = -1.0f;
    for (const Light* l : lights) {
        const Vector3 c = Vector3(l->color) * std::max(0.0f, l->intensity);
        if (l->type == LightType::Directional) {
            const float strength = std::max({c.r, c.g, c.b});
            if (strength <= brightest) continue;
            brightest = strength;
            lighting.hasDirectional = true;
            lighting.directionalColor = c;
            lighting.directionalDirection = glm::normalize(l->transform()->forward());
        } else if (lighting.pointCount < LightingData::kMaxPointLights) {
            lighting.points[static_cast<std::size_t>(lighting.pointCount++)] = PointLightData{l->transform()->position(), c, std::max(0.01f, l->range)};
        }
    }
}

void Renderer::GatherParticles(FrameData& out, std::uint32_t cullingMask, const glm::mat4& viewProjection) const {
    const FrustumPlanes frustum = FrustumPlanes::Of(viewProjection);
    for (const ParticleSystem* ps : particleSystems) {
        if (ps->particleCount() == 0 || ps->IsDestroyPending()) continue;
        if ((cullingMask & (1u << static_cast<unsigned>(ps->gameObject()->layer()))) == 0) continue;
        Vector3 low, high;
        ps->Bounds(low, high);
        if (!frustum.MayShow(low, high)) continue;
        const Particle* particles = ps->particles();
        auto& gathered = ps->gameObject()->layer() == kOnTopLayer ? out.onTopParticles : out.particles;
        for (int i = 0; i < ps->particleCount(); ++i) {
            const Particle& p = particles[i];
            gathered.push_back(BillboardData{p.position, ps->SizeOf(p), ps->ColorOf(p)});
        }
    }
}

void Renderer::SortByState(std::vector<DrawItem>& items, SortMemory& memory) {
    // Small keys are sorted, then the items (over a hundred bytes each) moved once into place,
    // built in the other buffer, which then takes the list's place.
    memory.keys.clear();
    for (std::size_t i = 0; i < items.size(); ++i)
        memory.keys.push_back(
            SortKey{items[i].lookKey, MeshOrder(items[i].mesh), items[i].sequence, static_cast<std::uint32_t>(i), items[i].queue});
    std::sort(memory.keys.begin(), memory.keys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.lookKey != b.lookKey) return a.lookKey < b.lookKey;
        if (a.meshOrder != b.meshOrder) return a.meshOrder < b.meshOrder;
        return a.sequence < b.sequence;
    });
    memory.sorted.clear();
    for (const SortKey& key : memory.keys) memory.sorted.push_back(items[key.index]);
    items.swap(memory.sorted);
}

bool Renderer::ReadPixels(PixelBuffer& out) { return activeBackend->ReadPixels(out); }

// The rows go into the file as the back end reads them, so no copy of the whole frame is made.
bool Renderer::SaveScreenshot(const std::string& path) {
    PngRowWriter png(path);
    const bool read = activeBackend->ReadRows(png);
    if (!read && !png.writeFailed()) {
        Log::Error("Screenshot: nothing has been rendered yet");
        return false;
    }
    if (!read || !png.Finish()) {
        Log::Error("Screenshot: could not write " + path);
        return false;
    }
    return true;
}

}  // namespace platform
