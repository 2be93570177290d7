/*
 * Plays and stops the sponge's foam; no flag is kept, so IsFoaming asks the particle system
 * itself, and without one it answers false.
 */
#include "rooms/BathSponge.h"

#include "platform/fx/ParticleSystem.h"
#include "platform/scene/FieldReport.h"

void BathSponge::ShowSpongeParticles() {
    if (spongeParticles && !spongeParticles->isPlaying()) spongeParticles->Play();
}

void BathSponge::HideSpongeParticles() {
    if (spongeParticles) spongeParticles->Stop();
}

bool BathSponge::IsFoaming() const { return spongeParticles && spongeParticles->isPlaying(); }

void BathSponge::Inspect(platform::FieldReport& out) const { out.Field("foaming", IsFoaming()); }
