#include "platform/render/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/render/CameraBlur.h"
#include "platform/render/GlShaders.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

struct GlRenderBackend::Program {
    GLuint handle = 0;
    GLint viewProjection = -1, uvTransform = -1, texture = -1, color = -1, emission = -1, unlit = -1, ambient = -1,
          lightDirection = -1, lightColor = -1, pointCount = -1, pointPositionRange = -1, pointColor = -1, source = -1, step = -1,
          radius = -1, weights = -1, screenSize = -1;
};

// A framebuffer: colour in a texture (or a multisampled renderbuffer) plus depth.
struct GlRenderBackend::Target {
    GLuint fbo = 0, colorTexture = 0, colorBuffer = 0, depthBuffer = 0;
};

namespace {

constexpr int kMaxBlurRadius = 32;
// Instances the buffer holds from the start: a full house, as the renderer reserves.
constexpr std::size_t kReservedInstances = 4096;
// The mesh shader's per-instance attributes: the model matrix rows at locations 2, 3, 4.
constexpr GLuint kFirstInstanceLocation = 2;
constexpr GLuint kInstanceLocationCount = 3;
static_assert(sizeof(Vertex) == 8 * sizeof(float) && offsetof(Vertex, normal) == 3 * sizeof(float) &&
                  offsetof(Vertex, uv) == 6 * sizeof(float),
              "the mesh shader reads a vertex as two vec4s: position and normal x, normal yz and uv");

const char* VersionLine() {
    return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

GLuint Compile(GLenum kind, const char* body) {
    const GLuint shader = glCreateShader(kind);
    const char* parts[2] = {VersionLine(), body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(shader, sizeof(info), nullptr, info);
        Log::Error(std::string("Renderer: shader does not compile: ") + info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

std::unique_ptr<GlRenderBackend::Program> Link(const char* vertex, const char* fragment) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) return nullptr;
    auto p = std::make_unique<GlRenderBackend::Program>();
    p->handle = glCreateProgram();
    glAttachShader(p->handle, vs);
    glAttachShader(p->handle, fs);
    glLinkProgram(p->handle);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p->handle, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(p->handle, sizeof(info), nullptr, info);
        Log::Error(std::string("Renderer: shaders do not link: ") + info);
        glDeleteProgram(p->handle);
        return nullptr;
    }
    auto at = [&](const char* n) { return glGetUniformLocation(p->handle, n); };
    p->viewProjection = at("uViewProjection");
    p->uvTransform = at("uUvTransform");
    p->texture = at("uTexture");
    p->color = at("uColor");
    p->emission = at("uEmission");
    p->unlit = at("uUnlit");
    p->ambient = at("uAmbient");
    p->lightDirection = at("uLightDirection");
    p->lightColor = at("uLightColor");
    p->pointCount = at("uPointCount");
    p->pointPositionRange = at("uPointPositionRange");
    p->pointColor = at("uPointColor");
    p->source = at("uSource");
    p->step = at("uStep");
    p->radius = at("uRadius");
    p->weights = at("uWeights");
    p->screenSize = at("uScreenSize");
    return p;
}

void DeleteTarget(GlRenderBackend::Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.colorTexture) glDeleteTextures(1, &t.colorTexture);
    if (t.colorBuffer) glDeleteRenderbuffers(1, &t.colorBuffer);
    if (t.depthBuffer) glDeleteRenderbuffers(1, &t.depthBuffer);
    t = GlRenderBackend::Target{};
}

GLuint MakeColorTexture(int w, int h) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return tex;
}

// samples 0: a colour texture; samples > 0: multisampled renderbuffers. Depth only if asked.
// False when the GPU cannot make it (too large, out of memory).
bool MakeTarget(GlRenderBackend::Target& t, int w, int h, int samples, bool depth) {
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    if (samples > 0) {
        glGenRenderbuffers(1, &t.colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, t.colorBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.colorBuffer);
    } else {
        t.colorTexture = MakeColorTexture(w, h);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colorTexture, 0);
    }
    if (depth) {
        glGenRenderbuffers(1, &t.depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depthBuffer);
        if (samples > 0)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depthBuffer);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    Log::Error("Renderer: framebuffer incomplete");
    // Drop the errors the failed allocation raised, or a later read-back would take them as its own.
    while (glGetError() != GL_NO_ERROR) {
    }
    return false;
}

// Quad index buffer for `quads` quads (two triangles each), filled once per growth.
void FillQuadIndices(GLuint ibo, std::size_t quads) {
    std::vector<GLuint> indices(quads * 6);
    for (std::size_t q = 0; q < quads; ++q) {
        const auto v = static_cast<GLuint>(q * 4);
        const GLuint quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
        std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(), GL_STATIC_DRAW);
}

