// The fortune wheel on the manual clock: the free spin and its countdown (two-digit
// fields, the truncation at the end, a clock set back), the landing exactly on the
// prize slice whatever the frame's step, and every answer the server can give a
// claim (a credit, a refusal, no connection, Close at each moment of the stop):
// only the server's answer is announced, its time rules the countdown, and the
// prize the wheel landed on is always asked for, once.
#include "ShellFixture.h"
#include "session/WalletModel.h"
#include "shell/FortuneWheel.h"

using namespace rummy;

namespace {

// Clock ticks per second, so one tick is 100 ns.
constexpr qint64 kSecond = 10'000'000;

class FortuneWheelTest : public test::ShellFixture
{
protected:
    FortuneWheel* wheel = nullptr;
    qint64 now = 638'000'000'000'000'000LL;
    WalletModel wallet; // the session's model: the server's word on the next spin
    QList<int> credited;
    std::function<void(const Response<CoinCredit>&)> answer;
    bool online = true;
    int spins = 0, wins = 0;

    void make(FortuneWheel::Settings settings = {})
    {
        if (settings.prizes.isEmpty())
            settings.prizes = QStringList{"10", "20", "50", "100", "200", "500", "1000", "2000"};
        wheel = new FortuneWheel(frames.loop, store, settings, [this] { return now; }, ui.get());
        ui->registerScreen(wheel);
        wheel->claimCoins = [this](int coins, std::function<void(const Response<CoinCredit>&)> answered) {
            if (!online)
                return false;
            credited << coins;
            answer = std::move(answered);
            return true;
        };
        wheel->playSpin = [this] { ++spins; };
        wheel->playWin = [this] { ++wins; };
    }
    void open()
    {
        ui->showScreen(Screens::fortuneWheelPanel);
        frames.advance(0.3);
    }
    void lastSpinSecondsAgo(double seconds)
    {
        store.setString(QString::fromLatin1(FortuneWheel::storeKey), QString::number(now - qint64(seconds * kSecond)));
    }
    static Response<CoinCredit> reply(bool valid, int coins, int nextSpin, const char* message = "")
    {
        Response<CoinCredit> r;
        r.status = valid ? QStringLiteral("valid") : QStringLiteral("invalid");
        r.message = QString::fromUtf8(message);
        r.data.coins = coins;
        r.data.next_free_spin_seconds = nextSpin;
        return r;
    }
    void spinToTheStop()
    {
        wheel->SpinWheel();
        ASSERT_TRUE(frames.stepUntil([&] { return !wheel->spinning(); }, 60 * 60));
    }
    // Frames of `dt` seconds, the clock of the spin record following along.
    void run(double seconds, double dt = 1.0 / 60)
    {
        const qint64 end = now + qint64(seconds * kSecond);
        for (double t = 0; t < seconds; t += dt) {
            now = std::min(end, now + qint64(dt * kSecond) + 1);
            frames.step(1, dt);
        }
        now = end;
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

TEST_F(FortuneWheelTest, TheSpinLandsOnThePrizeSliceAndAsksForItAtOnce)
{
    FortuneWheel::Settings s;
    s.PrizeAmount = QStringLiteral("50");
    make(s);
    EXPECT_DOUBLE_EQ(wheel->landingAngle(2), 248.0) << "8 slices, the prize at slice 2";
    open();
    wheel->SpinWheel();
    EXPECT_EQ(spins, 1);
    EXPECT_FALSE(wheel->closeVisible());
    ASSERT_TRUE(frames.stepUntil([&] { return !wheel->spinning(); }, 60 * 60));
    EXPECT_NEAR(wheel->angle(), 248.0, 1.0);
    EXPECT_TRUE(wheel->closeVisible());
    EXPECT_FALSE(wheel->spinEnabled()) << "the spin is used";
    EXPECT_EQ(credited, QList<int>{50});
    EXPECT_FALSE(wheel->prizePanelShown()) << "nothing is announced before the server answers";
    answer(reply(true, 50, 4 * 3600));
    EXPECT_TRUE(wheel->prizePanelShown());
    EXPECT_EQ(wheel->prizeText(), QStringLiteral("50"));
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

TEST_F(FortuneWheelTest, EachAnswerOfTheServerIsWhatThePlayerSees)
{
    struct Case
    {
        const char* name;
        bool valid;
        int coins, nextSpin;
        const char* message;
        bool panel;
        const char* prize;
        const char* notice;
        const char* timer;
    };
    const Case cases[] = {
        {"credit", true, 50, 4 * 3600, "50 coins have been added to your wallet", true, "50", "", "Next Free Turn :04:00:00"},
        {"credit of other coins than the slice", true, 20, 4 * 3600, "", true, "20", "", "Next Free Turn :04:00:00"},
        {"credit without data", true, 0, -1, "", true, "50", "", "Next Free Turn :04:00:00"},
        {"refusal", false, 0, 3600 + 30 * 60, "Your next free spin is not due yet", false, "", "Your next free spin is not due yet",
         "Next Free Turn :01:30:00"},
        {"refusal without a time", false, 0, -1, "Coins could not be credited, please try again", false, "",
         "Coins could not be credited, please try again", "Next Free Turn :04:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FortuneWheel::Settings s;
        s.PrizeAmount = QStringLiteral("50");
        make(s);
        open();
        ASSERT_TRUE(wheel->spinEnabled());
        spinToTheStop();
        ASSERT_EQ(credited, QList<int>{50});
        answer(reply(c.valid, c.coins, c.nextSpin, c.message));
        EXPECT_EQ(wheel->prizePanelShown(), c.panel);
        if (c.panel)
            EXPECT_EQ(wheel->prizeText(), QString::fromLatin1(c.prize));
        EXPECT_EQ(wheel->noticeText(), QString::fromUtf8(c.notice));
        EXPECT_EQ(wheel->timerText(), QString::fromLatin1(c.timer));
        EXPECT_FALSE(wheel->spinEnabled());
        EXPECT_EQ(wheel->pendingPrize(), 0);
        ui->hideScreen(Screens::fortuneWheelPanel);
        credited.clear();
        store.deleteKey(QString::fromLatin1(FortuneWheel::storeKey));
        wallet.clear();
    }
}

TEST_F(FortuneWheelTest, WithNoConnectionThePrizeWaitsAndIsAskedForOnceTheLinkIsBack)
{
    FortuneWheel::Settings s;
    s.PrizeAmount = QStringLiteral("200");
    make(s);
    open();
    online = false;
    spinToTheStop();
    EXPECT_TRUE(credited.isEmpty());
    EXPECT_EQ(wheel->pendingPrize(), 200);
    EXPECT_EQ(wheel->noticeText(), FortuneWheel::offlineNotice.arg(200));
    EXPECT_FALSE(wheel->prizePanelShown());

    // The link is back: the next profile reply brings the claim along.
    online = true;
    wallet.take(Wallet{}, 0);
    ASSERT_EQ(credited, QList<int>{200});
    EXPECT_FALSE(wheel->spinEnabled()) << "the server's 'due now' does not free a spin whose prize is unanswered";
    // A second reply while the claim is on its way sends nothing more.
    wallet.take(Wallet{}, 0);
    EXPECT_EQ(credited.size(), 1);
    answer(reply(true, 200, 4 * 3600));
    EXPECT_TRUE(wheel->prizePanelShown());
    EXPECT_EQ(wheel->noticeText(), QString());
    EXPECT_EQ(wheel->timerText(), QStringLiteral("Next Free Turn :04:00:00"));
}

// Close (or any hide of the wheel) at each moment around the stop: the prize the
// spin produced is asked for exactly once, and credited whether or not the wheel
// still shows.
TEST_F(FortuneWheelTest, ClosingAtEachMomentOfTheStopNeverLosesThePrize)
{
    struct Case
    {
        const char* name;
        double afterStop; // seconds after the landing; negative: during the slow-down
        bool answerFirst; // the server answers before the close
    };
    const Case cases[] = {
        {"during the slow-down", -0.5, false},
        {"at the stop", 0.0, false},
        {"0.2 s after the stop", 0.2, false},
        {"0.4 s after the stop", 0.4, false},
        {"after the answer", 1.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FortuneWheel::Settings s;
        s.PrizeAmount = QStringLiteral("100");
        make(s);
        open();
        wheel->SpinWheel();
        if (c.afterStop < 0) {
            ASSERT_TRUE(frames.stepUntil([&] { return wheel->prizeSlice() >= 0; }, 60 * 60));
            wheel->DisableFortuneWheelPanelPanelView(); // Close is not drawn while it turns
            EXPECT_TRUE(wheel->showing());
            ui->hideScreen(Screens::fortuneWheelPanel);  // but the wheel may still be hidden
        } else {
            ASSERT_TRUE(frames.stepUntil([&] { return !wheel->spinning(); }, 60 * 60));
            run(c.afterStop);
            if (c.answerFirst)
                answer(reply(true, 100, 4 * 3600));
            wheel->DisableFortuneWheelPanelPanelView();
            frames.advance(0.8);
            EXPECT_FALSE(wheel->showing());
        }
        ASSERT_EQ(credited, QList<int>{100}) << "asked for once";
        if (!c.answerFirst)
            answer(reply(true, 100, 4 * 3600));
        EXPECT_EQ(wheel->pendingPrize(), 0);
        EXPECT_FALSE(wheel->prizePanelShown()) << "a hidden wheel shows no panel; the server's message is the alert";
        open();
        EXPECT_FALSE(wheel->spinEnabled());
        EXPECT_EQ(wheel->timerText(), QStringLiteral("Next Free Turn :04:00:00"));
        ui->hideScreen(Screens::fortuneWheelPanel);
        credited.clear();
        wallet.clear();
        store.deleteKey(QString::fromLatin1(FortuneWheel::storeKey));
    }
}

// The server's time survives what the settings file does not: a log-out empties the
// file, and the next profile reply says the spin is not due.
TEST_F(FortuneWheelTest, TheServersTimeRulesOverTheSettingsFile)
{
    make();
    wallet.take(Wallet{}, 2 * 3600);
    store.deleteKey(QString::fromLatin1(FortuneWheel::storeKey));
    open();
    EXPECT_FALSE(wheel->spinEnabled());
    EXPECT_EQ(wheel->timerText(), QStringLiteral("Next Free Turn :02:00:00"));
    run(1.0);
    EXPECT_EQ(wheel->timerText(), QStringLiteral("Next Free Turn :01:59:59"));
    wallet.take(Wallet{}, 0);
    run(0.1);
    EXPECT_TRUE(wheel->spinEnabled());
}

} // namespace
