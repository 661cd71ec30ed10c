// The panel effects stepped on the manual clock: how long each runs after its
// delay, where it ends, its curve (and the straight scaling exit), the exact
// end colour of a fade, and that a new run never cancels an earlier one.
#include "effects/FadingColorEffect.h"
#include "effects/ScalingEffect.h"
#include "effects/SlidingEffect.h"
#include "tests/support/ManualFrames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <gtest/gtest.h>

using namespace rummy;

namespace {

// The effects are built on a loop driven by hand, so run lengths and end values are checked
// without waiting for real time. Each test makes its own frame source before its effects, which
// means the loop is destroyed after them. A run is started, frames are stepped, and position,
// scale, colour or run count is read back. Frame counts become seconds through this constant, so
// it has to equal the length of one step.
constexpr double kFrame = 1.0 / 60.0;

// Frames until `running` turns false, from the start of a run.
int framesUntilDone(test::ManualFrames& frames, TimedEffect& effect)
{
    int n = 0;
    // The cap is about 16.7 seconds of frames: an effect that never finishes returns 1000 and
    // fails the caller's time check instead of hanging the test.
    while (effect.running() && n < 1000) {
        frames.step();
        ++n;
    }
    return n;
}

struct TimingCase
{
    const char* name;
    double delay;
    // Expected length in seconds, never handed to the effect, so a change to an effect's built-in
    // duration must be matched in the table of cases.
    double time;
};

class TimedEffects : public ::testing::TestWithParam<TimingCase> {};

// Each effect lasts its `time` after its delay, plus the one frame that finishes it.
TEST_P(TimedEffects, LastTheirTimeAfterTheirDelay)
{
    const TimingCase c = GetParam();
    test::ManualFrames frames;
    std::unique_ptr<TimedEffect> effect;
    const QString name = QString::fromLatin1(c.name);
    if (name == "sliding") {
        auto* e = new SlidingEffect(frames.loop, {0, 0}, {100, 0});
        e->startDelay = c.delay;
        effect.reset(e);
    } else if (name == "scaling") {
        auto* e = new ScalingEffect(frames.loop, 1.0);
        e->startDelay = c.delay;
        effect.reset(e);
    } else {
        // Any name other than the two above lands here, so a case for a further effect needs its
        // own branch.
        auto* e = new FadingColorEffect(frames.loop, Qt::red);
        e->startDelay = c.delay;
        effect.reset(e);
    }
    effect->playEntry();
    const double seconds = framesUntilDone(frames, *effect) * kFrame;
    const double expected = c.delay + c.time;
    // For 0.275 s, 16.5 frames, a count of 17 gives 0.283 s and passes; 16 gives 0.267 s and fails
    // the lower bound below.
    EXPECT_NEAR(seconds, expected, 2.5 * kFrame) << c.name;
    EXPECT_GE(seconds, expected - 1e-9) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Effects, TimedEffects,
                         ::testing::Values(TimingCase{"sliding", 0.0, 0.275}, TimingCase{"sliding", 0.5, 0.275},
                                           TimingCase{"scaling", 0.0, 0.25}, TimingCase{"scaling", 0.2, 0.25},
                                           TimingCase{"fading", 0.0, 0.25},
                                           TimingCase{"fading", 0.3, 0.25}),
                         [](const auto& info) {
                             // Half a second on the sliding case gives "sliding_delay500". Test
                             // names must be unique, so two cases of one effect need different
                             // delays.
                             return std::string(info.param.name) + "_delay" + std::to_string(int(info.param.delay * 1000));
                         });

TEST(SlidingEffect, StartsMovingOnTheFrameAfterItStartedAndArrives)
{
    test::ManualFrames frames;
    SlidingEffect slide(frames.loop, {0, 0}, {0, -200});
    slide.slideCurve = QEasingCurve::InOutQuad;
    slide.EntryEffect();
    EXPECT_EQ(slide.position(), QPointF(0, 0));
    frames.step();
    EXPECT_LT(slide.y(), 0.0) << "moving on the first frame after the start";
    // Longer than the 0.275 s slide, so the end position is read after the run is over.
    frames.advance(0.3);
    EXPECT_EQ(slide.position(), QPointF(0, -200));
    slide.ExitEffect();
    frames.advance(0.3);
    EXPECT_EQ(slide.position(), QPointF(0, 0)) << "the exit returns to where it was made";
}

TEST(SlidingEffect, EveryStartReachesTheSlideHook)
{
    test::ManualFrames frames;
    QStringList heard;
    SlidingEffect::setSlideHook([&](const SlidingEffect& e) { heard << (e.onAccountMenu ? "menu" : "panel"); });
    SlidingEffect panel(frames.loop, {0, 0}, {1, 0});
    SlidingEffect menu(frames.loop, {0, 0}, {1, 0});
    // Set before the start, because the hook reads the flag when a run begins.
    menu.onAccountMenu = true;
    panel.EntryEffect();
    menu.EntryEffect();
    panel.ExitEffect();
    // The hook is shared by the whole class and its lambda refers to the local list, so it is
    // cleared before that list goes away.
    SlidingEffect::setSlideHook({});
    EXPECT_EQ(heard, (QStringList{"panel", "menu", "panel"}));
}

TEST(ScalingEffect, InvisibleUntilItsEntryAndExitsInAStraightLine)
{
    test::ManualFrames frames;
    ScalingEffect pop(frames.loop, 1.2);
    pop.scalingCurve = QEasingCurve::OutQuad;
    EXPECT_EQ(pop.scale(), 0.0) << "scale 0 from the moment it is made";
    frames.advance(1.0);
    EXPECT_EQ(pop.scale(), 0.0);
    pop.EntryEffect();
    frames.advance(0.3);
    EXPECT_DOUBLE_EQ(pop.scale(), 1.2);

    pop.ExitEffect();
    QList<double> seen;
    while (pop.running()) {
        frames.step();
        seen << pop.scale();
    }
    // Linear: every step shrinks by the same amount until 0, whatever the entry curve.
    ASSERT_GE(seen.size(), 4);
    // The first step sets the measure for the rest; over 15 frames it would be 1.2 / 15 = 0.08.
    // The loop leaves out the last sample, since the closing step may be cut short at 0.
    const double stepSize = 1.2 - seen[0];
    for (int i = 1; i + 1 < seen.size() && seen[i] > 0; ++i)
        EXPECT_NEAR(seen[i - 1] - seen[i], stepSize, 1e-9) << "step " << i;
    EXPECT_EQ(seen.last(), 0.0);
}

TEST(ScalingEffect, ANewRunDoesNotCancelAnEarlierOne)
{
    test::ManualFrames frames;
    ScalingEffect pop(frames.loop, 1.0);
    pop.EntryEffect();
    // Only 0.1 s of the 0.25 s entry has passed, so the exit starts while the entry is still
    // running.
    frames.advance(0.1);
    pop.ExitEffect();
    EXPECT_EQ(pop.runsUnderWay(), 2);
    frames.advance(0.5);
    EXPECT_EQ(pop.runsUnderWay(), 0);
}

TEST(FadingColorEffect, EndsOnTheExactColourAndStaysClearUntilFadedIn)
{
    test::ManualFrames frames;
    const QColor backdrop(12, 34, 56, 150);
    FadingColorEffect fade(frames.loop, backdrop);
    fade.colorCurve = QEasingCurve::OutBounce;
    EXPECT_EQ(fade.color(), QColor(0, 0, 0, 0)) << "transparent black at once";
    frames.advance(1.0);
    EXPECT_EQ(fade.color().alpha(), 0) << "never faded in, still clear";
    fade.ChangeColor();
    // Outlasts the 0.25 s fade, so the bouncing curve has settled before the colour is compared,
    // alpha included.
    frames.advance(0.4);
    EXPECT_EQ(fade.color(), backdrop);
    fade.SetInitialColor();
    frames.advance(0.4);
    EXPECT_EQ(fade.color(), QColor(0, 0, 0, 0));
}

} // namespace
