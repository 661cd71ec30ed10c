// The receiving algorithm and the event handlers, fed with snapshot fixtures.
#include "TableFixture.h"

#include "session/ServerManager.h"
#include "table/ConnectionNotice.h"

#include <QLoggingCategory>

using namespace rummy;
using namespace rummy::test;

namespace {

// Takes the event by value, so the caller's object stays as it was. The event name picks the
// handler, which lets one snapshot serve several events.
QJsonObject withEvent(QJsonObject e, const QString& name)
{
    e[QStringLiteral("eventType")] = name;
    return e;
}

} // namespace

using DispatcherTest = TableTest;

TEST_F(DispatcherTest, RefusedEventAlertsAndOkLeavesTheTable)
{
    feed(QStringLiteral("dealing.json"));
    // The first deal has logged its own calls. Clearing them lets the empty log below prove that
    // the refused event ran no handler.
    log.calls.clear();
    QJsonObject e = loadFixture(QStringLiteral("dealing.json"));
    e[QStringLiteral("status")] = QStringLiteral("invalid");
    e[QStringLiteral("message")] = QStringLiteral("Table closed");
    feed(e);
    EXPECT_TRUE(ui.calls.contains(QStringLiteral("hideLoader")));
    ASSERT_TRUE(ui.alert);
    EXPECT_EQ(ui.alert->message, QStringLiteral("Table closed"));
    EXPECT_EQ(ui.alert->acceptTitle, QStringLiteral("Ok"));
    EXPECT_FALSE(ui.alert->hasRejectButton());
    EXPECT_TRUE(log.calls.isEmpty()); // nothing handled before the press
    ui.pressAccept();
    // The request still names the table although RunningTableId is empty afterwards, so the id has
    // to be read before the reset clears it.
    EXPECT_TRUE(log.has(QStringLiteral("send PLAYER_LEAVE_TABLE ") + kTableId));
    EXPECT_TRUE(CacheMemory::RunningTableId.isEmpty());
    EXPECT_TRUE(ui.showing.contains(Screens::lobbyView));
    EXPECT_TRUE(log.has(QStringLiteral("anim.DisableRoom")));
}

TEST_F(DispatcherTest, EventsThatAreNotForThisTableAreDropped)
{
    struct Case
    {
        const char* what;
        // Edits the event or the shared running table id, so both kinds of mismatch fit in one
        // table of cases.
        std::function<void(QJsonObject&)> change;
    };
    const Case cases[] = {
        {"other table id", [](QJsonObject& e) { setAt(e, QStringLiteral("data/id"), QStringLiteral("T999")); }},
        {"no snapshot", [](QJsonObject& e) { e.remove(QStringLiteral("data")); }},
        {"null snapshot", [](QJsonObject& e) { e[QStringLiteral("data")] = QJsonValue::Null; }},
        {"no running table", [](QJsonObject&) { CacheMemory::RunningTableId.clear(); }},
    };
    for (const Case& c : cases) {
        // The id is static and the last case clears it, so each round sets it again before its own
        // change.
        CacheMemory::RunningTableId = kTableId;
        QJsonObject e = loadFixture(QStringLiteral("dealing.json"));
        c.change(e);
        feed(e);
        // A dropped event is not even kept as the snapshot. The cases share one table, so a
        // snapshot kept by an early case would also fail the later ones.
        EXPECT_EQ(table->snapshot(), nullptr) << c.what;
        EXPECT_TRUE(log.calls.isEmpty()) << c.what;
        EXPECT_FALSE(ui.alert) << c.what;
    }
}

TEST_F(DispatcherTest, UnknownOrMiscasedEventOnlyKeepsTheSnapshot)
{
    // The second name differs from a handled event only in case, so names must match exactly. The
    // snapshot and CurrentEvent are still updated, but no handler runs.
    for (const QString& name : {QStringLiteral("NO_SUCH_EVENT"), QStringLiteral("card_dealing"),
                                QStringLiteral("PLAYER_AUTO_PLAY")}) {
        log.calls.clear();
        feed(withEvent(loadFixture(QStringLiteral("dealing.json")), name));
        ASSERT_NE(table->snapshot(), nullptr);
        EXPECT_EQ(table->CurrentEvent, name);
        EXPECT_TRUE(log.calls.isEmpty()) << name.toStdString();
    }
}

