/*
 * Runs the wallet, payment, withdrawal and tournament tables through one store, checking each
 * result by reading the rows back. Every test starts with users from makeUser, whose wallet opens
 * with 1000 chips, and then changes balances through apply or through calls that end in a balance
 * change. Refusals are reported as short words such as "insufficient" or "duplicate", and the
 * tests compare those words exactly. The schedule tests also share the fixture's clock, now: they
 * push it forward by hand and call advanceSchedule to let the tournaments catch up.
 */
#include "StoreFixture.h"

using namespace house;

using WalletsTest = StoreFixture;

// A change moves several balances as one unit. The first entry takes 1000 chips to 600 and puts
// 400 in play; the second would leave 600 - 700 = -100, so it is refused whole.
TEST_F(WalletsTest, EveryChangeIsOneRowAndBalancesNeverGoNegative)
{
    const UserRow a = makeUser(QStringLiteral("a"));
    WalletChange entry;
    entry.kind = QStringLiteral("game_entry");
    entry.chips = -400;
    entry.inPlayChips = 400;
    ASSERT_TRUE(store.wallets().apply(a.id, entry));
    QString why;
    // The same entry is reused, so only the amounts differ from the change that was accepted.
    entry.chips = -700;
    entry.inPlayChips = 700;
    EXPECT_FALSE(store.wallets().apply(a.id, entry, &why));
    EXPECT_EQ(why, QStringLiteral("insufficient"));
    const WalletRow w = *store.wallets().of(a.id);
    EXPECT_EQ(w.chips, 600);
    // Still 400, not 1100: the in-play half of the refused change was not applied on its own.
    EXPECT_EQ(w.inPlayChips, 400);
    const auto rows = store.wallets().history(a.id);
    // A refused change leaves no history row, so the rows keep adding up to the balance.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].chips, -400);
}

TEST_F(WalletsTest, PaymentIdCreditsOnce)
{
    const UserRow a = makeUser(QStringLiteral("a"));
    WalletChange credit;
    credit.kind = QStringLiteral("deposit");
    // The payment id is what makes the second, otherwise valid, credit a duplicate; the deposit
    // stays at 10000 rather than 20000.
    credit.paymentId = QStringLiteral("pay_1");
    credit.depositPaise = 10000;
    ASSERT_TRUE(store.wallets().apply(a.id, credit));
    QString why;
    EXPECT_FALSE(store.wallets().apply(a.id, credit, &why));
    EXPECT_EQ(why, QStringLiteral("duplicate"));
    EXPECT_EQ(store.wallets().of(a.id)->depositPaise, 10000);
}

TEST_F(WalletsTest, PaymentMustBePaidAndIsCreditedExactlyOnce)
{
    const UserRow a = makeUser(QStringLiteral("a"));
    const auto p = store.wallets().createPayment(a.id, QStringLiteral("deposit"), 25000, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->status, QStringLiteral("pending"));
    // Completing a pending payment answers "failed" but does not close it: markPaid is still
    // accepted afterwards and the next completion credits.
    EXPECT_EQ(store.wallets().completePayment(p->paymentId), QStringLiteral("failed"));
    ASSERT_TRUE(store.wallets().markPaid(p->paymentId));
    EXPECT_EQ(store.wallets().completePayment(p->paymentId), QStringLiteral("credited"));
    // A repeated completion gets its own answer, so a caller that retries can tell it from an
    // error.
    EXPECT_EQ(store.wallets().completePayment(p->paymentId), QStringLiteral("already"));
    EXPECT_EQ(store.wallets().completePayment(QStringLiteral("nope")), QStringLiteral("unknown"));
    EXPECT_EQ(store.wallets().of(a.id)->depositPaise, 25000);
    // The history is filtered by kind here; four completion calls have left a single deposit row.
    EXPECT_EQ(store.wallets().history(a.id, {QStringLiteral("deposit")}).size(), 1);
}

TEST_F(WalletsTest, CancelledPaymentNeverCredits)
{
    const UserRow a = makeUser(QStringLiteral("a"));
    const auto p = store.wallets().createPayment(a.id, QStringLiteral("coins"), 10000, 50);
    ASSERT_TRUE(store.wallets().failPayment(p->paymentId));
    // A failed payment is final. If it could still be marked paid, the completion below would
    // credit the coins.
    EXPECT_FALSE(store.wallets().markPaid(p->paymentId));
    EXPECT_EQ(store.wallets().completePayment(p->paymentId), QStringLiteral("failed"));
    EXPECT_EQ(store.wallets().of(a.id)->coins, 0);
}

