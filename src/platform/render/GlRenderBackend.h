// GlRenderBackend: draws FrameData with OpenGL 3.3 core (shaders kept to what GLES 3.0 also
// takes). It renders into its own framebuffer (multisampled when asked), so the same path
// serves the window, offscreen runs, screenshots and pixel tests; PresentToWindow copies the
// result to the window. A multisampled image is resolved once, straight into the window or the
// read-back texture, and buffers no longer needed are discarded (glInvalidateFramebuffer) so
// a tiled GPU need not store them; the blur's second full-size image exists only while frames
// blur; images beyond a pixel budget are multisampled band by band, and offscreen such an
// image is never kept whole: reading it back draws it again band by band (a blurred one, which
// the blur needs whole, is drawn whole then and its full-size images let go right after), and
// a read-back row by row (ReadRows) hands each band on as it is drawn. Meshes and textures are
// uploaded on first use and kept by id.
// Mesh items are drawn instanced: each frame their placements go into one instance buffer
// (sized once, grown only when a frame needs more), and a run of neighbouring items with the
// same mesh and a material that looks the same is one draw. Needs a current GL context for its
// whole life.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace platform {

class Texture;
struct UiImageData;

class GlRenderBackend final : public RenderBackend {
public:
    // Builds the back end in the current context; null (with an error line) when the context is
    // older than 3.3 or a shader does not compile. `samples`: 0 for no multisampling, e.g. 4.
    static std::unique_ptr<GlRenderBackend> Create(int samples = 0);
    ~GlRenderBackend() override;

    const char* name() const override { return "opengl"; }
    void Render(const FrameData& frame) override;
    bool ReadPixels(PixelBuffer& out) override;
    bool ReadRows(PixelRowSink& sink) override;

    // Copies the last frame to the default framebuffer, scaled to `width` x `height` pixels.
    void PresentToWindow(int width, int height);
    // Waits until the GPU has finished (benchmarks); an offscreen frame drawn only when read
    // back is drawn now.
    void Finish();
    // Makes the framebuffers for `width` x `height` pixels now; false (with an error line) when
    // the GPU cannot, e.g. a size beyond its limits or memory.
    bool PrepareTargets(int width, int height);
    // The largest multisampled image, in pixels; a bigger frame is drawn in bands of rows, each
    // resolved in turn, so its samples never take more memory than this many pixels' worth.
    // Offscreen memory counts most (about 8 MB of samples with 4); for a window speed does, as
    // every band draws the whole world again, so a 720p window is one band.
    static constexpr int kSampledPixelBudget = 512 * 512;
    static constexpr int kWindowSampledPixelBudget = 1280 * 720;
    // Sets one budget for both (tests).
    void SetSampledPixelBudget(int pixels);
    // On: each mesh's and texture's CPU copy is let go once it is uploaded (the game's meshes and
    // textures never change after they are built, and the back end lives as long as they do).
    void SetReleaseUploadedData(bool on) { releaseUploadedData = on; }
    // Off: every mesh item gets a draw of its own (a reference for tests and benchmarks).
    void SetBatching(bool on) { batching = on; }
    // Mesh draw calls in the last frame (world and layer 31).
    int meshDrawCalls() const { return lastMeshDrawCalls; }

    struct Program;
    struct Target;

private:
    // Pixels read back in one go from a whole image: about a megabyte.
    static constexpr int kReadBackPixels = 256 * 1024;
    GlRenderBackend() = default;
    bool Init(int samples);
    void ResizeTargets(int width, int height);
    bool BlurTargetReady();
    void Discard(std::initializer_list<unsigned> attachments) const;
    void ResolveImage();
    struct GpuMesh;
    // A slice of `batches`: the draws of one item list.
    struct BatchRange {
        std::size_t begin = 0, end = 0;
    };
    struct FrameBatches {
        BatchRange opaque, transparent, onTopOpaque, onTopTransparent;
    };
    FrameBatches BuildBatches(const FrameData& frame);
    void DrawWorld(const FrameData& frame, const FrameBatches& drawn, const Target& target, int firstRow);
    template <class TakeRows>
    bool VisitLastFrame(TakeRows&& take);
    template <class TakeRows>
    bool DrawBandsOfLastFrame(TakeRows&& take);
    bool DrawWholeLastFrame();
    void LetGoOfWholeImage();
    void DrawWholeImage(const FrameData& frame, const FrameBatches& drawn, bool blurred);
    void ResolveBand(int rows, int toRow) const;
    void PrepareForWorld() const;
    void PrepareForOverlays(int firstRow) const;
    bool SceneTargetRows(int rows);
    BatchRange AddBatches(const std::vector<DrawItem>& items);
    void AppendInstance(const DrawItem& item);
    void UploadInstances();
    void PointInstanceAttributes(std::size_t firstInstance);
    void SetLookUniforms(const Material& material);
    void DrawBatches(BatchRange range, bool blended);
    void DrawParticles(const FrameData& frame, const std::vector<BillboardData>& particles);
    void BlurImage(const FrameData& frame);
    void DrawOverlays(const FrameData& frame, unsigned target);
    void SetFrameUniforms(const FrameData& frame, const Matrix4& viewProjection);
    const GpuMesh& MeshOf(const Mesh& mesh);
    unsigned TextureOf(const Texture* texture);
    unsigned TextureOf(const UiImageData* image);