TEST_F(DispatcherTest, InvalidJsonPacketChangesNothing)
{
    // One packet is cut off and one is empty. Neither parses, so there is no status to read, and
    // handling ends before the snapshot or the screen is touched.
    table->onGamePlayEventPacket("{\"status\":\"valid\",");
    table->onGamePlayEventPacket(QByteArray());
    EXPECT_EQ(table->snapshot(), nullptr);
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(DispatcherTest, DealWithAnimationDealsTheOwnHandWhenItEnds)
{
    feed(QStringLiteral("dealing.json"));
    // Comparing the whole list fixes the order and rules out extra calls. Above all, the hand has
    // not been dealt yet at this point.
    EXPECT_EQ(log.calls, (QStringList{QStringLiteral("audio.StopTimer"), QStringLiteral("result.ClearAuthTokens"),
                                      QStringLiteral("hand.ResetSlots"), QStringLiteral("anim.StartDistribution")}));
    ASSERT_TRUE(animations.distributionEnd);
    // The fake keeps the end callback, and calling it stands for the animation finishing. The 13
    // cards are dealt from there.
    animations.distributionEnd();
    EXPECT_TRUE(log.has(QStringLiteral("hand.StartDealing 13")));
    EXPECT_TRUE(seat(0)->isVisible());
    EXPECT_TRUE(seat(3)->isVisible());
}

TEST_F(DispatcherTest, FirstTurnEndDoesNotAnimateTheDiscardButTheNextDoes)
{
    feed(QStringLiteral("dealing.json"));
    feed(withEvent(loadFixture(QStringLiteral("own-turn-14.json")), QStringLiteral("PLAYER_TURN_FINISH")));
    // The discard flight depends on isAnimRun left by the event before. The count goes 0, 1, 1:
    // the first turn end skips it, the second runs it, and the one after a plain drop skips it
    // again.
    EXPECT_EQ(log.count(QStringLiteral("hand.OtherPlayersDiscardCard")), 0);
    EXPECT_TRUE(buttons()->isGameSarted);
    feed(withEvent(loadFixture(QStringLiteral("own-turn-14.json")), QStringLiteral("PLAYER_TURN_FINISH")));
    EXPECT_EQ(log.count(QStringLiteral("hand.OtherPlayersDiscardCard")), 1);

    // A plain drop clears it again for the next turn end.
    feed(withEvent(loadFixture(QStringLiteral("own-turn-14.json")), QStringLiteral("PLAYER_DROP")));
    EXPECT_FALSE(table->isAnimRun);
    feed(withEvent(loadFixture(QStringLiteral("own-turn-14.json")), QStringLiteral("PLAYER_TURN_FINISH")));
    EXPECT_EQ(log.count(QStringLiteral("hand.OtherPlayersDiscardCard")), 1);
}

TEST_F(DispatcherTest, TurnEndStepsInOrder)
{
    seatOwnTurn();
    log.calls.clear();
    // Set beforehand, so that false at the end shows the turn end clearing the pick.
    hand.picked = true;
    feed(withEvent(loadFixture(QStringLiteral("own-turn-14.json")), QStringLiteral("PLAYER_TURN_FINISH")));
    // The first three calls and the last one are fixed. What runs between them is left open, so
    // steps can be added there without breaking this test.
    EXPECT_EQ(log.calls.mid(0, 3), (QStringList{QStringLiteral("audio.StopTimer"), QStringLiteral("hand.AutoDrop"),
                                                QStringLiteral("audio.PlayerTurn")}));
    EXPECT_EQ(log.calls.last(), QStringLiteral("hand.SetOpenDeckCards"));
    EXPECT_FALSE(hand.picked);
    EXPECT_TRUE(seat(0)->isTimerStart); // the own seat holds the turn
}

TEST_F(DispatcherTest, OwnDropShowsTheDroppedHandOnce)
{
    QJsonObject e = withEvent(loadFixture(QStringLiteral("own-turn-14.json")), QStringLiteral("PLAYER_DROP"));
    // A wrong show puts the own player out of the deal just as a drop does, so the hand shrinks
    // here too.
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/playerEnum"), QStringLiteral("WRONG_SHOW"));
    // A selection left from the turn must not outlive the hand, or the button rules would go on
    // counting it.
    store.setInt(QStringLiteral("Selection_Counter"), 1);
    seatOwnTurn();
    feed(e);
    EXPECT_TRUE(log.has(QStringLiteral("anim.IsInShrinkState 0")));
    EXPECT_TRUE(log.has(QStringLiteral("hand.ShrinkOrStrechForDrop 1")));
    EXPECT_FALSE(store.hasKey(QStringLiteral("Selection_Counter")));
    EXPECT_TRUE(table->isDropOnTimeOut);
    // The turn player showed wrongly: its discard flies to the finish slot.
    EXPECT_TRUE(log.has(QStringLiteral("hand.FlyDiscardToFinishSlot SPADE_5")));
    // A plain drop leaves this false. After a wrong show it is true, so the next turn end may
    // animate.
    EXPECT_TRUE(table->isAnimRun);
    // The same drop arrives a second time. The shrink count stays at 1, so a repeated event does
    // not run it on a hand already dropped.
    feed(e);
    EXPECT_EQ(log.count(QStringLiteral("hand.ShrinkOrStrechForDrop 1")), 1);
}

TEST_F(DispatcherTest, ReEntryWithPickedCardGivesFourteenCardsInTheLastGroup)
{
    feed(QStringLiteral("existing-player-join.json"));
    // The hand list holds 13 cards and the picked card comes separately in the snapshot. The
    // re-entry joins them before dealing.
    ASSERT_EQ(hand.dealt.size(), 14);
    const CardModel& picked = hand.dealt.last();
    EXPECT_EQ(picked.id, 147);
    // Index 12 is the last of the 13 hand cards. The picked card takes over its group and opens no
    // new one.
    EXPECT_EQ(picked.groupId, hand.dealt[12].groupId);
    // After an own return the current event is the last one of the live game, not the join event
    // that brought the snapshot.
    EXPECT_EQ(table->CurrentEvent, QStringLiteral("CARD_PICKED"));
    EXPECT_TRUE(buttons()->isGameSarted);
    const int clear = int(log.calls.indexOf(QStringLiteral("hand.ClearList")));
    const int resetSlots = int(log.calls.indexOf(QStringLiteral("hand.ResetSlots")));
    const int deal = int(log.calls.indexOf(QStringLiteral("hand.StartDealing 14")));
    // indexOf gives -1 for a missing call, so the check on clear and the two comparisons also
    // prove that all three calls were made. Old cards go first, then the slots, then the new deal.
    EXPECT_TRUE(clear >= 0 && clear < resetSlots && resetSlots < deal);
    EXPECT_TRUE(log.has(QStringLiteral("anim.IsInShrinkState 1")));
    EXPECT_TRUE(log.has(QStringLiteral("anim.ShrinkOrStrechCards")));
}

TEST_F(DispatcherTest, ReEntryKeepsGroupsInFirstAppearanceOrder)
{
    // Groups 2, 0, 1: the picked card joins group 1, the last to appear.
    QJsonObject e = loadFixture(QStringLiteral("existing-player-join.json"));
    const QString hand0 = QStringLiteral("data/liveGameModel/playerModels/1/inHandCardList/");
    // Cards 0 to 3 go in group 2, cards 4 to 7 in group 0 and cards 8 to 12 in group 1. Choosing
    // the highest group number would give 2, so the order of appearance has to decide.
    for (int i = 0; i < 13; ++i)
        setAt(e, hand0 + QString::number(i) + QStringLiteral("/groupId"), i < 4 ? 2 : i < 8 ? 0 : 1);
    feed(e);
    ASSERT_EQ(hand.dealt.size(), 14);
    EXPECT_EQ(hand.dealt.last().groupId, 1);
}

TEST_F(DispatcherTest, ReEntryDoesNotDuplicateAPickedCardAlreadyInHand)
{
    QJsonObject e = loadFixture(QStringLiteral("existing-player-join.json"));
    // Gives the picked card the id of a card already in the hand list. Cards are matched by id, so
    // the deal stays at 13.
    setAt(e, QStringLiteral("data/liveGameModel/gamePlayCardModel/picked/cardModel/id"), 32);
    feed(e);
    EXPECT_EQ(hand.dealt.size(), 13);
}

TEST_F(DispatcherTest, AnotherPlayersReturnChangesOnlyTheMarks)
{
    QJsonObject e = loadFixture(QStringLiteral("existing-player-join.json"));
    // This token says who came back. With another player's token the own hand is not dealt again
    // and play is not switched on.
    setAt(e, QStringLiteral("data/rejoinedUserAuthToken"), kPlayer0Token);
    feed(e);
    EXPECT_TRUE(log.calls.isEmpty());
    EXPECT_FALSE(buttons()->isGameSarted);
    EXPECT_EQ(table->CurrentEvent, QStringLiteral("EXISTING_PLAYER_JOIN_TABLE"));
}

TEST_F(DispatcherTest, ReEntryDuringTheTossRunsTheToss)
{
    QJsonObject e = withEvent(loadFixture(QStringLiteral("toss.json")), QStringLiteral("EXISTING_PLAYER_JOIN_TABLE"));
    // Without the own token this would count as another player's return, which starts nothing.
    setAt(e, QStringLiteral("data/rejoinedUserAuthToken"), kOwnToken);
    feed(e);
    // No cards are out during the toss, so the return must not take the path that clears the slots
    // and deals.
    EXPECT_FALSE(log.has(QStringLiteral("hand.ResetSlots")));
    EXPECT_TRUE(table->cutForSeat()->cutForSeatObjs[0]->isVisible());
    EXPECT_EQ(line(), QStringLiteral("player0 won the toss"));
}

TEST_F(DispatcherTest, ReEntryReplaysTheLastEvent)
{
    struct Case
    {
        QString lastEvent;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("GAME_PLAY_RESULT"), QStringLiteral("result.ShowResult 1 0")},
        {QStringLiteral("GAME_END"), QStringLiteral("result.Hide")},
        {QStringLiteral("PLAYER_TURN_FINISH"), QStringLiteral("hand.AutoDrop")},
    };
    for (const Case& c : cases) {
        // The log is cleared for each case but the table is not, so each return has to work on
        // whatever the one before left behind.
        log.calls.clear();
        QJsonObject e = loadFixture(QStringLiteral("existing-player-join.json"));
        setAt(e, QStringLiteral("data/liveGameModel/eventType"), c.lastEvent);
        feed(e);
        EXPECT_TRUE(log.has(c.expected)) << c.lastEvent.toStdString();
    }
}