// A blur too faint to see is not drawn.
bool Blurs(const FrameData& frame) { return frame.blur && frame.blurSigma > 0.01f; }

void FloatAttribute(GLuint index, int size, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

}  // namespace

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(int samples) {
    if (epoxy_is_desktop_gl() ? epoxy_gl_version() < 33 : epoxy_gl_version() < 30) {
        Log::Error("Renderer: OpenGL 3.3 (or GLES 3.0) is needed, the context has " + std::to_string(epoxy_gl_version()));
        return nullptr;
    }
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend());
    if (!backend->Init(samples)) return nullptr;
    return backend;
}

bool GlRenderBackend::Init(int samples) {
    namespace s = gl_shaders;
    meshProgram = Link(s::kMeshVertex, s::kMeshFragment);
    particleProgram = Link(s::kParticleVertex, s::kParticleFragment);
    blurProgram = Link(s::kFullScreenVertex, s::kBlurFragment);
    uiProgram = Link(s::kUiVertex, s::kUiFragment);
    if (!meshProgram || !particleProgram || !blurProgram || !uiProgram) return false;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    sampleCount = std::clamp(samples, 0, static_cast<int>(maxSamples));
    // Offscreen a band-sized image stands for the whole one, so the whole one's size is checked
    // against what the GPU could make and draw at all.
    GLint renderbufferSize = 0;
    GLint viewportSize[2] = {0, 0};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbufferSize);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewportSize);
    largestImage = std::min({static_cast<int>(renderbufferSize), static_cast<int>(viewportSize[0]), static_cast<int>(viewportSize[1])});
    canInvalidate = !epoxy_is_desktop_gl() || epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_invalidate_subdata");
    scene = std::make_unique<Target>();
    pingPong = std::make_unique<Target>();
    multisample = std::make_unique<Target>();
    glGenVertexArrays(1, &emptyVao);
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Streamed quads: particles and UI share the layout idea of 4 vertices + 6 indices a quad.
    glGenVertexArrays(1, &particleVao);
    glGenBuffers(1, &particleVbo);
    glGenBuffers(1, &particleIbo);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
    FloatAttribute(0, 3, sizeof(ParticleVertex), offsetof(ParticleVertex, position));
    FloatAttribute(1, 2, sizeof(ParticleVertex), offsetof(ParticleVertex, corner));
    FloatAttribute(2, 4, sizeof(ParticleVertex), offsetof(ParticleVertex, color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIbo);
    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVbo);
    glGenBuffers(1, &uiIbo);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    FloatAttribute(0, 2, sizeof(UiVertex), offsetof(UiVertex, position));
    FloatAttribute(1, 2, sizeof(UiVertex), offsetof(UiVertex, uv));
    FloatAttribute(2, 4, sizeof(UiVertex), offsetof(UiVertex, color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
    glGenBuffers(1, &instanceVbo);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    instanceCapacity = kReservedInstances;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity * sizeof(Instance)), nullptr, GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    instances.reserve(kReservedInstances);
    batches.reserve(kReservedInstances);
    particleVertices.reserve(4096 * 4);
    uiVertices.reserve(1024 * 4);
    uiRuns.reserve(256);
    return true;
}

GlRenderBackend::~GlRenderBackend() {
    for (auto& [id, m] : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.handle);
    for (auto& [id, t] : uiTextures) glDeleteTextures(1, &t.handle);
    for (auto* t : {scene.get(), pingPong.get(), multisample.get()})
        if (t) DeleteTarget(*t);
    const GLuint vaos[3] = {emptyVao, particleVao, uiVao};
    glDeleteVertexArrays(3, vaos);
    const GLuint buffers[5] = {particleVbo, particleIbo, uiVbo, uiIbo, instanceVbo};
    glDeleteBuffers(5, buffers);
    glDeleteTextures(1, &whiteTexture);
    for (auto* p : {meshProgram.get(), particleProgram.get(), blurProgram.get(), uiProgram.get()})
        if (p) glDeleteProgram(p->handle);
}

bool GlRenderBackend::PrepareTargets(int w, int h) {
    ResizeTargets(w, h);
    return targetsComplete;
}

void GlRenderBackend::SetSampledPixelBudget(int pixels) {
    sampledPixelBudget = std::max(1, pixels);
    width = height = 0;  // the targets are made again at the next frame
}

