/*
 * Puts a light in the renderer's registry while it is enabled; on disabling, a missing renderer is
 * tolerated.
 */
#include "platform/render/Light.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"

namespace platform {

void Light::OnEnable() { Renderer::Of(Engine::Current()).Register(this); }

void Light::OnDisable() {
    if (Renderer* r = Renderer::Find(Engine::Current())) r->Unregister(this);
}

}  // namespace platform
