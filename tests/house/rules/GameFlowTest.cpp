/*
 * Plays whole deals of the card game through its public calls and checks state, event order,
 * points and settlement along the way. The tests share the fixture's game, its recorded event
 * names and a clock that moves only by seconds(), so timer limits can be hit exactly. A test
 * either runs straight to the first turn or calls start(), reads the starter, rigs the cards, and
 * then goes on to the deal and the turn. Seats are taken from starter() or turnPlayer() and the
 * others worked out from them, so no test depends on who won the toss. ASSERT guards the steps
 * that later lines build on, EXPECT the plain checks.
 */
#include "GameFixture.h"

using namespace house;
using house::test::GameFixture;

namespace {

// Adds nothing to the fixture; it gives these tests their own suite name.
class GameFlow : public GameFixture {};

// A hand that shows with the closed deck's top (H8), throwing D2 as the finish card.
const QString kShowHand = QStringLiteral("S1 S2 S3 H5 H6 H7 D9 C9 S9 C11 C12 C13 D2");
// Holds 3 + 4 + 3 + 3 = 13 cards. H8 is not in the dealt hand, so these groups can be turned into
// ids only after the starter has drawn it from the closed deck.
const QStringList kShowGroups = {QStringLiteral("S1 S2 S3"), QStringLiteral("H5 H6 H7 H8"),
                                 QStringLiteral("D9 C9 S9"), QStringLiteral("C11 C12 C13")};
// Three pure runs and 21 points of deadwood (D5 D6 S13).
const QString kLoserHand = QStringLiteral("S5 S6 S7 H2 H3 H4 D5 D6 C1 C2 C3 C4 S13");
// The last group is no meld: D5 and D6 lack a third card and S13 is of another suit, so it counts
// 5 + 6 + 10 = 21. Tests using these groups cut a 10, which makes no card here wild.
const QStringList kLoserGroups = {QStringLiteral("S5 S6 S7"), QStringLiteral("H2 H3 H4"),
                                  QStringLiteral("C1 C2 C3 C4"), QStringLiteral("D5 D6 S13")};

TEST_F(GameFlow, EventsAndStatesFromTossToFirstTurn)
{
    make(points(2), 2);
    game->start();
    EXPECT_EQ(events, QStringList{QStringLiteral("TOSS")});
    EXPECT_EQ(game->gameEnum(), QStringLiteral("TOSS"));
    ASSERT_GE(starter(), 0);
    // One millisecond short of the three-second toss: nothing may have fired yet. The next step of
    // 0.001 lands exactly on the limit, which must already count as expired.
    seconds(2.999);
    EXPECT_EQ(events.size(), 1);
    seconds(0.001);
    EXPECT_EQ(game->gameEnum(), QStringLiteral("RE_ARRANGE"));
    seconds(2);
    EXPECT_EQ(game->gameEnum(), QStringLiteral("GAME_DEALING"));
    EXPECT_EQ(game->round(), 1);
    seconds(3);
    // Four events by now, although the state has changed just as often under partly different
    // names: the event CARD_DEALING goes with the state GAME_DEALING, and PLAYER_TURN_FINISH also
    // announces the very first turn.
    EXPECT_EQ(events, (QStringList{"TOSS", "RE_ARRANGE", "CARD_DEALING", "PLAYER_TURN_FINISH"}));
    EXPECT_EQ(game->gameEnum(), QStringLiteral("PLAYER_TURN"));
    EXPECT_EQ(game->turnPlayer(), starter());
    EXPECT_TRUE(game->player(starter()).turn);
    EXPECT_EQ(game->player(starter()).turnEnum, QStringLiteral("PLAYER_TURN_INITIAL_TIMER"));
    EXPECT_TRUE(game->firstTurn());
    // With two seats, playerCount() - 1 - starter() is the other seat: 2 - 1 - 0 = 1 and 2 - 1 - 1
    // = 0. The formula would not name the dealer's neighbour at a larger table.
    EXPECT_TRUE(game->player(game->playerCount() - 1 - starter()).dealer);
    seconds(12.345);
    // Elapsed time is cut to whole seconds, 12.345 giving 12, while the remaining time keeps its
    // milliseconds: 30000 - 12345 = 17655.
    EXPECT_EQ(game->stateElapsedSeconds(), 12);
    EXPECT_EQ(game->msToNextTimer(), 30000 - 12345);
}

TEST_F(GameFlow, TurnTimesOutIntoExtraTimeThenAutoMove)
{
    make(points(2), 2);
    startToTurn();
    const int p = game->turnPlayer();
    seconds(30);
    EXPECT_EQ(events.last(), QStringLiteral("PLAYER_EXTRA_TIME"));
    EXPECT_EQ(game->player(p).turnEnum, QStringLiteral("PLAYER_TURN_EXTRA_TIME"));
    // Extra time is a timer of its own, so the elapsed count starts again at zero instead of
    // running on from 30.
    EXPECT_EQ(game->stateElapsedSeconds(), 0);
    seconds(15);
    // 30 + 15 seconds without a move make the game play for the seat: it draws from the closed
    // deck and throws that same card, so the hand is back at 13 and its other cards are untouched.
    EXPECT_EQ(events.mid(events.size() - 2), (QStringList{"CARD_PICKED", "PLAYER_TURN_FINISH"}));
    EXPECT_NE(game->turnPlayer(), p);
    EXPECT_EQ(game->player(p).hand.size(), 13);
    EXPECT_EQ(game->discarded().card->id, game->picked().card->id);  // the picked card goes back
    EXPECT_TRUE(game->picked().closeDeck);
}

TEST_F(GameFlow, ThirdMissedTurnInARowDrops)
{
    make(points(2), 2);
    startToTurn();
    const int first = game->turnPlayer();
    // A missed turn takes 45 seconds, 30 of normal and 15 of extra time. Four of them alternate
    // between the two seats, leaving each with two misses, one short of the limit.
    for (int turn = 0; turn < 4; ++turn)
        seconds(45);
    EXPECT_EQ(game->player(first).playerEnum, PlayerState::None);
    seconds(45);  // its third timeout
    EXPECT_EQ(game->player(first).playerEnum, PlayerState::MiddleDrop);
    EXPECT_EQ(game->player(first).points, 40);
    // Dropping one of two seats leaves a single player, which ends the deal at once.
    EXPECT_EQ(game->gameEnum(), QStringLiteral("GAME_RESULT"));
    EXPECT_EQ(game->player(1 - first).playerEnum, PlayerState::Winner);
}

TEST_F(GameFlow, OwnMoveResetsTheTimeoutCount)
{
    make(points(2), 2);
    startToTurn();
    const int first = game->turnPlayer();
    seconds(45);  // first misses
    seconds(45);  // other misses
    seconds(45);  // first misses again
    passTurn();   // other plays: its count starts over
    // Without this reset the first seat would stand at two misses and reach its third two timeouts
    // later, ending the deal before the other seat's third.
    passTurn();   // first plays: so does its count
    seconds(45);  // other: 1
    seconds(45);  // first: 1
    seconds(45);  // other: 2
    seconds(45);  // first: 2
    EXPECT_EQ(game->player(first).playerEnum, PlayerState::None);
    seconds(45);  // other: 3
    EXPECT_EQ(game->player(1 - first).playerEnum, PlayerState::MiddleDrop);
    EXPECT_EQ(game->player(first).playerEnum, PlayerState::Winner);
}

// Walks one turn through its allowed order, pick then discard, and tries each wrong move on the
// way. A refused call must leave the turn as it was, since the valid move right after it is
// expected to succeed.
TEST_F(GameFlow, PickAndDiscardRules)
{
    make(points(2), 2);
    startToTurn();
    const int p = game->turnPlayer();
    const int other = 1 - p;
    const int firstCard = game->player(p).hand.first().card.id;
    EXPECT_FALSE(game->discard(p, firstCard).ok);  // pick first
    EXPECT_FALSE(game->pick(other, true).ok);      // not its turn
    EXPECT_FALSE(game->drop(other).ok);
    // The id has to be read before the pick, because afterwards another card is on top.
    const int top = game->closedDeckTop()->id;
    ASSERT_TRUE(game->pick(p, true).ok);
    EXPECT_EQ(events.last(), QStringLiteral("CARD_PICKED"));
    EXPECT_EQ(game->picked().player, p);
    EXPECT_EQ(game->picked().card->id, top);
    EXPECT_EQ(game->player(p).hand.size(), 14);
    EXPECT_EQ(game->player(p).hand.last().card.id, top);
    EXPECT_FALSE(game->pick(p, false).ok);         // one pick a turn
    EXPECT_FALSE(game->drop(p).ok);                // no drop after a pick
    EXPECT_FALSE(game->discard(p, 99999).ok);
    ASSERT_TRUE(game->discard(p, firstCard).ok);
    EXPECT_EQ(game->openDeck().last().id, firstCard);
    EXPECT_EQ(game->player(p).discarded.last().id, firstCard);
    EXPECT_EQ(game->player(p).turnCounter, 1);
    // The first turn ends with the starter's discard, not after a full round of the table.
    EXPECT_FALSE(game->firstTurn());
    EXPECT_EQ(game->turnPlayer(), other);
    // The open pick takes the top card.
    ASSERT_TRUE(game->pick(other, false).ok);
    EXPECT_EQ(game->picked().card->id, firstCard);
    EXPECT_FALSE(game->picked().closeDeck);
}

TEST_F(GameFlow, JokerFromTheOpenDeckOnlyOnTheFirstTurn)
{
    make(points(2), 2);
    game->start();
    const int s = starter();
    QStringList hands(2);
    // The cut H7 makes every seven wild, so D7 here is a cut joker and J0 a printed one. The test
    // throws each of them in turn to offer both kinds to the other seat.
    hands[s] = QStringLiteral("J0 D7 S1 S2 S3 H5 H6 H7 D9 C9 S9 C11 C12");
    hands[1 - s] = kLoserHand;
    // The arguments are the cut card, the hands by seat, the open card and the closed deck with
    // its top card first.
    rig(QStringLiteral("H7"), hands, QStringLiteral("J0"), QStringLiteral("C8 C7 C6 C5"));
    toDeal();
    toTurn();
    EXPECT_EQ(game->wildRank(), 7);
    ASSERT_TRUE(game->pick(s, false).ok);  // a printed joker on the first turn
    ASSERT_TRUE(game->discard(s, cardId(s, QStringLiteral("J0"))).ok);
    // The joker on top is out of reach now that the first turn is over. The refusal does not use
    // up the turn's pick, so drawing from the closed deck still works.
    EXPECT_FALSE(game->pick(1 - s, false).ok);
    ASSERT_TRUE(game->pick(1 - s, true).ok);
    ASSERT_TRUE(game->discard(1 - s, game->picked().card->id).ok);
    ASSERT_TRUE(game->pick(s, true).ok);
    ASSERT_TRUE(game->discard(s, cardId(s, QStringLiteral("D7"))).ok);  // a wild card
    // The result is kept because the player must also be given a reason, not just a refusal.
    const ActionResult refused = game->pick(1 - s, false);
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.message.isEmpty());
}

