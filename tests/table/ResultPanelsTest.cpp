// The end-of-deal panels through the dispatcher with snapshot fixtures and the
// manual clock: result rows and their refills, the countdown, the last-deal view,
// the scoreboard, the winner pop-up, and the split and rejoin offers.
#include "TableFixture.h"
#include "table/ResultPanels.h"
#include "table/TableHeader.h"

#include <QDateTime>
#include <QJsonArray>

using namespace rummy;
using namespace rummy::test;

namespace {

// Runs the end-of-deal panels on a table where the own player is already seated and on turn. Tests
// feed edited result snapshots or offer packets, move the clock by hand and read back what the
// panels show.
class ResultPanelsTest : public TableTest
{
protected:
    std::unique_ptr<ResultPanels> panels;

    void SetUp() override
    {
        TableTest::SetUp();
        // Needs the loop and the table that the base SetUp prepares, and has to exist before
        // seatOwnTurn so that the panels are there from the first event on.
        panels = std::make_unique<ResultPanels>(frames.loop, *table);
        seatOwnTurn();
    }
    void TearDown() override
    {
        // The panels were built on the table and the loop, so they go before the base class takes
        // those down.
        panels.reset();
        TableTest::TearDown();
    }

    GameResult& result() { return panels->result(); }
    // The result fixture with `edit` applied to it.
    QJsonObject resultEvent(const std::function<void(QJsonObject&)>& edit = {})
    {
        QJsonObject e = loadFixture(QStringLiteral("result.json"));
        // An empty std::function converts to false, so calling resultEvent() without an argument
        // gives the fixture unchanged.
        if (edit)
            edit(e);
        return e;
    }
    // Builds the path setAt expects, such as data/liveGameModel/playerModels/1/points for
    // player(1, "points"). It is static so that edit lambdas which capture nothing can call it.
    static QString player(int i, const QString& field)
    {
        return QStringLiteral("data/liveGameModel/playerModels/%1/%2").arg(i).arg(field);
    }
    // Takes a pointer to a field of Row, so one helper can read any text column from top to
    // bottom.
    QStringList column(QString GameResult::Row::*field)
    {
        QStringList out;
        for (const GameResult::Row& r : result().rows())
            out << r.*field;
        return out;
    }
    int drawnCards(int row)
    {
        int n = 0;
        // value() returns an empty Row for an index out of range, so a missing row also counts as
        // 0 cards. Tests that depend on the row being there check the number of rows too.
        for (const QStringList& g : result().rows().value(row).groups)
            n += int(g.size());
        return n;
    }
    void offer(const char* command, const QJsonObject& data, const QString& message = QStringLiteral("Offer"))
    {
        const QByteArray packet = QJsonDocument(QJsonObject{{"status", "valid"}, {"message", message}, {"data", data}})
                                      .toJson(QJsonDocument::Compact);
        // Wrapped in a QByteArray so that the text is compared and not the two pointers. Any
        // command other than SPLIT goes to the rejoin handler.
        if (QByteArray(command) == "SPLIT")
            table->onSplitPacket(packet);
        else
            table->onRejoinPacket(packet);
    }
    static QJsonObject splits(int time, const QList<std::pair<const char*, bool>>& players)
    {
        QJsonArray rows;
        // Every player gets the same score and an amount of 125.5. The half shows how each kind of
        // table formats it: ₹125.50 for cash and 126 chips for practice.
        for (const auto& [name, accepted] : players)
            rows << QJsonObject{{"unique_name", name}, {"score", "40"}, {"amount", 125.5}, {"accepted", accepted}};
        return QJsonObject{{"time", time}, {"splits", rows}};
    }
};

TEST_F(ResultPanelsTest, APoolResultListsEveryPlayerWithTotalsAndCountsDownToTheNextDeal)
{
    feed(resultEvent());
    ASSERT_TRUE(result().showing());
    EXPECT_FALSE(result().pointVariant());
    EXPECT_EQ(result().tableId(), QStringLiteral("#T1029384756-3"));
    EXPECT_EQ(column(&GameResult::Row::name), (QStringList{"player0", "player1"}));
    EXPECT_EQ(column(&GameResult::Row::result), (QStringList{"Won", "Lost"}));
    EXPECT_EQ(column(&GameResult::Row::points), (QStringList{"0", "34"}));
    EXPECT_EQ(column(&GameResult::Row::total), (QStringList{"12", "61"})) << "Pool shows the running total";
    EXPECT_EQ(drawnCards(0), 13);
    EXPECT_EQ(drawnCards(1), 13);
    EXPECT_FALSE(result().cutJokerFace().isEmpty());
    EXPECT_TRUE(log.has("audio.OnGameLose")) << "the own player lost";
    EXPECT_FALSE(log.has("audio.OnGameWin"));
    // gameResultTime 10 less elapsed 2.
    EXPECT_EQ(result().nextGameInfo(), QStringLiteral("Next game starts in 8 Seconds"));
    // The extra 0.05 s makes sure the third one-second tick has run: 8 less 3 leaves 5.
    frames.advance(3.05);
    EXPECT_EQ(result().nextGameInfo(), QStringLiteral("Next game starts in 5 Seconds"));
    // 9.05 s in all is past the 8 s that were left, so the panel has closed by itself and leaves
    // no seconds for the message line.
    frames.advance(6.0);
    EXPECT_FALSE(result().showing()) << "the countdown's end closes the panel";
    EXPECT_TRUE(result().rows().isEmpty());
    EXPECT_EQ(result().timeAfterCloseResultPanel, 0);
}

// The same fixture as a Points game. The total column now holds the deal's points times the point
// value in place of the running score: 34 points at 2 chips each make -68 chips for the loser.
TEST_F(ResultPanelsTest, APointsResultShowsPointsTimesThePointValue)
{
    feed(resultEvent([](QJsonObject& e) { setAt(e, "data/gameModel/game_sub_type", "Points"); }));
    EXPECT_TRUE(result().pointVariant());
    // The loser pays: its amount carries the minus sign and is marked for its colour.
    EXPECT_EQ(column(&GameResult::Row::total), (QStringList{"0 chips", "-68 chips"}));
    ASSERT_EQ(result().rows().size(), 2);
    EXPECT_FALSE(result().rows()[0].loss);
    EXPECT_TRUE(result().rows()[1].loss);
    // The view gets its rows as maps, so the loss mark has to be carried over under that key as
    // well.
    EXPECT_TRUE(result().rowsForView()[1].toMap().value(QStringLiteral("loss")).toBool());
}

TEST_F(ResultPanelsTest, WhenAllButOneDroppedNoHandIsDrawnNorRefilled)
{
    const auto dropped = [](QJsonObject& e) {
        setAt(e, player(1, "playerEnum"), "DROP");
        setAt(e, player(0, "playerEnum"), "WINNER");
    };
    feed(resultEvent(dropped));
    EXPECT_TRUE(result().isDrop());
    EXPECT_EQ(column(&GameResult::Row::result), (QStringList{"Won", "Dropped"}));
    EXPECT_EQ(drawnCards(0), 0);
    EXPECT_EQ(drawnCards(1), 0);
    // The second result changes the winner's points to 5. The row still reads 0 afterwards, which
    // proves that the rows were left alone.
    feed(resultEvent([&](QJsonObject& e) {
        dropped(e);
        setAt(e, player(0, "points"), 5);
    }));
    EXPECT_EQ(column(&GameResult::Row::points), (QStringList{"0", "34"})) << "rows are not refilled after an all-drop";
}

// Feeds the same deal three times: first with the loser's melds not yet received, then complete,
// then complete again. The second pass fills the waiting row and the third changes nothing.
TEST_F(ResultPanelsTest, LateMeldsFillTheSameRowOnce)
{
    feed(resultEvent([](QJsonObject& e) { setAt(e, player(1, "meldCardReceived"), false); }));
    ASSERT_EQ(result().rows().size(), 2);
    EXPECT_TRUE(result().rows()[1].meldsMissing);
    EXPECT_EQ(drawnCards(1), 0);
    feed(resultEvent());
    ASSERT_EQ(result().rows().size(), 2) << "no new rows";
    EXPECT_FALSE(result().rows()[1].meldsMissing);
    EXPECT_EQ(drawnCards(1), 13);
    feed(resultEvent());
    EXPECT_EQ(drawnCards(1), 13) << "a hand is drawn once per showing";
    // One token for each player after three results, so repeats add no second entry.
    EXPECT_EQ(result().authTokens().size(), 2);
}

TEST_F(ResultPanelsTest, TheLastDealViewHasNoCountdownAndItsCloseStartsNone)
{
    const QJsonObject e = resultEvent();
    // Takes the live game out of the snapshot and hands it to the panels directly, as the reply to
    // a last-deal request would, without passing through the dispatcher.
    const auto live = json::parse<LiveGameModel>(QJsonDocument(e["data"]["liveGameModel"].toObject()).toJson());
    ASSERT_TRUE(live);
    panels->SetSwitchGroupVisible(true);
    panels->SelectLastDealSwitch();
    // The true marks this as the last-deal view. The switch group is set up first, in the order
    // the header's last-deal button uses.
    panels->ShowResult(&*live, true);
    EXPECT_TRUE(result().showing());
    EXPECT_TRUE(result().switchGroupVisible());
    EXPECT_FALSE(result().nextGameInfoVisible());
    EXPECT_EQ(result().timeAfterCloseResultPanel, 0);
    EXPECT_FALSE(log.has("audio.OnGameLose")) << "no sound for the last deal";
    result().closeBtn();
    EXPECT_FALSE(result().showing());
    EXPECT_EQ(result().timeAfterCloseResultPanel, 0) << "nothing left for the message line";
}

// The last deal on screen when the next one ends: the new result replaces it, cards and
// all, and counts down to the next deal.
TEST_F(ResultPanelsTest, AResultArrivingOverTheLastDealViewRefillsIt)
{
    QJsonObject last = resultEvent();
    // Reading through a const reference makes operator[] return plain values. On a non-const
    // object it would return a writable reference and insert any key that is missing.
    const QJsonObject& original = last;
    const QJsonArray lastHand = original["data"]["liveGameModel"]["playerModels"][1]["inHandCardList"].toArray();
    QJsonArray otherHand;
    for (int i = lastHand.size() - 1; i >= 0; --i)
        otherHand << lastHand[i];
    QJsonArray shortHand = otherHand;
    // One card fewer, 12 against 13, lets the card count alone tell which deal's hand is drawn.
    shortHand.removeLast(); // another deal's hand: not the same cards
    setAt(last, player(1, "inHandCardList"), shortHand);
    setAt(last, player(1, "points"), 7);
    const QJsonObject& edited = last;
    const auto previous = json::parse<LiveGameModel>(QJsonDocument(edited["data"]["liveGameModel"].toObject()).toJson());
    ASSERT_TRUE(previous);
    panels->SetSwitchGroupVisible(true);
    panels->SelectLastDealSwitch();
    panels->ShowResult(&*previous, true);
    ASSERT_EQ(drawnCards(1), 12);
    ASSERT_EQ(result().rows()[1].points, QStringLiteral("7"));

    // Within one showing a hand is drawn only once, so this result has to count as a new showing.
    // If it did not, the 12 old cards and the 7 points would stay.
    feed(resultEvent());
    ASSERT_EQ(result().rows().size(), 2);
    EXPECT_EQ(drawnCards(1), 13) << "the new deal's cards, not the last deal's";
    EXPECT_NE(result().rows()[1].points, QStringLiteral("7"));
    EXPECT_TRUE(result().nextGameInfoVisible());
    EXPECT_FALSE(result().switchGroupVisible());
    EXPECT_TRUE(result().nextGameInfo().startsWith(QStringLiteral("Next game starts in ")));
}

TEST_F(ResultPanelsTest, ClosingTheResultLeavesTheRemainingSecondsForTheMessageLine)
{
    feed(resultEvent());
    frames.advance(2.05);
    result().closeBtn();
    EXPECT_FALSE(result().showing());
    EXPECT_FALSE(result().isShowResult) << "hiding clears the flag so the line may take over";
    // The countdown began at 8 and two seconds have passed. The 6 that are left are kept, so the
    // message line can go on counting from there.
    EXPECT_EQ(result().timeAfterCloseResultPanel, 6);
    EXPECT_TRUE(log.has("hand.HideFinishCard"));
}

TEST_F(ResultPanelsTest, TheScoreboardListsPoolColumnsAndShortensLongPointsTableIds)
{
    ScoreboardModel model;
    model.userNameList = {"player0", "player1"};
    model.userTotalScoreList = {"12", "61"};
    model.scoreRows = {ScoreRow{{"0", "27"}}, ScoreRow{{"12", "34"}}};
    // The scoreboard takes its layout from the table's current snapshot and not from the model, so
    // an event has to be fed before each ShowScoreboard.
    feed(resultEvent()); // a Pool table
    panels->ShowScoreboard(model);
    GameScoreboard& board = panels->scoreboard();
    EXPECT_EQ(board.header(), (QStringList{"player0", "player1"}));
    // The first column is a row number counted from 1 and is not part of the model's score lists.
    EXPECT_EQ(board.dataRows(), (QList<QStringList>{{"1", "0", "27"}, {"2", "12", "34"}}));
    EXPECT_TRUE(board.footerVisible());
    EXPECT_EQ(board.footer(), (QStringList{"12", "61"}));

    QJsonObject points = loadFixture(QStringLiteral("own-turn-14.json"));
    // The event type is changed so that this snapshot switches the table to Points as an ordinary
    // turn event.
    points["eventType"] = QStringLiteral("PLAYER_TURN_FINISH");
    setAt(points, "data/gameModel/game_sub_type", "Points");
    feed(points);
    model.scoreRows = {ScoreRow{{"Lost", "34", "-68"}}};
    panels->ShowScoreboard(model);
    EXPECT_EQ(board.header(), (QStringList{"GameId", "Result", "Count", "Total Chips"}));
    // "T1029384756" has 11 characters.
    EXPECT_EQ(board.dataRows(), (QList<QStringList>{{"1", "#T1..384756", "Lost", "34", "-68"}}));
    // The model still holds the totals from the pool table, but a Points board does not show them.
    EXPECT_FALSE(board.footerVisible());
}

TEST(WinnerPopupText, ReadsThePrizeFromTheFirstRunOfDigits)
{
    // The prize carries its unit: chips at a practice table, rupees at a cash one.
    struct Case { QString message, chips, cash; };
    // Only the first run of digits counts, so the 3 in "3 deals" is ignored and leading zeros fall
    // away. A message without digits, or with a number above 2147483647, comes back unchanged and
    // without a unit. The two last cases sit on either side of that limit. Large amounts are
    // grouped the Indian way, in threes and then in twos.
    const Case cases[] = {
        {"You won 00450 chips", "450 chips", QString::fromUtf8("₹450.00")},
        {"Prize 1200 for 3 deals", "1,200 chips", QString::fromUtf8("₹1,200.00")},
        {"Congratulations!", "Congratulations!", "Congratulations!"},
        {"Won 123456789012 rupees", "Won 123456789012 rupees", "Won 123456789012 rupees"},
        {"2147483647", "2,14,74,83,647 chips", QString::fromUtf8("₹2,14,74,83,647.00")},
        {"2147483648", "2147483648", "2147483648"},
    };
    for (const Case& c : cases) {
        // The unit comes from this global setting, so each message is read once as practice and
        // once as cash.
        CacheMemory::GameType = Constants::GAME_TYPE::PRACTICE;
        EXPECT_EQ(WinnerPopup::prizeText(c.message), c.chips) << c.message.toStdString();
        CacheMemory::GameType = Constants::GAME_TYPE::CASH;
        EXPECT_EQ(WinnerPopup::prizeText(c.message), c.cash) << c.message.toStdString();
    }
    // This test has no fixture to restore the shared cache, so it does so itself. Otherwise later
    // tests would start with a cash table.
    CacheMemory::resetForTest();
}

TEST_F(ResultPanelsTest, TheWinnerPopUpClosesIntoItsCallback)
{
    int closed = 0;
    panels->ShowWinnerPopup("You won 00450 chips", "Pool 101", "100.6", [&] { ++closed; });
    WinnerPopup& popup = panels->winner();
    EXPECT_TRUE(popup.showing());
    EXPECT_EQ(popup.winnerMessageText(), QStringLiteral("450 chips"));
    // The fee of 100.6 is rounded to whole chips.
    EXPECT_EQ(popup.gameEntryFeeText(), QStringLiteral("101 chips"));
    frames.advance(0.2);
    EXPECT_TRUE(log.has("audio.PlayPopUpAlert"));
    popup.closeBtn();
    frames.advance(0.3);
    EXPECT_EQ(closed, 0) << "the exit plays first";
    popup.closeBtn(); // tapped again during the exit: it goes on, not over
    // 0.7 s after the first tap the exit is over. A count of exactly 1 shows that the second tap
    // did not make the callback run twice.
    frames.advance(0.4);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup.showing());
}

