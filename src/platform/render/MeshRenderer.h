// MeshRenderer: draws a shared mesh with a material at its object's transform. Objects on
// layer 31 are drawn over the house; among transparent objects a higher sortingOrder draws
// later, then farther objects draw first. Opaque scenery that the house mostly hides (what lies
// outside, seen through windows and doors) goes in a later queue: drawn after the rest, its
// hidden pixels fail the depth test before they are shaded.
#pragma once

#include <cstdint>

#include "platform/render/Material.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/scene/Component.h"

namespace platform {

// The order opaque meshes are drawn in, queue by queue.
enum class RenderQueue : std::uint8_t {
    Geometry,  // the house and everything in it
    Scenery,   // behind the walls: drawn last, where the house leaves a gap
};

class MeshRenderer : public Component {
public:
    MeshPtr mesh;
    MaterialPtr sharedMaterial;  // may be shared by many renderers
    int sortingOrder = 0;
    RenderQueue renderQueue = RenderQueue::Geometry;

    // This renderer's own material: the first call copies the shared one (or makes a white
    // one) so that fading this object leaves the others alone.
    Material& material();
    bool hasOwnMaterial() const { return ownedMaterial && sharedMaterial.get() == ownedMaterial; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    int registryIndex = -1;
    Transform* ownTransform = nullptr;  // cached while registered: the gather reads it each frame
    const Material* ownedMaterial = nullptr;  // the copy material() made, if still in use
};

}  // namespace platform
