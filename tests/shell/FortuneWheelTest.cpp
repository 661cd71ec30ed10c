// The fortune wheel on the manual clock: the free spin and its countdown (two-digit
// fields, the truncation at the end, a clock set back), the landing exactly on the
// prize slice whatever the frame's step, the prize and its coins a second later,
// and a spin abandoned by hiding the wheel.
#include "ShellFixture.h"
#include "shell/FortuneWheel.h"

using namespace rummy;

namespace {

// Clock ticks per second, so one tick is 100 ns.
constexpr qint64 kSecond = 10'000'000;

class FortuneWheelTest : public test::ShellFixture
{
protected:
    FortuneWheel* wheel = nullptr;
    // The wall clock the wheel reads through its callback, in ticks. It is separate from the frame
    // clock: frames.advance does not move it, run() moves both.
    qint64 now = 638'000'000'000'000'000LL;
    QList<int> credited;
    int spins = 0, wins = 0;

    // Settings are passed at construction, so each test calls this itself, before open(). Without
    // a prize list it uses eight slices, in which "50" is slice 2 and "500" slice 5.
    void make(FortuneWheel::Settings settings = {})
    {
        if (settings.prizes.isEmpty())
            settings.prizes = QStringList{"10", "20", "50", "100", "200", "500", "1000", "2000"};
        wheel = new FortuneWheel(frames.loop, store, settings, [this] { return now; }, ui.get());
        ui->registerScreen(wheel);
        wheel->refreshCoins = [this](int coins) { credited << coins; };
        wheel->playSpin = [this] { ++spins; };
        wheel->playWin = [this] { ++wins; };
    }
    void open()
    {
        ui->showScreen(Screens::fortuneWheelPanel);
        frames.advance(0.3);
    }
    // Writes the record of the last spin as the wheel stores it, a tick count in text. A negative
    // argument puts the spin in the future.
    void lastSpinSecondsAgo(double seconds)
    {
        store.setString(QString::fromLatin1(FortuneWheel::storeKey), QString::number(now - qint64(seconds * kSecond)));
    }
    // Frames of `dt` seconds, the clock of the spin record following along.
    void run(double seconds, double dt = 1.0 / 60)
    {
        const qint64 end = now + qint64(seconds * kSecond);
        for (double t = 0; t < seconds; t += dt) {
            // 1/60 s is 166666.67 ticks and the cast drops the fraction, so one tick is added to
            // keep the clock from lagging. min stops it from passing the end.
            now = std::min(end, now + qint64(dt * kSecond) + 1);
            frames.step(1, dt);
        }
        now = end;
        // A step of no length, so the wheel sees the exact end time without turning any further.
        frames.step(1, 0.0);
    }
};

TEST_F(FortuneWheelTest, WithNoSpinRememberedTheWheelOffersOne)
{
    make();
    open();
    EXPECT_EQ(wheel->timerText(), QStringLiteral("Spin Wheel For Free Coins"));
    EXPECT_TRUE(wheel->spinEnabled());
    EXPECT_TRUE(store.hasKey(QString::fromLatin1(FortuneWheel::storeKey)));
}

TEST_F(FortuneWheelTest, TheCountdownShowsTwoDigitFieldsAndTruncatesAtTheEnd)
{
    FortuneWheel::Settings s;
    s.EachFreeSpinTime = 24;
    make(s);
    lastSpinSecondsAgo(30 * 60);
    open();
    EXPECT_EQ(wheel->timerText(), QStringLiteral("Next Free Turn :23:30:00"));
    EXPECT_FALSE(wheel->spinEnabled());
    run(1.0);
    EXPECT_EQ(wheel->timerText(), QStringLiteral("Next Free Turn :23:29:59"));

    // The wait of 24 hours is over by half a second, so -0.5 s remains, which shows as zero and
    // does not yet free the spin. A second later it is -1.5 s, which truncates to -1, and the spin
    // is offered.
    lastSpinSecondsAgo(24 * 3600 + 0.5);
    ui->hideScreen(Screens::fortuneWheelPanel);
    open();
    EXPECT_EQ(wheel->timerText(), QStringLiteral("Next Free Turn :00:00:00")) << "-0.5 s truncates to zero";
    EXPECT_FALSE(wheel->spinEnabled());
    run(1.0);
    EXPECT_TRUE(wheel->spinEnabled());
    EXPECT_EQ(wheel->timerText(), QStringLiteral("Spin Wheel For Free Coins"));
}

TEST_F(FortuneWheelTest, AClockSetBackGrantsNoSpin)
{
    make();
    // Plain subtraction would leave five hours, the four-hour wait plus the hour ahead. The
    // expected 04:00:00 shows that a future record is treated as the present moment.
    lastSpinSecondsAgo(-3600); // the last spin lies an hour ahead of the clock
    open();
    EXPECT_FALSE(wheel->spinEnabled());
    EXPECT_EQ(wheel->timerText(), QStringLiteral("Next Free Turn :04:00:00")) << "counted as spun just now";
}

TEST_F(FortuneWheelTest, TheSpinLandsOnThePrizeSliceAndCreditsItASecondLater)
{
    FortuneWheel::Settings s;
    s.PrizeAmount = QStringLiteral("50");
    make(s);
    EXPECT_DOUBLE_EQ(wheel->landingAngle(2), 248.0) << "8 slices, the prize at slice 2";
    open();
    wheel->SpinWheel();
    EXPECT_EQ(spins, 1);
    EXPECT_FALSE(wheel->closeVisible());
    // The step limit turns a wheel that never lands into a failed test instead of an endless loop.
    ASSERT_TRUE(frames.stepUntil([&] { return !wheel->spinning(); }, 60 * 60));
    EXPECT_NEAR(wheel->angle(), 248.0, 1.0);
    EXPECT_TRUE(wheel->closeVisible());
    EXPECT_FALSE(wheel->spinEnabled()) << "the spin is used";
    EXPECT_FALSE(wheel->prizePanelShown());
    // The prize comes a second after the landing, so 1.1 s is just enough; the check before it
    // shows that the panel was not early.
    run(1.1);
    EXPECT_TRUE(wheel->prizePanelShown());
    EXPECT_EQ(wheel->prizeText(), QStringLiteral("50"));
    EXPECT_EQ(credited, QList<int>{50});
    EXPECT_EQ(wins, 1);
    wheel->OkBtnClick();
    frames.advance(0.8);
    EXPECT_FALSE(wheel->showing());
}

TEST_F(FortuneWheelTest, ALargeStepAFrameStillLands)
{
    FortuneWheel::Settings s;
    s.PrizeAmount = QStringLiteral("500");
    s.WheelSpeed = 50; // 5 degrees a frame at a tenth of a second
    make(s);
    open();
    wheel->SpinWheel();
    // At 5 degrees a step the wheel can jump right over the 1-degree window around its target, so
    // a landing that only waited to fall inside it might never end.
    ASSERT_TRUE(frames.stepUntil([&] { return !wheel->spinning(); }, 2000, 0.1)) << "the landing ends";
    EXPECT_NEAR(wheel->angle(), wheel->landingAngle(5), 1.0);
}

TEST_F(FortuneWheelTest, APrizeNotOnTheWheelLandsOnARandomSlice)
{
    FortuneWheel::Settings s;
    s.PrizeAmount = QStringLiteral("7");
    make(s);
    open();
    wheel->SpinWheel();
    // prizeSlice is negative until a slice has been chosen. As the choice is random, only its
    // range can be checked.
    ASSERT_TRUE(frames.stepUntil([&] { return wheel->prizeSlice() >= 0; }, 60 * 60));
    EXPECT_LT(wheel->prizeSlice(), 8);
}

TEST_F(FortuneWheelTest, HidingTheWheelMidSpinWinsNothingAndUsesTheSpin)
{
    make();
    open();
    wheel->SpinWheel();
    run(1.0);
    ui->hideScreen(Screens::fortuneWheelPanel);
    // Keeps the clock running after the hide, so a landing or prize still pending would have time
    // to appear.
    run(2.0);
    EXPECT_FALSE(wheel->spinning());
    EXPECT_FALSE(wheel->prizePanelShown());
    EXPECT_TRUE(credited.isEmpty());
    open();
    EXPECT_FALSE(wheel->spinEnabled());
    // Three seconds have passed since the spin began, so a little under four hours remain; the
    // seconds are left open.
    EXPECT_TRUE(wheel->timerText().startsWith(QLatin1String("Next Free Turn :03:59"))) << wheel->timerText().toStdString();
}

} // namespace
