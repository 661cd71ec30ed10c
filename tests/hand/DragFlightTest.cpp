// Dragging one card: drop rules and positions, discard and show by drop,
// and the flying card's landing test.
#include "HandFixture.h"

namespace rummy::test {

namespace {
// Plain ints, as the probe and drop calls below take kind and id as numbers. An id of -1 goes with
// targets that are not cards.
constexpr int kNothing = HitTarget::Nothing, kCard = HitTarget::CardTarget, kOpenDeck = HitTarget::OpenDeck,
              kFinish = HitTarget::FinishSlot, kRow = HitTarget::HandRowTarget;
}

// The hand has thirteen cards in four slots and no requests on record, so a count of 1 is the
// report of the drag itself.
class DragTest : public HandTest
{
protected:
    void SetUp() override
    {
        HandTest::SetUp();
        dealThirteen(); // slots {32,33,34,35} {36,37,38,39} {40,41,42,43} {44}
        requests.sent.clear();
    }
    // Drags `id`, the left probe reports `left` on the last frame, then drops.
    void drag(int id, int leftKind, int leftId, int centreKind = kNothing, int centreId = -1, int rightKind = kNothing,
              int rightId = -1)
    {
        // A failed start leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(hand->beginDrag(id, 1, {10, 10}));
        frames.step();
        hand->dragTo({200, 20});
        if (leftKind != kNothing)
            hand->reportProbe(leftKind, leftId);
        // The left probe has to be in before this frame. The centre and right hits are handed over
        // only with the drop.
        frames.step();
        hand->endDrag(centreKind, centreId, rightKind, rightId);
    }
};

TEST_F(DragTest, LeftEdgeOverTheLastCardOfAnotherSlotAppends)
{
    // The left edge places the card behind the one it hits, so 32 ends after 43.
    drag(32, kCard, 43);
    EXPECT_EQ(rowIds()[2], (QList<int>{40, 41, 42, 43, 32}));
    EXPECT_EQ(requests.count(QStringLiteral("GROUP_HAND_CARDS")), 1);
    EXPECT_EQ(hand->dragging(), false);
    EXPECT_TRUE(find(32)->pictureShown());
}

TEST_F(DragTest, CentreOverTheFirstCardOfASlotMakesItFirst)
{
    // The left edge is over the bare row, which leaves the choice to the centre. The centre takes
    // the place of the card it hits, so 32 comes before 40.
    drag(32, kRow, -1, kCard, 40);
    EXPECT_EQ(rowIds()[2], (QList<int>{32, 40, 41, 42, 43}));
}

TEST_F(DragTest, RightEdgeOverAFirstCardPlacesItFirst)
{
    // Left and centre both hit only the row, so the right edge decides. Card 44 was alone in its
    // slot, and the count goes from 4 to 3.
    drag(44, kRow, -1, kRow, -1, kCard, 36);
    EXPECT_EQ(rowIds()[1], (QList<int>{44, 36, 37, 38, 39}));
    EXPECT_EQ(rowIds().size(), 3) << "the emptied slot went";
}

TEST_F(DragTest, RightEdgeOverALaterCardGoesOnePlaceBefore)
{
    // Card 38 is at index 2, and the dragged card goes to index 1, before 37 and not directly
    // before 38.
    drag(44, kRow, -1, kRow, -1, kCard, 38);
    EXPECT_EQ(rowIds()[1], (QList<int>{36, 44, 37, 38, 39}));
}

// The second drag starts from the result of the first, {32, 34, 35, 33}. Taking 35 out and putting
// it in the place of 32 gives {35, 32, 34, 33}.
TEST_F(DragTest, WithinOneSlotTheStartingSideMatters)
{
    drag(33, kCard, 35); // left edge over 35: after it
    EXPECT_EQ(rowIds()[0], (QList<int>{32, 34, 35, 33}));
    drag(35, kRow, -1, kCard, 32); // centre over 32: in its place
    EXPECT_EQ(rowIds()[0], (QList<int>{35, 32, 34, 33}));
}

// A card's own id as the target must not take it out or double it. The drag still ends with a
// report.
TEST_F(DragTest, DropOntoItselfMovesNothingButReports)
{
    drag(33, kCard, 33);
    EXPECT_EQ(rowIds()[0], (QList<int>{32, 33, 34, 35}));
    EXPECT_EQ(requests.count(QStringLiteral("GROUP_HAND_CARDS")), 1);
}

TEST_F(DragTest, DropOnEmptySpaceLeavesTheCardAndStillReports)
{
    drag(33, kNothing, -1);
    EXPECT_EQ(rowIds()[0], (QList<int>{32, 33, 34, 35}));
    EXPECT_EQ(requests.count(QStringLiteral("GROUP_HAND_CARDS")), 1);
}

// Starting a drag ends the whole selection: 40 is lowered too, although only 32 is dragged.
TEST_F(DragTest, DraggingARaisedCardLowersItAndClearsTheSelection)
{
    tap(32);
    tap(40);
    ASSERT_TRUE(hand->beginDrag(32, 1, {0, 0}));
    EXPECT_FALSE(find(32)->IsCardSelected);
    EXPECT_DOUBLE_EQ(find(32)->lift(), 0.0);
    EXPECT_FALSE(find(40)->IsCardSelected);
    EXPECT_FALSE(find(32)->pictureShown()) << "the cell stays as a gap";
    EXPECT_TRUE(hand->dragging());
    hand->endDrag(kNothing, -1, kNothing, -1);
    EXPECT_FALSE(store.hasKey(QStringLiteral("Selection_Counter")));
}

// Given 2 instead of 1, beginDrag returns false and changes nothing, so the picture stays in its
// cell.
TEST_F(DragTest, SecondFingerKeepsTheDragFromStarting)
{
    EXPECT_FALSE(hand->beginDrag(32, 2, {0, 0}));
    EXPECT_FALSE(hand->dragging());
    EXPECT_TRUE(find(32)->pictureShown());
}

// With 13 cards there is nothing to discard. Unlike a drop on empty space, this one does not even
// send the grouping.
TEST_F(DragTest, OpenDeckDropWithThirteenCardsIsSwallowed)
{
    drag(32, kOpenDeck, -1);
    EXPECT_EQ(requests.sent.size(), 0);
    EXPECT_EQ(rowIds()[0], (QList<int>{32, 33, 34, 35}));
}

TEST_F(DragTest, OpenDeckDropWithFourteenDiscardsLikeTheButton)
{
    // The pick brings the hand to 14, the count at which a drop on the open deck is a discard.
    hand->ClosedDeckTap();
    ASSERT_TRUE(frames.stepUntil([&] { return hand->animationFinished(); }, 600));
    requests.sent.clear();
    drag(37, kOpenDeck, -1);
    const auto finish = requests.of(QStringLiteral("PLAYER_TURN_FINISH"));
    ASSERT_EQ(finish.size(), 1);
    EXPECT_TRUE(finish[0].getText(QStringLiteral("discarded_card")).startsWith(QStringLiteral("{\"id\":37,")));
    EXPECT_FALSE(finish[0].getBool(QStringLiteral("is_declare"), true));
    EXPECT_EQ(find(37), nullptr);
    // The point is the last one given to dragTo in the helper, not the card's cell in the row.
    EXPECT_EQ(hand->flyingCard().position(), QPointF(200, 20)) << "the flight starts at the pointer";
}

TEST_F(DragTest, FinishSlotDropWithFourteenAsksForTheShow)
{
    hand->ClosedDeckTap();
    ASSERT_TRUE(frames.stepUntil([&] { return hand->animationFinished(); }, 600));
    // The finish slot is reported by the centre, while the left edge is over the row. A show uses
    // the same turn-end event as a discard and differs in is_declare.
    drag(37, kRow, -1, kFinish, -1);
    ASSERT_TRUE(ui.alert);
    EXPECT_EQ(ui.alert->message, QStringLiteral("Are you sure you want to place the show?"));
    ui.pressAccept();
    const auto finish = requests.of(QStringLiteral("PLAYER_TURN_FINISH"));
    ASSERT_EQ(finish.size(), 1);
    EXPECT_TRUE(finish[0].getBool(QStringLiteral("is_declare")));
    EXPECT_TRUE(finish[0].getText(QStringLiteral("discarded_card")).startsWith(QStringLiteral("{\"id\":37,")));
    EXPECT_TRUE(hand->isGameFinish);
}

// The pointer can still move and let go after the hand has been cleared. The late probe and drop
// name card 40, which is gone, and must do nothing.
TEST_F(DragTest, ClearingTheHandMidDragIsSafe)
{
    ASSERT_TRUE(hand->beginDrag(32, 1, {0, 0}));
    hand->reportProbe(kCard, 40);
    hand->ClearList();
    EXPECT_FALSE(hand->dragging());
    hand->reportProbe(kCard, 40);
    hand->endDrag(kCard, 40, kNothing, -1);
    frames.step(3);
    EXPECT_EQ(hand->handCardCount(), 0);
}

TEST_F(DragTest, DiscardOfTheHitCardMidDragLeavesNoDanglingTarget)
{
    hand->ClosedDeckTap();
    ASSERT_TRUE(frames.stepUntil([&] { return hand->animationFinished(); }, 600));
    ASSERT_TRUE(hand->beginDrag(32, 1, {0, 0}));
    hand->reportProbe(kCard, 40);
    // Destroys the very card the last probe hit. The pointer to it has to be cleared then, or the
    // drop that follows would use a dead card.
    find(40)->slot()->destroyCard(find(40));
    EXPECT_EQ(hand->LastestHitCard, nullptr);
    hand->endDrag(kNothing, -1, kNothing, -1);
    EXPECT_NE(find(32), nullptr);
}

// The distance is rounded to a whole number and has landed at 0. 0.5 goes to the even 0 and 1.5 to
// the even 2, while 0.6 goes to 1.
TEST(CardSlideAnim, LandingRoundsHalfToEven)
{
    EXPECT_TRUE(CardSlideAnim::hasLanded(0.4));
    EXPECT_TRUE(CardSlideAnim::hasLanded(0.5));
    EXPECT_FALSE(CardSlideAnim::hasLanded(0.6));
    EXPECT_FALSE(CardSlideAnim::hasLanded(1.5));
}

// Each flight starts at its gap from home, so the first landing test sees exactly 0.4, 0.5 or 0.6.
// The middle one counts as landed.
TEST(CardSlideAnim, FlightStopsAtTheFirstFrameWithinHalfAUnit)
{
    for (double gap : {0.4, 0.5, 0.6}) {
        CardSlideAnim flight{QString()};
        bool landed = false;
        flight.onTakeLanded = [&] { landed = true; };
        flight.setHome({0, 0});
        flight.TakeOpenCard({gap, 0});
        flight.step(0.0); // a zero step leaves it where it is: only the landing test runs
        EXPECT_EQ(landed, gap <= 0.5) << gap;
        EXPECT_EQ(flight.TakingAnim, gap > 0.5) << gap;
    }
}

// One object serves both kinds of flight, so a take during a discard is ignored and the discard
// runs on to its home.
TEST(CardSlideAnim, TakeIsRefusedDuringADiscardFlight)
{
    CardSlideAnim flight{QString()};
    flight.setHome({0, 0});
    flight.DiscardAnimation({300, 0});
    flight.TakeOpenCard({50, 50});
    EXPECT_FALSE(flight.TakingAnim);
    EXPECT_TRUE(flight.DiscardAnim);
    // Two seconds of frames at most, so a flight that never lands fails the check below and does
    // not hang the test.
    for (int i = 0; i < 120 && flight.DiscardAnim; ++i)
        flight.step(1.0 / 60);
    EXPECT_FALSE(flight.DiscardAnim);
    EXPECT_LT(flight.position().x(), 0.5);
}

// QML draws a flight at whole scene units and sizes to hundredths: the frames where it
// creeps by less than that tell QML nothing, so the window draws nothing for them.
TEST(CardSlideAnim, TellsQmlOnlyWhatChangesOnScreen)
{
    for (const bool taking : {true, false}) {
        SCOPED_TRACE(taking ? "taking" : "discarding");
        CardSlideAnim flight(QStringLiteral("qrc:/rummy/cards/BACK.svg"));
        flight.setHome({100, 100});
        int told = 0, steps = 0;
        // Holds what was last passed on, so that each signal is compared with the one before it
        // and not with the frame before it.
        QPointF drawn = flight.drawnPosition();
        double scale = flight.drawnScale();
        QObject::connect(&flight, &CardSlideAnim::moved, [&] {
            ++told;
            EXPECT_TRUE(flight.drawnPosition() != drawn || flight.drawnScale() != scale) << "told of no change";
            drawn = flight.drawnPosition();
            scale = flight.drawnScale();
            EXPECT_EQ(drawn, QPointF(std::round(drawn.x()), std::round(drawn.y())));
        });
        if (taking)
            flight.TakeOpenCard({700, 500});
        else
            flight.DiscardAnimation({700, 500});
        // The limit of 600 steps, ten seconds of flight, turns a flight that never ends into a
        // failure.
        while (flight.inFlight() && steps < 600) {
            flight.step(1.0 / 60);
            ++steps;
        }
        ASSERT_FALSE(flight.inFlight());
        // At least six frames must have passed without a signal; those are the slow ones near the
        // end.
        EXPECT_LT(told, steps - 5) << "the creeping frames were passed on";
        // Frames left out near the end must not leave the picture behind: the last drawn place is
        // the rounded landing place.
        EXPECT_EQ(flight.drawnPosition(), QPointF(std::round(flight.position().x()), std::round(flight.position().y())))
            << "it is drawn where it landed";
    }
}

} // namespace rummy::test
