/*
 * Turns a list of timed keys into a colour at a given moment. SetKeys sorts both lists, and
 * Evaluate relies on that order when it runs the same Sample search over the colour keys and then
 * the alpha keys. The two lists may differ in length and times, because they meet again only in
 * the returned Color.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

namespace platform {

namespace {

// Blends (or holds, in Fixed mode) a keyed value at time t; keys sorted by time.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& b = keys[i];
        // Stops at the first key at or after t, so a.time < t <= b.time holds below. In Fixed mode
        // the later key wins: with keys at 0 and 1, t = 0.25 gives the key at 1.
        if (t > b.time) continue;
        const Key& a = keys[i - 1];
        if (mode == GradientMode::Fixed) return get(b);
        const float span = b.time - a.time;
        // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25. A span too small to divide by takes the
        // later key.
        const float f = span > 1e-6f ? (t - a.time) / span : 1.0f;
        return get(a) + (get(b) - get(a)) * f;
    }
    return get(keys.back());
}

}  // namespace

Gradient Gradient::Between(const Color& from, const Color& to) {
    Gradient g;
    g.SetKeys({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
    return g;
}

void Gradient::SetKeys(std::vector<GradientColorKey> newColors, std::vector<GradientAlphaKey> newAlphas) {
    colors = std::move(newColors);
    alphas = std::move(newAlphas);
    // Stable, so keys with equal times keep the order they were given in, which makes a hard step
    // predictable.
    std::stable_sort(colors.begin(), colors.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    const float t = math::Clamp01(time);
    const Vector3 rgb = Sample(colors, t, mode, Vector3(1.0f), [](const GradientColorKey& k) { return Vector3(k.color); });
    const float a = Sample(alphas, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return Color(rgb, a);
}

}  // namespace platform