TEST_F(DispatcherTest, AnotherPlayerDeclaringIsAnnounced)
{
    QJsonObject e = withEvent(loadFixture(QStringLiteral("own-turn-14.json")), QStringLiteral("REQUEST_MELD_CARD"));
    // The declaring player is the one who holds the turn, so the turn moves to player2, whose name
    // must appear in the line.
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/turn"), false);
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/2/turn"), true);
    feed(e);
    EXPECT_EQ(line(), QStringLiteral("player2 Declared, please wait for validation"));
    EXPECT_TRUE(log.has(QStringLiteral("hand.OtherPlayersDiscardCard")));
    // The countdown belongs to the own declaration and must not start for somebody else's.
    EXPECT_FALSE(log.has(QStringLiteral("hand.UpdateTimer")));
}

TEST_F(DispatcherTest, DeclarePhaseStartsTheOwnCountdownOrShowsTheResult)
{
    feedAs(QStringLiteral("declaration.json"), QStringLiteral("REQUEST_MELD_CARD"));
    EXPECT_TRUE(log.has(QStringLiteral("hand.UpdateTimer")));
    EXPECT_FALSE(results.showing);

    QJsonObject e = withEvent(loadFixture(QStringLiteral("declaration.json")), QStringLiteral("REQUEST_MELD_CARD"));
    // The own melds have already reached the server, so there is nothing left to count down for
    // and the result opens.
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/meldCardReceived"), true);
    feed(e);
    EXPECT_TRUE(log.has(QStringLiteral("result.ShowResult 1 0")));
}