TEST_F(WalletsTest, WithdrawalDebitsWinningsOnlyOnce)
{
    const UserRow a = makeUser(QStringLiteral("a"));
    WalletChange win;
    win.kind = QStringLiteral("game_win");
    win.winningsPaise = 50000;
    // The large deposit is there to show that a withdrawal does not draw on it, even when the
    // winnings run short.
    win.depositPaise = 90000;
    ASSERT_TRUE(store.wallets().apply(a.id, win));
    const auto w = store.wallets().requestWithdrawal(a.id, 30000, 0, 600);
    ASSERT_TRUE(w);
    // The last argument is a rate in hundredths of a percent: 30000 * 600 / 10000 = 1800 is held
    // back, and 30000 - 1800 = 29400 is paid out.
    EXPECT_EQ(w->netPaise, 29400);
    QString why;
    // The first request has already debited the winnings, 50000 - 30000 = 20000, so the same
    // amount no longer fits.
    EXPECT_FALSE(store.wallets().requestWithdrawal(a.id, 30000, 0, 600, &why));
    EXPECT_EQ(why, QStringLiteral("insufficient"));
    const WalletRow after = *store.wallets().of(a.id);
    EXPECT_EQ(after.winningsPaise, 20000);
    EXPECT_EQ(after.depositPaise, 90000);
    EXPECT_EQ(store.wallets().withdrawals(a.id).size(), 1);
}

TEST_F(WalletsTest, TournamentEntryTakesFeeOnceAndHonoursState)
{
    const UserRow a = makeUser(QStringLiteral("a"));
    // The 300 is the entry fee in chips, as the drop from 1000 to 700 below shows; the last value
    // is the start time.
    TournamentRow t{QStringLiteral("t1"), QStringLiteral("Daily"), 300, false, QStringLiteral("registering"), 2, 0};
    ASSERT_TRUE(store.tournaments().save(t));
    EXPECT_EQ(store.tournaments().registerPlayer(QStringLiteral("t1"), a.id), QStringLiteral("registered"));
    EXPECT_EQ(store.tournaments().registerPlayer(QStringLiteral("t1"), a.id), QStringLiteral("already"));
    // One fee only: a second charge would have left 400.
    EXPECT_EQ(store.wallets().of(a.id)->chips, 700);
    const UserRow b = makeUser(QStringLiteral("b"));
    store.tournaments().setStatus(QStringLiteral("t1"), QStringLiteral("running"));
    EXPECT_EQ(store.tournaments().registerPlayer(QStringLiteral("t1"), b.id), QStringLiteral("closed"));
    EXPECT_EQ(store.tournaments().registerPlayer(QStringLiteral("zz"), b.id), QStringLiteral("unknown"));
    t.id = QStringLiteral("t2");
    // The local row still says "registering", since setStatus changed only the stored t1. So t2 is
    // open, and it is the 5000 paise that the new user lacks.
    t.entryFeePaise = 5000;
    store.tournaments().save(t);
    EXPECT_EQ(store.tournaments().registerPlayer(QStringLiteral("t2"), b.id), QStringLiteral("insufficient"));
    // The fee and the registration stand or fall together.
    EXPECT_FALSE(store.tournaments().isRegistered(QStringLiteral("t2"), b.id));

    // Saving a tournament again (a new state, a new title) keeps who registered.
    TournamentRow again = *store.tournaments().byId(QStringLiteral("t1"));
    again.status = QStringLiteral("finished");
    again.title = QStringLiteral("Daily final");
    ASSERT_TRUE(store.tournaments().save(again));
    EXPECT_TRUE(store.tournaments().isRegistered(QStringLiteral("t1"), a.id));
    EXPECT_EQ(store.tournaments().players(QStringLiteral("t1")).size(), 1);
    EXPECT_EQ(store.tournaments().byId(QStringLiteral("t1"))->title, QStringLiteral("Daily final"));
}

