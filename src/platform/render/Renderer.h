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

#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/EngineModule.h"

namespace platform {

class Engine;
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
    void GatherMeshes(std::uint32_t cullingMask, const Vector3& eye, const Vector3& forward,
                      const glm::mat4& viewProjection);
    void GatherLights();
    void GatherParticles(std::uint32_t cullingMask, const glm::mat4& viewProjection);
    void SortItems();
    struct SortMemory;
    void SortByState(std::vector<DrawItem>& items, SortMemory& memory);

    Engine& owner;
    std::unique_ptr<RenderBackend> activeBackend;
    int fixedWidth = 0;
    int fixedHeight = 0;
    std::vector<MeshRenderer*> meshRenderers;
    // Each registered renderer's world box, by its registry index, and its mesh: kept apart
    // from the renderers so that the gather's pass over thousands of them reads one small
    // record each, and the renderer and its transform only for those in view or changed. The
    // renderers tell their record when their mesh is set or their transform may have moved.
    struct MeshBounds {
        Vector3 centre{0.0f};
        Vector3 half{0.0f};
        const Transform* transform = nullptr;
        const Mesh* mesh = nullptr;     // the renderer's mesh now
        const Mesh* boxMesh = nullptr;  // the mesh the box was worked out for
        bool stale = true;     // the transform may have moved since the box was worked out
        bool bounded = false;  // false for a mesh without bounds, which always may show
        bool mayShow = false;  // the box against the last gather's view volume
        int layer = 0;         // the object's, read with the box (a new layer tells it too)
    };
    // The last gather's view: while the camera holds still, a box that did not change keeps
    // its answer.
    glm::mat4 lastViewProjection{0.0f};
    bool lastViewValid = false;
    std::vector<MeshBounds> meshBounds;
    std::vector<Light*> lights;
    std::vector<const UiDrawList*> overlays;
    std::vector<ParticleSystem*> particleSystems;
    FrameData frame;
    struct SortKey {
        std::uint64_t lookKey;
        const Mesh* mesh;
        std::uint32_t index;
        std::uint8_t queue;
    };
    // A list's keys in gather order and sorted, as the last frame left them, and the buffer
    // its items are sorted into (it trades places with the list's own: kept between frames
    // so that sorting allocates nothing).
    struct SortMemory {
        std::vector<SortKey> keys;
        std::vector<SortKey> order;
        std::vector<DrawItem> sorted;
    };
    SortMemory opaqueOrder;
    SortMemory onTopOrder;
};

}  // namespace platform