TEST_F(DispatcherTest, MeldsReceivedWhileOwnPlayerDroppedHidesTheHand)
{
    QJsonObject e = withEvent(loadFixture(QStringLiteral("declaration.json")), QStringLiteral("RECEIVED_MELD_CARD"));
    // A dropped player has no cards to meld. The finish card and the line still appear, but the
    // hand area is hidden, where an active player's is shown.
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/playerEnum"), QStringLiteral("DROP"));
    feed(e);
    EXPECT_TRUE(log.has(QStringLiteral("hand.SetFinishCardFace DIAMOND_1")));
    EXPECT_TRUE(log.has(QStringLiteral("hand.SetHandAreaVisible 0")));
    EXPECT_EQ(line(), QStringLiteral("Please meld your cards"));
    EXPECT_TRUE(log.has(QStringLiteral("audio.OnShow")));
}

TEST_F(DispatcherTest, MeldsReceivedAsksTheOwnPlayerToMeld)
{
    feed(QStringLiteral("declaration.json"));
    EXPECT_EQ(line(), QStringLiteral("Please meld your cards"));
    EXPECT_TRUE(log.has(QStringLiteral("hand.SetHandAreaVisible 1")));
    // The decks stay while the own melds are still due. They go only in the second half, once the
    // melds have been received.
    EXPECT_FALSE(log.has(QStringLiteral("hand.SetAllDeck 0")));
    EXPECT_TRUE(seat(0)->isInitialRingVisible()); // the declare time runs on the initial ring
    EXPECT_DOUBLE_EQ(seat(0)->time, 30);

    QJsonObject e = loadFixture(QStringLiteral("declaration.json"));
    // The same event with the own melds in: now the result opens at once.
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/meldCardReceived"), true);
    feed(e);
    EXPECT_TRUE(log.has(QStringLiteral("result.ShowResult 1 0")));
    EXPECT_TRUE(log.has(QStringLiteral("hand.SetAllDeck 0")));
}

