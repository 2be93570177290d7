/*
 * Maps a tween's progress from 0 to 1 onto an eased value. EvaluateEase clamps the progress and
 * picks the formula; simple curves are worked out in place, the others by the helpers above it.
 * The two extra parameters change meaning with the family: amplitude and period for elastic
 * curves, overshoot for back curves, flash count and power for flashes. Everything is computed
 * from the arguments, with no state between frames.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kTwoPi = 2.0f * kPi;

// The power as a compile-time count, so each curve is a few multiplications.
template <int N>
float Pow(float t) {
    float r = t;
    for (int i = 1; i < N; ++i) r *= t;
    return r;
}
template <int N>
float InPow(float t) { return Pow<N>(t); }
// The In curve turned round in both time and value, so it starts fast and settles at 1.
template <int N>
float OutPow(float t) { return 1.0f - Pow<N>(1.0f - t); }
template <int N>
float InOutPow(float t) {
    // The factor makes the halves meet at 0.5: for N = 3, 4 * 0.125 = 0.5 from the left and 1 - 1
    // * 0.5 = 0.5 from the right.
    if (t < 0.5f) return static_cast<float>(1 << (N - 1)) * Pow<N>(t);
    return 1.0f - Pow<N>(-2.0f * t + 2.0f) * 0.5f;
}

// Four parabolas of equal steepness. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1 /
// 2.75; the others are centred between their limits, dip to 0.75, 0.9375 and 0.984375, and return
// to 1 at each edge.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// The phase shift of an elastic curve; a below 1 is taken as 1.
float ElasticShift(float& amplitude, float period) {
    // The amplitude is changed through the reference because the caller must use the raised value
    // too, and an arcsine of 1 / a needs a of at least 1. The shift makes a * sin(shift * 2 pi /
    // period) equal 1, so the wave meets its end value; at amplitude 1 that is a quarter period.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Nearly every elastic tween keeps the default amplitude: its arcsine is worked out once.
    static const float defaultAsin = std::asin(1.0f / kDefaultOvershoot);
    return period / kTwoPi * (amplitude == kDefaultOvershoot ? defaultAsin : std::asin(1.0f / amplitude));
}
float InElastic(float t, float a, float p) {
    // The ends are returned exactly, since the decaying factor is still 2^-10, about 0.001, at the
    // far end.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Zero stands for the default period and must be replaced before the division by p.
    if (p == 0.0f) p = 0.3f;
    const float s = ElasticShift(a, p);
    const float u = t - 1.0f;
    return -(a * std::exp2(10.0f * u) * std::sin((u - s) * kTwoPi / p));
}
float OutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (p == 0.0f) p = 0.3f;
    const float s = ElasticShift(a, p);
    return a * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}
float InOutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (p == 0.0f) p = 0.3f * 1.5f;
    const float s = ElasticShift(a, p);
    // Progress is stretched to -1..1. At u = 0 the wave is -1, so the growing half ends at 0.5 and
    // the fading half starts at 0.5.
    const float u = 2.0f * t - 1.0f;
    const float wave = a * std::sin((u - s) * kTwoPi / p);
    if (u < 0.0f) return -0.5f * std::exp2(10.0f * u) * wave;
    return 0.5f * std::exp2(-10.0f * u) * wave + 1.0f;
}

// For a positive s the curve runs below 0 until t = s / (s + 1): with s = 1 and t = 0.25 it gives
// 0.0625 * (0.5 - 1) = -0.03125.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float OutBack(float t, float s) {
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
// Each half is a back curve over half the time, with the overshoot enlarged by 1.525; both halves
// give 0.5 at t = 0.5.
float InOutBack(float t, float s) {
    s *= 1.525f;
    float u = 2.0f * t;
    if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
    u -= 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

// Height of the k-th turning point of an n-flash curve with the given power.
float FlashTurn(int k, int n, float power) {
    // Even turns rest at 0 and odd ones at 1, so an odd count ends at 1 and an even count back at
    // 0.
    const float base = (k % 2 == 1) ? 1.0f : 0.0f;
    const float end = (n % 2 == 1) ? 1.0f : 0.0f;
    const float along = static_cast<float>(k) / static_cast<float>(n);
    // Positive power draws the turns towards the end value as they go: with n = 4 and power 1,
    // turn 1 is at 0.75 and turn 3 at 0.25.
    if (power >= 0.0f) return end + (base - end) * (1.0f - power * along);
    // Negative power starts the peaks low and lets them grow: with n = 4 and power -1, turn 1 is
    // at 0.25 and turn 3 at 0.75.
    return base * (1.0f + power * (1.0f - along));
}
float FlashShape(Ease ease, float s) {
    switch (ease) {
        case Ease::InFlash: return s * s;
        case Ease::OutFlash: return 1.0f - (1.0f - s) * (1.0f - s);
        case Ease::InOutFlash: return s < 0.5f ? 2.0f * s * s : 1.0f - 2.0f * (1.0f - s) * (1.0f - s);
        default: return s;
    }
}
float FlashCurve(Ease ease, float t, float count, float power) {
    const int n = std::max(1, static_cast<int>(std::lround(count)));
    power = std::clamp(power, -1.0f, 1.0f);
    const float scaled = t * static_cast<float>(n);
    // At t = 1 the product equals n; staying on the last stretch gives s = 1, its end point.
    const int k = std::min(static_cast<int>(scaled), n - 1);
    const float s = scaled - static_cast<float>(k);
    const float from = FlashTurn(k, n, power);
    const float to = FlashTurn(k + 1, n, power);
    // With n = 4, power 0 and t = 0.375, k is 1 and s is 0.5, going from 1 to 0: Flash gives 0.5,
    // InFlash 0.75.
    return from + (to - from) * FlashShape(ease, s);
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    // The circular curves rely on this clamp, as progress outside 0..1 could put a negative number
    // under their square roots.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return InPow<2>(t);
        case Ease::OutQuad: return OutPow<2>(t);
        case Ease::InOutQuad: return InOutPow<2>(t);
        case Ease::InCubic: return InPow<3>(t);
        case Ease::OutCubic: return OutPow<3>(t);
        case Ease::InOutCubic: return InOutPow<3>(t);
        case Ease::InQuart: return InPow<4>(t);
        case Ease::OutQuart: return OutPow<4>(t);
        case Ease::InOutQuart: return InOutPow<4>(t);
        case Ease::InQuint: return InPow<5>(t);
        case Ease::OutQuint: return OutPow<5>(t);
        case Ease::InOutQuint: return InOutPow<5>(t);
        case Ease::InExpo: return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            if (t < 0.5f) return 0.5f * std::exp2(20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            return 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InElastic: return InElastic(t, overshootOrAmplitude, period);
        case Ease::OutElastic: return OutElastic(t, overshootOrAmplitude, period);
        case Ease::InOutElastic: return InOutElastic(t, overshootOrAmplitude, period);
        case Ease::InBack: return InBack(t, overshootOrAmplitude);
        case Ease::OutBack: return OutBack(t, overshootOrAmplitude);
        case Ease::InOutBack: return InOutBack(t, overshootOrAmplitude);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? 0.5f * InBounce(2.0f * t) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return FlashCurve(ease, t, overshootOrAmplitude, period);
    }
    // A value outside the listed cases falls back to linear.
    return t;
}

// The enum's number is the index, so the names must stay in the order of the enum; a number past
// the table gives "?".
const char* EaseName(Ease ease) {
    static constexpr const char* kNames[] = {
        "Linear",
        "InSine", "OutSine", "InOutSine",
        "InQuad", "OutQuad", "InOutQuad",
        "InCubic", "OutCubic", "InOutCubic",
        "InQuart", "OutQuart", "InOutQuart",
        "InQuint", "OutQuint", "InOutQuint",
        "InExpo", "OutExpo", "InOutExpo",
        "InCirc", "OutCirc", "InOutCirc",
        "InElastic", "OutElastic", "InOutElastic",
        "InBack", "OutBack", "InOutBack",
        "InBounce", "OutBounce", "InOutBounce",
        "Flash", "InFlash", "OutFlash", "InOutFlash",
    };
    const auto i = static_cast<std::size_t>(ease);
    return i < std::size(kNames) ? kNames[i] : "?";
}

}  // namespace platform
