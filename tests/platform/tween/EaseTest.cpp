// Ease curves against their closed-form values, and the shape rules every curve keeps.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using namespace platform;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct EaseCase {
    Ease ease;
    float t;
    double expected;
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
};

// Values worked out by hand from the textbook definitions.
const std::vector<EaseCase> kCases = {
    {Ease::Linear, 0.37f, 0.37},
    {Ease::InSine, 0.5f, 1.0 - std::cos(kPi / 4)},
    {Ease::OutSine, 0.25f, std::sin(kPi / 8)},
    {Ease::InOutSine, 0.25f, (1.0 - std::cos(kPi / 4)) / 2},
    {Ease::InQuad, 0.3f, 0.09},
    {Ease::OutQuad, 0.3f, 0.51},
    {Ease::InOutQuad, 0.25f, 0.125},
    {Ease::InOutQuad, 0.75f, 0.875},
    {Ease::InCubic, 0.5f, 0.125},
    {Ease::OutCubic, 0.5f, 0.875},
    {Ease::InOutCubic, 0.25f, 0.0625},
    {Ease::InOutCubic, 0.75f, 0.9375},
    {Ease::InQuart, 0.5f, 0.0625},
    {Ease::OutQuart, 0.5f, 0.9375},
    {Ease::InOutQuart, 0.25f, 0.03125},
    {Ease::InQuint, 0.5f, 0.03125},
    {Ease::OutQuint, 0.5f, 0.96875},
    {Ease::InOutQuint, 0.25f, 0.015625},
    {Ease::InExpo, 0.5f, 1.0 / 32},
    {Ease::OutExpo, 0.5f, 1.0 - 1.0 / 32},
    {Ease::InOutExpo, 0.25f, 0.5 / 32},
    {Ease::InOutExpo, 0.75f, 1.0 - 0.5 / 32},
    {Ease::InCirc, 0.5f, 1.0 - std::sqrt(0.75)},
    {Ease::OutCirc, 0.5f, std::sqrt(0.75)},
    {Ease::InOutCirc, 0.25f, (1.0 - std::sqrt(0.75)) / 2},
    // Back with the standard overshoot 1.70158.
    {Ease::InBack, 0.5f, 0.25 * (2.70158 * 0.5 - 1.70158)},
    {Ease::OutBack, 0.5f, 1.0 + 0.25 * (1.70158 - 2.70158 * 0.5)},
    {Ease::InOutBack, 0.25f, -0.09968184375},
    {Ease::InBack, 0.5f, 0.25 * (3.0 * 0.5 - 2.0), 2.0f},
    // Bounce: the four parabolas of the out curve.
    {Ease::OutBounce, 0.2f, 0.3025},
    {Ease::OutBounce, 0.5f, 0.765625},
    {Ease::OutBounce, 0.8f, 0.94},
    {Ease::OutBounce, 0.95f, 0.98453125},
    {Ease::InBounce, 0.5f, 0.234375},
    {Ease::InOutBounce, 0.25f, 0.1171875},
    // Elastic, amplitude 1 and period 0.3 (0.45 in-out): phase shift a quarter period.
    {Ease::OutElastic, 0.5f, 1.0 + 0.5 / 32, 1.0f},
    {Ease::InElastic, 0.5f, -0.5 / 32, 1.0f},
    {Ease::InOutElastic, 0.25f, 0.011969444423734025, 1.0f},
    // Elastic with the default amplitude 1.70158.
    {Ease::OutElastic, 0.5f, 0.9783662595156456},
    {Ease::InElastic, 0.3f, 0.005408435121088588},
    // Flash: 3 flashes of a third each, up, down, up.
    {Ease::Flash, 1.0f / 6, 0.5, 3.0f},
    {Ease::Flash, 1.0f / 3, 1.0, 3.0f},
    {Ease::Flash, 0.5f, 0.5, 3.0f},
    {Ease::InFlash, 1.0f / 6, 0.25, 3.0f},
    {Ease::OutFlash, 1.0f / 6, 0.75, 3.0f},
    {Ease::InOutFlash, 0.5f / 6, 0.125, 3.0f},
    // Power 1: four flashes fade towards the end value 0; power -1: they grow instead.
    {Ease::Flash, 0.25f, 0.75, 4.0f, 1.0f},
    {Ease::Flash, 0.75f, 0.25, 4.0f, 1.0f},
    {Ease::Flash, 0.25f, 0.25, 4.0f, -1.0f},
    {Ease::Flash, 0.75f, 0.75, 4.0f, -1.0f},
};

}  // namespace

TEST(EaseTest, CurvesMatchTheirClosedForms) {
    for (const EaseCase& c : kCases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t, c.overshoot, c.period), c.expected, 2e-6)
            << EaseName(c.ease) << " at t=" << c.t << " overshoot " << c.overshoot << " period " << c.period;
    }
}

TEST(EaseTest, EveryPennerCurveRunsFromZeroToOneAndInIsOutMirrored) {
    // Families of (In, Out, InOut) in enum order from InSine to InBounce.
    for (int first = static_cast<int>(Ease::InSine); first <= static_cast<int>(Ease::InBounce); first += 3) {
        const Ease in = static_cast<Ease>(first);
        const Ease out = static_cast<Ease>(first + 1);
        const Ease inOut = static_cast<Ease>(first + 2);
        for (Ease e : {in, out, inOut}) {
            EXPECT_NEAR(EvaluateEase(e, 0.0f), 0.0, 1e-6) << EaseName(e);
            EXPECT_NEAR(EvaluateEase(e, 1.0f), 1.0, 1e-6) << EaseName(e);
        }
        EXPECT_NEAR(EvaluateEase(inOut, 0.5f), 0.5, 1e-5) << EaseName(inOut);
        // Elastic is the one family whose in curve is not the out curve turned round (Penner's
        // phase shift differs); its values are in the table above.
        if (in == Ease::InElastic) continue;
        for (float t : {0.1f, 0.35f, 0.6f, 0.85f}) {
            EXPECT_NEAR(EvaluateEase(in, t), 1.0 - EvaluateEase(out, 1.0f - t), 2e-5) << EaseName(in) << " t=" << t;
            // The in-out curve is the in curve squeezed into the first half (back widens its
            // overshoot for the in-out form).
            if (in != Ease::InBack) {
                EXPECT_NEAR(EvaluateEase(inOut, t * 0.5f), 0.5 * EvaluateEase(in, t), 2e-5) << EaseName(inOut) << " t=" << t;
            }
        }
    }
}

TEST(EaseTest, TimeOutsideTheUnitRangeIsClamped) {
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, 1.5f), 1.0f);
}

TEST(EaseTest, FlashEndsOnTheEndValueForAnOddCountAndOnTheStartForAnEvenOne) {
    for (Ease e : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        EXPECT_FLOAT_EQ(EvaluateEase(e, 1.0f, 5.0f, 0.0f), 1.0f) << EaseName(e);
        EXPECT_FLOAT_EQ(EvaluateEase(e, 1.0f, 6.0f, 0.0f), 0.0f) << EaseName(e);
        EXPECT_FLOAT_EQ(EvaluateEase(e, 0.0f, 5.0f, 0.5f), 0.0f) << EaseName(e);
        // The default first parameter (1.70158) rounds to two flashes.
        EXPECT_FLOAT_EQ(EvaluateEase(e, 0.5f), 1.0f) << EaseName(e);
        EXPECT_FLOAT_EQ(EvaluateEase(e, 1.0f), 0.0f) << EaseName(e);
    }
}
