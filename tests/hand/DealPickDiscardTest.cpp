// Dealing, picks from both decks, discards, the other players, drops.
#include "HandFixture.h"

namespace rummy::test {

// The group ids come as 2, 0, 2, 1. Group 2 is met first and takes cards 1 and 3, then group 0
// takes card 2 and group 1 takes card 4: slots follow the order of the cards, not the size of the
// ids.
TEST_F(HandTest, DealBuildsSlotsByFirstAppearanceOfGroupId)
{
    const QList<CardModel> cards = {card(1, "HEART", 2, 2), card(2, "CLUB", 3, 0), card(3, "SPADE", 4, 2),
                                    card(4, "DIAMOND", 5, 1)};
    seat(cards);
    hand->StartDealing(cards);
    EXPECT_EQ(rowIds(), (QList<QList<int>>{{1, 3}, {2}, {4}}));
    EXPECT_EQ(hand->handRow().spacing(), -100);
    EXPECT_TRUE(anim->IsInShrinkState);
    EXPECT_TRUE(hand->decksVisible());
    EXPECT_EQ(requests.count(QStringLiteral("GROUP_HAND_CARDS")), 0) << "only 4 cards";
}

// The dealing event itself must empty the hand, before any frame runs. The new cards then arrive
// over the following frames.
TEST_F(HandTest, ANewDealClearsAHandLeftFromTheLastDealAtOnceThenDealsTheNewOne)
{
    // The last deal's hand is still shown: its result came while the link was down.
    dealThirteen(false);
    ASSERT_EQ(hand->handCardCount(), 13);
    // Ids 200 to 212 share nothing with the old hand, so find() tells the two deals apart. i / 4
    // gives groups of 4, 4, 4 and 1 cards.
    QList<CardModel> next;
    for (int i = 0; i < 13; ++i)
        next << card(200 + i, "HEART", 1 + i, i / 4);
    QJsonObject e = ownTurn();
    e[QStringLiteral("eventType")] = QStringLiteral("CARD_DEALING");
    set(e, QStringLiteral("data/liveGameModel/playerModels/1/inHandCardList"), json(next));
    set(e, QStringLiteral("data/liveGameModel/playerModels/1/turn"), false);
    feed(e);
    EXPECT_EQ(hand->handCardCount(), 0) << "no stale card stays in view or in play during the deal";
    // The hand is filled over several frames, so the count is awaited and not read straight after
    // the event.
    ASSERT_TRUE(frames.stepUntil([&] { return hand->handCardCount() == 13; }, 1200));
    EXPECT_TRUE(find(200) && find(212));
    EXPECT_FALSE(find(32));
}

// A full deal sends exactly one report. Both the order of the keys and the JSON text inside
// card_group are compared literally, so reordering a field fails here even if the values stay the
// same.
TEST_F(HandTest, DealReportsTheGroupingWithKeysInOrder)
{
    dealThirteen();
    ASSERT_EQ(requests.sent.size(), 1);
    const sfs2x::SfsObject& r = requests.sent.first();
    EXPECT_EQ(r.keys(), (QStringList{"table_id", "table_event_type", "card_group"}));
    EXPECT_EQ(r.getText(QStringLiteral("table_id")), kTableId);
    EXPECT_TRUE(r.getText(QStringLiteral("card_group"))
                    .startsWith(QStringLiteral("[{\"id\":32,\"suit\":\"CLUB\",\"rank\":6,\"groupId\":0,\"cutJoker\":false,"
                                               "\"openDeck\":false,\"suitReArrange\":\"\"},{\"id\":33,")));
    EXPECT_TRUE(r.getText(QStringLiteral("card_group")).endsWith(QStringLiteral("\"groupId\":3,\"cutJoker\":false,\"openDeck\":false,\"suitReArrange\":\"\"}]")));
    // Only the right-most card of the row is free of the ray blocker; its neighbour 43, the last
    // of the slot before, has it on.
    EXPECT_EQ(find(44)->rayBlocker(), false) << "right-most card open";
    EXPECT_EQ(find(43)->rayBlocker(), true);
}

// Runs four cases: a printed joker and a suit card made with the extra true flag, each on a later
// turn and on the first turn. Both kinds must be refused later and accepted first.
TEST_F(HandTest, OpenDeckJokerIsRefusedExceptOnTheFirstTurn)
{
    for (const CardModel& joker : {card(900, "JOKER", 0), card(901, "DIAMOND", 8, 0, true)}) {
        for (bool firstTurn : {false, true}) {
            QJsonObject e = ownTurn();
            set(e, QStringLiteral("data/liveGameModel/playerModels/1/inHandCardList"), json(thirteen()));
            set(e, QStringLiteral("data/liveGameModel/gamePlayCardModel/openDeckCardList"), QJsonArray{json(joker)});
            set(e, QStringLiteral("data/liveGameModel/firstTurn"), firstTurn);
            feed(e);
            hand->StartDealing(thirteen());
            // The deal may have sent its own report; clearing leaves only what the pick sends.
            requests.sent.clear();
            hand->PickOpenDeckCard();
            EXPECT_EQ(requests.count(QStringLiteral("CARD_PICKED")), firstTurn ? 1 : 0) << joker.id;
            EXPECT_EQ(hand->isCardPicked(), firstTurn);
            if (!firstTurn)
                EXPECT_EQ(line(), QStringLiteral("You can not pick joker"));
            // An accepted pick leaves this flag set. Carried into the next round, it could get the
            // joker refused as a second pick, with a different line.
            hand->setIsCardPicked(false);
        }
    }
}

// One pick uses up the turn for both decks: the open and the closed deck are each tried again and
// the count of requests stays at 1.
TEST_F(HandTest, SecondPickInATurnIsRefused)
{
    dealThirteen();
    hand->ClosedDeckTap();
    EXPECT_EQ(requests.count(QStringLiteral("CARD_PICKED")), 1);
    hand->PickOpenDeckCard();
    hand->ClosedDeckTap();
    EXPECT_EQ(requests.count(QStringLiteral("CARD_PICKED")), 1);
    EXPECT_EQ(line(), QStringLiteral("You have already picked card"));
    // Just past the three seconds, so the line has to be gone by now.
    frames.advance(3.1);
    EXPECT_EQ(line(), QStringLiteral("<hidden>")) << "shown for 3 s";
}

// Neither deck sends anything when the turn is another player's; the player only gets a line.
TEST_F(HandTest, PickOutOfTurnWaits)
{
    dealThirteen(false);
    hand->ClosedDeckTap();
    hand->PickOpenDeckCard();
    EXPECT_EQ(requests.count(QStringLiteral("CARD_PICKED")), 0);
    EXPECT_EQ(line(), QStringLiteral("Please wait for your turn"));
}

// With a single card in the open deck, the pick leaves it empty. The picture changes in the same
// call, without waiting for a frame or for an answer from the server.
TEST_F(HandTest, PickingTheOnlyOpenCardShowsTheEmptyDeckAtOnce)
{
    QJsonObject e = ownTurn();
    set(e, QStringLiteral("data/liveGameModel/playerModels/1/inHandCardList"), json(thirteen()));
    set(e, QStringLiteral("data/liveGameModel/gamePlayCardModel/openDeckCardList"), QJsonArray{json(card(77, "HEART", 9))});
    feed(e);
    hand->StartDealing(thirteen());
    EXPECT_EQ(hand->openDeckSprite(), QStringLiteral("qrc:/rummy/cards/HEART_9.svg"));
    hand->PickOpenDeckCard();
    EXPECT_EQ(hand->openDeckSprite(), QStringLiteral("qrc:/rummy/cards/EMPTY_CARD.svg"));
    const auto picks = requests.of(QStringLiteral("CARD_PICKED"));
    ASSERT_EQ(picks.size(), 1);
    // The key list is compared in order, so it also fixes that the pick carries the player's token
    // and says which deck was used.
    EXPECT_EQ(picks[0].keys(), (QStringList{"table_id", "table_event_type", "auth_token", "is_close_deck"}));
    EXPECT_FALSE(picks[0].getBool(QStringLiteral("is_close_deck"), true));
    EXPECT_TRUE(hand->flyingCard().isVisible());
    EXPECT_EQ(hand->flyingCard().EndingScale, 1.4);
    // The card is not in the hand until the flight has ended; only then is 77 the last card of the
    // last slot and the count 14.
    ASSERT_TRUE(frames.stepUntil([&] { return !hand->flyingCard().TakingAnim; }, 600));
    EXPECT_EQ(rowIds().last().last(), 77);
    EXPECT_EQ(hand->handCardCount(), 14);
}

// The picked card, 146, joins the last slot, which held only 44, and becomes the new right-most
// card. The blockers have to move with it: off for 146, on again for 44.
TEST_F(HandTest, ClosedDeckPickLandsAtTheRightEndOfTheLastSlot)
{
    dealThirteen();
    hand->ClosedDeckTap();
    EXPECT_TRUE(requests.of(QStringLiteral("CARD_PICKED")).last().getBool(QStringLiteral("is_close_deck")));
    EXPECT_EQ(hand->handCardCount(), 13) << "the card joins when the flight lands";
    EXPECT_FALSE(hand->animationFinished());
    ASSERT_TRUE(frames.stepUntil([&] { return hand->animationFinished(); }, 600));
    EXPECT_EQ(rowIds().last(), (QList<int>{44, 146}));
    EXPECT_EQ(hand->rightLastCard(), find(146));
    EXPECT_FALSE(find(146)->rayBlocker());
    EXPECT_TRUE(find(44)->rayBlocker()) << "the old right-most card is blocked again";
    // The one report is the deal's own. A hand of 14 is between pick and discard, and the grouping
    // is sent for 13 cards.
    EXPECT_EQ(requests.count(QStringLiteral("GROUP_HAND_CARDS")), 1) << "14 cards are not reported";
}

// A server that keeps the next closed card to itself names it in the pick's own
// event: the card flies face down and joins the hand once named, whichever comes first.
TEST_F(HandTest, AClosedPickTheServerNamesLaterJoinsWhenNamed)
{
    // Both orders have to end the same way. In one the name comes during the flight and the
    // landing adds the card; in the other the landing finds no name and the event adds it.
    for (const bool namedInFlight : {false, true}) {
        SCOPED_TRACE(namedInFlight ? "named in flight" : "named after landing");
        QJsonObject e = ownTurn();
        e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_TURN_FINISH");
        set(e, QStringLiteral("data/liveGameModel/playerModels/1/inHandCardList"), json(thirteen()));
        set(e, QStringLiteral("data/liveGameModel/gamePlayCardModel/closeDeck"), QJsonValue::Null);
        feed(e);
        hand->StartDealing(thirteen());
        hand->ClosedDeckTap();
        EXPECT_EQ(hand->closedDeckFlight().GetOpenCardSprite(), QStringLiteral("qrc:/rummy/cards/BACK.svg")) << "face down";
        // Built from the earlier event, so its hand list still has the thirteen old cards. Card
        // 146 is named only in the picked part and must be taken from there.
        QJsonObject picked = e;
        picked[QStringLiteral("eventType")] = QStringLiteral("CARD_PICKED");
        set(picked, QStringLiteral("data/liveGameModel/gamePlayCardModel/picked"),
            QJsonObject{{"auth_token", kOwnToken}, {"cardModel", json(card(146, "HEART", 12))}, {"closeDeck", true},
                        {"declare", false}});
        if (namedInFlight) {
            feed(picked);
            EXPECT_EQ(hand->closedDeckFlight().GetOpenCardSprite(), QStringLiteral("qrc:/rummy/cards/HEART_12.svg")) << "turned up";
            // Naming the card turns its picture up but does not add it: while it flies, the hand
            // stays at 13.
            EXPECT_EQ(hand->handCardCount(), 13);
        }
        ASSERT_TRUE(frames.stepUntil([&] { return !hand->closedDeckFlight().inFlight(); }, 600));
        if (!namedInFlight) {
            EXPECT_EQ(hand->handCardCount(), 13) << "nothing to add before the card is named";
            feed(picked);
        }
        EXPECT_EQ(hand->handCardCount(), 14);
        EXPECT_TRUE(find(146));
        // The same event again must find the card already in the hand; otherwise the count would
        // go to 15.
        feed(picked);
        EXPECT_EQ(hand->handCardCount(), 14) << "a repeated event adds nothing";
    }
}

// The turn is taken away between the tap and the landing. The landing has to look at the turn
// again, since the hand the server now holds has only the thirteen cards.
TEST_F(HandTest, PickFlightLandingAfterTheTurnPassedAddsNothing)
{
    dealThirteen();
    hand->ClosedDeckTap();
    seat(thirteen(), false);
    ASSERT_TRUE(frames.stepUntil([&] { return hand->animationFinished(); }, 600));
    EXPECT_EQ(hand->handCardCount(), 13);
}

// Starts each test in the middle of a turn with 14 cards: the thirteen dealt, and 146 picked from
// the closed deck and landed behind 44.
class PickedHandTest : public HandTest
{
protected:
    void SetUp() override
    {
        HandTest::SetUp();
        dealThirteen();
        hand->ClosedDeckTap();
        // The card joins on landing, so the tests need the flight over. A failure here keeps the
        // test body from running on a hand of 13.
        ASSERT_TRUE(frames.stepUntil([&] { return hand->animationFinished(); }, 600));
        // Drops the deal's report and the pick, so the tests count from zero.
        requests.sent.clear();
    }
};

// A discard needs exactly one chosen card. With two raised, nothing is sent and all 14 stay.
TEST_F(PickedHandTest, DiscardWithTwoSelectedAsksForOneCard)
{
    tap(32);
    tap(33);
    hand->DiscardButton();
    EXPECT_EQ(requests.count(QStringLiteral("PLAYER_TURN_FINISH")), 0);
    EXPECT_EQ(line(), QStringLiteral("Please pick a card"));
    EXPECT_EQ(hand->handCardCount(), 14);
}

// The order of the two requests matters: the turn end names the card thrown, and the grouping
// after it describes the 13 cards that are left.
TEST_F(PickedHandTest, DiscardSendsTheCardThenTheThirteenCardGrouping)
{
    tap(37);
    hand->DiscardButton();
    ASSERT_EQ(requests.sent.size(), 2);
    const sfs2x::SfsObject& finish = requests.sent[0];
    EXPECT_EQ(finish.getText(QStringLiteral("table_event_type")), QStringLiteral("PLAYER_TURN_FINISH"));
    EXPECT_EQ(finish.keys(), (QStringList{"table_id", "table_event_type", "discarded_card", "is_declare", "auth_token"}));
    EXPECT_EQ(finish.getText(QStringLiteral("discarded_card")),
              QStringLiteral("{\"id\":37,\"suit\":\"CLUB\",\"rank\":7,\"groupId\":1,\"cutJoker\":false,\"openDeck\":false,"
                             "\"suitReArrange\":\"\"}"));
    EXPECT_FALSE(finish.getBool(QStringLiteral("is_declare"), true));
    EXPECT_EQ(finish.getText(QStringLiteral("auth_token")), kOwnToken);
    EXPECT_EQ(requests.sent[1].getText(QStringLiteral("table_event_type")), QStringLiteral("GROUP_HAND_CARDS"));
    EXPECT_EQ(groupsOf(requests.lastGroup()).size(), 13);
    // The card leaves the hand at once, while its picture is still flying to the open deck.
    EXPECT_EQ(find(37), nullptr);
    EXPECT_EQ(hand->handCardCount(), 13);
    EXPECT_TRUE(hand->flyingCard().isVisible());
    EXPECT_TRUE(hand->flyingCard().DiscardAnim);
    ASSERT_TRUE(frames.stepUntil([&] { return !hand->flyingCard().isVisible(); }, 600));
}

// A discard the server refuses leaves the hand as it was: the card goes back to its
// place in its group, and the server's message shows (a line at the table, or the
// alert when the table itself is gone).
TEST_F(PickedHandTest, ARefusedDiscardPutsTheCardBackWhereItWas)
{
    // The flag selects the form of the refusal: a table event that carries the hand, or a bare
    // invalid status without any table data.
    struct Case
    {
        const char* refusal;
        bool tableGone;
    };
    const Case cases[] = {{"It is not your turn", false},
                          {"This game was stopped by the server. Your entry was refunded.", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        // Taken anew in each round, because the second round plays on the hand that the first one
        // restored.
        const QList<QList<int>> before = rowIds();
        // Copied before the discard, so the server's snapshot below still holds 38, as it would
        // when the discard was refused.
        QList<CardModel> held;
        for (Card* card : hand->inHandCards())
            held << card->cardModel;
        tap(38); // the middle of its group
        hand->DiscardButton();
        ASSERT_EQ(find(38), nullptr);
        QJsonObject e = ownTurn();
        set(e, QStringLiteral("data/liveGameModel/playerModels/1/inHandCardList"), json(held));
        if (c.tableGone) {
            // This answer carries no hand, so the card and its place can come only from what was
            // kept at the discard.
            e = QJsonObject{{"status", "invalid"}, {"message", c.refusal}, {"eventType", "PLAYER_TURN_FINISH"}};
        } else {
            e[QStringLiteral("eventType")] = QStringLiteral("INFO_MESSAGE");
            e[QStringLiteral("message")] = QString::fromLatin1(c.refusal);
        }
        feed(e);
        // Compares slots and order, so a card put back at the end of its group, or in a group of
        // its own, would fail.
        EXPECT_EQ(rowIds(), before);
        EXPECT_EQ(hand->handCardCount(), 14);
        EXPECT_FALSE(hand->flyingCard().isVisible());
        if (c.tableGone) {
            ASSERT_TRUE(ui.alert);
            EXPECT_EQ(ui.alert->message, QString::fromLatin1(c.refusal));
        } else {
            EXPECT_EQ(line(), QString::fromLatin1(c.refusal));
        }
    }
}

// A turn end that confirms the discard must also forget the card kept for putting back. A later
// message for another reason would otherwise bring 37 back as a fourteenth card.
TEST_F(PickedHandTest, AnAcceptedDiscardIsNotPutBackByALaterRefusal)
{
    tap(37);
    hand->DiscardButton();
    QJsonObject done = ownTurn();
    // Read after the discard, so this list has 13 cards and lacks 37: the server agrees with the
    // hand on screen.
    QList<CardModel> after;
    for (Card* card : hand->inHandCards())
        after << card->cardModel;
    set(done, QStringLiteral("data/liveGameModel/playerModels/1/inHandCardList"), json(after));
    set(done, QStringLiteral("data/liveGameModel/playerModels/1/turn"), false);
    done[QStringLiteral("eventType")] = QStringLiteral("PLAYER_TURN_FINISH");
    feed(done);
    // Only the event type and the message change; the snapshot stays the accepted one.
    done[QStringLiteral("eventType")] = QStringLiteral("INFO_MESSAGE");
    done[QStringLiteral("message")] = QStringLiteral("Your hand can no longer be changed");
    feed(done);
    EXPECT_EQ(find(37), nullptr);
    EXPECT_EQ(hand->handCardCount(), 13);
}

// Here the player threw nothing and the server chose 40. The hand on screen has 14 cards, so 40
// has to be taken out to match the 13 of the snapshot.
TEST_F(PickedHandTest, ServerDiscardOnTheOwnBehalfRemovesThatCard)
{
    QJsonObject e = ownTurn();
    QList<CardModel> after = thirteen();
    after.removeIf([](const CardModel& c) { return c.id == 40; });
    after.append(card(146, "HEART", 7, 3));
    set(e, QStringLiteral("data/liveGameModel/playerModels/1/inHandCardList"), json(after));
    set(e, QStringLiteral("data/liveGameModel/playerModels/1/turn"), false);
    set(e, QStringLiteral("data/liveGameModel/gamePlayCardModel/discarded"),
        QJsonObject{{"auth_token", kOwnToken}, {"cardModel", json(card(40, "DIAMOND", 6))}, {"closeDeck", false}, {"declare", false}});
    e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_TURN_FINISH");
    table->isAnimRun = true;
    feed(e);
    EXPECT_EQ(find(40), nullptr);
    EXPECT_EQ(hand->handCardCount(), 13);
    // No trace of a selection may stay in the store once the turn has ended this way.
    EXPECT_FALSE(store.hasKey(QStringLiteral("Selection_Counter")));
}

// Both sides count 13 cards: the screen has 14 less 37, the server 14 less 40. Equal counts
// therefore prove nothing, and the ids must be compared for the difference to show.
TEST_F(PickedHandTest, HandDiscardCrossingTheServerDiscardIsRebuiltFromTheSnapshot)
{
    tap(37);
    hand->DiscardButton(); // the player threw 37; the server had already thrown 40 on time-out
    QJsonObject e = ownTurn();
    QList<CardModel> server = thirteen();
    server.removeIf([](const CardModel& c) { return c.id == 40; });
    server.append(card(146, "HEART", 7, 3));
    set(e, QStringLiteral("data/liveGameModel/playerModels/1/inHandCardList"), json(server));
    set(e, QStringLiteral("data/liveGameModel/playerModels/1/turn"), false);
    e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_TURN_FINISH");
    // The discard has already sent its own grouping. Clearing makes sure the one read below was
    // sent after the rebuild.
    requests.sent.clear();
    feed(e);
    EXPECT_NE(find(37), nullptr);
    EXPECT_EQ(find(40), nullptr);
    EXPECT_EQ(hand->handCardCount(), 13);
    EXPECT_EQ(rowIds().size(), 4) << "groups kept";
    const auto report = groupsOf(requests.lastGroup());
    // The report follows the server's cards with their groups: 37 is back in group 1 and the
    // picked 146 is in group 3.
    EXPECT_TRUE(report.contains(qMakePair(37, 1)));
    EXPECT_TRUE(report.contains(qMakePair(146, 3)));
}

// The first turn end leaves the turn with someone else, so the drop stays armed and nothing is
// sent. The second gives the player the turn: one drop goes out and the arming is cleared, so it
// cannot fire again on a later turn.
TEST_F(HandTest, ArmedAutoDropGoesOnTheFirstTurnEndGivingTheTurn)
{
    dealThirteen(false);
    table->buttonStats()->isAutoDrop = true;
    seat(thirteen(), false, QStringLiteral("PLAYER_TURN_FINISH"));
    EXPECT_EQ(requests.count(QStringLiteral("PLAYER_DROP")), 0);
    EXPECT_TRUE(table->buttonStats()->isAutoDrop);
    seat(thirteen(), true, QStringLiteral("PLAYER_TURN_FINISH"));
    const auto drops = requests.of(QStringLiteral("PLAYER_DROP"));
    ASSERT_EQ(drops.size(), 1);
    EXPECT_EQ(drops[0].keys(), (QStringList{"table_id", "table_event_type", "auth_token"}));
    EXPECT_FALSE(table->buttonStats()->isAutoDrop);
    EXPECT_FALSE(table->buttonStats()->autoDropOn());
}

TEST_F(HandTest, DropConfirmedShowsTheDroppedHandThatSpreadsBlocked)
{
    dealThirteen();
    // Opened first, so that finding it shrunk after the drop shows that the drop did it.
    anim->setIsInShrinkState(false);
    hand->DropRequest();
    ASSERT_TRUE(ui.alert);
    // The question, then what the drop costs (a middle drop: the player has picked before).
    EXPECT_EQ(ui.alert->message,
              QStringLiteral("Are you sure, you want to drop?\nA middle drop costs 40 points (80 chips)."));
    // The drop is sent on acceptance, and the hand turns into a dropped one in the same call,
    // without waiting for the server.
    ui.pressAccept();
    EXPECT_EQ(requests.count(QStringLiteral("PLAYER_DROP")), 1);
    EXPECT_TRUE(hand->handRow().hasDropBackCard());
    EXPECT_TRUE(anim->IsInShrinkState);
    EXPECT_TRUE(find(32)->dropped());
    EXPECT_FALSE(find(32)->draggable());
    find(32)->tap();
    EXPECT_FALSE(find(32)->IsCardSelected) << "a dropped card ignores taps";

    // The button works as a switch: the first press spreads the dropped hand and puts a blocker on
    // its cards, the second folds it and takes the blocker off.
    hand->OnDropBackCardBtn();
    EXPECT_FALSE(anim->IsInShrinkState);
    EXPECT_TRUE(find(32)->dropBlocker());
    EXPECT_TRUE(hand->dropCardAnimBtn());
    hand->OnDropBackCardBtn();
    EXPECT_TRUE(anim->IsInShrinkState);
    EXPECT_FALSE(find(32)->dropBlocker());
    EXPECT_FALSE(hand->dropCardAnimBtn());
}

// After a pick the open question no longer fits the turn. It is closed without an answer, so no
// drop is sent.
TEST_F(HandTest, PickingClosesAnOpenDropConfirmation)
{
    dealThirteen();
    hand->DropRequest();
    ASSERT_TRUE(ui.alert);
    hand->ClosedDeckTap();
    // The alert is looked at only after a frame has run.
    frames.step();
    EXPECT_FALSE(ui.alert);
    EXPECT_FALSE(hand->dropConfirmationOpen());
    EXPECT_EQ(requests.count(QStringLiteral("PLAYER_DROP")), 0);
}

// A show or drop question left open past the turn closes itself and sends nothing.
TEST_F(HandTest, TurnQuestionsCloseWhenTheTurnHasPassed)
{
    // The show question and the drop question are separate dialogs, and both have to follow the
    // turn.
    for (const bool show : {false, true}) {
        SCOPED_TRACE(show ? "show" : "drop");
        seat(thirteen(), true, QStringLiteral("PLAYER_TURN_FINISH"));
        show ? hand->FinishButton() : hand->DropRequest();
        ASSERT_TRUE(ui.alert);
        // A frame with the turn still on shows that the check made on each frame does not close
        // the question too early.
        frames.step();
        ASSERT_TRUE(ui.alert) << "open while the turn lasts";
        seat(thirteen(), false, QStringLiteral("PLAYER_TURN_FINISH"));
        frames.step();
        EXPECT_FALSE(ui.alert);
        EXPECT_FALSE(hand->turnQuestionOpen());
        EXPECT_FALSE(hand->dropConfirmationOpen());
    }
    // Counted over both rounds: closing a question by itself must never act as a yes.
    EXPECT_EQ(requests.count(QStringLiteral("PLAYER_DROP")), 0);
    EXPECT_EQ(requests.count(QStringLiteral("PLAYER_TURN_FINISH")), 0);
}

TEST_F(HandTest, AnotherPlayersPickFliesToTheirSeat)
{
    dealThirteen(false);
    // The seat's place has to be known before the event, since the flight takes its target from
    // the layout.
    layout.reportSeat(1, {100, 50});
    QJsonObject e = ownTurn();
    set(e, QStringLiteral("data/liveGameModel/gamePlayCardModel/picked"),
        QJsonObject{{"auth_token", kPlayer0Token}, {"cardModel", json(card(5, "CLUB", 4))}, {"closeDeck", false}, {"declare", false}});
    e[QStringLiteral("eventType")] = QStringLiteral("CARD_PICKED");
    feed(e);
    // The seat is looked up by token, and its slot gives the target; the index in the player list
    // is not used for it.
    const Player* seat0 = table->playerHolder()->visibleSeatOf(kPlayer0Token);
    ASSERT_NE(seat0, nullptr);
    EXPECT_TRUE(hand->flyingCard().isVisible());
    EXPECT_TRUE(hand->flyingCard().TakingAnim);
    EXPECT_EQ(hand->flyingCard().TargetPos, layout.seat(seat0->slot()));
    // A card going to another player shrinks almost to nothing, while one picked by the player
    // grows to 1.4.
    EXPECT_EQ(hand->flyingCard().EndingScale, 0.05);
    // The card came from the open deck, so it flies face up.
    EXPECT_EQ(hand->flyingCard().GetOpenCardSprite(), QStringLiteral("qrc:/rummy/cards/CLUB_4.svg"));
}

// A selected card is part of the setup, because the selection list and the right-most card both
// refer to cards of the hand and have to be emptied with it.
TEST_F(HandTest, ClearingEmptiesEverything)
{
    dealThirteen();
    tap(32);
    hand->ResetGameplay();
    EXPECT_EQ(hand->handCardCount(), 0);
    EXPECT_EQ(hand->handRow().slotCount(), 0);
    EXPECT_TRUE(hand->selectedCardList().isEmpty());
    EXPECT_FALSE(hand->decksVisible());
    EXPECT_EQ(hand->rightLastCard(), nullptr);
}

} // namespace rummy::test

namespace rummy::test {

// The server's new top card arrives while the discard is in the air. Showing it at once would put
// CLUB 7 on the deck and in flight at the same time, so the old picture is kept until the landing.
TEST_F(PickedHandTest, OpenDeckPictureWaitsForTheFlightToLand)
{
    const QString before = hand->openDeckSprite();
    tap(37);
    hand->DiscardButton();
    ASSERT_TRUE(hand->flyingCard().DiscardAnim);
    // The server's turn end names 37 as the new top card while it still flies.
    QJsonObject e = ownTurn();
    QList<CardModel> after = thirteen();
    after.removeIf([](const CardModel& c) { return c.id == 37; });
    after.append(card(146, "HEART", 7, 3));
    set(e, QStringLiteral("data/liveGameModel/playerModels/1/inHandCardList"), json(after));
    set(e, QStringLiteral("data/liveGameModel/gamePlayCardModel/openDeckCardList"), QJsonArray{json(card(37, "CLUB", 7))});
    e[QStringLiteral("eventType")] = QStringLiteral("UPDATE_DECK_CARDS");
    feed(e);
    EXPECT_EQ(hand->openDeckSprite(), before);
    ASSERT_TRUE(frames.stepUntil([&] { return hand->animationFinished(); }, 600));
    // The picture is read one frame after the flight has ended.
    frames.step();
    EXPECT_EQ(hand->openDeckSprite(), QStringLiteral("qrc:/rummy/cards/CLUB_7.svg"));
}

// The turn is the player's and the picked flag is off, so the discard flight is the only reason
// left to refuse the tap. It gives the same line as a tap out of turn.
TEST_F(PickedHandTest, OpenDeckTapDuringADiscardFlightWaits)
{
    tap(37);
    hand->DiscardButton();
    seat(thirteen(), true);
    hand->setIsCardPicked(false);
    hand->PickOpenDeckCard();
    EXPECT_EQ(requests.count(QStringLiteral("CARD_PICKED")), 0);
    EXPECT_EQ(line(), QStringLiteral("Please wait for your turn"));
}

// The announcement is made once: markShown sets the flag that shownOrVisible reads, so later
// frames do not start it again.
TEST_F(HandTest, NextGameIsAnnouncedOnceAfterTheResultCloses)
{
    bool shown = false;
    hand->resultHooks.shownOrVisible = [&] { return shown; };
    // This stays at 5 on every call, so the 4 seen a second later shows that the hand counts down
    // by itself from the first value.
    hand->resultHooks.timeAfterCloseResultPanel = [] { return 5; };
    hand->resultHooks.markShown = [&] { shown = true; };
    seat(thirteen(), false, QStringLiteral("GAME_PLAY_RESULT"));
    frames.step();
    EXPECT_EQ(line(), QStringLiteral("Game will start in 5"));
    frames.advance(1.0);
    EXPECT_EQ(line(), QStringLiteral("Game will start in 4"));
    EXPECT_TRUE(shown);
}

} // namespace rummy::test
