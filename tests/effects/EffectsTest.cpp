// The panel effects stepped on the manual clock: how long each runs after its
// delay, where it ends, its curve (and the straight scaling exit), the exact
// end colour of a fade, and that a new run never cancels an earlier one.
#include "effects/BlinkingEffect.h"
#include "effects/CircleLoading.h"
#include "effects/Confetti.h"
#include "effects/ContinousScaling.h"
#include "effects/FadingColorEffect.h"
#include "effects/LightsAnimation.h"
#include "effects/ScalingEffect.h"
#include "effects/SinkEffect.h"
#include "effects/SlidingEffect.h"
#include "effects/SwingingEffect.h"
#include "effects/UISpriteAnimation.h"
#include "tests/support/ManualFrames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <gtest/gtest.h>

using namespace rummy;

namespace {

// Steps the panel effects on a hand-driven clock and checks what they show after given times. A
// test builds a ManualFrames, hands its loop to the effects, starts them, moves time with step or
// advance, then reads position, scale, colour or frame. The timing suite starts its effects
// through the TimedEffect base and counts frames until running turns false; the other tests use
// each effect's own calls. Options such as delays, curves and shown are set before the start. This
// constant turns counted frames into seconds.
constexpr double kFrame = 1.0 / 60.0;

// Frames until `running` turns false, from the start of a run.
int framesUntilDone(test::ManualFrames& frames, TimedEffect& effect)
{
    // The cap makes an effect that never finishes fail the timing checks instead of hanging the
    // run. 1000 frames are about 16.7 s, far beyond the longest case of 0.775 s.
    int n = 0;
    while (effect.running() && n < 1000) {
        frames.step();
        ++n;
    }
    return n;
}

// One row of the timing table. The name picks the effect to build and also goes into the test's
// own name; both times are in seconds.
struct TimingCase
{
    const char* name;
    double delay;
    double time;
};

class TimedEffects : public ::testing::TestWithParam<TimingCase> {};

// Each effect lasts its `time` after its delay, plus the one frame that finishes it.
TEST_P(TimedEffects, LastTheirTimeAfterTheirDelay)
{
    const TimingCase c = GetParam();
    test::ManualFrames frames;
    // Declared after the clock, so it is destroyed first, while the loop the effect was given
    // still exists.
    std::unique_ptr<TimedEffect> effect;
    const QString name = QString::fromLatin1(c.name);
    if (name == "sliding") {
        // Held by its own type until startDelay is set, then handed to the base pointer, which
        // owns it from there on.
        auto* e = new SlidingEffect(frames.loop, {0, 0}, {100, 0});
        e->startDelay = c.delay;
        effect.reset(e);
    } else if (name == "scaling") {
        auto* e = new ScalingEffect(frames.loop, 1.0);
        e->startDelay = c.delay;
        effect.reset(e);
    } else if (name == "sink") {
        // The case's delay is not passed on here, so a sink row must have delay 0; with another
        // value the expected time would include a wait that was never set.
        effect.reset(new SinkEffect(frames.loop, 0.5));
    } else {
        // Any name not matched above is run as a fade.
        auto* e = new FadingColorEffect(frames.loop, Qt::red);
        e->startDelay = c.delay;
        effect.reset(e);
    }
    effect->playEntry();
    const double seconds = framesUntilDone(frames, *effect) * kFrame;
    const double expected = c.delay + c.time;
    // This bound allows up to 2.5 frames of lateness, and the next one forbids ending early. For
    // 0.25 s, which is 15 frames, counts of 15, 16 and 17 pass while 14 and 18 fail. The 1e-9
    // absorbs rounding in the product of frames and kFrame.
    EXPECT_NEAR(seconds, expected, 2.5 * kFrame) << c.name;
    EXPECT_GE(seconds, expected - 1e-9) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Effects, TimedEffects,
                         ::testing::Values(TimingCase{"sliding", 0.0, 0.275}, TimingCase{"sliding", 0.5, 0.275},
                                           TimingCase{"scaling", 0.0, 0.25}, TimingCase{"scaling", 0.2, 0.25},
                                           TimingCase{"sink", 0.0, 0.25}, TimingCase{"fading", 0.0, 0.25},
                                           TimingCase{"fading", 0.3, 0.25}),
                         [](const auto& info) {
                             // Test names must be unique and may not hold a decimal point, so the
                             // delay is added in whole milliseconds: sliding with 0.5 becomes
                             // sliding_delay500.
                             return std::string(info.param.name) + "_delay" + std::to_string(int(info.param.delay * 1000));
                         });

TEST(SlidingEffect, StartsMovingOnTheFrameAfterItStartedAndArrives)
{
    test::ManualFrames frames;
    SlidingEffect slide(frames.loop, {0, 0}, {0, -200});
    // This curve starts slowly but is above 0 for any progress above 0, so even the first small
    // step must show in y.
    slide.slideCurve = QEasingCurve::InOutQuad;
    slide.EntryEffect();
    EXPECT_EQ(slide.position(), QPointF(0, 0));
    frames.step();
    EXPECT_LT(slide.y(), 0.0) << "moving on the first frame after the start";
    frames.advance(0.3);
    EXPECT_EQ(slide.position(), QPointF(0, -200));
    slide.ExitEffect();
    frames.advance(0.3);
    EXPECT_EQ(slide.position(), QPointF(0, 0)) << "the exit returns to where it was made";
}

// No frame is stepped here, so the hook has to be called by the start itself, for exits as well as
// entries.
TEST(SlidingEffect, EveryStartReachesTheSlideHook)
{
    test::ManualFrames frames;
    QStringList heard;
    SlidingEffect::setSlideHook([&](const SlidingEffect& e) { heard << (e.onAccountMenu ? "menu" : "panel"); });
    SlidingEffect panel(frames.loop, {0, 0}, {1, 0});
    SlidingEffect menu(frames.loop, {0, 0}, {1, 0});
    menu.onAccountMenu = true;
    panel.EntryEffect();
    menu.EntryEffect();
    panel.ExitEffect();
    // The hook is static and holds a reference to the local list, so it is cleared before that
    // list goes and before other tests start slides.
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
    // 0.3 s is longer than the 0.25 s run, so this reads the final scale and not a point on the
    // curve.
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
    // The step is measured from the first frame's drop, not worked out from a duration, so the
    // check is about straightness alone.
    const double stepSize = 1.2 - seen[0];
    // The last reading is left out because the final step may be cut short at 0 and so be smaller
    // than the others.
    for (int i = 1; i + 1 < seen.size() && seen[i] > 0; ++i)
        EXPECT_NEAR(seen[i - 1] - seen[i], stepSize, 1e-9) << "step " << i;
    EXPECT_EQ(seen.last(), 0.0);
}

// The exit starts 0.1 s into a 0.25 s entry, so both runs are under way together and both must be
// counted. After another 0.5 s neither may be left in the count.
TEST(ScalingEffect, ANewRunDoesNotCancelAnEarlierOne)
{
    test::ManualFrames frames;
    ScalingEffect pop(frames.loop, 1.0);
    pop.EntryEffect();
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
    // A bounce reaches its end value and leaves it again before the run is over, so equality with
    // the backdrop shows that the fade finishes on the target and not merely near it. The
    // backdrop's alpha of 150 has to be reached too.
    fade.colorCurve = QEasingCurve::OutBounce;
    EXPECT_EQ(fade.color(), QColor(0, 0, 0, 0)) << "transparent black at once";
    frames.advance(1.0);
    EXPECT_EQ(fade.color().alpha(), 0) << "never faded in, still clear";
    fade.ChangeColor();
    frames.advance(0.4);
    EXPECT_EQ(fade.color(), backdrop);
    fade.SetInitialColor();
    frames.advance(0.4);
    EXPECT_EQ(fade.color(), QColor(0, 0, 0, 0));
}

TEST(SinkEffect, StepsInTheFrameItStartsAndClosingHides)
{
    test::ManualFrames frames;
    frames.step();
    // The number given here is the scale the sink starts from and returns to; it opens to 1.0. For
    // ScalingEffect the number is the scale it grows to.
    SinkEffect sink(frames.loop, 0.6);
    EXPECT_DOUBLE_EQ(sink.scale(), 0.6);
    sink.OpeningAction();
    // No frame passes between the opening call and this check, so the growth must happen inside
    // the call.
    EXPECT_GT(sink.scale(), 0.6) << "the first step is in the same frame";
    frames.advance(0.3);
    EXPECT_DOUBLE_EQ(sink.scale(), 1.0);
    sink.ClosingAction();
    frames.advance(0.3);
    EXPECT_DOUBLE_EQ(sink.scale(), 0.6);
    EXPECT_FALSE(sink.visible());
}

TEST(Decorations, FollowTheTimeWhileShown)
{
    test::ManualFrames frames;
    BlinkingEffect blink(frames.loop);
    // Linear curves make the values easy to work out: at 1.5 s each animation is half way, which
    // gives 0.5 of full alpha, 0.5 * 2.0 = 1.0 and 0.5 * 30 = 15.
    blink.colorAlphaCurve = QEasingCurve::Linear;
    ContinousScaling pulse(frames.loop, 2.0);
    pulse.animationCurve = QEasingCurve::Linear;
    SwingingEffect swing(frames.loop, 30.0);
    swing.animationCurve = QEasingCurve::Linear;
    blink.setShown(true);
    pulse.setShown(true);
    swing.setShown(true);
    frames.advance(1.5);
    EXPECT_NEAR(blink.alpha(), 0.5, 1e-6) << "ping-pong: back down half way";
    EXPECT_NEAR(pulse.scale(), 1.0, 1e-6);
    EXPECT_NEAR(swing.rotation(), 15.0, 1e-6) << "loop: half way again";
    blink.setShown(false);
    frames.advance(0.25);
    // Had it kept running, the alpha would have fallen on to 0.25 by now.
    EXPECT_NEAR(blink.alpha(), 0.5, 1e-6) << "hidden: it stops";
}

TEST(CircleLoading, StopsAtTheFirstValueNotBelowAHundredWithTheRingFull)
{
    test::ManualFrames frames;
    CircleLoading ring(frames.loop, 70.0);
    ring.setShown(true);
    frames.advance(1.0);
    EXPECT_EQ(ring.loadingText(), QStringLiteral("70"));
    // One frame adds 70 / 60, about 1.17 units or 0.012 of the ring, so the tolerance accepts
    // being one frame off.
    EXPECT_NEAR(ring.fill(), 0.7, 0.02);
    frames.advance(2.0);
    EXPECT_GE(ring.value(), 100.0);
    // The value may pass 100 by less than one frame's gain, since it is not cut back; the ring's
    // fill is, and stays at exactly 1.0.
    EXPECT_LT(ring.value(), 100.0 + 70.0 * kFrame + 1e-9);
    EXPECT_EQ(ring.fill(), 1.0);
    const double stopped = ring.value();
    frames.advance(1.0);
    EXPECT_EQ(ring.value(), stopped);
}

TEST(Confetti, RisesAHundredUnitsASecondAndGoesAfterThreeSeconds)
{
    test::ManualFrames frames;
    // Nothing here deletes the piece. It has to remove itself, and the QPointer turns null when
    // that happens.
    QPointer<Confetti> piece = new Confetti(frames.loop);
    piece->setShown(true);
    frames.advance(1.0);
    EXPECT_NEAR(piece->rise(), 100.0, 2.0);
    frames.advance(2.2);
    // No event loop runs in the test, so the deferred deletion must be delivered by hand before
    // the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(piece.isNull());
}

TEST(SteppedAnimations, SpritesStartAFrameLaterOnlyWhenShown)
{
    test::ManualFrames frames;
    UISpriteAnimation sprites(frames.loop, {"a", "b", "c"}, 10.0, false);
    sprites.StartAnimation();
    // A frame of -1 means that no image has been shown yet; starting alone does not change it.
    EXPECT_EQ(sprites.frame(), -1);
    frames.step();
    EXPECT_EQ(sprites.image(), QStringLiteral("a"));
    frames.advance(0.45);
    EXPECT_EQ(sprites.image(), QStringLiteral("c")) << "stops on the last without looping";
    frames.advance(1.0);
    EXPECT_EQ(sprites.image(), QStringLiteral("c"));

    UISpriteAnimation hidden(frames.loop, {"a", "b"}, 10.0, true);
    // Set before the start, because the start is what must have no effect on a hidden animation,
    // even a looping one.
    hidden.shown = false;
    hidden.StartAnimation();
    frames.advance(0.5);
    EXPECT_EQ(hidden.frame(), -1);
}

TEST(SteppedAnimations, LightsTurnAtTheEndsAndRunOneStepPerChild)
{
    test::ManualFrames frames;
    LightsAnimation lights(frames.loop, 8, 60.0, 30.0, false);
    lights.setShown(true);
    frames.advance(1.0);
    // With 8 children and no looping the run ends after 8 steps, well within the first second; the
    // second one shows that nothing starts it again.
    EXPECT_EQ(lights.steps(), 8);
    EXPECT_FALSE(lights.playing());
    EXPECT_LE(lights.fill(), 2.0);
    EXPECT_GE(lights.fill(), -1.0);
    frames.advance(1.0);
    EXPECT_EQ(lights.steps(), 8) << "not looping: it stays stopped";
}

} // namespace
