/*
 * Finds the particle system on BrushEmitter at each call, starts it over a head unless it is
 * already playing, and stops it on leaving; with no emitter nothing happens.
 */
#include "rooms/BathroomBrush.h"

#include "platform/fx/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace {

platform::ParticleSystem* ParticlesOf(platform::GameObject* emitter) {
    return emitter ? emitter->GetComponent<platform::ParticleSystem>() : nullptr;
}

}  // namespace

void BathroomBrush::OnDraggingOverCharacter(Character*) {
    platform::ParticleSystem* particles = ParticlesOf(BrushEmitter);
    if (particles && !particles->isPlaying()) particles->Play();
}

void BathroomBrush::OnDraggingExitCharacter(Character*) {
    if (platform::ParticleSystem* particles = ParticlesOf(BrushEmitter)) particles->Stop();
}
