// The labels under the own groups and the count beside the hand: worked out from
// the dealt hand, again after each drag and grouping, hidden by the switch (kept per
// kind of table in the settings file) and by a dropped hand, and never per frame.
#include "HandFixture.h"

#include <QSignalSpy>

namespace rummy::test {

namespace {
constexpr int kNothing = HitTarget::Nothing, kCard = HitTarget::CardTarget;

// A valid show as dealt: pure, impure with the cut joker's rank (fives), set, pure.
QList<CardModel> showHand()
{
    return {card(1, "SPADE", 4, 0), card(2, "SPADE", 5, 0, true), card(3, "SPADE", 6, 0),
            card(4, "HEART", 9, 1), card(5, "DIAMOND", 5, 1, true), card(6, "HEART", 11, 1),
            card(7, "DIAMOND", 7, 2), card(8, "CLUB", 7, 2), card(9, "SPADE", 7, 2),
            card(10, "CLUB", 1, 3), card(11, "CLUB", 2, 3), card(12, "CLUB", 3, 3), card(13, "CLUB", 4, 3)};
}
} // namespace

class GroupHintsTest : public HandTest
{
protected:
    GroupHints& hints() { return hand->groupHints(); }
    QStringList labels() const
    {
        QStringList out;
        const HandRow& row = hand->handRow();
        for (int p = 1; p < row.childCount(); ++p)
            out << row.slotAtPosition(p)->groupLabel();
        return out;
    }
    void deal(const QList<CardModel>& cards)
    {
        seat(cards);
        hand->StartDealing(cards);
    }
    // Drags `id` and lets it go with the left probe on `onto` (it lands after that card).
    void dragOnto(int id, int onto)
    {
        ASSERT_TRUE(hand->beginDrag(id, 1, {10, 10}));
        frames.step();
        hand->dragTo({200, 20});
        hand->reportProbe(kCard, onto);
        frames.step();
        hand->endDrag(kNothing, -1, kNothing, -1);
        frames.step(2);
    }
};

TEST_F(GroupHintsTest, TheDealtHandIsLabelledAndCountedAndFollowsEveryMove)
{
    deal(showHand());
    EXPECT_TRUE(hints().shown()) << "on by default in practice";
    EXPECT_EQ(labels(), (QStringList{"Pure sequence", "Sequence", "Set", "Pure sequence"}));
    EXPECT_EQ(hints().pointsText(), "Points now: 0");
    EXPECT_TRUE(hints().readyToDeclare());

    // The club 4 joins the set of sevens: no set any more, its four cards count.
    dragOnto(13, 9);
    EXPECT_EQ(rowIds(), (QList<QList<int>>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9, 13}, {10, 11, 12}}));
    EXPECT_EQ(labels(), (QStringList{"Pure sequence", "Sequence", "Invalid", "Pure sequence"}));
    EXPECT_EQ(hints().points(), 7 + 7 + 7 + 4);
    EXPECT_FALSE(hints().readyToDeclare());

    // Grouped out on its own: the set is back, the lone 4 counts.
    tap(13);
    hand->GroupCards();
    EXPECT_EQ(labels().mid(0, 4), (QStringList{"Pure sequence", "Sequence", "Set", "Pure sequence"}));
    EXPECT_EQ(labels().last(), "Invalid");
    EXPECT_EQ(hints().pointsText(), "Points now: 4");
    EXPECT_FALSE(hints().readyToDeclare()) << "thirteen cards, one in no meld";

    // The heart jack goes to the spades: no second sequence, all but the pure runs count.
    dragOnto(6, 3);
    EXPECT_EQ(labels()[0], "Invalid") << "S4 S5 S6 H11";
    EXPECT_EQ(labels()[1], "Invalid") << "H9 D5: two cards";
    EXPECT_EQ(hints().points(), 4 + 0 + 6 + 10 + 9 + 0 + 21 + 4) << "the wild fives count nothing";
}