void GlRenderBackend::ResizeTargets(int w, int h) {
    if (w == width && h == height && (scene->fbo || !targetsComplete)) return;  // made, or failed once
    width = w;
    height = h;
    const int budget = sampledPixelBudget > 0 ? sampledPixelBudget : keepsImage ? kWindowSampledPixelBudget : kSampledPixelBudget;
    bandHeight = sampleCount > 0 ? std::clamp(budget / w, 1, h) : h;
    DeleteTarget(*scene);
    DeleteTarget(*pingPong);
    DeleteTarget(*multisample);
    sceneRows = 0;
    resolvePending = false;
    sceneHoldsFrame = false;
    rendered = false;
    // Offscreen bands need only a band-sized image; the blur's second image is made only when a
    // frame blurs (BlurTargetReady).
    const bool banded = sampleCount > 0 && bandHeight < h;
    if (w > largestImage || h > largestImage) {
        Log::Error("Renderer: framebuffer incomplete: " + std::to_string(w) + "x" + std::to_string(h) +
                   " is beyond the GPU's largest image, " + std::to_string(largestImage) + " pixels a side");
        targetsComplete = false;
        return;
    }
    targetsComplete = SceneTargetRows(banded && !keepsImage ? bandHeight : h) &&
                      (sampleCount == 0 || MakeTarget(*multisample, w, bandHeight, sampleCount, true));
}

bool GlRenderBackend::BlurTargetReady() {
    if (pingPong->fbo) return true;
    if (MakeTarget(*pingPong, width, height, 0, false)) return true;
    DeleteTarget(*pingPong);
    return false;
}

// Tells the driver that `attachments` of the bound draw framebuffer need not be kept: a tiled
// GPU then never writes them back to memory.
void GlRenderBackend::Discard(std::initializer_list<unsigned> attachments) const {
    if (!canInvalidate) return;
    glInvalidateFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLsizei>(attachments.size()), attachments.begin());
}

// The multisampled image, averaged into the read-back texture; its samples are then let go.
void GlRenderBackend::ResolveImage() {
    if (!resolvePending) return;
    resolvePending = false;
    ResolveBand(height, 0);
}

const GlRenderBackend::GpuMesh& GlRenderBackend::MeshOf(const Mesh& mesh) {
    auto it = meshes.find(mesh.id());
    if (it != meshes.end()) return it->second;
    GpuMesh g;
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(), GL_STATIC_DRAW);
    FloatAttribute(0, 4, sizeof(Vertex), 0);                  // position, normal x
    FloatAttribute(1, 4, sizeof(Vertex), 4 * sizeof(float));  // normal y and z, uv
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    // Nearly every mesh has fewer than 65,536 vertices: its indices go up in half the memory.
    if (mesh.vertices.size() <= 0x10000u) {
        shortIndices.assign(mesh.indices.begin(), mesh.indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIndices.size() * sizeof(std::uint16_t)), shortIndices.data(),
                     GL_STATIC_DRAW);
        g.indexType = GL_UNSIGNED_SHORT;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                     GL_STATIC_DRAW);
        g.indexType = GL_UNSIGNED_INT;
    }
    g.indexCount = static_cast<int>(mesh.indices.size());
    // The mesh is the caller's, shared and const to us; letting its data go is what it asked
    // for by turning the release on.
    if (releaseUploadedData) const_cast<Mesh&>(mesh).ReleaseCpuCopy();
    // Per-instance attributes come from the instance buffer; each batch points them at its slice.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    for (GLuint i = 0; i < kInstanceLocationCount; ++i) {
        glEnableVertexAttribArray(kFirstInstanceLocation + i);
        glVertexAttribDivisor(kFirstInstanceLocation + i, 1);
    }
    PointInstanceAttributes(0);
    return meshes.emplace(mesh.id(), g).first->second;
}

unsigned GlRenderBackend::TextureOf(const Texture* texture) {
    if (!texture) return whiteTexture;
    GpuTexture& g = textures[texture->id()];
    if (g.handle && (g.version == texture->version() || texture->pixelsReleased())) return g.handle;
    if (texture->pixelsReleased()) return whiteTexture;  // released by another back end
    if (!g.handle) glGenTextures(1, &g.handle);
    glBindTexture(GL_TEXTURE_2D, g.handle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, texture->pixels().data());
    const GLint wrap = texture->wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (texture->smooth) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    g.version = texture->version();
    if (releaseUploadedData) const_cast<Texture*>(texture)->ReleasePixels();
    return g.handle;
}

