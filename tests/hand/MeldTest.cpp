// The show, the declare countdown and the meld message.
#include "HandFixture.h"
#include "hand/MeldCards.h"

namespace rummy::test {

// Seats the hand with a declare time of 30 and 4 already elapsed, so a countdown starts at 30 - 4
// = 26.
class DeclareTest : public HandTest
{
protected:
    void SetUp() override
    {
        HandTest::SetUp();
        // Patches the snapshot itself instead of calling seat(), because the two time values have
        // to be in the same event as the cards.
        QJsonObject e = ownTurn();
        set(e, QStringLiteral("data/liveGameModel/playerModels/1/inHandCardList"), json(thirteen()));
        set(e, QStringLiteral("data/liveGameModel/gameDeclareTime"), 30);
        set(e, QStringLiteral("data/liveGameModel/baseStateModel/timer/elapsedCounter"), 4);
        feed(e);
        hand->StartDealing(thirteen());
        requests.sent.clear();
    }
};

TEST_F(DeclareTest, CountdownShowsTwentySixDownToOneAndSubmitsASecondLater)
{
    hand->UpdateTimer();
    QStringList seen;
    // The line is read before the clock moves: pass 0 sees 26 and pass 25 sees 1. The last advance
    // then completes second 26, when the meld request is due.
    for (int s = 0; s < 26; ++s) {
        seen << line();
        frames.advance(1.0);
    }
    EXPECT_EQ(seen.first(), QStringLiteral("You have 26 seconds left"));
    EXPECT_EQ(seen.last(), QStringLiteral("You have 1 seconds left"));
    EXPECT_EQ(seen.size(), 26);
    const auto melds = requests.of(QStringLiteral("REQUEST_MELD_CARD"));
    ASSERT_EQ(melds.size(), 1);
    // Compares lists, so the order of the keys counts as well as their names.
    EXPECT_EQ(melds[0].keys(), (QStringList{"table_id", "table_event_type", "card_group", "auth_token"}));
    EXPECT_EQ(line(), QStringLiteral("<hidden>"));
    EXPECT_TRUE(hand->meldCardRequest);
    frames.advance(3.0);
    EXPECT_EQ(requests.count(QStringLiteral("REQUEST_MELD_CARD")), 1) << "never retried";
}

TEST_F(DeclareTest, DeclareButtonAtTenSubmitsAtOnceAndStops)
{
    hand->UpdateTimer();
    // 26 - 16 = 10, the point at which the declare button is expected to be visible.
    frames.advance(16.0);
    EXPECT_EQ(line(), QStringLiteral("You have 10 seconds left"));
    ASSERT_TRUE(table->messageInfo()->isDeclareButtonVisible());
    table->messageInfo()->pressDeclare();
    EXPECT_EQ(requests.count(QStringLiteral("REQUEST_MELD_CARD")), 1);
    EXPECT_FALSE(hand->declareCountdownRunning());
    // Runs past the 10 seconds that were left, so a countdown that was still going would show up
    // as a second request.
    frames.advance(12.0);
    EXPECT_EQ(requests.count(QStringLiteral("REQUEST_MELD_CARD")), 1);
}

TEST_F(DeclareTest, LeavingMidDeclareEndsTheCountdownWithTheTable)
{
    hand->UpdateTimer();
    frames.advance(5.0);
    ASSERT_TRUE(hand->declareCountdownRunning());
    table->LeaveTable();
    EXPECT_FALSE(hand->declareCountdownRunning());
    EXPECT_FALSE(table->messageInfo()->isDeclareButtonVisible());
    // 21 seconds were left on leaving; 30 more would bring out any submit still waiting.
    frames.advance(30.0);
    EXPECT_EQ(requests.count(QStringLiteral("REQUEST_MELD_CARD")), 0) << "no melds of an empty hand sent later";
    EXPECT_EQ(line(), QStringLiteral("<hidden>"));
}

TEST_F(DeclareTest, SeventhSlotCardsJoinGroupFive)
{
    // Seven slots: split the hand by hand-made groups.
    QList<CardModel> cards = thirteen();
    // Cards 0 to 5 get a group each and cards 6 to 12 share group 6, which makes seven slots.
    for (int i = 0; i < cards.size(); ++i)
        cards[i].groupId = std::min(i, 6);
    // Deals over the hand from SetUp; the report of 13 cards shows that the new row replaces the
    // old one.
    hand->StartDealing(cards);
    hand->DeclareGameBeforeTimeOut();
    const auto report = groupsOf(requests.lastGroup(QStringLiteral("REQUEST_MELD_CARD")));
    ASSERT_EQ(report.size(), 13);
    // The first six slots report their own index, 0 to 5. The seventh would be 6 but is held at 5,
    // so cards 5 to 12 all carry the same group.
    EXPECT_EQ(report[4].second, 4);
    EXPECT_EQ(report[5].second, 5);
    for (int i = 6; i < 13; ++i)
        EXPECT_EQ(report[i].second, 5) << i;
}

TEST_F(DeclareTest, HiddenCellBlocksTheMeldMessage)
{
    // One hidden cell is enough to hold back the whole message, not just that card, and the player
    // sees the waiting line instead.
    find(32)->setCellShown(false);
    hand->DeclareGameBeforeTimeOut();
    EXPECT_EQ(requests.count(QStringLiteral("REQUEST_MELD_CARD")), 0);
    EXPECT_EQ(line(), QStringLiteral("Wait for your show"));
}

// With two cards selected there is no single card to discard, so no finish request goes out.
// Accepting still marks the game as finished and starts the countdown.
TEST_F(DeclareTest, ShowWithTwoSelectedSendsNoDiscardButStartsTheCountdown)
{
    hand->ClosedDeckTap();
    ASSERT_TRUE(frames.stepUntil([&] { return hand->animationFinished(); }, 600));
    tap(32);
    tap(33);
    hand->FinishButton();
    ASSERT_TRUE(ui.alert);
    EXPECT_EQ(ui.alert->message, QStringLiteral("Are you sure you want to place the show?"));
    ui.pressAccept();
    EXPECT_EQ(requests.count(QStringLiteral("PLAYER_TURN_FINISH")), 0);
    EXPECT_TRUE(hand->declareCountdownRunning());
    EXPECT_TRUE(hand->isGameFinish);
    EXPECT_FALSE(table->buttonStats()->isGameSarted);
}

TEST_F(DeclareTest, ShowSendsTheDeclaredDiscardAndFliesItToTheFinishSlot)
{
    hand->ClosedDeckTap();
    ASSERT_TRUE(frames.stepUntil([&] { return hand->animationFinished(); }, 600));
    // 146 is the drawn card: the dealt ids end at 44. Selecting it alone makes it the discard of
    // the show.
    tap(146);
    hand->FinishButton();
    ui.pressAccept();
    const auto finish = requests.of(QStringLiteral("PLAYER_TURN_FINISH"));
    ASSERT_EQ(finish.size(), 1);
    EXPECT_TRUE(finish[0].getBool(QStringLiteral("is_declare")));
    EXPECT_TRUE(hand->finishCard().isVisible());
    // The picture shows that the card in flight is the selected one and not one of the thirteen,
    // none of which is a heart.
    EXPECT_EQ(hand->finishCard().GetOpenCardSprite(), QStringLiteral("qrc:/rummy/cards/HEART_7.svg"));
    // No UpdateTimer call here: accepting the show starts the countdown by itself.
    EXPECT_EQ(line(), QStringLiteral("You have 26 seconds left"));
    EXPECT_TRUE(hand->meldButtonVisible());
}

TEST_F(DeclareTest, ShowOutOfTurnWaits)
{
    // Seats the same hand again with only the turn changed, so the refusal can come from nothing
    // else.
    seat(thirteen(), false);
    hand->MeldCardRequest();
    EXPECT_EQ(line(), QStringLiteral("Please wait for your turn"));
    EXPECT_FALSE(hand->declareCountdownRunning());
}

} // namespace rummy::test

