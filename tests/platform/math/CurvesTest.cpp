/*
 * Checks easings, noise, curves, gradients and splines against values that can be worked out by
 * hand. Curves and gradients are parsed from the notation of content files, and splines are loaded
 * as scene objects with their nodes. The spline tests then change fields and move nodes directly,
 * so the measured lengths have to follow without being told.
 */
#include "platform/content/Codec.h"
#include "platform/geometry/Spline.h"
#include "platform/math/Curve.h"
#include "platform/math/Easing.h"
#include "platform/math/Gradient.h"
#include "platform/math/Noise.h"
#include "support/WorldTest.h"

namespace {

using CurvesTest = WorldTest;

template <class T>
T Parse(std::string_view yaml) {
    // The file name only labels the node; nothing is read from disk.
    return Reader().Read<T>(Node::Parse(yaml, "test.yaml"));
}

TEST(EasingTest, EveryCurveRunsFromZeroToOneThroughItsKnownValues) {
    for (int i = 0; i < Easing::CURVE_COUNT; ++i) {
        EXPECT_NEAR(Easing::Evaluate(EaseType{i}, 0), 0, 0.001f) << i;
        EXPECT_NEAR(Easing::Evaluate(EaseType{i}, 1), 1, 0.001f) << i;
    }
    using enum EaseType;
    // The last rows leave the usual range: EaseInQuad goes on to 2 * 2 = 4, and a type without a
    // curve returns t itself. Spring at -1 is held at 0.
    const std::tuple<EaseType, float, float> cases[] = {
        {EaseOutBack, 0.5f, 1.0877f},
        {EaseOutBounce, 0.25f, 0.47266f},
        {EaseOutBounce, 0.75f, 0.97266f},
        {Spring, 0.5f, 1.0510f},
        {Spring, -1, 0},
        {EaseOutElastic, 0.5f, 1.015625f},
        {EaseInOutQuad, 0.75f, 0.875f},
        {EaseInOutBack, 0.25f, -0.09968f},
        {EaseInQuad, 2, 4},
        {EaseType{40}, 0.3f, 0.3f},
    };
    for (const auto& [type, t, expected] : cases)
        EXPECT_NEAR(Easing::Evaluate(type, t), expected, 1e-4f) << static_cast<int>(type);
}

TEST(NoiseTest, IsSmoothAndUsesItsRangeWhateverTheSeed) {
    // Around 2.1e9 neighbouring floats are 128 apart, so adding x to the seed would lose x
    // altogether, and the value is close to the limit of int.
    for (const float seed : {0.0f, 100.0f, -3.5f, 2.1e9f}) {
        // Both start at the opposite end of the range, so the first values replace them.
        float low = 1, high = 0;
        for (float x = 0; x < 200; x += 0.02f) {
            const float value = PerlinNoise(x, seed);
            ASSERT_NEAR(value, PerlinNoise(x + 0.02f, seed), 0.05f);
            low = std::min(low, value);
            high = std::max(high, value);
        }
        EXPECT_THAT(low, testing::AllOf(testing::Ge(0), testing::Lt(0.25f))) << seed;
        EXPECT_THAT(high, testing::AllOf(testing::Gt(0.75f), testing::Le(1))) << seed;
    }
}

TEST_F(CurvesTest, CurvesAndGradientsPassThroughTheirKeysWithoutOvershooting) {
    const Curve curve = Parse<Curve>("[[0, 0], [0.1, 1], [0.9, 1], [1, 0.5]]");
    // Between two equal keys the curve must stay flat, although it rises before them and falls
    // after them.
    for (float t = 0.1f; t < 0.9f; t += 0.05f)
        EXPECT_FLOAT_EQ(curve.Evaluate(t), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(7), 0.5f);
    // Plain numbers are spread evenly from 0 to 1, so a quarter of the way from 0 to 4 is 1.
    EXPECT_FLOAT_EQ(Parse<Curve>("[0, 4]").Evaluate(0.25f), 1);
    EXPECT_NEAR(Parse<Curve>("EaseInQuad").Evaluate(0.3f), 0.09f, 1e-3f);
    EXPECT_THROW(Parse<Curve>("[[1, 0], [0, 1]]"), ContentError);

    // The white key lies at 0.5, so 0.75 is halfway back to black.
    EXPECT_FLOAT_EQ(Parse<Gradient>("['#000', '#fff', '#000']").Evaluate(0.75f).r, 0.5f);
    EXPECT_FLOAT_EQ(Parse<Gradient>("[[0.5, '#000'], [1, '#fff']]").Evaluate(0.2f).r, 0);
}

TEST_F(CurvesTest, ASplineIsMeasuredByLengthAndFollowsItsNodes) {
    Load(R"(
- name: Path
  at: [0, 1, 0]
  Spline: {points: [[0, 0, 0], [1, 0, 0], [1, 0, 3]], customValues: [0, 2, 8], interpolation: Linear})");
    Spline& spline = Named<Spline>("Path");
    // The legs are 1 and 3 long, so half of the length 4 lies 1 unit into the second leg; y comes
    // from the object's own position. The custom value there is a third of the way from 2 to 8,
    // which is 4.
    EXPECT_LT(Distance(spline.PositionAt(0.5f), {1, 1, 1}), 1e-4f);
    EXPECT_NEAR(spline.CustomValueAt(0.5f), 4, 1e-4f);
    EXPECT_LT(Angle(spline.OrientationAt(0.1f) * Vec3::FORWARD, Vec3::RIGHT), 0.1f);
    EXPECT_NEAR(spline.ClosestParameter({5, 0, 2}), 0.75f, 1e-4f);
    EXPECT_NEAR(spline.Segments().at(1).length, 3, 1e-4f);

    spline.interpolation = SplineInterpolation::Hermite;
    // The last node is moved through its object, and after Reverse it has to be the start.
    spline.Nodes().back()->Owner().SetPosition({9, 9, 9});
    spline.Reverse();
    EXPECT_LT(Distance(spline.PositionAt(0), {9, 9, 9}), 1e-4f);
    EXPECT_LT(Distance(spline.PositionAt(spline.ClosestParameter({1, 1, 0})), {1, 1, 0}), 1e-3f);

    // With its nodes in one place the spline has no length to divide by, yet must still give a
    // position.
    for (const Ref<SplineNode>& node : spline.Nodes())
        node->Owner().SetPosition(Vec3::ONE);
    EXPECT_EQ(spline.PositionAt(0.5f), Vec3::ONE);
}

TEST_F(CurvesTest, AClosedSplineHasNoSeamAndMayTakeItsNodesRotations) {
    Load(R"(
- name: Ring
  Spline: {closed: true, orientation: Nodes}
  children:
    - {at: [1, 0, 0], turn: 0, SplineNode: {}}
    - {at: [0, 0, 1], turn: 20, SplineNode: {}}
    - {at: [-1, 0, 0], turn: 40, SplineNode: {}}
    - {at: [0, 0, -1], turn: 60, SplineNode: {}})");
    Spline& ring = Named<Spline>("Ring");
    EXPECT_EQ(ring.Segments().size(), 4u);
    EXPECT_LT(Distance(ring.PositionAt(1), ring.PositionAt(0)), 1e-4f);
    EXPECT_LT(Angle(ring.TangentAt(1), ring.TangentAt(0)), 1);
    // Four equal segments: 0.375 is the middle of the second, between turns of 20 and 40. 0.875 is
    // the middle of the closing one, between 60 and 0, so both give 30.
    EXPECT_NEAR(EulerAngles(ring.OrientationAt(0.375f)).y, 30, 0.1f);
    EXPECT_NEAR(EulerAngles(ring.OrientationAt(0.875f)).y, 30, 0.1f);
}

} // namespace
