/*
 * Checks the motion arithmetic: smoothDamp, rounding half to even, and the easing and
 * time-wrapping helpers. Most expected values are worked out by hand. The landing tests join two
 * of the parts, since a flight moved by smoothDamp ends when its rounded distance to the target
 * reaches 0.
 */
#include "platform/Easing.h"
#include "platform/Rounding.h"
#include "platform/SmoothDamp.h"

#include <QLineF>
#include <gtest/gtest.h>
#include <cmath>

using namespace rummy;

// Hand computation for current 0, target 10, smoothing time 0.25 s, step 0.1 s:
// omega = 2 / 0.25 = 8, x = 0.8, decay = 1 / (1 + 0.8 + 0.48 * 0.64 + 0.235 * 0.512) = 1 / 2.22752,
// change = -10, temp = (0 + 8 * -10) * 0.1 = -8,
// velocity = (0 - 8 * -8) * decay = 64 / 2.22752, position = 10 + (-10 - 8) * decay = 10 - 18 / 2.22752.
TEST(SmoothDamp, MatchesHandComputedSteps)
{
    double velocity = 0.0;
    // The velocity is passed by reference and updated, so the same variable must go into each
    // following step of one motion.
    double pos = smoothDamp(0.0, 10.0, velocity, 0.25, 0.1);
    EXPECT_NEAR(pos, 10.0 - 18.0 / 2.22752, 1e-12);
    EXPECT_NEAR(velocity, 64.0 / 2.22752, 1e-12);
    EXPECT_NEAR(pos, 1.919264473, 1e-9);
    EXPECT_NEAR(velocity, 28.731504094, 1e-9);

    // Second step from there: change = 1.919264 - 10, temp = (28.7315 + 8 * change) * 0.1.
    pos = smoothDamp(pos, 10.0, velocity, 0.25, 0.1);
    EXPECT_NEAR(pos, 4.760014034, 1e-9);
    EXPECT_NEAR(velocity, 25.796853985, 1e-9);
    pos = smoothDamp(pos, 10.0, velocity, 0.25, 0.1);
    EXPECT_NEAR(pos, 6.923803450, 1e-9);
    EXPECT_NEAR(velocity, 17.371462872, 1e-9);
}

TEST(SmoothDamp, NeverOvershootsAndSettles)
{
    // At this speed one step of 1/60 s could cover about 0.8 of the distance of 1, so an overshoot
    // would show early.
    double velocity = 50.0; // moving fast toward the target already
    double pos = 0.0;
    for (int i = 0; i < 600; ++i) {
        pos = smoothDamp(pos, 1.0, velocity, 0.25, 1.0 / 60.0);
        ASSERT_LE(pos, 1.0);
    }
    // 600 steps are 10 s, or forty smoothing times.
    EXPECT_DOUBLE_EQ(pos, 1.0);
    EXPECT_DOUBLE_EQ(velocity, 0.0);
}

TEST(SmoothDamp, ZeroStepLeavesEverythingAlone)
{
    double velocity = 3.0;
    // By the formula above, a step of 0 gives decay 1 and temp 0, so the position is 5 + (2 - 5) =
    // 2.
    EXPECT_DOUBLE_EQ(smoothDamp(2.0, 5.0, velocity, 0.25, 0.0), 2.0);
    EXPECT_DOUBLE_EQ(velocity, 3.0);
}

TEST(SmoothDamp, PointFollowsTheScalarFormulaPerAxis)
{
    QPointF velocity;
    double vx = 0.0, vy = 0.0;
    // One axis rises from 0 to 10 and the other falls from 20 to -4, so both directions are
    // compared.
    QPointF pos(0, 20);
    double x = 0.0, y = 20.0;
    for (int i = 0; i < 5; ++i) {
        pos = smoothDamp(pos, QPointF(10, -4), velocity, 0.25, 0.05);
        x = smoothDamp(x, 10.0, vx, 0.25, 0.05);
        y = smoothDamp(y, -4.0, vy, 0.25, 0.05);
        EXPECT_NEAR(pos.x(), x, 1e-12);
        EXPECT_NEAR(pos.y(), y, 1e-12);
    }
}