TEST_F(GroupHintsTest, TheSwitchHidesAndShowsThemAndIsKeptPerKindOfTable)
{
    deal(showHand());
    QSignalSpy changed(&hints(), &GroupHints::changed);
    hints().setEnabled(false);
    EXPECT_FALSE(hints().shown());
    EXPECT_EQ(labels(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(hints().pointsText(), "");
    EXPECT_EQ(store.getInt(QStringLiteral("hand/group_hints_practice"), -1), 0);
    EXPECT_EQ(changed.count(), 1);

    dragOnto(13, 9); // nothing to show while off
    EXPECT_EQ(labels(), (QStringList{"", "", "", ""}));
    hints().setEnabled(true);
    EXPECT_EQ(labels(), (QStringList{"Pure sequence", "Sequence", "Invalid", "Pure sequence"}));

    // At a cash table the switch starts off, and the player's choice there is its own.
    QJsonObject e = ownTurn();
    set(e, QStringLiteral("data/gameModel/game_type"), QStringLiteral("Cash"));
    set(e, QStringLiteral("data/liveGameModel/gameDetail/game_type"), QStringLiteral("Cash"));
    set(e, QStringLiteral("data/liveGameModel/playerModels/1/inHandCardList"), json(showHand()));
    feed(e);
    hand->StartDealing(showHand());
    EXPECT_FALSE(hints().enabled());
    EXPECT_FALSE(hints().shown());
    hints().setEnabled(true);
    EXPECT_TRUE(hints().shown());
    EXPECT_EQ(store.getInt(QStringLiteral("hand/group_hints_cash"), -1), 1);

    // The settings file keeps both for the next start.
    GroupHints again(hand->handRow());
    again.cashTable = [] { return false; };
    EXPECT_TRUE(again.enabled());
    store.setInt(QStringLiteral("hand/group_hints_practice"), 0);
    GroupHints offAgain(hand->handRow());
    EXPECT_FALSE(offAgain.enabled());
}

TEST_F(GroupHintsTest, TheTableMenuHoldsTheSwitch)
{
    deal(showHand());
    GameSettingMenu& menu = *table->tableHeader()->menu();
    EXPECT_FALSE(menu.groupHintsAvailable()) << "hidden until the hand's hints are given";
    menu.setGroupHints(&hints());
    EXPECT_TRUE(menu.groupHintsAvailable());
    EXPECT_TRUE(menu.groupHintsOn());
    QSignalSpy menuChanged(&menu, &GameSettingMenu::changed);
    menu.setGroupHintsOn(false);
    EXPECT_FALSE(hints().shown());
    EXPECT_FALSE(menu.groupHintsOn());
    EXPECT_GE(menuChanged.count(), 1);
}

// The meld message sends six groups at most: slots past the sixth are judged with it.
TEST_F(GroupHintsTest, SlotsPastTheSixthCountAsTheSixthGroup)
{
    deal({card(1, "SPADE", 4, 0), card(2, "SPADE", 5, 0), card(3, "SPADE", 6, 0), card(4, "CLUB", 1, 1),
          card(5, "CLUB", 2, 1), card(6, "CLUB", 3, 1), card(7, "HEART", 9, 2), card(8, "HEART", 10, 2),
          card(9, "HEART", 11, 3), card(10, "DIAMOND", 2, 4), card(11, "SPADE", 7, 5), card(12, "HEART", 7, 5),
          card(13, "DIAMOND", 7, 6)});
    ASSERT_EQ(hand->handRow().slotCount(), 7);
    EXPECT_EQ(labels(), (QStringList{"Pure sequence", "Pure sequence", "Invalid", "Invalid", "Invalid", "Set", "Set"}));
    EXPECT_EQ(hints().points(), 9 + 10 + 10 + 2);
}

TEST_F(GroupHintsTest, ADroppedHandShowsNoHints)
{
    deal(showHand());
    hand->ShrinkOrStrechForDrop(false);
    EXPECT_FALSE(hints().shown());
    EXPECT_EQ(hints().pointsText(), "");
}

TEST_F(GroupHintsTest, NothingIsWorkedOutWhileTheHandStaysAsItIs)
{
    deal(showHand());
    frames.step(5);
    const int recounts = hints().recounts();
    QSignalSpy changed(&hints(), &GroupHints::changed);
    QSignalSpy label(hand->handRow().slotAtPosition(1), &Slot::groupLabelChanged);
    frames.step(600);
    tap(1); // a card picked out and back changes no group
    tap(1);
    frames.step(60);
    EXPECT_EQ(hints().recounts(), recounts);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(label.count(), 0);

    dragOnto(13, 9);
    EXPECT_GT(hints().recounts(), recounts) << "a move recounts";
}

} // namespace rummy::test
