// Renderer: the engine module that draws each frame last: it gathers the main camera's view
// (mesh renderers by layer, lights, particles, blur) and the registered UI draw lists into a
// FrameData and hands it to the back end (OpenGL, or the null back end when there is no GL).
// Mesh renderers, lights and particle systems register themselves while enabled, so a frame
// walks only those registries, never every object; meshes and particle systems wholly outside
// the camera's view volume are left out.
// Ambient, one directional light and up to eight point lights light the house; then its
// particles as soft billboards; layer 31 (meshes, then particles) is drawn over the house after
// clearing depth; then the blur of the camera's image; then the UI.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/EngineModule.h"

namespace platform {

class Engine;
class FrustumPlanes;
class MeshRenderer;
class Light;
class ParticleSystem;
class Transform;
struct UiDrawList;

class Renderer final : public EngineModule {
public:
    static constexpr int kOnTopLayer = 31;

    explicit Renderer(Engine& engine);
    ~Renderer() override;

    // The renderer of `engine`, added on first use with the null back end.
    static Renderer& Of(Engine& engine);
    // The renderer of `engine` if one was added, else null.
    static Renderer* Find(Engine& engine);

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *activeBackend; }
    // The size of the image drawn, in pixels; follows the Screen unless set here.
    void SetTargetSize(int width, int height);
    int targetWidth() const;
    int targetHeight() const;

    RenderSettings settings;

    // UI draw lists drawn over the world each frame, in the order added. Not owned; remove a
    // list before it dies.
    void AddOverlay(const UiDrawList* list);
    void RemoveOverlay(const UiDrawList* list);

    // Gathers and draws the frame now.
    void Draw();
    // The engine calls this last in every frame; it draws unless the app draws by itself
    // (a fixed-step loop that runs zero or several engine frames per displayed frame).
    void OnRender() override;
    bool drawInEngineFrame = true;
    // The last frame drawn (with the UI), rows bottom to top.
    bool ReadPixels(PixelBuffer& out);
    bool SaveScreenshot(const std::string& path);

    // What the last frame held, for tests and the debug overlay.
    const FrameData& lastFrame() const { return frame; }
    std::size_t rendererCount() const { return meshRenderers.size(); }
    std::size_t particleSystemCount() const { return particleSystems.size(); }
    // The frame gathered the plain way into `out`: every renderer's box worked out afresh from
    // its transform, every list sorted. The same items in the same order as Draw gathers; tests
    // hold the frame's own gather against it. Leaves the renderer's state as it was.
    void GatherPlainFrame(FrameData& out);

private:
    friend class MeshRenderer;
    friend class Light;
    friend class ParticleSystem;

    void Register(MeshRenderer* r);
    void Unregister(MeshRenderer* r);
    void BoxMayHaveChanged(const MeshRenderer* r);
    void MeshChanged(const MeshRenderer* r);
    void Register(Light* l);
    void Unregister(Light* l);
    void Register(ParticleSystem* p);
    void Unregister(ParticleSystem* p);
    template <class T>
    static void AddToRegistry(std::vector<T*>& registry, T* item);
    template <class T>
    static void RemoveFromRegistry(std::vector<T*>& registry, T* item);
    void GatherFrame();
    void GatherInto(FrameData& out, bool plain);
    // The view volume and the eye of one gather.
    struct View;
    void GatherMeshes(FrameData& out, const View& view);
    void GatherMeshesPlain(FrameData& out, const View& view) const;
    void GatherLights(FrameData& out) const;
    void GatherParticles(FrameData& out, std::uint32_t cullingMask, const glm::mat4& viewProjection) const;

    // Draw order: the records by (queue, look key, mesh, registry index), the order opaque
    // items are drawn in. The gather walks the records that may show in this order, so their
    // items come out sorted; it checks that they did and sorts them when they did not (a look
    // changed since the record was placed), and such a record is placed anew.
    void Unplace(std::uint32_t index);
    void PlaceRecords();
    bool PlacedBefore(std::uint32_t a, std::uint32_t b) const;
    // Works out a stale record's box, and whether it may show in `frustum` (null for a new
    // view: TestAllBoxes answers for every box then).
    void RefreshBox(std::uint32_t index, const FrustumPlanes* frustum);
    void TestAllBoxes(const FrustumPlanes& frustum);
    void SetShown(std::uint32_t index, bool shown);
    void MarkStale(std::uint32_t index);
    struct MeshBounds;
    void List(std::vector<std::uint32_t>& list, std::uint32_t index, bool MeshBounds::*flag);