TEST_F(GameFlow, DropBeforePickingAndMiddleDrop)
{
    make(points(4, 10, 10), 3);
    startToTurn();
    const int first = dropTurn();
    EXPECT_EQ(game->player(first).playerEnum, PlayerState::Drop);
    EXPECT_EQ(game->player(first).points, 20);
    EXPECT_EQ(events.mid(events.size() - 2), (QStringList{"PLAYER_DROP", "PLAYER_TURN_FINISH"}));
    const int second = game->turnPlayer();
    // Second and third each complete a turn here. That is what makes second's later drop a middle
    // drop at 40 points, where first, who dropped before playing, paid 20.
    passTurn();
    const int third = game->turnPlayer();
    passTurn();
    ASSERT_EQ(game->turnPlayer(), second);  // the dropped seat is skipped
    dropTurn();
    EXPECT_EQ(game->player(second).playerEnum, PlayerState::MiddleDrop);
    EXPECT_EQ(game->player(second).points, 40);
    EXPECT_EQ(game->gameEnum(), QStringLiteral("GAME_RESULT"));
    EXPECT_EQ(events.last(), QStringLiteral("GAME_PLAY_RESULT"));
    EXPECT_EQ(game->player(third).playerEnum, PlayerState::Winner);
    EXPECT_TRUE(game->player(third).gameWinner);
    EXPECT_EQ(game->player(third).points, 0);
    // Points: each loser pays points x value; the house keeps 10 % of the winnings.
    const Settlement s = game->settlement();
    // At 10 a point, 20 points cost 200 and 40 points cost 400. The winner's 600 is cut by the 10
    // % rake of 60 to 540, and -200 - 400 + 540 + 60 comes to 0.
    EXPECT_EQ(s.net[first], -200);
    EXPECT_EQ(s.net[second], -400);
    EXPECT_EQ(s.net[third], 540);
    EXPECT_EQ(s.rake, 60);
    EXPECT_EQ(ledgerSum(), 0);
    // The amounts are known as soon as the result is shown, but the settlement is marked done only
    // once the result phase is over.
    EXPECT_FALSE(s.done);
    resultOver();
    EXPECT_EQ(events.last(), QStringLiteral("GAME_END"));
    EXPECT_TRUE(game->finished());
    EXPECT_TRUE(game->settlement().done);
}

