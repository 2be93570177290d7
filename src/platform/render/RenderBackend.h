// RenderBackend: the one interface between the renderer (which gathers what to draw from the
// scene) and a graphics API. FrameData is rebuilt every frame into reserved arrays, so a
// steady frame allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/render/PixelBuffer.h"

namespace platform {

class Mesh;
class Material;
struct UiDrawList;

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4 model{1.0f};
    float viewDepth = 0.0f;  // distance along the camera's forward, for sorting
    int sortingOrder = 0;
    std::uint8_t queue = 0;      // opaque items draw queue by queue (RenderQueue)
    std::uint64_t lookKey = 0;   // the material's LookKey, for sorting opaque items
    std::uint32_t sequence = 0;  // gather order, the last tie-breaker so sorting stays stable
};

struct PointLightData {
    Vector3 position{0.0f};
    Vector3 color{0.0f};  // colour times intensity
    float range = 1.0f;
};

struct LightingData {
    static constexpr int kMaxPointLights = 8;
    Vector3 ambient{0.0f};
    bool hasDirectional = false;
    Vector3 directionalDirection{0.0f, -1.0f, 0.0f};  // the way the light travels, unit
    Vector3 directionalColor{0.0f};
    std::array<PointLightData, kMaxPointLights> points{};
    int pointCount = 0;
};

struct BillboardData {
    Vector3 position{0.0f};
    float size = 0.0f;  // diameter in scene units
    Color color{1.0f};
};

struct FrameData {
    int width = 0;
    int height = 0;
    Color background{0.0f, 0.0f, 0.0f, 1.0f};
    bool hasCamera = false;
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 cameraRight{1, 0, 0};
    Vector3 cameraUp{0, 1, 0};
    LightingData lighting;
    // The house: opaque by queue, then grouped by draw state; transparent back to front.
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    // Layer 31, drawn after clearing depth.
    std::vector<DrawItem> onTopOpaque;
    std::vector<DrawItem> onTopTransparent;
    std::vector<BillboardData> particles;
    std::vector<BillboardData> onTopParticles;  // of layer 31: over the house, like its meshes
    bool blur = false;
    float blurSigma = 0.0f;  // pixels
    int blurIterations = 1;
    std::vector<const UiDrawList*> overlays;

    void Clear();
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;
    // False for the null back end (nothing is drawn).
    virtual bool draws() const { return true; }
    virtual void Render(const FrameData& frame) = 0;
    // The last rendered frame, including the UI.
    virtual bool ReadPixels(PixelBuffer& out) = 0;
    // The same image handed to `sink` a few rows at a time, top row first, for a back end that
    // need not hold it whole; by default it is read whole and then handed over. False when
    // there is nothing to read, the read fails part-way or the sink stops.
    virtual bool ReadRows(PixelRowSink& sink);
};

}  // namespace platform