TEST_F(ResultPanelsTest, SplitOffersShowRowsOnceAndUpdateTheirAnswers)
{
    feed(resultEvent());
    SplitGame& split = panels->split();
    // An offer without players still opens the panel with its message and countdown; the rows can
    // come with a later packet.
    offer("SPLIT", QJsonObject{{"time", 5}, {"splits", QJsonArray()}}, "Split the prize?");
    EXPECT_TRUE(split.showing());
    EXPECT_EQ(split.messageText(), QStringLiteral("Split the prize?"));
    EXPECT_TRUE(split.rowsData().isEmpty());
    EXPECT_TRUE(split.timerTaskStatus());
    EXPECT_TRUE(result().splitBtnVisible());

    // Set before the offer that brings the rows, since the amounts are formatted with the sign of
    // the current game type.
    CacheMemory::GameType = Constants::GAME_TYPE::CASH;
    offer("SPLIT", splits(5, {{"player0", false}, {"player1", false}}));
    ASSERT_EQ(split.rowsData().size(), 2);
    EXPECT_EQ(split.rowsData()[0].winningAmountValueAfterSplit, QString::fromUtf8("₹125.50"));
    EXPECT_EQ(split.rowsData()[1].splitChoice, QStringLiteral("Waiting"));
    frames.advance(2.05);
    const QString left = split.timeCountext();
    offer("SPLIT", splits(5, {{"player0", false}, {"player1", true}}));
    EXPECT_EQ(split.rowsData().size(), 2) << "no rows added";
    EXPECT_EQ(split.rowsData()[1].splitChoice, QStringLiteral("Accepted"));
    // The second packet says 5 seconds again, yet the running text stays as it was. Further
    // packets for an open offer only update the answers.
    EXPECT_EQ(split.timeCountext(), left) << "the countdown is not restarted";

    split.confirmButton();
    EXPECT_FALSE(split.confirmVisible());
    EXPECT_TRUE(log.has("send SPLIT 1"));
    result().splitBtn();
    // The button on the result panel sends 0, while Accept on the offer itself sends 1.
    EXPECT_TRUE(log.has("send SPLIT 0"));
}

