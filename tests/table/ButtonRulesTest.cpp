// The per-frame visibility rules of the action controls, and the auto-drop switch.
#include "TableFixture.h"

using namespace rummy;
using namespace rummy::test;

namespace {

// Base for the tests that play through the table. A test sets the fake hand and the selection
// count, feeds a turn end and steps a frame. The frame step matters because the rules read the
// hand when a frame runs, so a change made between steps shows up only after the next one.
class ButtonRulesTest : public TableTest
{
protected:
    // The 6-seat game with the turn on the own player (true) or on player2 (false).
    void play(bool ownTurn, const QString& subType = QStringLiteral("Points"))
    {
        QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
        // The turn end is the event that puts play on (isGameSarted). Without it the rules would
        // hide the controls whatever the hand holds.
        e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_TURN_FINISH");
        setAt(e, QStringLiteral("data/gameModel/game_sub_type"), subType);
        // The fixture already has the turn on the own player, at index 1, so only the other case
        // needs edits. Both flags change, so that the turn moves to player2 and is not held twice.
        if (!ownTurn) {
            setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/turn"), false);
            setAt(e, QStringLiteral("data/liveGameModel/playerModels/2/turn"), true);
        }
        feed(e);
        frames.step();
    }
    void selected(int n)
    {
        // No selection is stored as a missing key, not as 0, which is also how the event handlers
        // clear it.
        n > 0 ? store.setInt(QStringLiteral("Selection_Counter"), n) : store.deleteKey(QStringLiteral("Selection_Counter"));
    }
};

} // namespace

TEST_F(ButtonRulesTest, FinishAndDiscardNeedFourteenCardsAndOneSelected)
{
    struct Case
    {
        int cards;
        int selected;
        bool ownTurn;
        bool shown;
    };
    // The first row meets all three conditions. Each later row breaks just one of them: two
    // selected, none selected, 13 cards, or another player's turn.
    for (const Case& c : {Case{14, 1, true, true}, Case{14, 2, true, false}, Case{14, 0, true, false},
                          Case{13, 1, true, false}, Case{14, 1, false, false}}) {
        // Hand and selection go in before play(), whose frame step is the one that reads them.
        hand.cards = c.cards;
        selected(c.selected);
        play(c.ownTurn);
        EXPECT_EQ(buttons()->finishVisible(), c.shown) << c.cards << " " << c.selected << " " << c.ownTurn;
        EXPECT_EQ(buttons()->discardVisible(), c.shown);
    }
}

TEST_F(ButtonRulesTest, DropOnlyOnTheOwnTurnBeforeAPick)
{
    hand.cards = 13;
    play(true);
    EXPECT_TRUE(buttons()->dropVisible());
    EXPECT_FALSE(buttons()->autoDropVisible()); // own turn: no auto-drop

    hand.picked = true; // picked: the turn goes on but Drop hides
    frames.step();
    EXPECT_FALSE(buttons()->dropVisible());

    // Cleared here so that the next hidden Drop comes from the turn passing and not from the
    // earlier pick.
    hand.picked = false;
    play(false);
    EXPECT_FALSE(buttons()->dropVisible());
    EXPECT_TRUE(buttons()->autoDropVisible());
}

TEST_F(ButtonRulesTest, DealsNeverShowsDropOrAutoDrop)
{
    hand.cards = 13;
    // Same 13 cards and own turn as in the Points game where Drop shows, so the sub type alone
    // makes the difference.
    play(true, QStringLiteral("Deals"));
    EXPECT_FALSE(buttons()->dropVisible());
    play(false, QStringLiteral("Deals"));
    EXPECT_FALSE(buttons()->autoDropVisible());
}

TEST_F(ButtonRulesTest, DroppedPlayerGetsNoSortNorAutoDrop)
{
    hand.cards = 13;
    QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
    e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_TURN_FINISH");
    // On the own turn auto-drop is hidden anyway. Taking the turn away makes playerEnum the reason
    // it stays hidden.
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/turn"), false);
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/playerEnum"), QStringLiteral("MIDDLE_DROP"));
    feed(e);
    frames.step();
    EXPECT_FALSE(buttons()->sortVisible());
    EXPECT_FALSE(buttons()->autoDropVisible());
}

TEST_F(ButtonRulesTest, SortWhileTheWholeHandIsInTheFirstSlot)
{
    hand.cards = 13;
    play(true);
    EXPECT_TRUE(buttons()->sortVisible());
    // With 12 of 13 cards in the first slot, one card lies in another group, so the hand no longer
    // counts as unsorted.
    hand.firstSlotCards = 12;
    frames.step();
    EXPECT_FALSE(buttons()->sortVisible());
    hand.firstSlotCards = 13;
    // The count is back at 13, which leaves the slot's visibility as the one failing condition.
    hand.firstSlotVisible = false;
    frames.step();
    EXPECT_FALSE(buttons()->sortVisible());

    // No slot at all: Sort is left as it was.
    hand.firstSlotVisible = true;
    frames.step();
    ASSERT_TRUE(buttons()->sortVisible());
    // An empty first slot would fail the count rule, 0 against 13, and hide Sort. The missing slot
    // has to be noticed before that comparison.
    hand.slotCount = 0;
    hand.firstSlotCards = 0;
    frames.step();
    EXPECT_TRUE(buttons()->sortVisible());
}