namespace rummy::test {

// Adds an open meld panel to the declare set-up, so each test begins with 13 cards in the hand and
// none melded.
class MeldPanelTest : public DeclareTest
{
protected:
    MeldCards* panel = nullptr;
    void SetUp() override
    {
        DeclareTest::SetUp();
        // The panel comes with the manager, so this pointer is only borrowed and must not be
        // deleted here.
        panel = hand->meldPanel;
        ASSERT_NE(panel, nullptr) << "the hand brings its own panel";
        hand->OpenMeldPanel();
    }
};

TEST_F(MeldPanelTest, OpensWithFourEmptyMeldSlotsAndMergeButtonsOnGroups)
{
    EXPECT_TRUE(panel->isVisible());
    ASSERT_EQ(panel->meldCardsParent().size(), 4u);
    EXPECT_EQ(panel->mergeBtns().size(), 3) << "slots of 4, 4, 4 cards; the single card has none";
    // Nothing has called UpdateTimer before this, so opening the panel has to bring the time
    // itself.
    EXPECT_EQ(panel->timerInfo(), QStringLiteral("You have 26 seconds left"));
}

TEST_F(MeldPanelTest, MergeMovesAHandSlotIntoTheFirstFreeMeldSlotAndCloseGivesItBack)
{
    // The argument is a row position, where slots count from 1, so 2 takes cards 36 to 39 and
    // leaves 13 - 4 = 9 in the hand.
    panel->GetMeldedCards(2);
    EXPECT_EQ(panel->meldCardsParent()[0]->cards.size(), 4);
    EXPECT_EQ(find(36), nullptr);
    EXPECT_EQ(hand->handCardCount(), 9);
    // Here the argument is a meld slot, counted from 0. The cards return as a new last slot, not
    // to their old position.
    panel->CloseOfMeldCard(0);
    EXPECT_EQ(hand->handCardCount(), 13);
    EXPECT_EQ(rowIds().last(), (QList<int>{36, 37, 38, 39}));
    EXPECT_EQ(hand->handRow().lastSlot()->spacing(), -25);
    EXPECT_TRUE(panel->mergeBtns().isEmpty());
}

TEST_F(MeldPanelTest, SubmitFillsTheMeldSlotsAndSendsThirteenWithMeldIdsFirst)
{
    panel->GetMeldedCards(3); // 40..43 into meld slot 0
    // Submitting moves the remaining slots into free meld slots in row order: 32 to 35 go to slot
    // 1 and 36 to 39 to slot 2. The report lists melds in slot order, so their first cards are at
    // 0, 4 and 8.
    panel->SubmitMeldedCards();
    const auto melds = requests.of(QStringLiteral("REQUEST_MELD_CARD"));
    ASSERT_EQ(melds.size(), 1);
    const auto report = groupsOf(melds[0].getText(QStringLiteral("card_group")));
    ASSERT_EQ(report.size(), 13);
    EXPECT_EQ(report[0], qMakePair(40, 0));
    EXPECT_EQ(report[4], qMakePair(32, 1));
    EXPECT_EQ(report[8], qMakePair(36, 2));
    // The row's last child (the single 44) stays in the hand: position 1 + highest id 2.
    EXPECT_EQ(report[12], qMakePair(44, 3));
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(MeldPanelTest, SelectionMergeButtonMovesTheSelectedCards)
{
    tap(32);
    tap(40);
    // The panel picks the card for its merge button on a frame, so the taps alone would not show
    // yet.
    frames.step();
    EXPECT_EQ(panel->selectionMergeCardId(), 40);
    panel->MeldSelectedCardsOnButtonClick();
    EXPECT_EQ(panel->meldCardsParent()[0]->cards.size(), 2);
    EXPECT_EQ(find(32), nullptr);
    // -1 stands for no card. Melding uses up the selection, so the button and the counter's key
    // both have to go.
    EXPECT_EQ(panel->selectionMergeCardId(), -1);
    EXPECT_FALSE(store.hasKey(QStringLiteral("Selection_Counter")));
}

} // namespace rummy::test
