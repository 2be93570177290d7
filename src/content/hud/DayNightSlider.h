// DayNightSlider: the day/night slider in the top right corner, built under the main camera so
// it stays in view through the room change: a sun-and-moon icon to tap, and a sliding bar whose
// knob turns the day into night. Drawn over the house on the on-top layer.
#pragma once

namespace platform {
class Camera;
}

class AmbientLight;
class AmbientLightSelection;

namespace content {

AmbientLightSelection* BuildDayNightSlider(platform::Camera& camera, AmbientLight& light);

}  // namespace content
