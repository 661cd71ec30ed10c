// The deal animation, folding and spreading, the message bar.
#include "HandFixture.h"
#include "hand/GameRoomCanvas.h"
#include "hand/SnackBar.h"

namespace rummy::test {

TEST_F(HandTest, DealSkipsHiddenSeatsAndBuildsTheHandASecondAfterTheLastCard)
{
    // Seats 2 and 4 are hidden, so the deal has to pass over them without using up a card or a
    // time step.
    for (int i = 0; i < anim->users.size(); ++i)
        anim->users[i] = BackCardAnim{QPointF(100.0 * i, 50), i != 2 && i != 4, 30, 0.5};
    int shownAtOnce = 0;
    bool ended = false;
    double endedAt = -1;
    anim->StartDistribution([&] {
        ended = true;
        endedAt = frames.clock.now();
        // The hand is built from the end callback, so it exists only once the last card has gone
        // out and the closing wait is over.
        hand->StartDealing(thirteen());
    });
    EXPECT_EQ(hand->handRow().spacing(), -100);
    EXPECT_TRUE(anim->IsInShrinkState);
    const double start = frames.clock.now();
    // The limit of 5 s on the test clock stops the loop if the callback never comes; the deal
    // itself should take about 20 * 0.05 + 1 = 2 s.
    while (!ended && frames.clock.now() - start < 5) {
        frames.step();
        int shown = 0;
        for (const auto& c : anim->OpeningCards())
            shown += c->isVisible() ? 1 : 0;
        // Keeps the highest number of cards seen in one frame. With 20 cards to deal it can reach
        // the pool size, but must not go past it.
        shownAtOnce = std::max(shownAtOnce, shown);
    }
    ASSERT_TRUE(ended);
    // Four visible seats, five passes: 20 cards 0.05 s apart, then 1 s.
    EXPECT_NEAR(endedAt - start, 20 * 0.05 + 1.0, 0.05);
    EXPECT_EQ(shownAtOnce, 12) << "the pool of twelve is reused round-robin";
    for (const auto& c : anim->OpeningCards())
        EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(anim->IsInShrinkState) << "spread after the deal";
    // Long enough for the spread to finish: the row goes from -100 to 100 and the slot ends at
    // -25.
    frames.advance(0.6);
    EXPECT_DOUBLE_EQ(hand->handRow().spacing(), 100);
    EXPECT_DOUBLE_EQ(hand->handRow().slotAtPosition(1)->spacing(), -25);
}

TEST_F(HandTest, BackCardLandsOnItsTarget)
{
    anim->setSpawningPoint({10, 10});
    // Only seat 0 is visible, so the first card must go there. The start point differs from the
    // target in both coordinates, so a card that never moved would fail.
    for (int i = 0; i < anim->users.size(); ++i)
        anim->users[i] = BackCardAnim{QPointF(500, 300), i == 0, 45, 0.4};
    anim->StartDistribution({});
    frames.advance(0.2);
    BackCard* first = anim->OpeningCards()[0].get();
    EXPECT_EQ(first->position(), QPointF(500, 300));
    EXPECT_DOUBLE_EQ(first->rotation(), 45);
    EXPECT_DOUBLE_EQ(first->scale(), 0.4);
}

TEST_F(HandTest, FoldingAndSpreadingTwiceRestoresEverySpacing)
{
    dealThirteen();
    // The dealt hand starts folded, so the first toggle spreads it. Each round below then folds
    // and spreads once more.
    anim->ShrinkOrStrechCards(); // spread
    frames.advance(0.6);
    EXPECT_DOUBLE_EQ(hand->handRow().spacing(), 100);
    // The second round would show any drift, for example if a toggle took its end values from the
    // current spacing instead of from fixed ones.
    for (int round = 0; round < 2; ++round) {
        anim->ShrinkOrStrechCards();
        frames.advance(0.25);
        // A quarter of a second in, the row must be strictly between its two end values, which
        // shows that the change is gradual. Another 0.3 s brings it to the end.
        EXPECT_GT(hand->handRow().spacing(), -100);
        EXPECT_LT(hand->handRow().spacing(), 100);
        frames.advance(0.3);
        EXPECT_DOUBLE_EQ(hand->handRow().spacing(), -100);
        for (int p = 1; p < hand->handRow().childCount(); ++p)
            EXPECT_DOUBLE_EQ(hand->handRow().slotAtPosition(p)->spacing(), -100);
        anim->ShrinkOrStrechCards();
        frames.advance(0.55);
        EXPECT_DOUBLE_EQ(hand->handRow().spacing(), 100);
        for (int p = 1; p < hand->handRow().childCount(); ++p)
            EXPECT_DOUBLE_EQ(hand->handRow().slotAtPosition(p)->spacing(), -25);
    }
}

TEST_F(HandTest, MessageBarShownAgainKeepsFourSecondsFromTheSecondCall)
{
    SnackBar bar(frames.loop);
    bar.ShowMessage(QStringLiteral("one"));
    EXPECT_TRUE(bar.isVisible());
    EXPECT_FALSE(bar.slidIn());
    frames.advance(0.2);
    EXPECT_TRUE(bar.slidIn());
    frames.advance(2.8);
    // The second call comes at 3.0 s. The first call's four seconds would end at 4.0 s, yet the
    // bar must still be in at 6.9 s and start to leave by 7.1 s, so the second call has to replace
    // the running timer.
    bar.ShowMessage(QStringLiteral("two"));
    frames.advance(3.9);
    EXPECT_TRUE(bar.slidIn());
    EXPECT_EQ(bar.message(), QStringLiteral("two"));
    frames.advance(0.2);
    EXPECT_FALSE(bar.slidIn());
    // slidIn turns false as the bar starts to leave, while isVisible stays true until the slide
    // out is over.
    EXPECT_TRUE(bar.isVisible());
    frames.advance(0.7);
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(HandTest, MessageBarClosesOnItsButton)
{
    SnackBar bar(frames.loop);
    bar.ShowMessage(QStringLiteral("one"));
    frames.advance(0.5);
    bar.close();
    frames.advance(0.7);
    EXPECT_FALSE(bar.isVisible());
    // Goes past the four seconds of the message that was closed early, so a timer left running
    // would have fired by now and must not bring the bar back.
    frames.advance(5);
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(HandTest, RoomExitHidesTheRoomAfterItsEffect)
{
    GameRoomCanvas canvas(frames.loop);
    anim->canvas = &canvas;
    anim->DisableRoom();
    EXPECT_TRUE(ui.calls.contains(QStringLiteral("exit gameRoom")));
    // The exit effect is requested at once, but the room stays listed as showing until the effect
    // has had its time; 0.61 s is past its end.
    EXPECT_TRUE(ui.showing.contains(Screens::gameRoom));
    frames.advance(0.61);
    EXPECT_FALSE(ui.showing.contains(Screens::gameRoom));
}

} // namespace rummy::test