unsigned GlRenderBackend::TextureOf(const UiImageData* image) {
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->rgba.size() < static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4)
        return whiteTexture;
    GpuTexture& g = uiTextures[image];
    if (g.handle && g.version == image->version && g.width == image->width && g.height == image->height) return g.handle;
    if (!g.handle) glGenTextures(1, &g.handle);
    glBindTexture(GL_TEXTURE_2D, g.handle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image->rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    g.version = image->version;
    g.width = image->width;
    g.height = image->height;
    return g.handle;
}

// The world is drawn into the multisampled target (or straight into the read-back texture
// without multisampling), its depth let go once the world is done. A blurred frame is resolved
// into the texture, blurred there and gets its UI on top; any other frame gets its UI in the
// multisampled target and stays there until it is read back or shown, so it is resolved once,
// straight into where it is needed. An image larger than the multisampled target is drawn band
// by band: for a window each band is resolved into its rows of the texture and the UI drawn
// there; offscreen nothing shows the image, so it is drawn only when read back (band by band
// into what reads it, or whole when it blurs) or waited for, and no full-size image is kept.
void GlRenderBackend::Render(const FrameData& frame) {
    const int w = std::max(1, frame.width), h = std::max(1, frame.height);
    ResizeTargets(w, h);
    lastFrame = &frame;
    lastMeshDrawCalls = 0;
    resolvePending = false;
    sceneHoldsFrame = false;
    if (!targetsComplete) return;
    const FrameBatches drawn = frame.hasCamera ? BuildBatches(frame) : FrameBatches{};
    PrepareForWorld();
    const bool banded = sampleCount > 0 && bandHeight < h;
    if (banded && !keepsImage) {
        // Offscreen nothing shows this image: it is drawn when it is read back or waited for
        // (ReadPixels, ReadRows, Finish).
        if (pingPong->fbo) DeleteTarget(*pingPong);
        if (!SceneTargetRows(bandHeight)) {
            targetsComplete = false;  // no room even for a band
            return;
        }
        lastMeshDrawCalls = static_cast<int>(batches.size());
        rendered = true;
        return;
    }
    const bool blurred = Blurs(frame) && BlurTargetReady();
    if (!blurred && pingPong->fbo) DeleteTarget(*pingPong);  // a full-size image is not kept for the odd blurred frame
    DrawWholeImage(frame, drawn, blurred);
    sceneHoldsFrame = true;
    rendered = true;
}

// The frame into the whole single-sampled image (or left in the multisampled one when it fits
// and does not blur), blurred when asked (the blur's image made), with the UI on top.
void GlRenderBackend::DrawWholeImage(const FrameData& frame, const FrameBatches& drawn, bool blurred) {
    if (sampleCount == 0) {
        DrawWorld(frame, drawn, *scene, 0);
    } else if (bandHeight >= height) {
        DrawWorld(frame, drawn, *multisample, 0);
        resolvePending = true;
    } else {
        int draws = -1;
        for (int y = 0; y < height; y += bandHeight) {
            const int rows = std::min(bandHeight, height - y);
            DrawWorld(frame, drawn, *multisample, y);
            if (draws < 0) draws = lastMeshDrawCalls;  // the frame's draws, not times the bands
            ResolveBand(rows, y);
        }
        lastMeshDrawCalls = draws;
    }
    PrepareForOverlays(0);
    if (blurred) {
        ResolveImage();
        BlurImage(frame);
    }
    DrawOverlays(frame, resolvePending ? multisample->fbo : scene->fbo);
    glBindVertexArray(0);
}

// The last frame's rows, top part first: `take(firstRow, rows, sourceRow)` is called for each
// part once its rows are in the single-sampled image from `sourceRow` up, bound for reading. A
// frame deferred offscreen is drawn now: band by band, or whole when it blurs (the blur needs
// the whole image), its full-size images let go again afterwards. False when nothing can be
// read or `take` stops.
template <class TakeRows>
bool GlRenderBackend::VisitLastFrame(TakeRows&& take) {
    if (!rendered || !targetsComplete || (!sceneHoldsFrame && !lastFrame)) return false;
    const auto takeWholeImage = [&] {
        // Parts of about a megabyte, so that no reader needs a second whole-frame buffer.
        const int part = std::clamp(kReadBackPixels / width, 1, height);
        for (int top = height; top > 0; top -= part) {
            const int y = std::max(0, top - part);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, scene->fbo);
            if (!take(y, top - y, y)) return false;
        }
        return true;
    };
    if (sceneHoldsFrame) {
        ResolveImage();
        return takeWholeImage();
    }
    const int draws = lastMeshDrawCalls;
    bool taken = false;
    if (Blurs(*lastFrame) && DrawWholeLastFrame()) {
        taken = takeWholeImage();
        LetGoOfWholeImage();
    } else {
        taken = DrawBandsOfLastFrame(take);
    }
    lastMeshDrawCalls = draws;
    return taken;
}

