// Ease: the easing curves of tweens. Each maps normalised time t in [0, 1] to progress, 0 at
// the start and 1 at the end (the elastic and back curves overshoot on the way).
//
// The curves are Robert Penner's closed forms. Two parameters shape some of them:
// - overshootOrAmplitude: the overshoot of the Back curves (1.70158 gives about 10 %), the
//   amplitude of the Elastic curves (below 1 counts as 1), the number of flashes of the Flash
//   curves (rounded, at least 1).
// - period: the period of the Elastic curves in normalised time (0 means 0.3, or 0.45 for
//   InOutElastic); the power of the Flash curves in [-1, 1] (0 keeps every flash full height,
//   1 makes them die away towards the end value, -1 makes them grow from the start value).
//
// The Flash curves blink between the start (0) and end (1) values: n flashes of equal length,
// so an odd n ends on the end value and an even n ends back on the start value. Within each
// flash the motion is linear (Flash), accelerating (InFlash), decelerating (OutFlash) or both
// (InOutFlash).
#pragma once

#include <cstdint>

namespace platform {

enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};

// Overshoot of the Back curves that gives a 10 % overshoot; also the default of the other
// curves' first parameter.
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress of `ease` at normalised time t (clamped to [0, 1]).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);

// Readable name of an ease, e.g. "OutBack" (for logs and test names).
const char* EaseName(Ease ease);

}  // namespace platform
