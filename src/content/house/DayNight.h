// DayNight: the house's light by time of day: the ambient light with its gradients and curves,
// the sun, a warm indoor glow that follows the camera at night, the night sky over the street
// with its stars, lit windows across the road, sunbeams in the garden, and a night switch on
// every lamp of the house. The slider that sets the time is BuildDayNightSlider (hud).
#pragma once

namespace platform {
class Light;
class Scene;
}  // namespace platform

class AmbientLight;

namespace content {

struct HouseLayout;

// The ambient light's object, made before anything else of the scene so that it starts first:
// its start-up night is then followed by the slider's start-up day, which holds.
AmbientLight* MakeAmbientLight(platform::Scene& scene);

// Fills the ambient light and lights the built house (rooms and outside) by time of day.
void LightByTimeOfDay(AmbientLight& light, platform::Scene& scene, HouseLayout& house, platform::Light* sun);

}  // namespace content
