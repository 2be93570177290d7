// BathSponge: the sponge's foam, shown while it scrubs someone in the shower.
#pragma once

#include "platform/scene/Component.h"

namespace platform {
class ParticleSystem;
}

class BathSponge : public platform::Component {
public:
    platform::ParticleSystem* spongeParticles = nullptr;  // scene setting

    // Starts the foam unless it is foaming already.
    void ShowSpongeParticles();
    void HideSpongeParticles();
    bool IsFoaming() const;

    void Inspect(platform::FieldReport& out) const override;
};
