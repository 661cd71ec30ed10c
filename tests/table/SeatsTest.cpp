// Seat rotation and slots, names and amounts, state marks, turn rings and the discard history.
#include "TableFixture.h"

#include "foundation/DeploymentSettings.h"

using namespace rummy;
using namespace rummy::test;

using SeatsTest = TableTest;

namespace {

// One entry per slot in the holder's order, with a dash for a hidden seat, so a single list
// comparison checks both who sits where and which slots stay empty.
QStringList slotNames(const PlayerHolder& holder)
{
    QStringList names;
    for (const Player* p : holder.players)
        names << (p->isVisible() ? p->playerName() : QStringLiteral("-"));
    return names;
}

// The 6-seat fixture with only the given seats kept (others emptied).
QJsonObject seatsOnly(const QList<int>& keep)
{
    // Only the player inside a chair is removed. The chair stays in the list, so the indexes of
    // later chairs do not shift, and the live game's player list is left as it was. The own player
    // is player1 in chair 1: leaving 1 out of the list gives a table watched without a seat.
    QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
    for (int i = 0; i < 6; ++i)
        if (!keep.contains(i))
            removeAt(e, QStringLiteral("data/chairListModel/chairModels/%1/playerModel").arg(i));
    e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_TAKE_SEAT");
    return e;
}

} // namespace