// The deferred frame, band by band from the top: the world multisampled, averaged into the
// band-sized image with the UI on top, then handed to `take`.
template <class TakeRows>
bool GlRenderBackend::DrawBandsOfLastFrame(TakeRows&& take) {
    if (!SceneTargetRows(bandHeight)) {
        targetsComplete = false;
        return false;
    }
    const FrameData& frame = *lastFrame;
    const FrameBatches drawn = frame.hasCamera ? BuildBatches(frame) : FrameBatches{};
    PrepareForWorld();
    bool taken = true;
    for (int y = (height - 1) / bandHeight * bandHeight; y >= 0 && taken; y -= bandHeight) {
        const int rows = std::min(bandHeight, height - y);
        DrawWorld(frame, drawn, *multisample, y);
        ResolveBand(rows, 0);
        PrepareForOverlays(y);
        DrawOverlays(frame, scene->fbo);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene->fbo);
        taken = take(y, rows, 0);
    }
    glBindVertexArray(0);
    return taken;
}

// The deferred blurred frame drawn whole, as a window's is. False, with the band-sized image
// back, when the full-size images cannot be made (the frame is then read back unblurred).
bool GlRenderBackend::DrawWholeLastFrame() {
    if (!SceneTargetRows(height) || !BlurTargetReady()) {
        LetGoOfWholeImage();
        return false;
    }
    const FrameData& frame = *lastFrame;
    const FrameBatches drawn = frame.hasCamera ? BuildBatches(frame) : FrameBatches{};
    PrepareForWorld();
    DrawWholeImage(frame, drawn, true);
    return true;
}

// Back to the band-sized image alone once a blurred frame has been read back offscreen.
void GlRenderBackend::LetGoOfWholeImage() {
    if (pingPong->fbo) DeleteTarget(*pingPong);
    if (!SceneTargetRows(bandHeight)) {
        targetsComplete = false;
        return;
    }
    // The driver keeps the framebuffer it last drew into until it draws into another: clearing
    // the band-sized image (whose pixels every band writes anew) frees the full-size ones now.
    glBindFramebuffer(GL_FRAMEBUFFER, scene->fbo);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The band just drawn (`rows` rows of the multisampled target) averaged into the single-sampled
// image from its row `toRow`; its samples are then let go.
void GlRenderBackend::ResolveBand(int rows, int toRow) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisample->fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene->fbo);
    glBlitFramebuffer(0, 0, width, rows, 0, toRow, width, toRow + rows, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, multisample->fbo);
    Discard({GL_COLOR_ATTACHMENT0});
}

void GlRenderBackend::PrepareForWorld() const {
    // Straight alpha for colour; the image's own alpha stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glFrontFace(GL_CW);  // outward faces wind clockwise on screen in our left-handed world
}

// Flat 2D state for the UI, over the whole image's viewport moved down by `firstRow`.
void GlRenderBackend::PrepareForOverlays(int firstRow) const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glViewport(0, -firstRow, width, height);
}

// The single-sampled image `rows` high: the whole frame, or one band of it offscreen. False
// (without one) when the GPU cannot make it.
bool GlRenderBackend::SceneTargetRows(int rows) {
    if (scene->fbo && sceneRows == rows) return true;
    DeleteTarget(*scene);
    sceneRows = 0;
    if (!MakeTarget(*scene, width, rows, 0, sampleCount == 0)) {
        DeleteTarget(*scene);
        return false;
    }
    sceneRows = rows;
    return true;
}

// The world's rows from `firstRow` up into `target` (from its row 0), as many as it holds,
// then lets its depth go.
void GlRenderBackend::DrawWorld(const FrameData& frame, const FrameBatches& drawn, const Target& target, int firstRow) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    // The whole image's viewport moved down by the band's first row: the band's pixels get
    // exactly the samples they get in one whole image, and the rest falls off the target.
    glViewport(0, -firstRow, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(frame.background.r, frame.background.g, frame.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (frame.hasCamera) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        SetFrameUniforms(frame, frame.projection * frame.view);
        DrawBatches(drawn.opaque, false);
        DrawBatches(drawn.transparent, true);
        DrawParticles(frame, frame.particles);
        glClear(GL_DEPTH_BUFFER_BIT);  // layer 31 goes over the house
        DrawBatches(drawn.onTopOpaque, false);
        DrawBatches(drawn.onTopTransparent, true);
        DrawParticles(frame, frame.onTopParticles);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.fbo);
    Discard({GL_DEPTH_ATTACHMENT});
}