TEST_F(ResultPanelsTest, ASplitCountdownOfFiveShowsFiveToZeroThenCloses)
{
    // Closing the result also closes the offers, so the result is given 30 seconds to outlast the
    // split countdown.
    feed(resultEvent([](QJsonObject& e) { setAt(e, "data/liveGameModel/gameResultTime", 30); }));
    SplitGame& split = panels->split();
    QStringList seen;
    QObject::connect(&split, &SplitGame::changed, &split, [&] {
        // The signal also fires for other changes, so a text is noted only when it differs from
        // the one before.
        if (split.showing() && (seen.isEmpty() || seen.last() != split.timeCountext()))
            seen << split.timeCountext();
    });
    CacheMemory::GameType = Constants::GAME_TYPE::PRACTICE;
    offer("SPLIT", splits(5, {{"player0", false}}));
    EXPECT_EQ(split.rowsData()[0].winningAmountValueAfterSplit, QStringLiteral("126 chips")) << "chips are whole";
    // Six texts from 5 to 0 stand for a second each, so the panel closes after about 6 s, not
    // after 5.
    frames.advance(7.0);
    EXPECT_EQ(seen, (QStringList{"5", "4", "3", "2", "1", "0"}));
    EXPECT_FALSE(split.showing());
    EXPECT_TRUE(split.rowsData().isEmpty());
    EXPECT_FALSE(log.has("send SPLIT 1")) << "no answer when the time runs out";
}

