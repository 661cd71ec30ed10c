// Sorting into suit slots, grouping with the six-slot limit, the grouping
// report's ids, empty slots and the right-most card.
#include "HandFixture.h"

namespace rummy::test {

namespace {
// Two spades, five hearts, no diamonds, five clubs and a printed joker, in one slot.
QList<CardModel> mixedOneSlot()
{
    // The ids follow the listing order while suits and ranks are mixed, so an expected row of ids
    // is enough to show any reordering by a sort.
    return {card(1, "HEART", 9), card(2, "CLUB", 4),   card(3, "SPADE", 12), card(4, "JOKER", 0), card(5, "HEART", 2),
            card(6, "CLUB", 1),  card(7, "HEART", 13), card(8, "CLUB", 8),   card(9, "SPADE", 3), card(10, "HEART", 5),
            card(11, "CLUB", 11), card(12, "HEART", 7), card(13, "CLUB", 6)};
}
} // namespace

// The server locks a dropped or wrong-shown hand: the client reports no regrouping of it.
TEST_F(HandTest, ALockedHandReportsNoGrouping)
{
    for (const bool wrongShow : {true, false}) {
        SCOPED_TRACE(wrongShow ? "wrong show" : "drop");
        seat(mixedOneSlot());
        hand->StartDealing(mixedOneSlot());
        hand->ShrinkOrStrechForDrop(wrongShow);
        // Cleared after the lock, so what is counted below can come from SortCards and GroupCards
        // alone.
        requests.sent.clear();
        hand->SortCards();
        hand->GroupCards();
        EXPECT_EQ(requests.count(QStringLiteral("GROUP_HAND_CARDS")), 0);
        // Ends the locked hand, so the second pass and the deal after the loop start without the
        // lock of the pass before.
        hand->ResetGameplay();
    }
    seat(mixedOneSlot());
    hand->StartDealing(mixedOneSlot());
    requests.sent.clear();
    hand->SortCards();
    EXPECT_EQ(requests.count(QStringLiteral("GROUP_HAND_CARDS")), 1) << "the next deal reports again";
}

TEST_F(HandTest, SortMakesSuitSlotsAndTheFirstReportCountsTheOldSlot)
{
    seat(mixedOneSlot());
    hand->StartDealing(mixedOneSlot());
    requests.sent.clear();
    hand->SortCards();
    // Each row rises by rank: spades 3, 12; hearts 2, 5, 7, 9, 13; clubs 1, 4, 6, 8, 11. The
    // missing diamonds leave no empty row, and the joker stands alone at the end.
    EXPECT_EQ(rowIds(), (QList<QList<int>>{{9, 3}, {5, 10, 12, 1, 7}, {6, 2, 13, 8, 11}, {4}}));
    ASSERT_EQ(requests.count(QStringLiteral("GROUP_HAND_CARDS")), 1);
    QList<int> ids;
    for (const auto& [id, group] : groupsOf(requests.lastGroup()))
        ids << group;
    // The old slot, now without cards, still counts as position 0, so the two spades report 1, the
    // hearts 2, the clubs 3 and the joker 4.
    EXPECT_EQ(ids, (QList<int>{1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4})) << "the emptied slot still stood at position 1";
    EXPECT_TRUE(requests.lastGroup().contains(QStringLiteral("\"suitReArrange\":\"A\"")));

    // By this second report the empty slot is gone, so every group number is one lower than
    // before: 1, 2, 3, 4 become 0, 1, 2, 3.
    hand->GroupCards(); // nothing selected: just a report
    ids.clear();
    for (const auto& [id, group] : groupsOf(requests.lastGroup()))
        ids << group;
    EXPECT_EQ(ids, (QList<int>{0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3}));
}

TEST_F(HandTest, SortKeepsEqualCardsInTheirOrder)
{
    QList<CardModel> cards = thirteen();
    // Two cards alike in suit and rank, told apart by id alone. 90 is dealt ahead of 91, so a sort
    // that is not stable could swap them.
    cards[0] = card(90, "SPADE", 7);
    cards[5] = card(91, "SPADE", 7);
    seat(cards);
    hand->StartDealing(cards);
    hand->SortCards();
    // Spades take the first row after a sort, and the two cards put in above make sure that row
    // exists.
    const QList<int> spades = rowIds().first();
    EXPECT_LT(spades.indexOf(90), spades.indexOf(91));
}

TEST_F(HandTest, SortMarksTheRightMostCardAFifthOfASecondLater)
{
    seat(mixedOneSlot());
    hand->StartDealing(mixedOneSlot());
    hand->SortCards();
    // A quarter of a second is just past the fifth of a second after which the mark moves.
    frames.advance(0.25);
    // Card 4 is the joker, the sole card of the last row. Card 13 was last in the dealt list and
    // has to get its ray blocker back, or two cards would count as right-most.
    EXPECT_EQ(hand->rightLastCard(), find(4));
    EXPECT_FALSE(find(4)->rayBlocker());
    EXPECT_TRUE(find(13)->rayBlocker()) << "right-most before the sort";
}

TEST_F(HandTest, GroupOrdersByRankIntoANewRightMostSlot)
{
    dealThirteen();
    // The taps go 10, 5, 3 by rank, the reverse of the expected row, so the result can't simply be
    // the order of selection.
    tap(41); // D10... ranks below
    tap(44);
    tap(36);
    hand->GroupCards();
    EXPECT_EQ(rowIds().last(), (QList<int>{36, 44, 41})) << "ranks 3, 5, 10";
    // Four slots before, one more for the new group and one less for the slot the taps emptied,
    // which makes four again.
    EXPECT_EQ(rowIds().size(), 4) << "the emptied group 3 went";
    EXPECT_FALSE(store.hasKey(QStringLiteral("Selection_Counter")));
    EXPECT_FALSE(find(36)->IsCardSelected);
}

TEST_F(HandTest, GroupRanksNineFourSeven)
{
    // Three suits with ranks 9, 4 and 7: the grouped row reads 4, 7, 9, which is ids 2, 3, 1. All
    // cards leave the old slot, so a single row remains.
    const QList<CardModel> cards = {card(1, "HEART", 9), card(2, "CLUB", 4), card(3, "SPADE", 7)};
    seat(cards);
    hand->StartDealing(cards);
    for (int id : {1, 2, 3})
        tap(id);
    hand->GroupCards();
    EXPECT_EQ(rowIds(), (QList<QList<int>>{{2, 3, 1}}));
}

// A hand that already fills all six slots, so a new group fits only if grouping empties one of
// them.
class SixSlotTest : public HandTest
{
protected:
    void SetUp() override
    {
        HandTest::SetUp();
        QList<CardModel> cards = thirteen();
        // Groups 0..5: slot 5 holds only 43 and 44.
        for (CardModel& c : cards)
            c.groupId = c.id < 36 ? 0 : c.id < 38 ? 1 : c.id < 40 ? 2 : c.id < 41 ? 3 : c.id < 43 ? 4 : 5;
        seat(cards);
        hand->StartDealing(cards);
        // A fatal failure during set-up makes GoogleTest skip the test body, so the tests below
        // can count on six slots.
        ASSERT_EQ(rowIds().size(), 6);
    }
};

TEST_F(SixSlotTest, SeventhSlotIsRefusedWhenNoSlotEmpties)
{
    // Cards 32 and 36 come from slots 0 and 1, and both slots keep other cards. The new group
    // would be a seventh slot.
    tap(32);
    tap(36);
    hand->GroupCards();
    EXPECT_EQ(rowIds().size(), 6);
    // A refused card stays in its own slot but ends up last there, and it is no longer selected.
    EXPECT_EQ(rowIds()[0].last(), 32);
    EXPECT_EQ(rowIds()[1].last(), 36);
    EXPECT_FALSE(find(32)->IsCardSelected);
    EXPECT_FALSE(find(36)->IsCardSelected);
    EXPECT_EQ(ui.alerts.size(), 0) << "no message";
}

TEST_F(SixSlotTest, GroupingEmptyingASlotWorks)
{
    // These two are all of slot 5, so it empties while the new slot is made: six less one plus one
    // is six, within the limit.
    tap(43);
    tap(44);
    hand->GroupCards();
    EXPECT_EQ(rowIds().size(), 6);
    EXPECT_EQ(rowIds().last(), (QList<int>{43, 44}));
}

TEST_F(HandTest, FourteenCardsAreNotReported)
{
    dealThirteen();
    hand->ClosedDeckTap();
    // The drawn card has to finish its move before the sort, so the hand really holds fourteen
    // cards when a report would be due.
    ASSERT_TRUE(frames.stepUntil([&] { return hand->animationFinished(); }, 600));
    requests.sent.clear();
    hand->SortCards();
    hand->GroupCards();
    EXPECT_EQ(requests.count(QStringLiteral("GROUP_HAND_CARDS")), 0);
}

TEST_F(HandTest, SeveralEmptySlotsGoInOnePass)
{
    // The fourth argument is the group. Cards 2 and 3 are alone in groups 1 and 2, so grouping
    // them empties two neighbouring slots at once.
    const QList<CardModel> cards = {card(1, "HEART", 9, 0), card(2, "CLUB", 4, 1), card(3, "SPADE", 7, 2),
                                    card(4, "SPADE", 8, 3)};
    seat(cards);
    hand->StartDealing(cards);
    tap(2);
    tap(3);
    hand->GroupCards();
    // Four slots plus the new one less two empty ones leaves three. Removing just one of a
    // neighbouring pair would leave an empty row here.
    EXPECT_EQ(rowIds(), (QList<QList<int>>{{1}, {4}, {2, 3}}));
}

} // namespace rummy::test
