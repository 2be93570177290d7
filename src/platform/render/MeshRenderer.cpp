/*
 * Keeps the renderer's registry in step with a mesh renderer's life, and passes on transform and
 * mesh changes while it is registered.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"

namespace platform {

Material& MeshRenderer::material() {
    // Assigning another sharedMaterial ends the ownership, so the next call copies again. The copy
    // replaces sharedMaterial, leaving other holders of the old one untouched.
    if (!hasOwnMaterial()) {
        sharedMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material());
        ownedMaterial = sharedMaterial.get();
    }
    return *sharedMaterial;
}

MeshSlot& MeshSlot::operator=(MeshPtr value) {
    // Stored before the notice, so the renderer sees the new mesh.
    ptr = std::move(value);
    owner->MeshChanged();
    return *this;
}

MeshRenderer::~MeshRenderer() {
    if (registeredWith) registeredWith->Unregister(this);
}

void MeshRenderer::OnEnable() {
    ownTransform = transform();  // its world box is worked out afresh at the next gather
    Renderer::Of(Engine::Current()).Register(this);
}

void MeshRenderer::OnDisable() {
    if (registeredWith) registeredWith->Unregister(this);
}

void MeshRenderer::TransformMayHaveChanged() {
    if (registeredWith) registeredWith->BoxMayHaveChanged(this);
}

void MeshRenderer::MeshChanged() {
    if (registeredWith) registeredWith->MeshChanged(this);
}

}  // namespace platform