// The app's frames are not exact sixtieths of a second: at any step the offer shows 5 to 0,
// Accept goes at 0 (the offer has run out) and the countdown closes the panel.
TEST_F(ResultPanelsTest, ASplitOfferEndsOnItsCountdownAtRealFrameSteps)
{
    // One result has to stay open through all three passes of roughly six seconds, because its own
    // end would close the offer.
    feed(resultEvent([](QJsonObject& e) { setAt(e, "data/liveGameModel/gameResultTime", 60); }));
    SplitGame& split = panels->split();
    // None of these steps divides a second evenly, so ticks fall between frames and any rounding
    // in the countdown would show.
    for (const double step : {0.016, 0.0171, 0.021}) {
        SCOPED_TRACE(step);
        // Lives for one pass only. When it is destroyed the connection goes with it, so the lambda
        // cannot run later with references to this pass's variables.
        QObject context;
        QStringList seen;
        bool acceptAtZero = false;
        QObject::connect(&split, &SplitGame::changed, &context, [&] {
            if (!split.showing())
                return;
            if (seen.isEmpty() || seen.last() != split.timeCountext())
                seen << split.timeCountext();
            // Looks at every signal, not just the final state, so showing 0 and Accept together
            // even for one update is caught.
            if (split.timeCountext() == QLatin1String("0") && split.confirmVisible())
                acceptAtZero = true;
        });
        offer("SPLIT", splits(5, {{"player0", false}}));
        frames.advance(5.5, step);
        EXPECT_TRUE(split.showing()) << "still open on its last second";
        EXPECT_EQ(split.timeCountext(), QStringLiteral("0"));
        EXPECT_FALSE(split.confirmVisible()) << "no Accept once the offer ran out";
        // Reaches the full 6 s and adds three frames, since a tick can come only with the first
        // frame after it is due.
        frames.advance(0.5 + 3 * step, step);
        EXPECT_FALSE(split.showing()) << "the countdown closed the panel";
        EXPECT_EQ(seen, (QStringList{"5", "4", "3", "2", "1", "0"}));
        EXPECT_FALSE(acceptAtZero);
        EXPECT_FALSE(split.timerTaskStatus());
    }
    EXPECT_FALSE(log.has("send SPLIT 1"));
}