TEST_F(GameFlow, ValidShowThenTheOthersMeld)
{
    make(points(2, 5, 0), 2);
    game->start();
    const int s = starter();
    const int o = 1 - s;
    // Hands are indexed by seat, so they can be filled only after start() has settled the starter,
    // and must be rigged before the deal.
    QStringList hands(2);
    hands[s] = kShowHand;
    hands[o] = kLoserHand;
    rig(QStringLiteral("D10"), hands, QStringLiteral("H10"), QStringLiteral("H8 C8 C7"));
    toDeal();
    toTurn();
    ASSERT_TRUE(game->pick(s, true).ok);
    ASSERT_TRUE(game->declare(s, cardId(s, QStringLiteral("D2"))).ok);
    EXPECT_EQ(events.last(), QStringLiteral("REQUEST_MELD_CARD"));
    // Declaring does not leave the turn state yet: only the shower is asked for melds.
    // GAME_DECLARE follows when those melds prove valid, and then the others are asked.
    EXPECT_EQ(game->gameEnum(), QStringLiteral("PLAYER_TURN"));
    EXPECT_EQ(game->finishCard()->rank, 2);
    EXPECT_TRUE(game->discarded().declare);
    EXPECT_EQ(game->player(s).turnEnum, QStringLiteral("PLAYER_DECLARE_TIMER"));
    EXPECT_EQ(game->player(s).hand.size(), 13);
    EXPECT_FALSE(game->submitMelds(o, ids(o, kLoserGroups)).ok);  // not asked yet
    ASSERT_TRUE(game->submitMelds(s, ids(s, kShowGroups)).ok);
    EXPECT_EQ(game->gameEnum(), QStringLiteral("GAME_DECLARE"));
    EXPECT_EQ(events.last(), QStringLiteral("REQUEST_MELD_CARD"));
    EXPECT_EQ(game->player(s).playerEnum, PlayerState::Winner);
    EXPECT_TRUE(game->player(s).meldCardReceived);
    EXPECT_EQ(game->player(o).turnEnum, QStringLiteral("PLAYER_DECLARE_TIMER"));
    EXPECT_FALSE(game->regroup(s, {}).ok);  // a shown hand is final
    ASSERT_TRUE(game->submitMelds(o, ids(o, kLoserGroups)).ok);
    EXPECT_EQ(events.mid(events.size() - 2), (QStringList{"RECEIVED_MELD_CARD", "GAME_PLAY_RESULT"}));
    EXPECT_EQ(game->player(o).points, 21);
    EXPECT_EQ(game->player(o).hand.size(), 13);
    // Group ids count from 0 in the order submitted, so the last card of four groups has id 3.
    EXPECT_EQ(game->player(o).hand.last().groupId, 3);
    // 21 points at 5 each make 105, and with a rake of 0 the winner receives all of it.
    EXPECT_EQ(game->settlement().net[o], -105);
    EXPECT_EQ(game->settlement().net[s], 105);
    EXPECT_EQ(ledgerSum(), 0);
}