void GlRenderBackend::SetFrameUniforms(const FrameData& frame, const Matrix4& viewProjection) {
    const LightingData& l = frame.lighting;
    glUseProgram(meshProgram->handle);
    glUniformMatrix4fv(meshProgram->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(meshProgram->texture, 0);
    glUniform3fv(meshProgram->ambient, 1, glm::value_ptr(l.ambient));
    const Vector3 lightColor = l.hasDirectional ? l.directionalColor : Vector3(0.0f);
    glUniform3fv(meshProgram->lightDirection, 1, glm::value_ptr(l.directionalDirection));
    glUniform3fv(meshProgram->lightColor, 1, glm::value_ptr(lightColor));
    glUniform1i(meshProgram->pointCount, l.pointCount);
    float positions[LightingData::kMaxPointLights * 4] = {};
    float colors[LightingData::kMaxPointLights * 3] = {};
    for (int i = 0; i < l.pointCount; ++i) {
        const PointLightData& p = l.points[static_cast<std::size_t>(i)];
        std::copy_n(glm::value_ptr(p.position), 3, positions + i * 4);
        positions[i * 4 + 3] = p.range;
        std::copy_n(glm::value_ptr(p.color), 3, colors + i * 3);
    }
    glUniform4fv(meshProgram->pointPositionRange, LightingData::kMaxPointLights, positions);
    glUniform3fv(meshProgram->pointColor, LightingData::kMaxPointLights, colors);
    glUseProgram(particleProgram->handle);
    glUniformMatrix4fv(particleProgram->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
}

// Every list's instances go up in one upload before the first draw.
GlRenderBackend::FrameBatches GlRenderBackend::BuildBatches(const FrameData& frame) {
    instances.clear();
    batches.clear();
    FrameBatches drawn;
    drawn.opaque = AddBatches(frame.opaque);
    drawn.transparent = AddBatches(frame.transparent);
    drawn.onTopOpaque = AddBatches(frame.onTopOpaque);
    drawn.onTopTransparent = AddBatches(frame.onTopTransparent);
    UploadInstances();
    return drawn;
}

// Turns a sorted item list into batches: an item joins the batch before it when both use the
// same mesh and their materials look the same. Only neighbours join, so the list's order,
// which matters for blending, is kept.
GlRenderBackend::BatchRange GlRenderBackend::AddBatches(const std::vector<DrawItem>& items) {
    BatchRange range{batches.size(), batches.size()};
    const Material* lastMaterial = nullptr;
    const Mesh* lastMesh = nullptr;
    const GpuMesh* gpuMesh = nullptr;
    unsigned texture = 0;
    std::uint8_t queue = items.empty() ? 0 : items.front().queue;
    for (const DrawItem& item : items) {
        // Neighbours mostly share both; this saves the map look-ups.
        if (item.material != lastMaterial) {
            lastMaterial = item.material;
            texture = TextureOf(item.material->mainTexture.get());
        }
        if (item.mesh != lastMesh) {
            lastMesh = item.mesh;
            gpuMesh = &MeshOf(*item.mesh);
        }
        if (gpuMesh->indexCount == 0) continue;
        const Batch* last = batches.size() > range.begin ? &batches.back() : nullptr;
        // A new queue starts a new batch, so a later queue never draws early with the one before.
        if (!batching || !last || last->mesh != gpuMesh || item.queue != queue || !last->material->LooksLike(*item.material))
            batches.push_back(Batch{gpuMesh, item.material, texture, instances.size(), 0});
        queue = item.queue;
        ++batches.back().count;
        AppendInstance(item);
    }
    range.end = batches.size();
    return range;
}

void GlRenderBackend::AppendInstance(const DrawItem& item) {
    Instance& out = instances.emplace_back();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) out.modelRows[row * 4 + column] = item.model[column][row];
}

// The buffer keeps its size from frame to frame; it grows (doubling) only for a bigger frame.
void GlRenderBackend::UploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    if (instances.size() > instanceCapacity) {
        instanceCapacity = std::max(instances.size(), instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity * sizeof(Instance)), nullptr, GL_DYNAMIC_DRAW);
    }
    if (!instances.empty())
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data());
}