// The offers' rings fill in QML from a start and a length: while an offer counts
// down the loop wakes once a second for its text and draws no frame for its ring.
TEST_F(ResultPanelsTest, TheOffersRingsAreGivenAStartAndALengthAndAskForNoFrames)
{
    feed(resultEvent([](QJsonObject& e) { setAt(e, "data/liveGameModel/gameResultTime", 60); }));
    SplitGame& split = panels->split();
    RejoinGame& rejoin = panels->rejoin();
    for (const bool isSplit : {true, false}) {
        SCOPED_TRACE(isSplit ? "split" : "rejoin");
        // The two panels are separate classes, so the shared checks read them through QObject by
        // property name.
        QObject* panel = isSplit ? static_cast<QObject*>(&split) : &rejoin;
        int ringChanges = 0;
        QMetaObject::Connection counting = isSplit
            ? QObject::connect(&split, &SplitGame::fillChanged, [&] { ++ringChanges; })
            : QObject::connect(&rejoin, &RejoinGame::fillChanged, [&] { ++ringChanges; });
        // Taken before the offer is sent, so the ring's start cannot be earlier. The ring uses the
        // wall clock and not the manual one that moves the countdown.
        const double before = double(QDateTime::currentMSecsSinceEpoch());
        if (isSplit)
            offer("SPLIT", splits(4, {{"player0", false}}));
        else
            offer("REJOIN_GAME", QJsonObject{{"time", 4}});
        EXPECT_EQ(panel->property("ringSeconds").toDouble(), 4.0);
        EXPECT_EQ(panel->property("fillAmount").toDouble(), 0.0);
        EXPECT_GE(panel->property("ringStartedAtMs").toDouble(), before);
        EXPECT_EQ(ringChanges, 1);
        int framesWanted = 0;
        for (int i = 0; i < 150; ++i) { // 2.5 s at 60 frames a second
            frames.advance(1.0 / 60);
            // Asked after every frame, because a single request in between would be enough to keep
            // the loop drawing.
            framesWanted += frames.loop.frameWanted() ? 1 : 0;
        }
        EXPECT_EQ(framesWanted, 0) << "a frame asked for while only the ring moves";
        EXPECT_EQ(ringChanges, 1) << "the ring was set again while it ran";
        // 5.5 s in all. An offer of 4 shows five texts, 4 to 0, and is therefore closed after
        // about 5 s.
        frames.advance(3.0);
        EXPECT_FALSE(panel->property("showing").toBool());
        EXPECT_EQ(panel->property("ringSeconds").toDouble(), 0.0) << "a closed offer's ring stands still";
        // The lambda counts into a variable of this pass, so it must be disconnected before that
        // goes out of scope.
        QObject::disconnect(counting);
    }
}

