#include "platform/render/MeshRenderer.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"

namespace platform {

Material& MeshRenderer::material() {
    if (!hasOwnMaterial()) {
        sharedMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material());
        ownedMaterial = sharedMaterial.get();
    }
    return *sharedMaterial;
}

void MeshRenderer::OnEnable() {
    ownTransform = transform();  // its world box is worked out afresh at the next gather
    Renderer::Of(Engine::Current()).Register(this);
}

void MeshRenderer::OnDisable() {
    if (Renderer* r = Renderer::Find(Engine::Current())) r->Unregister(this);
}

}  // namespace platform