TEST_F(GameFlow, ShowWithAnUnfinishedHandIsAWrongShow)
{
    make(points(4, 1, 0), 3);
    game->start();
    const int s = starter();
    QStringList hands(3);
    hands[s] = kShowHand;
    hands[(s + 1) % 3] = kLoserHand;
    hands[(s + 2) % 3] = QStringLiteral("S4 S8 H9 H10 D1 D3 D7 D8 C5 C6 C10 H1 S11");
    rig(QStringLiteral("D10"), hands, QStringLiteral("H10"), QStringLiteral("H8 C8 C7"));
    toDeal();
    toTurn();
    ASSERT_TRUE(game->pick(s, true).ok);
    ASSERT_TRUE(game->declare(s, cardId(s, QStringLiteral("H8"))).ok);  // D2 stays unmelded
    // Counted after the declare and before the melds, while the finish card is held apart from the
    // open deck; the wrong show then adds exactly that one card.
    const int openBefore = int(game->openDeck().size());
    ASSERT_TRUE(game->submitMelds(s, ids(s, kShowGroups.mid(0, 1))).ok);
    EXPECT_EQ(game->player(s).playerEnum, PlayerState::WrongShow);
    EXPECT_EQ(game->player(s).points, 80);
    EXPECT_TRUE(events.contains(QStringLiteral("PLAYER_DROP")));
    EXPECT_EQ(game->openDeck().size(), openBefore + 1);  // the finish card is thrown
    EXPECT_FALSE(game->finishCard().has_value());
    // Play goes on for the other two.
    EXPECT_EQ(game->gameEnum(), QStringLiteral("PLAYER_TURN"));
    // Three seats are needed here: with two, the wrong show would end the deal instead of passing
    // the turn on.
    EXPECT_EQ(game->turnPlayer(), (s + 1) % 3);
}

