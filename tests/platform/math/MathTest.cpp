/*
 * Pins down the conventions for directions, rounding, random ranges and hues that callers depend
 * on, with much attention to inputs that have no obvious answer. Most cases are pairs of a
 * computed and an expected value, compared with a small tolerance where rotations are involved.
 */
#include "platform/math/Math.h"
#include "platform/math/Color.h"
#include "platform/math/Random.h"

#include <gmock/gmock.h>

#include <set>

TEST(Math, DirectionsFollowTheConventions) {
    // Angles come back from 0 to 360, so -10 reads as 350. Opposite or zero vectors leave the axis
    // undefined and still need a fixed result: the Slerp between lengths 1 and 3 turns by way of
    // the right and has length 2. Lerp holds its factor of 7 at 1.
    const std::pair<Vector3, Vector3> cases[] = {
        {Euler(0, 90, 0) * Vec3::FORWARD, Vec3::RIGHT},
        {Euler(90, 0, 0) * Vec3::FORWARD, Vec3::DOWN},
        {Euler(90, 90, 90) * Vec3::RIGHT, Vec3::RIGHT}, // z takes it up, x forward, y right.
        {EulerAngles(Euler(-10, 200, 30)), {350, 200, 30}},
        {EulerAngles(Euler(90, 40, 0)), {90, 40, 0}},
        {LookRotation(Vec3::LEFT) * Vec3::UP, Vec3::UP},
        {LookRotation(Vec3::UP) * Vec3::FORWARD, Vec3::UP},
        {FromToRotation(Vec3::UP, Vec3::DOWN) * Vec3::UP, Vec3::DOWN},
        {AngleAxis(45, Vec3::ZERO) * Vec3::RIGHT, Vec3::RIGHT},
        {Slerp(Vec3::FORWARD, Vec3::BACK * 3.0f, 0.5f), Vec3::RIGHT * 2.0f},
        {Lerp(Vec3::ZERO, Vec3::ONE, 7), Vec3::ONE},
        {Normalized(Vec3::ZERO), Vec3::ZERO},
    };
    for (const auto& test : cases)
        EXPECT_LT(Distance(test.first, test.second), 1e-3f) << "case " << &test - cases;
}

TEST(Math, NumbersFollowTheConventions) {
    // Halves go to the even neighbour, so 0.5 gives 0 but 1.5 gives 2.
    EXPECT_THAT((std::array{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(-2.5f)}), testing::ElementsAre(0, 2, -2));
    // The range may run downwards: (2 - 10) / (0 - 10) = 0.8.
    EXPECT_FLOAT_EQ(InverseLerp(10, 0, 2), 0.8f);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);

    // The fixed seed makes the draws repeatable. The upper bound 2 is excluded, so only three
    // numbers can appear.
    RandomGenerator random(3);
    std::set<int> drawn;
    for (int draw = 0; draw < 100; ++draw)
        drawn.insert(random.RangeInt(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
}

TEST(Math, HuesGoRoundTheColourWheel) {
    const std::pair<Vector3, Vector3> cases[] = {{{0, 1, 1}, {1, 0, 0}},
                                                 {{0.25f, 1, 1}, {0.5f, 1, 0}},
                                                 {{0.5f, 0.5f, 1}, {0.5f, 1, 1}},
                                                 {{0.75f, 1, 0.5f}, {0.25f, 0, 0.5f}},
                                                 {{1, 1, 1}, {1, 0, 0}}};
    for (const auto& [hsv, rgb] : cases) {
        const Color color = Color::FromHsv(hsv.x, hsv.y, hsv.z);
        // An exact comparison works because the expected parts are halves and quarters, which
        // floats hold exactly. A hue of 1 is red again, like 0.
        EXPECT_EQ(Vector3(color.r, color.g, color.b), rgb) << hsv.x;
    }
}