    std::unique_ptr<Program> meshProgram, particleProgram, blurProgram, uiProgram;
    std::unique_ptr<Target> scene, pingPong, multisample;
    int sampleCount = 0;
    int sampledPixelBudget = 0;  // 0: the budget for where the image goes
    int bandHeight = 0;  // rows of the multisampled target
    int sceneRows = 0;   // rows of the single-sampled image: the whole height, or a band offscreen
    int largestImage = 0;  // pixels a side the GPU can draw into
    int width = 0;
    int height = 0;
    unsigned emptyVao = 0;
    unsigned whiteTexture = 0;
    unsigned particleVao = 0, particleVbo = 0, particleIbo = 0;
    unsigned uiVao = 0, uiVbo = 0, uiIbo = 0;
    unsigned instanceVbo = 0;
    std::size_t particleCapacity = 0;  // quads the index buffers hold
    std::size_t uiCapacity = 0;
    std::size_t instanceCapacity = 0;  // instances the GPU instance buffer holds
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
        unsigned indexType = 0;  // GL_UNSIGNED_SHORT when every vertex has a 16-bit number
    };
    std::vector<std::uint16_t> shortIndices;  // a mesh's indices on their way to the GPU
    // What one mesh item hands the shader: the first three rows of its model matrix.
    struct Instance {
        float modelRows[12];
    };
    // Consecutive instances drawn with one call; `material` is the first item's (the others
    // look the same).
    struct Batch {
        const GpuMesh* mesh;
        const Material* material;
        unsigned texture;
        std::size_t firstInstance;
        int count;
    };
    // The material uniforms the mesh program holds now, so unchanged ones are not set again.
    struct LookUniforms {
        bool known = false;
        Color color{0.0f};
        Vector3 emission{0.0f};
        bool unlit = false;
        Vector4 uvTransform{0.0f};
    };
    struct GpuTexture {
        unsigned handle = 0;
        std::uint64_t version = 0;
        int width = 0, height = 0;
    };
    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::unordered_map<std::uint64_t, GpuTexture> textures;
    std::unordered_map<const UiImageData*, GpuTexture> uiTextures;
    struct ParticleVertex {
        float position[3];
        float corner[2];
        float color[4];
    };
    struct UiVertex {
        float position[2];
        float uv[2];
        float color[4];
    };
    struct UiRun {
        unsigned texture;
        int firstQuad;
        int quadCount;
    };
    std::vector<ParticleVertex> particleVertices;
    std::vector<UiVertex> uiVertices;
    std::vector<UiRun> uiRuns;
    std::vector<Instance> instances;
    std::vector<Batch> batches;
    LookUniforms lookUniforms;
    bool batching = true;
    bool releaseUploadedData = false;
    int lastMeshDrawCalls = 0;
    bool rendered = false;
    bool targetsComplete = false;
    bool canInvalidate = false;
    bool resolvePending = false;  // the last frame is still only in the multisampled target
    bool sceneHoldsFrame = false; // the single-sampled image (or the multisampled one) holds the last frame
    bool keepsImage = false;      // a window shows the frames, so each keeps its whole image
    const FrameData* lastFrame = nullptr;  // drawn again band by band when read back offscreen
    int directPresent = -1;       // multisampled straight into the window: -1 untried, 0 refused, 1 works
};

}  // namespace platform
