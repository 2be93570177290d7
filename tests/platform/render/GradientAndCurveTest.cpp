// Gradients and curves evaluated over 0..1, and the blur kernel they sit beside.
#include <gtest/gtest.h>

#include "platform/render/AnimationCurve.h"
#include "platform/render/CameraBlur.h"
#include "platform/render/Gradient.h"

using namespace platform;

// Colour and alpha keys form two lists with times of their own, so a sample can sit exactly on a
// colour key while still between two alpha keys.
TEST(GradientTest, BlendsColourAndAlphaKeysSeparatelyAndHoldsBeyondTheEnds) {
    Gradient g;
    // Keys given out of order on purpose: they are sorted.
    g.SetKeys({{Color(0, 0, 1, 1), 1.0f}, {Color(1, 0, 0, 1), 0.0f}, {Color(0, 1, 0, 1), 0.5f}}, {{1.0f, 0.2f}, {0.0f, 0.6f}});
    struct Case {
        float t;
        Color expected;
    };
    // At 0.25 the colour is halfway from red at 0 to green at 0.5, while alpha has gone 0.05 of
    // the 0.4 between its keys: 1 - 0.125 = 0.875. At 0.75 the last alpha key is past, so alpha
    // holds at 0.
    const Case cases[] = {
        {-1.0f, {1, 0, 0, 1}},   {0.0f, {1, 0, 0, 1}},    {0.25f, {0.5f, 0.5f, 0, 0.875f}},
        {0.5f, {0, 1, 0, 0.25f}}, {0.75f, {0, 0.5f, 0.5f, 0}}, {2.0f, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        const Color got = g.Evaluate(c.t);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-5f) << "t=" << c.t << " channel " << i;
    }
}

TEST(GradientTest, FixedModeJumpsAtEachKeyAndEmptyIsWhite) {
    Gradient g;
    g.SetKeys({{Color(1, 0, 0, 1), 0.0f}, {Color(0, 1, 0, 1), 0.5f}}, {});
    g.mode = GradientMode::Fixed;
    // Fixed mode takes the key that ends the span, not the one that starts it: 0.3 lies between
    // red at 0 and green at 0.5, and reads green.
    EXPECT_EQ(g.Evaluate(0.3f), Color(0, 1, 0, 1));
    EXPECT_EQ(g.Evaluate(0.6f), Color(0, 1, 0, 1));
    EXPECT_EQ(Gradient().Evaluate(0.4f), Color(1, 1, 1, 1));
    EXPECT_EQ(Gradient::Between(Color(0, 0, 0, 0), Color(1, 1, 1, 1)).Evaluate(0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST(AnimationCurveTest, EvaluatesKeysTangentsAndHoldsOutsideTheRange) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float t;
        float expected;
    };
    // Easing from 0 to 1 follows 3t^2 - 2t^3, so 0.1 gives 0.03 - 0.002 = 0.028. In the long span
    // the slopes must be scaled by its length of 2; unscaled, the value at 0.5 would be about
    // 0.41.
    const Case cases[] = {
        {"linear midpoint", AnimationCurve::Linear(0, 0, 1, 2), 0.25f, 0.5f},
        {"linear holds after the end", AnimationCurve::Linear(0, 0, 1, 2), 3.0f, 2.0f},
        {"linear holds before the start", AnimationCurve::Linear(0.5f, 1, 1, 2), 0.0f, 1.0f},
        {"ease in-out is symmetric", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out starts slowly", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.1f, 0.028f},
        {"constant", AnimationCurve::Constant(0, 1, 0.7f), 0.4f, 0.7f},
        {"empty is zero", AnimationCurve(), 0.4f, 0.0f},
        // Flat keys at 0 and 1 with a peak at 0.5: a bounce.
        {"middle key", AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}), 0.5f, 1.0f},
        {"between keys", AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}), 0.75f, 0.5f},
        // Tangents are slopes per unit time: a span of 2 with slope 1 is a straight line.
        {"tangent scale over a long span", AnimationCurve({{0, 0, 1, 1}, {2, 2, 1, 1}}), 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-3f) << c.what;
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrder) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_EQ(curve.AddKey({0.5f, 5.0f, 0, 0}), 1);
    EXPECT_NEAR(curve.Evaluate(0.5f), 5.0f, 1e-5f);
    // Halfway from 5 to 1 is 3; the end key's slope may bend the curve a little off that, which
    // the wide tolerance allows.
    EXPECT_NEAR(curve.Evaluate(0.75f), 3.0f, 0.6f);
}

TEST(CameraBlurTest, GaussianWeightsAreNormalisedAndFallOff) {
    // The centre weight plus up to 32 for one side. The kernel is symmetric, so the sum below
    // counts every weight but the centre twice.
    float w[33];
    const int radius = CameraBlur::GaussianWeights(3.0f, w, 32);
    EXPECT_EQ(radius, 9);
    float sum = w[0];
    for (int i = 1; i <= radius; ++i) {
        sum += 2.0f * w[i];
        EXPECT_LT(w[i], w[i - 1]);
    }
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    EXPECT_EQ(CameraBlur::GaussianWeights(100.0f, w, 32), 32) << "clamped to the kernel the shader holds";
    // No blur still yields a usable kernel: radius 0 with the whole weight on the centre.
    EXPECT_EQ(CameraBlur::GaussianWeights(0.0f, w, 32), 0);
    EXPECT_FLOAT_EQ(w[0], 1.0f);
}