TEST_F(ResultPanelsTest, ShowingOrHidingTheResultClosesTheOffers)
{
    feed(resultEvent());
    // The offers come after the result, because showing a result closes any that are open.
    offer("SPLIT", splits(5, {{"player0", false}}));
    offer("REJOIN_GAME", QJsonObject{{"time", 10}});
    EXPECT_TRUE(panels->rejoin().showing());
    result().closeBtn();
    EXPECT_FALSE(panels->split().showing());
    EXPECT_FALSE(panels->rejoin().showing());
}

TEST_F(ResultPanelsTest, ARejoinOfferCountsDownAndIsAnswered)
{
    RejoinGame& rejoin = panels->rejoin();
    offer("REJOIN_GAME", QJsonObject{{"time", 3}}, "Rejoin for 101 chips?");
    EXPECT_TRUE(rejoin.showing());
    EXPECT_EQ(rejoin.timeCountext(), QStringLiteral("3"));
    offer("REJOIN_GAME", QJsonObject{{"time", 0}});
    EXPECT_FALSE(rejoin.showing()) << "time 0 withdraws the offer";

    offer("REJOIN_GAME", QJsonObject{{"time", 2}});
    // An offer of 2 counts 2, 1, 0 and so needs three seconds. Running out sends no acceptance.
    frames.advance(3.1);
    EXPECT_FALSE(rejoin.showing()) << "the time ran out";
    EXPECT_FALSE(log.has("send REJOIN_GAME 1"));

    offer("REJOIN_GAME", QJsonObject{{"time", 5}});
    rejoin.acceptBtn();
    EXPECT_FALSE(rejoin.showing());
    EXPECT_TRUE(log.has("send REJOIN_GAME 1"));
}