TEST_F(DispatcherTest, MeldsReceivedWithoutLiveGameDoesNothing)
{
    QJsonObject e = withEvent(loadFixture(QStringLiteral("declaration.json")), QStringLiteral("RECEIVED_MELD_CARD"));
    // The event is still valid and still carries its table data, so it gets as far as the handler.
    // The handler has to stop before its first call, the sound included.
    removeAt(e, QStringLiteral("data/liveGameModel"));
    feed(e);
    EXPECT_TRUE(log.calls.isEmpty());
}

TEST_F(DispatcherTest, ResultClearsSeatsAndShowsTheDeal)
{
    feed(QStringLiteral("result.json"));
    // The hand is cleared before the result opens. The full list also shows that no other side is
    // called.
    EXPECT_EQ(log.calls, (QStringList{QStringLiteral("hand.ResetGameplay"), QStringLiteral("result.SwitchGroup 0"),
                                      QStringLiteral("result.ShowResult 1 0")}));
}

TEST_F(DispatcherTest, GameEndClosesTheAlertAndClearsTheHand)
{
    // The alert, the selection and the result panel are all set up first, so each check below sees
    // a real change and not a default.
    ui.showAlert(QStringLiteral("something"));
    store.setInt(QStringLiteral("Selection_Counter"), 2);
    results.showing = true;
    feed(QStringLiteral("game-end.json"));
    EXPECT_FALSE(ui.alert);
    EXPECT_FALSE(results.showing);
    EXPECT_FALSE(store.hasKey(QStringLiteral("Selection_Counter")));
    EXPECT_EQ(log.calls.last(), QStringLiteral("hand.ResetGameplay"));
}