    Engine& owner;
    std::unique_ptr<RenderBackend> activeBackend;
    int fixedWidth = 0;
    int fixedHeight = 0;
    std::vector<MeshRenderer*> meshRenderers;
    // Each registered renderer's record, by its registry index: its mesh, layer and place in
    // the draw order, kept apart from the renderers so that the gather reads the renderer and
    // its transform only for those in view or changed (its box is in `boxes`). The renderers
    // tell their record when their mesh is set or their transform may have moved.
    struct MeshBounds {
        const Transform* transform = nullptr;
        const Mesh* mesh = nullptr;  // the renderer's mesh now
        // The draw-order key the record was placed by.
        std::uint64_t placedLook = 0;
        const Mesh* placedMesh = nullptr;
        std::uint8_t placedQueue = 0;
        bool placed = false;   // has its place in drawOrder, at rankOf
        bool placing = false;  // listed in unplaced
        bool stale = true;     // the box needs working out (moved, new mesh or layer); listed in staleRecords
        int layer = 0;         // the object's, read with the box (a new layer tells it too)
    };
    // The last gather's view: while the camera holds still, a box that did not change keeps
    // its answer, and only the stale records are looked at.
    glm::mat4 lastViewProjection{0.0f};
    bool lastViewValid = false;
    std::vector<MeshBounds> meshBounds;
    // The records' world boxes, coordinate by coordinate, so that a new view tests them a few at
    // a time; what kind of box each has; and whether it may show in the last gather's view.
    enum BoxKind : std::uint8_t { kNoMesh, kBounded, kUnbounded };
    struct BoxColumns {
        std::vector<float> centreX, centreY, centreZ, halfX, halfY, halfZ;
        std::vector<std::uint8_t> kind;
        std::vector<std::uint8_t> shown;
        std::vector<std::uint8_t> answers;  // a new view's, before they are taken in
        // 1 where the record's opaque item must be written afresh: its box was refreshed (it
        // may have moved) or the record is new to its index since its item was last written.
        std::vector<std::uint8_t> rewrite;

        void Reserve(std::size_t count);
        void PushBack();
        void MoveLastTo(std::size_t index);
        void PopBack();
    };
    BoxColumns boxes;
    std::vector<std::uint32_t> staleRecords;  // may hold an index twice or one since gone
    std::vector<std::uint32_t> drawOrder;     // record indices; kNoRecord where one was taken out
    std::vector<std::uint32_t> rankOf;        // each record's place in drawOrder
    std::vector<std::uint64_t> shownBits;     // by place in drawOrder: the record may show
    std::vector<std::uint32_t> unplaced;      // records to place; may hold an index twice or one since gone
    std::vector<std::uint32_t> placingSorted;
    std::vector<std::uint32_t> placingAt;
    std::size_t lowestHole = 0;  // the first place taken out of drawOrder since it was last whole
    bool orderHasHoles = false;
    std::vector<Light*> lights;
    std::vector<const UiDrawList*> overlays;
    std::vector<ParticleSystem*> particleSystems;
    FrameData frame;
    struct SortKey {
        std::uint64_t lookKey;
        std::uint64_t meshOrder;
        std::uint32_t sequence;
        std::uint32_t index;
        std::uint8_t queue;
    };
    // An opaque list's keys, and the buffer its items are sorted into (it trades places with
    // the list's own: kept between frames so that sorting allocates nothing).
    struct SortMemory {
        std::vector<SortKey> keys;
        std::vector<DrawItem> sorted;
    };
    void SortByState(std::vector<DrawItem>& items, SortMemory& memory);
    SortMemory opaqueSort;
    SortMemory onTopSort;
};

}  // namespace platform