TEST(RoundHalfToEven, Table)
{
    struct Case
    {
        double in;
        double out;
    };
    // Ties go to the even neighbour: 1.5 and 2.5 both give 2. For -0.5 a result of -0.0 passes
    // too, since it compares equal to 0.
    const Case cases[] = {{0.4, 0}, {0.5, 0}, {0.6, 1}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0},
                          {-1.5, -2}, {-2.5, -2}, {-0.6, -1}, {7.0, 7}, {0.49999999, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(roundHalfToEven(c.in), c.out) << c.in;
    EXPECT_EQ(roundHalfToEvenInt(2.5), 2);
    // Converting NaN to int is undefined in C++, so the function has to handle it and gives 0.
    EXPECT_EQ(roundHalfToEvenInt(std::nan("")), 0);
}

// A flight lands when its distance to the target, rounded half to even, is 0 or less.
TEST(FlightLanding, DistancesAroundHalfAUnit)
{
    struct Case
    {
        double distance;
        bool lands;
    };
    // A distance of 0.5 lands only because the tie goes to 0; rounding halves away from zero would
    // give 1 and keep the card flying.
    for (const Case c : {Case{0.4, true}, Case{0.5, true}, Case{0.6, false}, Case{1.5, false}}) {
        const QPointF target(100, 50);
        const QPointF card = target + QPointF(c.distance, 0);
        EXPECT_EQ(roundHalfToEven(QLineF(card, target).length()) <= 0, c.lands) << c.distance;
    }
}

TEST(FlightLanding, SmoothedFlightLandsWithinAFewTenthsOfASecond)
{
    QPointF pos(0, 0), velocity;
    const QPointF target(300, 120);
    int frames = 0;
    // The cap of 600 frames ends the loop if the flight never lands, and the upper bound below
    // then fails.
    while (roundHalfToEven(QLineF(pos, target).length()) > 0 && frames < 600) {
        pos = smoothDamp(pos, target, velocity, 0.25, 1.0 / 60.0);
        ++frames;
    }
    EXPECT_GT(frames, 20);
    EXPECT_LT(frames, 90); // roughly 0.4 to 1.5 s at 60 Hz
}

TEST(Easing, CurveValueIsClampedAndInterpolated)
{
    const QEasingCurve linear(QEasingCurve::Linear);
    const QEasingCurve outQuad(QEasingCurve::OutQuad);
    EXPECT_DOUBLE_EQ(ease(linear, -1.0), 0.0);
    EXPECT_DOUBLE_EQ(ease(linear, 2.0), 1.0);
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, so the tween from 10 to 20 gives 10 + 10 * 0.75 =
    // 17.5.
    EXPECT_DOUBLE_EQ(ease(outQuad, 0.5), 0.75);
    EXPECT_DOUBLE_EQ(tween(10.0, 20.0, outQuad, 0.5), 17.5);
    EXPECT_EQ(tween(QPointF(0, 0), QPointF(4, 8), linear, 0.25), QPointF(1, 2));
    EXPECT_DOUBLE_EQ(inverseLerp(10, 20, 15), 0.5);
    // An empty range gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(inverseLerp(10, 10, 15), 0.0);
    EXPECT_DOUBLE_EQ(moveTowards(0, 1, 0.25), 0.25);
    // 0.9 + 0.25 would pass the target, so the result stops at 1.
    EXPECT_DOUBLE_EQ(moveTowards(0.9, 1, 0.25), 1.0);
    EXPECT_DOUBLE_EQ(moveTowards(1, -1, 0.5), 0.5);
    const QColor mid = lerp(QColor(0, 0, 0, 0), QColor(255, 255, 255, 255), 0.5);
    EXPECT_NEAR(mid.alphaF(), 0.5, 0.01);
    EXPECT_NEAR(mid.redF(), 0.5, 0.01);
}

TEST(Easing, RepeatAndPingPongWrapTime)
{
    EXPECT_DOUBLE_EQ(repeat(2.25, 1.0), 0.25);
    // Negative time wraps upward: -0.25 lies 0.75 above the previous multiple, -1.
    EXPECT_DOUBLE_EQ(repeat(-0.25, 1.0), 0.75);
    EXPECT_DOUBLE_EQ(pingPong(0.25, 1.0), 0.25);
    // The second half of the cycle runs backward: 2 - 1.25 = 0.75. At 2.25 a new cycle has begun,
    // which gives 0.25 again.
    EXPECT_DOUBLE_EQ(pingPong(1.25, 1.0), 0.75);
    EXPECT_DOUBLE_EQ(pingPong(2.25, 1.0), 0.25);
    // A length of 0 gives 0, with no division by it.
    EXPECT_DOUBLE_EQ(repeat(5.0, 0.0), 0.0);
}