TEST_F(DispatcherTest, RemovalOfThePoolWinnerOpensTheWinnerPopup)
{
    QJsonObject e = withEvent(loadFixture(QStringLiteral("result.json")), QStringLiteral("PLAYER_REMOVED"));
    // The leading zeros show that the server's message is passed on as text and not parsed or
    // reformatted.
    e[QStringLiteral("message")] = QStringLiteral("You won 0090 chips");
    // The prize flag on the own player turns this removal into a win. The popup then takes the
    // place of the plain alert.
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/prizeWinner"), true);
    feed(e);
    EXPECT_EQ(results.winnerDetails, QStringLiteral("In Pool 101"));
    EXPECT_EQ(results.winnerFee, QStringLiteral("50"));
    EXPECT_EQ(results.winnerMessage, QStringLiteral("You won 0090 chips"));
    EXPECT_FALSE(ui.alert);
    ASSERT_TRUE(results.winnerClose);
    // Closing the popup does the same as Ok on an ordinary removal: the table is given up and its
    // id cleared.
    results.winnerClose();
    EXPECT_TRUE(CacheMemory::RunningTableId.isEmpty());
}

TEST_F(DispatcherTest, OtherRemovalShowsTheMessageAndOkResets)
{
    QJsonObject e = withEvent(loadFixture(QStringLiteral("dealing.json")), QStringLiteral("PLAYER_REMOVED"));
    e[QStringLiteral("message")] = QStringLiteral("Removed for inactivity");
    feed(e);
    ASSERT_TRUE(ui.alert);
    EXPECT_EQ(ui.alert->message, QStringLiteral("Removed for inactivity"));
    ui.pressAccept();
    EXPECT_TRUE(CacheMemory::RunningTableId.isEmpty());
    EXPECT_FALSE(log.has(QStringLiteral("send PLAYER_LEAVE_TABLE ") + kTableId)); // removed, not leaving
    // Leaving the table must empty every seat, or the next table would open with players of this
    // one.
    for (Player* p : table->playerHolder()->players)
        EXPECT_FALSE(p->isVisible());
}

TEST_F(DispatcherTest, ResetTableRunsInOrder)
{
    feed(QStringLiteral("dealing.json"));
    log.calls.clear();
    table->ResetTable();
    // The panels and offers end first, then the room goes, and the hand is cleared last. A new
    // reset step has to find its place in this exact list.
    EXPECT_EQ(log.calls, (QStringList{QStringLiteral("result.Hide"), QStringLiteral("offers.EndTableOffers"),
                                      QStringLiteral("anim.DisableRoom"), QStringLiteral("hand.ResetGameplay")}));
    EXPECT_TRUE(CacheMemory::RunningTableId.isEmpty());
    EXPECT_TRUE(ui.showing.contains(Screens::lobbyView));
}

TEST_F(DispatcherTest, WithoutAnimationSideTheRoomHidesAfterItsExit)
{
    // Without an animation side nobody else takes the room off the screen, so the table has to run
    // the exit and hide it by itself.
    table->setAnimationController(nullptr);
    table->ResetTable();
    EXPECT_TRUE(ui.calls.contains(QStringLiteral("exit gameRoom")));
    // The room is still there after 0.5 s and gone after 0.65 s, so it is hidden only once the
    // exit has had time to play.
    frames.advance(0.5);
    EXPECT_TRUE(ui.showing.contains(Screens::gameRoom));
    frames.advance(0.15);
    EXPECT_FALSE(ui.showing.contains(Screens::gameRoom));
}

TEST_F(DispatcherTest, FocusRefreshesOnlyARunningGameOnScreen)
{
    // A refresh needs a snapshot, a live game in it and the focus gained. Each of the first three
    // checks lacks one of these, and the last has them all.
    table->onApplicationFocus(true);
    EXPECT_TRUE(log.calls.isEmpty()); // no snapshot yet
    feed(QStringLiteral("waiting-for-game.json"));
    log.calls.clear();
    table->onApplicationFocus(true);
    EXPECT_TRUE(log.calls.isEmpty()); // no live game
    feed(QStringLiteral("own-turn-14.json"));
    // Feeding an event logs calls of its own, so the log is emptied before each focus change.
    log.calls.clear();
    table->onApplicationFocus(false);
    EXPECT_TRUE(log.calls.isEmpty());
    table->onApplicationFocus(true);
    EXPECT_EQ(log.calls, QStringList{QStringLiteral("send REFRESH_TABLE ") + kTableId});
}