TEST_F(GameFlow, DeclareTimeRunsOut)
{
    make(points(2, 1, 0), 2);
    game->start();
    const int s = starter();
    QStringList hands(2);
    hands[s] = kShowHand;
    hands[1 - s] = kLoserHand;
    rig(QStringLiteral("D10"), hands, QStringLiteral("H10"), QStringLiteral("H8 C8 C7"));
    toDeal();
    toTurn();
    ASSERT_TRUE(game->pick(s, true).ok);
    ASSERT_TRUE(game->declare(s, cardId(s, QStringLiteral("D2"))).ok);
    ASSERT_TRUE(game->submitMelds(s, ids(s, kShowGroups)).ok);
    // The other never melds: its hand counts as it lies, one ungrouped heap.
    seconds(30);
    EXPECT_EQ(game->gameEnum(), QStringLiteral("GAME_RESULT"));
    EXPECT_TRUE(game->player(1 - s).meldCardReceived);
    // S5 S6 S7 give 18, H2 H3 H4 give 9, D5 D6 give 11, C1 to C4 give 19 with the ace at 10, and
    // S13 gives 10: 67 in all. The runs in the hand save nothing because nobody grouped them.
    EXPECT_EQ(game->player(1 - s).points, 67);
}

TEST_F(GameFlow, ShowerWhoDoesNotMeldInTimeShowedWrong)
{
    make(points(2), 2);
    game->start();
    const int s = starter();
    QStringList hands(2);
    hands[s] = kShowHand;
    hands[1 - s] = kLoserHand;
    rig(QStringLiteral("D10"), hands, QStringLiteral("H10"), QStringLiteral("H8 C8 C7"));
    toDeal();
    toTurn();
    ASSERT_TRUE(game->pick(s, true).ok);
    ASSERT_TRUE(game->declare(s, cardId(s, QStringLiteral("D2"))).ok);
    // The shower has the same 30 seconds to meld, but running out costs it the show even though
    // its cards would have been valid.
    seconds(30);
    EXPECT_EQ(game->player(s).playerEnum, PlayerState::WrongShow);
    EXPECT_EQ(game->player(1 - s).playerEnum, PlayerState::Winner);
}