// Points the bound vertex array's per-instance attributes at the instance buffer from
// `firstInstance` on (GL 3.3 and GLES 3.0 have no base-instance draw).
void GlRenderBackend::PointInstanceAttributes(std::size_t firstInstance) {
    const std::size_t base = firstInstance * sizeof(Instance);
    for (GLuint row = 0; row < kInstanceLocationCount; ++row)
        glVertexAttribPointer(kFirstInstanceLocation + row, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + row * 4 * sizeof(float)));
}

void GlRenderBackend::SetLookUniforms(const Material& m) {
    const Program& p = *meshProgram;
    LookUniforms& now = lookUniforms;
    const Color c = m.FinalColor();
    const Vector3 emission(m.emissionColor);
    const Vector4 uvTransform(m.mainTextureScale, m.mainTextureOffset);
    if (!now.known || now.color != c) glUniform4f(p.color, c.r, c.g, c.b, c.a);
    if (!now.known || now.emission != emission) glUniform3f(p.emission, emission.r, emission.g, emission.b);
    if (!now.known || now.unlit != m.unlit) glUniform1f(p.unlit, m.unlit ? 1.0f : 0.0f);
    if (!now.known || now.uvTransform != uvTransform) glUniform4f(p.uvTransform, uvTransform.x, uvTransform.y, uvTransform.z, uvTransform.w);
    now = LookUniforms{true, c, emission, m.unlit, uvTransform};
}

void GlRenderBackend::DrawBatches(BatchRange range, bool blended) {
    if (range.begin == range.end) return;
    glUseProgram(meshProgram->handle);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);  // what PointInstanceAttributes refers to
    if (blended) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    GLuint vao = 0, texture = 0;  // 0: not bound yet (real names are never 0)
    bool culling = false;
    glDisable(GL_CULL_FACE);
    const Material* look = nullptr;
    for (std::size_t i = range.begin; i < range.end; ++i) {
        const Batch& b = batches[i];
        if (b.material != look) SetLookUniforms(*(look = b.material));
        if (b.mesh->vao != vao) glBindVertexArray(vao = b.mesh->vao);
        PointInstanceAttributes(b.firstInstance);
        if (b.texture != texture) glBindTexture(GL_TEXTURE_2D, texture = b.texture);
        if (culling == b.material->doubleSided) {
            culling = !b.material->doubleSided;
            culling ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        }
        glDrawElementsInstanced(GL_TRIANGLES, b.mesh->indexCount, b.mesh->indexType, nullptr, b.count);
        ++lastMeshDrawCalls;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

void GlRenderBackend::DrawParticles(const FrameData& frame, const std::vector<BillboardData>& particles) {
    if (particles.empty()) return;
    particleVertices.clear();
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const BillboardData& b : particles) {
        for (const auto& c : corners) {
            const Vector3 p = b.position + (frame.cameraRight * c[0] + frame.cameraUp * c[1]) * (0.5f * b.size);
            particleVertices.push_back(ParticleVertex{{p.x, p.y, p.z}, {c[0], c[1]}, {b.color.r, b.color.g, b.color.b, b.color.a}});
        }
    }
    const std::size_t quads = particles.size();
    glBindVertexArray(particleVao);
    if (quads > particleCapacity) {
        particleCapacity = std::max(quads, particleCapacity * 2);
        FillQuadIndices(particleIbo, particleCapacity);
    }
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices.size() * sizeof(ParticleVertex)), particleVertices.data(),
                 GL_STREAM_DRAW);
    glUseProgram(particleProgram->handle);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderBackend::BlurImage(const FrameData& frame) {
    float weights[kMaxBlurRadius + 1] = {};
    // Wide blurs are split into several passes of a sigma the kernel can hold: sigmas add in
    // squares, so n passes of sigma/sqrt(n) make one of sigma.
    const int needed = static_cast<int>(std::ceil(frame.blurSigma * 3.0f / static_cast<float>(kMaxBlurRadius)));
    const int passes = std::max(std::max(1, frame.blurIterations), needed * needed);
    const float sigma = frame.blurSigma * std::sqrt(static_cast<float>(std::max(1, frame.blurIterations))) / std::sqrt(static_cast<float>(passes));
    const int radius = CameraBlur::GaussianWeights(sigma, weights, kMaxBlurRadius);
    const Program& p = *blurProgram;
    glUseProgram(p.handle);
    glUniform1i(p.source, 0);
    glUniform1i(p.radius, radius);
    glUniform1fv(p.weights, kMaxBlurRadius + 1, weights);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(emptyVao);
    glDisable(GL_BLEND);
    for (int i = 0; i < passes; ++i) {
        glBindFramebuffer(GL_FRAMEBUFFER, pingPong->fbo);
        glBindTexture(GL_TEXTURE_2D, scene->colorTexture);
        glUniform2f(p.step, 1.0f / static_cast<float>(width), 0.0f);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindFramebuffer(GL_FRAMEBUFFER, scene->fbo);
        glBindTexture(GL_TEXTURE_2D, pingPong->colorTexture);
        glUniform2f(p.step, 0.0f, 1.0f / static_cast<float>(height));
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
}

void GlRenderBackend::DrawOverlays(const FrameData& frame, unsigned target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    uiVertices.clear();
    uiRuns.clear();
    int quadIndex = 0;
    for (const UiDrawList* list : frame.overlays) {
        for (const UiQuad& q : list->quads) {
            const unsigned tex = TextureOf(q.image);
            if (uiRuns.empty() || uiRuns.back().texture != tex) uiRuns.push_back(UiRun{tex, quadIndex, 0});
            ++uiRuns.back().quadCount;
            ++quadIndex;
            for (int i = 0; i < 4; ++i)
                uiVertices.push_back(UiVertex{{q.corners[i].x, q.corners[i].y}, {q.uvs[i].x, q.uvs[i].y}, {q.color.r, q.color.g, q.color.b, q.color.a}});
        }
    }
    if (quadIndex == 0) return;
    glBindVertexArray(uiVao);
    if (static_cast<std::size_t>(quadIndex) > uiCapacity) {
        uiCapacity = std::max(static_cast<std::size_t>(quadIndex), uiCapacity * 2);
        FillQuadIndices(uiIbo, uiCapacity);
    }
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertices.size() * sizeof(UiVertex)), uiVertices.data(), GL_STREAM_DRAW);
    const Program& p = *uiProgram;
    glUseProgram(p.handle);
    glUniform1i(p.texture, 0);
    glUniform2f(p.screenSize, static_cast<float>(width), static_cast<float>(height));
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    for (const UiRun& run : uiRuns) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawElements(GL_TRIANGLES, run.quadCount * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(run.firstQuad) * 6 * sizeof(GLuint)));
    }
    glDisable(GL_BLEND);
}

