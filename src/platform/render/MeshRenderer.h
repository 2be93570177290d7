// MeshRenderer: draws a shared mesh with a material at its object's transform. Objects on
// layer 31 are drawn over the house; among transparent objects a higher sortingOrder draws
// later, then farther objects draw first. Opaque scenery that the house mostly hides (what lies
// outside, seen through windows and doors) goes in a later queue: drawn after the rest, its
// hidden pixels fail the depth test before they are shaded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/render/Material.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace platform {

class Renderer;

// The order opaque meshes are drawn in, queue by queue.
enum class RenderQueue : std::uint8_t {
    Geometry,  // the house and everything in it
    Scenery,   // behind the walls: drawn last, where the house leaves a gap
};

class MeshRenderer;

// A renderer's mesh, used like a MeshPtr. Setting it tells the renderer's module, so that the
// frame's gather need not look at every renderer for its mesh.
class MeshSlot {
public:
    MeshSlot(const MeshSlot&) = delete;
    MeshSlot& operator=(MeshPtr value);
    MeshSlot& operator=(const MeshSlot& other) { return *this = other.ptr; }
    MeshSlot& operator=(std::nullptr_t) { return *this = MeshPtr(); }

    const Mesh* get() const { return ptr.get(); }
    const Mesh* operator->() const { return ptr.get(); }
    const Mesh& operator*() const { return *ptr; }
    explicit operator bool() const { return ptr != nullptr; }
    operator const MeshPtr&() const { return ptr; }
    const MeshPtr& shared() const { return ptr; }

private:
    friend class MeshRenderer;
    explicit MeshSlot(MeshRenderer* renderer) : owner(renderer) {}
    MeshRenderer* owner;
    MeshPtr ptr;
};

class MeshRenderer : public Component, private TransformListener {
public:
    MeshRenderer() : mesh(this) {}
    ~MeshRenderer() override;

    MeshSlot mesh;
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
    friend class MeshSlot;
    void TransformMayHaveChanged() override;
    void MeshChanged();

    Renderer* registeredWith = nullptr;
    int registryIndex = -1;
    Transform* ownTransform = nullptr;  // cached while registered: the gather reads it each frame
    const Material* ownedMaterial = nullptr;  // the copy material() made, if still in use
};

}  // namespace platform