TEST_F(ButtonRulesTest, NetworkLossHidesEverythingUntilTheNextTurnEnd)
{
    hand.cards = 14;
    selected(1);
    play(true);
    ASSERT_TRUE(buttons()->finishVisible());
    buttons()->isGameSarted = false; // the watchdog saw no network
    // Several frames, to show that the controls stay hidden and do not come back by themselves.
    frames.step(5);
    EXPECT_FALSE(buttons()->finishVisible());
    EXPECT_FALSE(buttons()->discardVisible());
    EXPECT_FALSE(buttons()->sortVisible());
    EXPECT_FALSE(buttons()->groupVisible());
    EXPECT_FALSE(buttons()->autoDropVisible());
    buttons()->GroupBtnStats(true); // ignored while play is off
    EXPECT_FALSE(buttons()->groupVisible());
    // The hand and the selection have not changed. The turn end switches play on again, and that
    // is enough to bring Finish back.
    play(true);
    EXPECT_TRUE(buttons()->finishVisible());
}

TEST_F(ButtonRulesTest, HiddenRoomLeavesTheButtonsAsTheyAre)
{
    hand.cards = 14;
    selected(1);
    play(true);
    ASSERT_TRUE(buttons()->finishVisible());
    // The room goes before the flag is cleared. With the room still showing, the next frame would
    // hide Finish, as after a network loss.
    ui.showing.remove(Screens::gameRoom);
    buttons()->isGameSarted = false;
    frames.step();
    EXPECT_TRUE(buttons()->finishVisible());
}

TEST_F(ButtonRulesTest, AutoDropSwitchAsksFirst)
{
    buttons()->setAutoDropSwitch(true);
    ASSERT_TRUE(ui.alert);
    EXPECT_EQ(ui.alert->message, QStringLiteral("Are you sure, you want to drop? You will drop on your next turn"));
    EXPECT_EQ(ui.alert->acceptTitle, QStringLiteral("Yes"));
    EXPECT_EQ(ui.alert->rejectTitle, QStringLiteral("No"));
    ui.pressAccept();
    EXPECT_TRUE(buttons()->isAutoDrop);
    EXPECT_TRUE(buttons()->autoDropOn());

    // Switching off takes effect at once, with no answer needed.
    buttons()->setAutoDropSwitch(false);
    EXPECT_FALSE(buttons()->isAutoDrop);
    EXPECT_FALSE(buttons()->autoDropOn());

    // Starts from off, so a rejected question has to leave both the flag and the shown switch off.
    buttons()->setAutoDropSwitch(true);
    ui.pressReject();
    EXPECT_FALSE(buttons()->isAutoDrop);
    EXPECT_FALSE(buttons()->autoDropOn());
}

TEST_F(ButtonRulesTest, ShareButtonOpensTheCodePanel)
{
    buttons()->SharePrivateTableButtonStats(true);
    EXPECT_TRUE(buttons()->shareVisible());
    buttons()->pressShare();
    EXPECT_TRUE(ui.showing.contains(Screens::sharePrivateTableCode));
}

// The Drop button says what dropping now costs: 20 points before the player's first
// pick of the deal, 40 after, and at a Points table what the points are worth.
TEST_F(ButtonRulesTest, TheDropButtonSaysWhatTheDropCosts)
{
    struct Case
    {
        const char* subType;
        const char* gameType;
        int turnCounter;
        const char* text;
    };
    // A point is worth 2 at this table: 20 points make 40 chips and 40 make 80. Cash uses the
    // rupee sign and two decimals. Pool names the points without a worth, and Deals gives an empty
    // text.
    const Case cases[] = {
        {"Points", "Practice", 0, "First drop: 20 points (40 chips)"},
        {"Points", "Practice", 3, "Middle drop: 40 points (80 chips)"},
        {"Points", "Cash", 0, "First drop: 20 points (₹40.00)"},
        {"Pool", "Cash", 1, "Middle drop: 40 points"},
        {"Deals", "Practice", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.subType) + " " + c.gameType + " " + std::to_string(c.turnCounter));
        QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
        e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_TURN_FINISH");
        setAt(e, QStringLiteral("data/gameModel/game_sub_type"), QString::fromUtf8(c.subType));
        setAt(e, QStringLiteral("data/gameModel/game_type"), QString::fromUtf8(c.gameType));
        setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/turnCounter"), c.turnCounter);
        feed(e);
        // Read right after the feed with no frame step, so the text must be current once the event
        // is handled. The expected text is decoded as UTF-8 because of the rupee sign.
        EXPECT_EQ(buttons()->dropCost(), QString::fromUtf8(c.text));
    }
    QJsonObject dropped = loadFixture(QStringLiteral("own-turn-14.json"));
    dropped[QStringLiteral("eventType")] = QStringLiteral("PLAYER_DROP");
    setAt(dropped, QStringLiteral("data/liveGameModel/playerModels/1/playerEnum"), QStringLiteral("DROP"));
    feed(dropped);
    EXPECT_TRUE(buttons()->dropCost().isEmpty()) << "nothing to drop any more";
}

