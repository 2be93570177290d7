// EffectPools: the play scene's effects controller with its three pools of prepared particle
// effects: tap sparkles, dust puffs and success stars, four of each. Every effect is a short
// burst of saturated, mid-dark colours so it reads against the pale wallpapers of all rooms
// and against the sky and lawn of the backyard. They are drawn over the house (layer 31), as
// the point where they appear is often inside furniture or under the floor. Effects start
// switched off; the controller shows them.
#pragma once

class EffectsController;

namespace platform {
class Scene;
}  // namespace platform

namespace content {

inline constexpr int kEffectsPerPool = 4;

// Builds "Effects" with its pools "TapParticles", "DustParticles" and "SuccessParticles"
// (children "TapSparkle0".., "DustPuff0".., "SuccessStars0"..).
EffectsController* BuildEffects(platform::Scene& scene);

}  // namespace content