TEST_F(GameFlow, RegroupedHandIsWhatCountsAtTheResult)
{
    make(points(2, 1, 0), 2);
    game->start();
    const int s = starter();
    QStringList hands(2);
    hands[s] = kShowHand;
    hands[1 - s] = kLoserHand;
    rig(QStringLiteral("D10"), hands, QStringLiteral("H10"), QStringLiteral("H8 C8 C7"));
    toDeal();
    toTurn();
    const int o = 1 - s;
    // An id that is not in the hand makes the whole regrouping fail.
    EXPECT_FALSE(game->regroup(o, {{99999}}).ok);
    ASSERT_TRUE(game->regroup(o, ids(o, kLoserGroups)).ok);
    EXPECT_EQ(game->player(o).hand.first().groupId, 0);
    EXPECT_EQ(game->player(o).hand.last().groupId, 3);
    ASSERT_TRUE(game->pick(s, true).ok);
    ASSERT_TRUE(game->declare(s, cardId(s, QStringLiteral("D2"))).ok);
    ASSERT_TRUE(game->submitMelds(s, ids(s, kShowGroups)).ok);
    seconds(30);
    // The seat never submits melds, yet the grouping it made earlier is used when time runs out:
    // 21 points instead of the 67 of an ungrouped hand.
    EXPECT_EQ(game->player(o).points, 21);
}

TEST_F(GameFlow, ClosedDeckIsReshuffledFromTheOpenDeckButItsTop)
{
    make(points(2), 2);
    game->start();
    QStringList hands(2);
    hands[starter()] = kShowHand;
    hands[1 - starter()] = kLoserHand;
    rig(QStringLiteral("D10"), hands, QStringLiteral("H10"), QStringLiteral("H8 C8 C7"));
    toDeal();
    toTurn();
    EXPECT_EQ(game->closedDeckCount(), 3);
    // Each passed turn moves one card from the closed to the open deck: closed 3 to 1, open 1 to
    // 3. The next pick empties the closed deck, so the two older open cards refill it and the top
    // one stays.
    passTurn();
    passTurn();
    EXPECT_EQ(game->closedDeckCount(), 1);
    EXPECT_EQ(game->openDeck().size(), 3);
    const int p = game->turnPlayer();
    const int top = game->openDeck().last().id;
    ASSERT_TRUE(game->pick(p, true).ok);
    EXPECT_EQ(events.last(), QStringLiteral("UPDATE_DECK_CARDS"));
    EXPECT_EQ(game->closedDeckCount(), 2);
    ASSERT_EQ(game->openDeck().size(), 1);
    EXPECT_EQ(game->openDeck().last().id, top);
}