TEST_F(DispatcherTest, QuitGivesTheScreenBackAndLeaves)
{
    QList<bool> screen;
    // Hooked up before the deal, so the list catches both calls: on when the table starts and off
    // when the app quits.
    table->keepScreenOn = [&](bool on) { screen << on; };
    feed(QStringLiteral("dealing.json"));
    table->onApplicationQuit();
    EXPECT_EQ(screen, (QList<bool>{true, false}));
    EXPECT_TRUE(log.has(QStringLiteral("send PLAYER_LEAVE_TABLE ") + kTableId));
}

TEST_F(DispatcherTest, RefreshReplacesSeatsAndRunsTheTurnEnd)
{
    seatOwnTurn();
    // The result timer is refreshed here because the panel is open when the snapshot comes in.
    results.showing = true;
    log.calls.clear();
    feed(withEvent(loadFixture(QStringLiteral("own-turn-14.json")), QStringLiteral("REFRESH_TABLE")));
    EXPECT_TRUE(log.has(QStringLiteral("result.UpdateTimer")));
    EXPECT_TRUE(log.has(QStringLiteral("audio.StopSounds")));
    // This call is a step of the turn end, so finding it shows that the refresh went on into that
    // handler.
    EXPECT_TRUE(log.has(QStringLiteral("hand.AutoDrop")));
}

TEST_F(DispatcherTest, SplitAndRejoinOffersReachTheirPanels)
{
    results.showing = true;
    // The split button is switched on before the details are filled in, and the server's message
    // goes through unchanged.
    table->onSplitPacket(R"({"status":"valid","message":"Split?","data":{"time":5,"splits":[]}})");
    EXPECT_EQ(log.calls, (QStringList{QStringLiteral("result.SplitButton 1"), QStringLiteral("split.SetSplitDetails Split?")}));
    log.calls.clear();
    // Both packets carry the same time, so it is the single entry in the list that proves the
    // refused one was ignored.
    table->onRejoinPacket(R"({"status":"invalid","data":{"time":9}})");
    table->onRejoinPacket(R"({"status":"valid","data":{"time":9}})");
    EXPECT_EQ(log.calls, QStringList{QStringLiteral("rejoin.SetRejoinDetails 9")});
}

TEST_F(DispatcherTest, TokensNeverReachTheLog)
{
    QStringList captured;
    // A Qt message handler is a plain function pointer, so the lambda cannot capture. The static
    // pointer gives it a way to the local list.
    static QStringList* sink = nullptr;
    sink = &captured;
    // Turns on every log level of these categories. With some of them off, a token written at that
    // level would go unnoticed.
    QLoggingCategory::setFilterRules(QStringLiteral("rummy.*=true"));
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { sink->append(text); });
    for (const char* f : {"waiting-for-player.json", "toss.json", "dealing.json", "own-turn-14.json",
                          "existing-player-join.json", "declaration.json", "result.json", "game-end.json"})
        feed(QString::fromLatin1(f));
    // The refusal and the broken packet take their own paths through the receiver, and those paths
    // may log as well.
    QJsonObject refused = loadFixture(QStringLiteral("dealing.json"));
    refused[QStringLiteral("status")] = QStringLiteral("invalid");
    feed(refused);
    table->onGamePlayEventPacket("{broken");
    // Put back before the checks. The list dies with this test, and a handler left in place would
    // go on writing to it.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    // An empty capture would pass the search below without having tested anything.
    EXPECT_FALSE(captured.isEmpty());
    for (const QString& text : captured)
        for (const QString& part : {QStringLiteral("a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5")})
            EXPECT_FALSE(text.contains(part)) << text.toStdString();
}