bool GlRenderBackend::ReadPixels(PixelBuffer& out) {
    if (!rendered || !targetsComplete || (!sceneHoldsFrame && !lastFrame)) return false;
    out.Resize(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    const bool read = VisitLastFrame([&](int firstRow, int rows, int sourceRow) {
        glReadPixels(0, sourceRow, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data() + static_cast<std::size_t>(firstRow) * stride);
        return true;
    });
    return read && glGetError() == GL_NO_ERROR;
}

// Each part is read into a buffer of its own size and handed on a row at a time, top row first
// (GL reads rows bottom up); a GL error stops the read where it happens.
bool GlRenderBackend::ReadRows(PixelRowSink& sink) {
    if (!rendered || !targetsComplete || (!sceneHoldsFrame && !lastFrame)) return false;
    if (!sink.Begin(width, height)) return false;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> part;
    return VisitLastFrame([&](int, int rows, int sourceRow) {
        part.resize(static_cast<std::size_t>(rows) * stride);
        glReadPixels(0, sourceRow, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, part.data());
        if (glGetError() != GL_NO_ERROR) return false;
        for (int row = rows; row-- > 0;)
            if (!sink.Row(part.data() + static_cast<std::size_t>(row) * stride)) return false;
        return true;
    });
}

void GlRenderBackend::PresentToWindow(int windowWidth, int windowHeight) {
    if (!rendered) return;
    if (!sceneHoldsFrame) {
        // The first frame shown: from now on every frame keeps its whole image for the window.
        keepsImage = true;
        if (!lastFrame) return;
        width = height = 0;  // the targets are made again, for a window
        Render(*lastFrame);
        if (!sceneHoldsFrame) return;
    }
    const bool same = windowWidth == width && windowHeight == height;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // At the window's own size the samples are averaged straight into it (kept, not discarded:
    // a screenshot of this frame may follow). Some drivers refuse that when the window's pixel
    // format differs from ours; the first try tells, and then the image goes through the texture.
    if (same && resolvePending && directPresent != 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisample->fbo);
        if (directPresent < 0) while (glGetError() != GL_NO_ERROR) {}
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        if (directPresent < 0) directPresent = glGetError() == GL_NO_ERROR ? 1 : 0;
        if (directPresent == 1) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return;
        }
    }
    ResolveImage();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene->fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderBackend::Finish() {
    if (!sceneHoldsFrame) VisitLastFrame([](int, int, int) { return true; });
    glFinish();
}

}  // namespace platform