// The n-th player in seating order takes the n-th slot of the list, so three players sit at 0, 2
// and 3. Two players get 0 and 3. Counts outside 1 to 6 give an empty list and not a clamped one.
TEST(SlotTableTest, SlotsByPlayerCount)
{
    EXPECT_EQ(PlayerHolder::slotsFor(0), QList<int>{});
    EXPECT_EQ(PlayerHolder::slotsFor(1), (QList<int>{0}));
    EXPECT_EQ(PlayerHolder::slotsFor(2), (QList<int>{0, 3}));
    EXPECT_EQ(PlayerHolder::slotsFor(3), (QList<int>{0, 2, 3}));
    EXPECT_EQ(PlayerHolder::slotsFor(4), (QList<int>{0, 2, 3, 4}));
    EXPECT_EQ(PlayerHolder::slotsFor(5), (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(PlayerHolder::slotsFor(6), (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(PlayerHolder::slotsFor(7), QList<int>{});
}

// The own player1 is in chair 1 and moves to the front of the order; player0 wraps round behind
// and takes the second slot for two players, which is 3.
TEST_F(SeatsTest, OwnPlayerSecondOfTwoSitsAtSlotZeroTheOtherAtThree)
{
    feed(QStringLiteral("dealing.json"));
    EXPECT_EQ(slotNames(*table->playerHolder()),
              (QStringList{QStringLiteral("player1"), QStringLiteral("-"), QStringLiteral("-"),
                           QStringLiteral("player0"), QStringLiteral("-"), QStringLiteral("-")}));
}

// Starting from the own chair 1 the order is 1, 2, 3, 4, 5 and then 0, so player0 ends at slot 5.
// Other tests on this fixture rely on that when they use seat(5).
TEST_F(SeatsTest, RotationPutsLaterSeatsFirstThenEarlierOnes)
{
    feed(seatsOnly({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(slotNames(*table->playerHolder()),
              (QStringList{QStringLiteral("player1"), QStringLiteral("player2"), QStringLiteral("player3"),
                           QStringLiteral("player4"), QStringLiteral("player5"), QStringLiteral("player0")}));
}

// Without an own seat there is nothing to rotate around: players 0, 2 and 4 keep their order and
// fill slots 0, 2 and 3.
TEST_F(SeatsTest, NotSeatedKeepsTheSeatOrder)
{
    feed(seatsOnly({0, 2, 4}));
    EXPECT_EQ(slotNames(*table->playerHolder()),
              (QStringList{QStringLiteral("player0"), QStringLiteral("-"), QStringLiteral("player2"),
                           QStringLiteral("player4"), QStringLiteral("-"), QStringLiteral("-")}));
}

// Chair 2 still has a player model but no user in it. Were it counted, three players would fill 0,
// 2 and 3 and player2 would show at slot 2; with two counted, slot 2 stays hidden and player0 sits
// at 3.
TEST_F(SeatsTest, SeatWithoutUserRecordIsEmpty)
{
    QJsonObject e = seatsOnly({0, 1, 2});
    removeAt(e, QStringLiteral("data/chairListModel/chairModels/2/playerModel/userModel"));
    feed(e);
    EXPECT_EQ(table->playerHolder()->mainList.size(), 2);
    EXPECT_TRUE(seat(3)->isVisible());
    EXPECT_FALSE(seat(2)->isVisible());
}

TEST_F(SeatsTest, NameCutAndAmount)
{
    QJsonObject e = loadFixture(QStringLiteral("dealing.json"));
    // Chair 0 is drawn at seat 3, as in the two-player test above. The nine-letter name is cut to
    // its first six letters and two dots.
    setAt(e, QStringLiteral("data/chairListModel/chairModels/0/playerModel/userModel/unique_name"),
          QStringLiteral("longname8"));
    // Halfway between 250 and 251, so it tells rounding to even from rounding up.
    setAt(e, QStringLiteral("data/chairListModel/chairModels/0/playerModel/displayChips"), 250.5);
    feed(e);
    EXPECT_EQ(seat(3)->playerName(), QStringLiteral("longna.."));
    // The seat draws the whole name and cuts it only where it does not fit.
    EXPECT_EQ(seat(3)->fullName(), QStringLiteral("longname8"));
    EXPECT_EQ(seat(3)->discardsName(), QStringLiteral("Discards of longname8"));
    EXPECT_EQ(seat(3)->playerPoint(), QStringLiteral("250")) << "chips are whole, halves to even";
    EXPECT_EQ(seat(0)->playerPoint(), QStringLiteral("10,001"));
    EXPECT_FALSE(seat(0)->moneyIcon()); // practice lobby choice: chips
}

// The cases set several states at once to pin which one wins: disconnected before leave, leave
// before a drop, and a drop before auto play. The later rows check the marks alone.
TEST_F(SeatsTest, MarksFollowRuleOrder)
{
    struct Case
    {
        QJsonObject fields;
        QString mark;
    };
    const Case cases[] = {
        {{{"disconnected", true}, {"playerEnum", "DROP"}}, QStringLiteral("Disconnected")},
        {{{"leave", true}, {"playerEnum", "DROP"}, {"autoPlay", true}}, QStringLiteral("Leave")},
        {{{"playerEnum", "DROP"}, {"autoPlay", true}}, QStringLiteral("Dropped")},
        {{{"playerEnum", "MIDDLE_DROP"}}, QStringLiteral("Middle Dropped")},
        {{{"playerEnum", "WRONG_SHOW"}}, QStringLiteral("Wrong Show")},
        {{{"autoPlay", true}}, QStringLiteral("Auto Play")},
        {{{"playerEnum", "drop"}}, QString()},
    };
    for (const Case& c : cases) {
        QJsonObject e = loadFixture(QStringLiteral("dealing.json"));
        // The fields go into the chair's player model of player0, who sits at slot 3.
        for (auto it = c.fields.begin(); it != c.fields.end(); ++it)
            setAt(e, QStringLiteral("data/chairListModel/chairModels/0/playerModel/") + it.key(), it.value());
        feed(e);
        // The marks are refreshed before the re-seat; the next event shows them.
        table->playerHolder()->UpdatePlayerStatus();
        EXPECT_EQ(seat(3)->statusText(), c.mark) << c.mark.toStdString();
        EXPECT_EQ(seat(3)->isStatusBoxVisible(), !c.mark.isEmpty());
    }
}

TEST_F(SeatsTest, WaitingMarkAndMessageWhileTableWaitsForPlayers)
{
    // The game type decides the icon beside the amount: the money icon shows here, while the
    // practice table above shows chips.
    CacheMemory::GameType = QStringLiteral("Cash");
    feed(QStringLiteral("waiting-for-player.json"));
    table->playerHolder()->UpdatePlayerStatus();
    EXPECT_EQ(seat(0)->statusText(), QStringLiteral("Waiting"));
    EXPECT_TRUE(seat(0)->moneyIcon());
    EXPECT_EQ(line(), QStringLiteral("Waiting for other players"));
    // The table is waiting but not private, so there is no code to share.
    EXPECT_FALSE(ui.showing.contains(Screens::sharePrivateTableCode));
}

// The code panel and the share button need the host's token to equal the own one on a private
// table that waits for players. The token is changed between the steps to show both outcomes on
// the same table.
TEST_F(SeatsTest, PrivateTableHostAloneSeesTheCodePanel)
{
    table->isPrivateTable = true;
    CacheMemory::privateTableHostAuthToken = kPlayer0Token;
    feed(QStringLiteral("waiting-for-player.json"));
    table->playerHolder()->UpdatePlayerStatus();
    EXPECT_FALSE(ui.showing.contains(Screens::sharePrivateTableCode));
    EXPECT_FALSE(buttons()->shareVisible());

    CacheMemory::privateTableHostAuthToken = kOwnToken;
    // No new event is fed: refreshing the seat states alone opens the panel once the tokens match.
    table->playerHolder()->UpdatePlayerStatus();
    EXPECT_TRUE(ui.showing.contains(Screens::sharePrivateTableCode));
    EXPECT_TRUE(buttons()->shareVisible());

    // The start event closes the panel by itself, with the own player still the host.
    QJsonObject start = loadFixture(QStringLiteral("waiting-for-game.json"));
    start[QStringLiteral("eventType")] = QStringLiteral("WAITING_FOR_GAME_START");
    feed(start);
    EXPECT_FALSE(ui.showing.contains(Screens::sharePrivateTableCode));
    EXPECT_FALSE(buttons()->shareVisible());
}

TEST_F(SeatsTest, HiddenSeatLosesItsMark)
{
    QJsonObject e = loadFixture(QStringLiteral("dealing.json"));
    setAt(e, QStringLiteral("data/chairListModel/chairModels/0/playerModel/autoPlay"), true);
    feed(e);
    table->playerHolder()->UpdatePlayerStatus();
    // Proves the mark was there first, so that the empty text below means it was cleared.
    ASSERT_EQ(seat(3)->statusText(), QStringLiteral("Auto Play"));
    table->playerHolder()->ResetPlayers();
    EXPECT_TRUE(seat(3)->statusText().isEmpty());
    EXPECT_FALSE(seat(3)->isStatusBoxVisible());
}

// ---- rings ----

TEST_F(SeatsTest, InitialRingFillsFromElapsedAndEmptiesOverTheRest)
{
    // 21 of 30 seconds are left, which gives the starting fill of 21 / 30 = 0.7.
    seatOwnTurn(); // 30 s turn, 9 s gone
    Player* own = seat(0);
    ASSERT_TRUE(own->isTimerStart);
    EXPECT_TRUE(own->isInitialRingVisible());
    EXPECT_FALSE(own->isExtraRingVisible());
    // The field holds the full length of the turn and not the time left.
    EXPECT_DOUBLE_EQ(own->time, 30);
    EXPECT_NEAR(own->ringFill(), 0.7, 1e-9);
    EXPECT_TRUE(log.has(QStringLiteral("audio.PlayerTurn")));
    // 10.5 seconds remain, half of what was left: 10.5 / 30 = 0.35.
    frames.advance(10.5);
    EXPECT_NEAR(own->ringFill(), 0.35, 1e-6);
    frames.advance(10.55); // one more frame absorbs the rounding of 60 Hz steps
    EXPECT_FALSE(own->isTimerStart);
    EXPECT_DOUBLE_EQ(own->ringFill(), 0);
    EXPECT_TRUE(log.has(QStringLiteral("audio.StopTimer")));
}

// The ring shows its whole seconds left, changed once a second and not at every frame.
TEST_F(SeatsTest, TheRingShowsItsSecondsLeftChangingOnceASecond)
{
    seatOwnTurn(); // 30 s turn, 9 s gone
    Player* own = seat(0);
    EXPECT_EQ(own->ringSeconds(), QStringLiteral("21"));
    QStringList seen;
    // Connected after the ring has started, so the first value, 21, is not among those seen.
    QObject::connect(own, &Player::ringSecondsChanged, own, [&] { seen << own->ringSeconds(); });
    // 17.5 seconds remain and are rounded up to 18. The changes come as 20, 19 and 18 seconds are
    // reached.
    frames.advance(3.5);
    EXPECT_EQ(seen, (QStringList{"20", "19", "18"})) << "one change a second";
    EXPECT_EQ(own->ringSeconds(), QStringLiteral("18"));
    // 21.6 seconds have passed in all, beyond the 21 that were left. The text stays at 0 until
    // ResetTime takes the ring away.
    frames.advance(18.1);
    EXPECT_EQ(own->ringSeconds(), QStringLiteral("0"));
    own->ResetTime();
    EXPECT_TRUE(own->ringSeconds().isEmpty()) << "no ring, no seconds";
    EXPECT_TRUE(seat(3)->ringSeconds().isEmpty()) << "a seat without the turn shows none";
}

// A chosen avatar is drawn from the web site; a relative path is the site's.
TEST_F(SeatsTest, TheSeatKnowsWhereThePlayersAvatarIs)
{
    DeploymentSettings settings;
    // The site ends in a slash and the path has none in front, so the two join with a single
    // slash.
    settings.site = QStringLiteral("https://127.0.0.1:9443/");
    DeploymentSettings::setCurrent(settings);
    QJsonObject e = loadFixture(QStringLiteral("dealing.json"));
    setAt(e, QStringLiteral("data/chairListModel/chairModels/0/playerModel/userModel/avatar_path"),
          QStringLiteral("avatars/avatar3.png"));
    setAt(e, QStringLiteral("data/chairListModel/chairModels/1/playerModel/userModel/avatar_path"), QString());
    feed(e);
    EXPECT_EQ(seat(3)->avatarAddress(), QStringLiteral("https://127.0.0.1:9443/avatars/avatar3.png"));
    EXPECT_TRUE(seat(0)->avatarAddress().isEmpty()) << "no avatar: the initial";
    // The settings are shared by the whole process; put the defaults back so later tests do not
    // see this site.
    DeploymentSettings::setCurrent(DeploymentSettings{});
}

// Auto play replaces the 30-second turn with 10 seconds. The same 9 elapsed seconds then leave 1 /
// 10 = 0.1 of the ring.
TEST_F(SeatsTest, RingOnAutoPlayRunsOnAutoPlayTime)
{
    QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/autoPlay"), true);
    setAt(e, QStringLiteral("data/chairListModel/chairModels/1/playerModel/autoPlay"), true);
    // The player has to be seated with a turn before the changed event is fed; the extra-time
    // event then sets the ring anew from its own numbers.
    seatOwnTurn();
    e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_EXTRA_TIME");
    feed(e);
    EXPECT_DOUBLE_EQ(seat(0)->time, 10);
    EXPECT_DOUBLE_EQ(seat(0)->ringFill(), 0.1);
}

// The ring still starts at 30 of 30 seconds, with nothing left to fill, and the first frame ends
// it.
TEST_F(SeatsTest, RingWithElapsedEqualToItsLengthStartsEmptyAndStopsAtOnce)
{
    QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
    setAt(e, QStringLiteral("data/liveGameModel/baseStateModel/timer/elapsedCounter"), 30);
    seatOwnTurn();
    e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_EXTRA_TIME");
    feed(e);
    EXPECT_DOUBLE_EQ(seat(0)->ringFill(), 0);
    frames.step();
    EXPECT_FALSE(seat(0)->isTimerStart);
}

// A length of zero or less starts no ring and leaves the fill at 1, which also keeps the division
// away from zero. Otherwise the fraction is clamped: 45 of 30 seconds gives -0.5 and becomes 0,
// and -30 gives 2 and becomes 1.
TEST_F(SeatsTest, RingFillIsClampedAndNoLengthRunsNoRing)
{
    struct Case
    {
        int turnTime;
        int elapsed;
        bool runs;
        double fill;
    };
    for (const Case& c : {Case{0, 0, false, 1.0}, Case{-5, 0, false, 1.0}, Case{30, 45, true, 0.0},
                          Case{30, -30, true, 1.0}}) {
        QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
        setAt(e, QStringLiteral("data/liveGameModel/playerInitialTurnTime"), c.turnTime);
        setAt(e, QStringLiteral("data/liveGameModel/baseStateModel/timer/elapsedCounter"), c.elapsed);
        seatOwnTurn();
        e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_EXTRA_TIME");
        feed(e);
        EXPECT_EQ(seat(0)->isTimerStart, c.runs) << c.turnTime << " " << c.elapsed;
        EXPECT_DOUBLE_EQ(seat(0)->ringFill(), c.fill) << c.turnTime << " " << c.elapsed;
        // One frame further the fill has to stay in range as well, not just at the start.
        frames.step();
        EXPECT_GE(seat(0)->ringFill(), 0.0);
        EXPECT_LE(seat(0)->ringFill(), 1.0);
    }
}

TEST_F(SeatsTest, ExtraTimeRingTicksForTheOwnSeat)
{
    QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
    e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_EXTRA_TIME");
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/turnEnum"), QStringLiteral("PLAYER_TURN_EXTRA_TIME"));
    // The extra time is 15 seconds in this fixture, so 3 elapsed leave 12 / 15 = 0.8.
    setAt(e, QStringLiteral("data/liveGameModel/baseStateModel/timer/elapsedCounter"), 3);
    seatOwnTurn();
    feed(e);
    EXPECT_TRUE(seat(0)->isExtraRingVisible());
    EXPECT_FALSE(seat(0)->isInitialRingVisible());
    EXPECT_DOUBLE_EQ(seat(0)->ringFill(), 0.8);
    EXPECT_TRUE(log.has(QStringLiteral("audio.StartTimer")));

    // Not while the result panel shows.
    log.calls.clear();
    results.showing = true;
    feed(e);
    EXPECT_FALSE(log.has(QStringLiteral("audio.StartTimer")));
}

// The declare phase uses the same initial ring as a normal turn, so the visible ring alone does
// not tell whether the seat pulses. The turn's enum value has to decide it.
TEST_F(SeatsTest, OnlyTheOwnTurnPulsesNotTheMeldPhase)
{
    struct Case
    {
        const char* turnEnum;
        bool initialRing, extraRing, pulse;
    };
    for (const Case& c : {Case{"PLAYER_TURN_INITIAL_TIMER", true, false, true},
                          Case{"PLAYER_TURN_EXTRA_TIME", false, true, true},
                          Case{"PLAYER_DECLARE_TIMER", true, false, false}}) {
        QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
        e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_EXTRA_TIME");
        setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/turnEnum"), QString::fromLatin1(c.turnEnum));
        seatOwnTurn();
        feed(e);
        EXPECT_EQ(seat(0)->isInitialRingVisible(), c.initialRing) << c.turnEnum;
        EXPECT_EQ(seat(0)->isExtraRingVisible(), c.extraRing) << c.turnEnum;
        EXPECT_EQ(seat(0)->turnPulse(), c.pulse) << c.turnEnum;
    }
    // Another seat's turn ring never pulses.
    for (int slot = 1; slot < 6; ++slot)
        EXPECT_FALSE(seat(slot)->turnPulse()) << slot;
}

TEST_F(SeatsTest, ResultEventFreezesRingsFull)
{
    seatOwnTurn();
    QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
    // An event name the table does not know leaves the ring running, as the assertion below
    // confirms.
    e[QStringLiteral("eventType")] = QStringLiteral("NO_SUCH_EVENT");
    feed(e);
    ASSERT_TRUE(seat(0)->isTimerStart);
    // Set directly, without feeding a result: the ring looks at the current event on its next
    // frame, stops itself and goes to full instead of empty.
    table->CurrentEvent = QStringLiteral("GAME_PLAY_RESULT");
    frames.step();
    EXPECT_FALSE(seat(0)->isTimerStart);
    EXPECT_DOUBLE_EQ(seat(0)->ringFill(), 1.0);
}

TEST_F(SeatsTest, SetPlayerTurnMovesTheRingToTheTurnSeat)
{
    seatOwnTurn();
    QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
    e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_TURN_FINISH");
    // The turn flag moves from player1 to player2, who also needs a turn state to choose the ring.
    // The old ring must stop in the same event.
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/turn"), false);
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/2/turn"), true);
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/2/turnEnum"), QStringLiteral("PLAYER_TURN_INITIAL_TIMER"));
    feed(e);
    EXPECT_FALSE(seat(0)->isTimerStart);
    EXPECT_TRUE(seat(1)->isTimerStart); // player2 sits right after the own player
}

TEST_F(SeatsTest, DiscardHistoryOpensOneAtATime)
{
    seatOwnTurn();
    PlayerHolder* holder = table->playerHolder();
    // With six seated, player0 is at slot 5, the last one after the rotation.
    seat(5)->ShowPlayerDicardsHistory(); // player0 has three discards
    EXPECT_TRUE(seat(5)->discardHistoryOpen());
    // The list has a fixed eight places; the three discards fill the first ones in order.
    ASSERT_EQ(seat(5)->discardFaces().size(), 8);
    EXPECT_EQ(seat(5)->discardFaces().mid(0, 3), (QStringList{QStringLiteral("CLUB_11"), QStringLiteral("SPADE_2"),
                                                              QStringLiteral("SPADE_6")}));
    EXPECT_TRUE(holder->isCloseButtonVisible());
    // Opening another seat's history closes the open one, and a second call on the same seat
    // closes its own.
    seat(1)->ShowPlayerDicardsHistory();
    EXPECT_TRUE(seat(1)->discardHistoryOpen());
    EXPECT_FALSE(seat(5)->discardHistoryOpen());
    seat(1)->ShowPlayerDicardsHistory();
    EXPECT_FALSE(seat(1)->discardHistoryOpen());
    holder->CloseDiscardpanel();
    EXPECT_FALSE(holder->isCloseButtonVisible());
}

// Two reasons for the history to stay shut: a player in the game who has discarded nothing, and a
// table that is still waiting for its game.
TEST_F(SeatsTest, DiscardHistoryNeedsThePlayerInTheGame)
{
    QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/0/discardedCardList"), QJsonArray());
    e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_TAKE_SEAT");
    feed(e);
    seat(5)->ShowPlayerDicardsHistory();
    EXPECT_FALSE(seat(5)->discardHistoryOpen());
    feed(QStringLiteral("waiting-for-game.json"));
    seat(3)->ShowPlayerDicardsHistory();
    EXPECT_FALSE(seat(3)->discardHistoryOpen());
}

// The live game data is the same in both events and only the chairs differ. The answer changes
// with chair 1, so it comes from the seats and not from the game's player list.
TEST_F(SeatsTest, IsSelfPlayerLooksAtTheSeats)
{
    feed(seatsOnly({0, 2}));
    EXPECT_FALSE(table->playerHolder()->IsSelfPlayer());
    feed(seatsOnly({0, 1}));
    EXPECT_TRUE(table->playerHolder()->IsSelfPlayer());
}