TEST_F(GameFlow, DisconnectedSeatIsPlayedOnAutoPlayTime)
{
    make(points(2), 2);
    startToTurn();
    const int away = 1 - game->turnPlayer();
    game->setConnected(away, false);
    EXPECT_EQ(events.last(), QStringLiteral("PLAYER_AUTO_PLAY"));
    EXPECT_TRUE(game->player(away).autoPlay);
    EXPECT_TRUE(game->player(away).disconnected);
    passTurn();
    ASSERT_EQ(game->turnPlayer(), away);
    // A seat on auto-play gets 10 seconds instead of 30, and no extra time after them.
    EXPECT_EQ(game->msToNextTimer(), 10000);
    seconds(10);
    EXPECT_FALSE(events.contains(QStringLiteral("PLAYER_EXTRA_TIME")));
    EXPECT_NE(game->turnPlayer(), away);
    EXPECT_EQ(game->player(away).hand.size(), 13);
    // The sixth auto-played turn in a row drops the seat.
    for (int turn = 0; turn < 5; ++turn) {
        // The connected seat plays its own turn, then the absent one times out. With the
        // auto-played turn above, five rounds make six, twice the three misses allowed to a
        // connected seat.
        passTurn();
        seconds(10);
    }
    EXPECT_EQ(game->player(away).playerEnum, PlayerState::MiddleDrop);
}

TEST_F(GameFlow, ReconnectedSeatPlaysAgain)
{
    make(points(2), 2);
    startToTurn();
    const int away = 1 - game->turnPlayer();
    game->setConnected(away, false);
    game->setConnected(away, true);
    EXPECT_FALSE(game->player(away).autoPlay);
    passTurn();
    // Coming back before its turn begins gives the seat the full 30 seconds again.
    EXPECT_EQ(game->msToNextTimer(), 30000);
}

TEST_F(GameFlow, LeavingMidDealIsADrop)
{
    make(points(2, 10, 0), 2);
    startToTurn();
    // The seat that leaves is not on turn; leaving is accepted where drop() would be refused. It
    // has not played yet, so it pays the early drop: 20 points at 10 each, 200.
    const int leaver = 1 - game->turnPlayer();
    ASSERT_TRUE(game->leave(leaver).ok);
    EXPECT_TRUE(game->player(leaver).leave);
    EXPECT_EQ(game->player(leaver).playerEnum, PlayerState::Drop);
    EXPECT_EQ(game->gameEnum(), QStringLiteral("GAME_RESULT"));
    EXPECT_EQ(game->settlement().net[leaver], -200);
    EXPECT_FALSE(game->leave(leaver).ok);
}

}  // namespace

// A deal won because nobody else is left in it: the winner showed no melds, and the
// record says so; what the others did is kept as it happened.
TEST_F(GameFlow, AWinnerLeftAloneIsNotMarkedAsHavingMelded)
{
    struct Case {
        const char* name;
        int players;
        bool wrongShow;
    };
    // Three players need two drops to leave one seat, while two players need a single wrong show.
    // Both paths must end with a winner who was never asked for melds.
    for (const Case c : {Case{"the others drop", 3, false}, Case{"the other shows wrong", 2, true}}) {
        SCOPED_TRACE(c.name);
        make(points(4, 10, 10), c.players);
        startToTurn();
        const int first = c.wrongShow ? wrongShow() : dropTurn();
        if (!c.wrongShow) dropTurn();
        ASSERT_EQ(game->gameEnum(), QStringLiteral("GAME_RESULT"));
        // Stays -1 if no seat is marked as winner, so the check after the loop stops the test
        // before the value is used as a seat.
        int winner = -1;
        for (int i = 0; i < game->playerCount(); ++i)
            if (game->player(i).gameWinner) winner = i;
        ASSERT_GE(winner, 0);
        EXPECT_NE(winner, first);
        EXPECT_EQ(game->player(winner).playerEnum, PlayerState::Winner);
        EXPECT_FALSE(game->player(winner).meldCardReceived);
        EXPECT_TRUE(game->player(first).meldCardReceived) << "the shown or dropped hand was received";
    }
}