// What the player may do is a pure function of what the rules read: the same
// inputs give the same controls, whatever ran before.
TEST(ButtonRules, AreAPureFunctionOfTheirInputs)
{
    using In = ButtonStats::RuleInputs;
    // The base case: own turn, 13 cards, nothing picked. The cases below are copies of it with a
    // few inputs changed.
    In ownTurn13;
    ownTurn13.roomShowing = ownTurn13.gameStarted = ownTurn13.hasSnapshot = ownTurn13.hasOwn = true;
    ownTurn13.ownTurn = ownTurn13.handAreaVisible = ownTurn13.firstSlotVisible = true;
    ownTurn13.handCards = ownTurn13.firstSlotCards = 13;
    ownTurn13.slotCount = 1;

    const ButtonStats::RuleOutputs out = ButtonStats::rules(ownTurn13);
    // An output holds true, false or nothing. Comparing with false demands a decision to hide,
    // while EXPECT_FALSE on the output itself passes only when it holds no value and the control
    // is left alone.
    EXPECT_EQ(out.drop, true);
    EXPECT_EQ(out.sort, true);
    EXPECT_EQ(out.autoDrop, false);
    EXPECT_EQ(out.finish, false);
    EXPECT_FALSE(out.group) << "Group follows the selection, not these rules";

    In picked14 = ownTurn13;
    picked14.cardPicked = true;
    picked14.handCards = picked14.firstSlotCards = 14;
    picked14.selected = 1;
    const auto finish = ButtonStats::rules(picked14);
    EXPECT_EQ(finish.drop, false);
    EXPECT_EQ(finish.finish, true);
    EXPECT_EQ(finish.discard, true);

    In others = ownTurn13;
    others.ownTurn = false;
    EXPECT_EQ(ButtonStats::rules(others).autoDrop, true);
    others.deals = true;
    EXPECT_EQ(ButtonStats::rules(others).autoDrop, false) << "no auto-drop in Deals";

    In noSlot = ownTurn13;
    noSlot.slotCount = 0;
    EXPECT_FALSE(ButtonStats::rules(noSlot).sort) << "no slot: Sort is left as it was";
    // A copy of the Deals case, which gave a definite false. Without a snapshot and an own player
    // the output must hold nothing instead.
    In noSnapshot = others;
    noSnapshot.hasSnapshot = noSnapshot.hasOwn = false;
    EXPECT_FALSE(ButtonStats::rules(noSnapshot).autoDrop);

    In stopped = ownTurn13;
    stopped.gameStarted = false;
    const auto hidden = ButtonStats::rules(stopped);
    // Stopped play is a decision on all six controls, Group included, so each must hold false and
    // not merely be empty.
    for (const auto& control : {hidden.sort, hidden.drop, hidden.autoDrop, hidden.finish, hidden.discard, hidden.group})
        EXPECT_EQ(control, false);
    In away = ownTurn13;
    // A hidden room decides nothing, even though the own turn and the 13 cards would otherwise
    // show Drop and Sort.
    away.roomShowing = false;
    const auto untouched = ButtonStats::rules(away);
    for (const auto& control :
         {untouched.sort, untouched.drop, untouched.autoDrop, untouched.finish, untouched.discard, untouched.group})
        EXPECT_FALSE(control.has_value());
}

// A rule input changed between steps (the hand, a selection) is seen at the next
// step; set from outside the rules, the controls follow the rules again.
TEST_F(ButtonRulesTest, RulesRunAgainWhenAnInputChangesAndAfterAnOutsideChange)
{
    hand.cards = 13;
    play(true);
    ASSERT_TRUE(buttons()->dropVisible());
    frames.step(3); // nothing changed: nothing to do
    EXPECT_TRUE(buttons()->dropVisible());
    // This hides the controls without touching a rule input. A step that looked only for changed
    // inputs would miss it and leave Drop hidden.
    buttons()->DeactivateAllButton(true);
    EXPECT_FALSE(buttons()->dropVisible());
    frames.step();
    EXPECT_TRUE(buttons()->dropVisible()) << "the rule holds, so the control shows again";
    // No event is fed here. The rules have to notice the new card count and selection by
    // themselves.
    hand.cards = 14;
    selected(1);
    frames.step();
    EXPECT_FALSE(buttons()->dropVisible());
}