// An offer belongs to the table it came at: it names that table, goes (with its
// countdown) when the player leaves, and one arriving away from any table is dropped.
TEST_F(ResultPanelsTest, AnOfferNamesItsTableAndEndsWithIt)
{
    RejoinGame& rejoin = panels->rejoin();
    offer("REJOIN_GAME", QJsonObject{{"time", 10}}, "Rejoin for 101 chips?");
    ASSERT_TRUE(rejoin.showing());
    EXPECT_FALSE(rejoin.tableText().isEmpty());
    // Compared with the header's own text, so the player sees the same name for the table in both
    // places.
    EXPECT_EQ(rejoin.tableText(), table->tableHeader()->tableId());
    offer("SPLIT", splits(10, {{"player0", false}}));

    table->ResetTable();
    EXPECT_FALSE(rejoin.showing());
    EXPECT_FALSE(panels->split().showing());
    // Longer than the offer had left. If its countdown had outlived the table, it would have run
    // out in this time and could have reopened the panel or sent an answer.
    frames.advance(11);
    EXPECT_FALSE(rejoin.showing());
    EXPECT_FALSE(log.has("send REJOIN_GAME 0")) << "a table left is no answer";

    // After ResetTable no table is running, so the panel has nothing to attach this offer to and
    // stays closed.
    offer("REJOIN_GAME", QJsonObject{{"time", 10}});
    EXPECT_FALSE(rejoin.showing()) << "no table: the late offer is dropped";
}

} // namespace