// The due state depends only on the clock, the start and the scale. The limits are inclusive:
// exactly 60 minutes before is already "registering", and exactly 30 minutes after is already
// "finished".
TEST(TournamentSchedule, EachStateComesAtItsTimeAndTheScaleShortensThem)
{
    const qint64 start = 1'000'000;
    // A negative secondsBefore lies after the start, so -29 * 60 means 29 minutes into play.
    struct Case { qint64 secondsBefore; double scale; const char* due; };
    const Case cases[] = {
        {90 * 60, 1, "created"}, {60 * 60, 1, "registering"}, {6 * 60, 1, "registering"}, {5 * 60, 1, "closed"},
        {0, 1, "running"},       {-29 * 60, 1, "running"},    {-30 * 60, 1, "finished"},
        // Eight times faster: registration opens 7.5 minutes before, closes 37.5 s before.
        {8 * 60, 8, "created"},  {7 * 60, 8, "registering"},  {30, 8, "closed"},         {-4 * 60, 8, "finished"},
    };
    // The scale divides each distance from the start: at 8 the finish comes 1800 / 8 = 225 s after
    // it, so 240 s after is "finished".
    for (const Case& c : cases)
        EXPECT_EQ(Tournaments::dueStatus(start - c.secondsBefore, start, c.scale), QString::fromLatin1(c.due))
            << c.secondsBefore << " s before at x" << c.scale;
}

TEST_F(WalletsTest, ScheduledTournamentsMoveOnButNeverBack)
{
    store.tournaments().seedIfEmpty();
    const int seeded = int(store.tournaments().all().size());
    EXPECT_GE(seeded, 2);
    store.tournaments().seedIfEmpty();
    EXPECT_EQ(store.tournaments().all().size(), seeded) << "seeded once";
    // Half an hour before the start is inside the registration hour, so one tick is enough to open
    // it.
    TournamentRow t{QStringLiteral("soon"), QStringLiteral("Soon"), 0, false, QStringLiteral("created"), 10, now + 30 * 60};
    ASSERT_TRUE(store.tournaments().save(t));
    // By the clock this one would be running for a minute already; a cancelled row must stay out
    // of the schedule.
    TournamentRow cancelled{QStringLiteral("off"), QStringLiteral("Off"), 0, false, QStringLiteral("cancelled"), 10, now - 60};
    ASSERT_TRUE(store.tournaments().save(cancelled));
    store.tournaments().advanceSchedule(1);
    EXPECT_EQ(store.tournaments().byId(QStringLiteral("soon"))->status, QStringLiteral("registering"));
    EXPECT_EQ(store.tournaments().byId(QStringLiteral("off"))->status, QStringLiteral("cancelled"));
    // Started by hand, ahead of the clock, which still makes "registering" the due state.
    store.tournaments().setStatus(QStringLiteral("soon"), QStringLiteral("running"));
    store.tournaments().advanceSchedule(1);
    EXPECT_EQ(store.tournaments().byId(QStringLiteral("soon"))->status, QStringLiteral("running")) << "never back";
    // The start was 30 minutes ahead, so an hour later is 30 minutes past it, the exact moment of
    // finishing.
    now += 3600;
    store.tournaments().advanceSchedule(1);
    EXPECT_EQ(store.tournaments().byId(QStringLiteral("soon"))->status, QStringLiteral("finished"));
}

// The schedule skips its read between moments, but never misses one: a moment
// reached by the clock alone, and a row changed between two ticks, both move.
TEST_F(WalletsTest, ScheduleSkipsItsReadButMissesNoMoment)
{
    TournamentRow t{QStringLiteral("later"), QStringLiteral("Later"), 0, false, QStringLiteral("created"), 10,
                    now + 2 * 3600};
    ASSERT_TRUE(store.tournaments().save(t));
    // The result is the number of tournaments that changed state in this tick.
    EXPECT_EQ(store.tournaments().advanceSchedule(1), 0);
    now += 30 * 60;  // still more than an hour before
    EXPECT_EQ(store.tournaments().advanceSchedule(1), 0);
    now += 30 * 60;  // exactly an hour before: registration opens
    EXPECT_EQ(store.tournaments().advanceSchedule(1), 1);
    EXPECT_EQ(store.tournaments().byId(QStringLiteral("later"))->status, QStringLiteral("registering"));
    // The local copy still says "created" while the store has moved on, so it is brought level
    // before it is saved.
    t.status = QStringLiteral("registering");
    t.startsAt = now + 60;  // moved forward by an operator between two ticks
    ASSERT_TRUE(store.tournaments().save(t));
    EXPECT_EQ(store.tournaments().advanceSchedule(1), 1);
    EXPECT_EQ(store.tournaments().byId(QStringLiteral("later"))->status, QStringLiteral("closed"));
    // At scale 8 registration closes only 37.5 s before the start, so at 60 s "registering" would
    // be due; the closed row is not moved back.
    EXPECT_EQ(store.tournaments().advanceSchedule(8), 0) << "a new time scale looks again";
    now += 60;  // the start
    EXPECT_EQ(store.tournaments().advanceSchedule(8), 1);
    EXPECT_EQ(store.tournaments().byId(QStringLiteral("later"))->status, QStringLiteral("running"));
}