TEST_F(DispatcherTest, SessionDeliversTableEventsOffersAndHooks)
{
    ServerManager server(frames.loop);
    // A second handler next to the fixture's own table, so that what it holds can only have come
    // through the session.
    GameTableEventHandler attached(frames.loop);
    attached.AttachToSession(server);
    ASSERT_TRUE(server.GameTableCallback);
    QJsonObject e = loadFixture(QStringLiteral("dealing.json"));
    // The session hands over raw bytes, so this path includes the parsing that the feed helpers
    // also go through.
    server.GameTableCallback(QJsonDocument(e).toJson(QJsonDocument::Compact));
    ASSERT_NE(attached.snapshot(), nullptr);
    EXPECT_EQ(attached.CurrentEvent, QStringLiteral("CARD_DEALING"));

    attached.buttonStats()->isGameSarted = true;
    attached.buttonStats()->isAutoDrop = true;
    server.hooks.clearGameStarted();
    EXPECT_FALSE(attached.buttonStats()->isGameSarted);
    // The hook before has cleared the flag. It is set again so that onPlayGame has something to
    // clear, along with the auto-drop choice.
    attached.buttonStats()->isGameSarted = true;
    server.hooks.onPlayGame();
    EXPECT_FALSE(attached.buttonStats()->isGameSarted);
    EXPECT_FALSE(attached.buttonStats()->isAutoDrop);
    // Nothing in this test gives the handler a result panel. The hook must still answer, and the
    // answer is no.
    EXPECT_FALSE(server.hooks.isResultPanelShowing());
    ASSERT_TRUE(server.splitCallback);
    ASSERT_TRUE(server.rejoinCallback);
}

// A move the server leaves unanswered: after 2 s on a live link the notice says so and
// holds taps; the next table event, even a refusal, takes it away. A lost link says
// "Reconnecting…" instead, and a report that has no answer starts no wait.
TEST_F(TableTest, AMoveUnansweredForTwoSecondsShowsTheWaitingNotice)
{
    seatOwnTurn();
    // The notice reads this through a reference each time it asks, so the test can cut the link
    // later by changing the variable.
    bool connected = true;
    ConnectionNotice notice(frames.loop, *table, [&] { return connected; }, [] { return true; });
    notice.requestSent(QStringLiteral("GROUP_HAND_CARDS"));
    // Well past the 2 s limit, so the missing notice comes from the kind of request and not from
    // too short a wait.
    frames.advance(3.0);
    EXPECT_FALSE(notice.showing()) << "the grouping report has no answer to wait for";

    notice.requestSent(QStringLiteral("CARD_PICKED"));
    frames.advance(1.9);
    EXPECT_FALSE(notice.showing());
    notice.requestSent(QStringLiteral("PLAYER_TURN_FINISH")); // the older move sets the time
    // By now 2.05 s have passed since the pick but only 0.15 s since the turn end. If the second
    // request restarted the clock, nothing would show yet.
    frames.advance(0.15);
    EXPECT_TRUE(notice.showing());
    EXPECT_EQ(notice.text(), QStringLiteral("Waiting for the server…"));
    // One event ends the wait for both open requests, whichever of them it answers.
    feedAs(QStringLiteral("own-turn-14.json"), QStringLiteral("CARD_PICKED"));
    EXPECT_FALSE(notice.showing()) << "the answer came";

    notice.requestSent(QStringLiteral("PLAYER_DROP"));
    frames.advance(2.1);
    ASSERT_TRUE(notice.showing());
    QJsonObject refused = loadFixture(QStringLiteral("own-turn-14.json"));
    refused[QStringLiteral("status")] = QStringLiteral("invalid");
    // A refused event runs no handler, so the notice has to learn of it earlier, when the event is
    // received.
    feed(refused);
    EXPECT_FALSE(notice.showing()) << "a refusal is an answer too";

    notice.requestSent(QStringLiteral("REQUEST_MELD_CARD"));
    frames.advance(0.5);
    // The link goes 0.5 s into the wait. When the 2 s are over, the state of the link decides
    // which text is shown, not its state when the move was sent.
    connected = false;
    frames.advance(2.0);
    // Only the start is compared, because more text follows it and is left open here.
    EXPECT_TRUE(notice.text().startsWith(QStringLiteral("Reconnecting… "))) << notice.text().toStdString();
}
