// The table as a player meets it between and during deals, through the real window
// against the house: three Points deals in a row at one table (the player stays
// seated), the last deal's view refilled by the result that arrives while it is open,
// the Drop button and its question saying what the drop costs; and a five-second
// server stall during a pick, which shows "Waiting for the server…" and then the card.
#include "app/RunningTableReturn.h"
#include "foundation/Formatter.h"
#include "table/ConnectionNotice.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/WindowRun.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <csignal>

using namespace rummy;
using rummy::test::GameCase;
namespace {

class TableFlow : public test::GamePlayer<test::WindowRun>
{
protected:
    GameResult& result() { return client().results().result(); }
    const LiveGameModel* live()
    {
        const GameTableResponse* t = client().table().snapshot();
        return t && t->liveGameModel ? &*t->liveGameModel : nullptr;
    }
    bool dealResultShowing()
    {
        return result().showing() && result().nextGameInfoVisible() && live()
            && live()->gameEnum == Constants::GAME_ENUM::GAME_RESULT;
    }
    // Own turns (a pick and a discard each, through the hand) until `done`.
    bool playUntil(const std::function<bool()>& done, int timeoutMs = 90000)
    {
        QDeadlineTimer deadline(timeoutMs);
        int turn = 0;
        while (!done() && !deadline.hasExpired()) {
            if (!pump([&] { return done() || myTurn(); }, 30000))
                return false;
            if (!done())
                playTurn(turn++, false);
        }
        return done();
    }
    // The house's points of each player of the running deal, by name.
    QMap<QString, int> housePoints()
    {
        const QJsonObject reply = QJsonDocument::fromJson(
                                      control(QStringLiteral("standings"), {QStringLiteral("unique_name=") + m_name}).toUtf8())
                                      .object();
        QMap<QString, int> points;
        for (const QJsonValue& v : reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("players")).toArray())
            points.insert(v.toObject().value(QStringLiteral("unique_name")).toString(),
                          v.toObject().value(QStringLiteral("points")).toInt());
        return points;
    }
    // Each row's drawn cards, by player name.
    QMap<QString, QStringList> rowCards()
    {
        QMap<QString, QStringList> cards;
        for (const GameResult::Row& r : result().rows())
            for (const QStringList& g : r.groups)
                cards[r.name] << g;
        return cards;
    }
    static std::string text(const QMap<QString, QStringList>& cards)
    {
        QStringList rows;
        for (auto it = cards.cbegin(); it != cards.cend(); ++it)
            rows << it.key() + QStringLiteral(": ") + it.value().join(QLatin1Char(' '));
        return rows.join(QStringLiteral("; ")).toStdString();
    }
    // What a screen reader would say of the item: its attached Accessible.name.
    static QString accessibleName(QQuickItem* item)
    {
        for (QObject* child : item->children())
            if (QByteArray(child->metaObject()->className()).contains("AccessibleAttached"))
                return child->property("name").toString();
        return {};
    }
    // A new deal dealt at the same table: the hand, its turns, the result panel gone.
    bool nextDealDealt(const QString& tableId)
    {
        return pump([&] { return !result().showing() && hand().handCardCount() == 13 && hand().animationFinished()
                                 && CacheMemory::RunningTableId == tableId && seated(); },
                    60000);
    }
};

TEST_F(TableFlow, ThreePointsDealsInARowAtOneTableWithTheLastDealRefilledAndTheDropCostShown)
{
    ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
    const GameCase points{"Points2", "points", 2};
    signInAndSit(points);
    ASSERT_FALSE(HasFatalFailure());
    const QString tableId = CacheMemory::RunningTableId;

    // Deal 1, played to its result; the game's end keeps the player at the table.
    ASSERT_TRUE(playUntil([&] { return dealResultShowing() || finished(); })) << why();
    ASSERT_TRUE(pump([&] { return finished(); }, 60000)) << why();
    EXPECT_EQ(session->gameOver().gamesFinished(), 1);
    EXPECT_TRUE(seated()) << "Points keeps the player seated after a deal";
    EXPECT_FALSE(ui().isScreenShowing(Screens::lobbyView));

    // Deal 2: the last deal opened from the header stays open until this deal's result
    // comes, which replaces it: the new points and cards, and the countdown.
    ASSERT_TRUE(nextDealDealt(tableId)) << why();
    ASSERT_TRUE(pump([&] { return !myTurn(); }, 30000)); // opened in the other player's turn
    ASSERT_TRUE(click(QStringLiteral("lastDealBtn")));
    ASSERT_TRUE(pump([&] { return result().showing() && result().switchGroupVisible(); }, 5000)) << why();
    const QMap<QString, QStringList> lastDealCards = rowCards();
    EXPECT_FALSE(result().nextGameInfoVisible()) << "the last deal has no countdown";
    ASSERT_TRUE(playUntil([&] { return dealResultShowing(); })) << why();
    frames.advance(0.3);
    draw();
    const QMap<QString, int> house = housePoints();
    ASSERT_EQ(result().rows().size(), 2);
    for (const GameResult::Row& r : result().rows()) {
        ASSERT_TRUE(house.contains(r.name)) << r.name.toStdString();
        EXPECT_EQ(r.points, QString::number(house[r.name])) << r.name.toStdString();
    }
    const QMap<QString, QStringList> dealCards = rowCards();
    EXPECT_NE(text(dealCards), text(lastDealCards)) << "no card of the last deal stays beside the new scores";
    for (const PlayerModel& p : live()->playerModels)
        if (p.userModel && p.meldCardReceived && p.playerEnum != Constants::PLAYER_ENUM::DROP
            && p.playerEnum != Constants::PLAYER_ENUM::MIDDLE_DROP && !result().isDrop())
            EXPECT_EQ(dealCards.value(p.userModel->unique_name).size(), p.inHandCardList.size())
                << p.userModel->unique_name.toStdString();
    EXPECT_TRUE(shown(QStringLiteral("nextGameInfo")).startsWith(QStringLiteral("Next game starts in ")));
    shoot(QStringLiteral("table-result-over-last-deal.png"));
    ASSERT_TRUE(pump([&] { return session->gameOver().gamesFinished() == 2; }, 60000)) << why();
    EXPECT_TRUE(seated());

    // Deal 3: at the first own turn the Drop button says what a first drop costs, and so
    // does its question; the drop ends the deal, and the player is still seated.
    ASSERT_TRUE(nextDealDealt(tableId)) << why();
    ASSERT_TRUE(pump([&] { return myTurn() && client().table().buttonStats()->dropVisible(); }, 60000)) << why();
    frames.advance(0.2);
    const GameListModel& game = client().table().snapshot()->gameModel;
    const QString worth = Formatter::amount(game.drop * game.point_value, false);
    const QString cost = QStringLiteral("First drop: %1 points (%2)").arg(game.drop).arg(worth);
    EXPECT_EQ(shown(QStringLiteral("dropBtnDetail")), cost);
    // The own seat as drawn: the whole name, the ring's seconds, the chosen avatar, and
    // the discard pile's button named for the player.
    draw();
    EXPECT_EQ(shown(QStringLiteral("seatName0")), m_name);
    QQuickItem* seconds = test::findItem(view.get(), QStringLiteral("ringSeconds0"));
    ASSERT_TRUE(seconds) << "the ring's seconds";
    EXPECT_GT(client().table().playerHolder()->players[0]->ringSeconds().toInt(), 0);
    QQuickItem* avatar = test::findItem(view.get(), QStringLiteral("seatAvatar0"));
    ASSERT_TRUE(avatar);
    EXPECT_TRUE(pump([&] { return avatar->property("status").toInt() == 1 /* Image.Ready */
                                  && avatar->property("source").toString().contains(QLatin1String("avatars")); },
                     5000));
    QQuickItem* history = test::findItem(view.get(), QStringLiteral("discardHistoryBtn0"));
    ASSERT_TRUE(history);
    EXPECT_EQ(accessibleName(history), QStringLiteral("Discards of ") + m_name);
    shoot(QStringLiteral("table-drop-cost.png"));
    ASSERT_TRUE(click(QStringLiteral("dropBtn")));
    ASSERT_TRUE(pump([&] { return ui().isAlertShowing(); }, 3000));
    frames.advance(0.5);
    EXPECT_EQ(ui().alertPopUp().descriptionText(),
              QStringLiteral("Are you sure, you want to drop?\nA first drop costs %1 points (%2).").arg(game.drop).arg(worth));
    ASSERT_TRUE(clickTopmost(QStringLiteral("alertAccept")));
    ASSERT_TRUE(pump([&] { return session->gameOver().gamesFinished() == 3; }, 60000)) << why();
    EXPECT_TRUE(seated());
    EXPECT_EQ(CacheMemory::RunningTableId, tableId) << "all three deals at one table";

    // Leaving is the player's own choice.
    ASSERT_TRUE(click(QStringLiteral("leaveTableBtn")));
    EXPECT_FALSE(takeAlert().isEmpty());
    ASSERT_TRUE(pump([&] { return !seated() && ui().isScreenShowing(Screens::lobbyView); })) << why();
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

// Points keeps a player seated only while they can pay the next deal: the house's
// message, then the lobby, and the table is off the record.
TEST_F(TableFlow, APlayerWhoCannotPayTheNextDealGetsTheServersMessageThenTheLobby)
{
    ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
    signInAndSit(GameCase{"Points2", "points", 2});
    ASSERT_FALSE(HasFatalFailure());
    const qint64 chips = houseChips();
    ASSERT_GT(chips, 5);
    const QString reply = control(QStringLiteral("credit"), {QStringLiteral("unique_name=") + m_name,
                                                             QStringLiteral("chips=%1").arg(5 - chips)});
    ASSERT_TRUE(reply.contains(QLatin1String("\"valid\""))) << reply.toStdString();

    // The deal ends at once on the player's drop.
    ASSERT_TRUE(pump([&] { return myTurn() && client().table().buttonStats()->dropVisible(); }, 60000)) << why();
    hand().DropRequest();
    acceptQuestion();
    ASSERT_TRUE(pump([&] { return finished(); }, 60000)) << why();
    EXPECT_EQ(takeAlert(), QStringLiteral("Insufficient balance to play the next game"));
    ASSERT_TRUE(pump([&] { return !seated() && ui().isScreenShowing(Screens::lobbyView); })) << why();
    EXPECT_FALSE(ui().isScreenShowing(Screens::gameRoom));
    EXPECT_TRUE(RunningTableReturn::stored().isEmpty());
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

class TableStall : public TableFlow
{
protected:
    void SetUp() override
    {
        // Table clocks at twice real time (the last --time-scale counts): the turn
        // outlasts the stall.
        houseFlags = {QStringLiteral("--test-control"), QStringLiteral("--time-scale"), QStringLiteral("2")};
        test::WindowRun::SetUp();
    }
};

TEST_F(TableStall, AFiveSecondStallDuringAPickShowsTheNoticeThenTheCard)
{
    realTimeClock = true;
    ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
    signInAndSit(GameCase{"Points2", "points", 2});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pump([&] { return myTurn(); }, 90000)) << why();
    frames.advance(0.2);
    ConnectionNotice& notice = client().connectionNotice();
    int sent = 0;
    QObject::connect(&hand(), &GamePlayManager::requestSent, &hand(), [&] { ++sent; });

    const pid_t housePid = pid_t(house.process.processId());
    ASSERT_EQ(::kill(housePid, SIGSTOP), 0);
    QElapsedTimer stalled;
    stalled.start();
    ASSERT_TRUE(click(QStringLiteral("closedDeck")));
    ASSERT_TRUE(pump([&] { return notice.showing(); }, 4000)) << "no notice within 4 s";
    const double toNotice = stalled.nsecsElapsed() / 1e6;
    EXPECT_EQ(notice.text(), QStringLiteral("Waiting for the server…"));
    draw();
    QQuickItem* scrim = test::findItem(view.get(), QStringLiteral("connectionNotice"));
    ASSERT_TRUE(scrim);
    EXPECT_TRUE(scrim->isVisible());
    // Taps are held while the notice is up: the open deck is not picked from.
    const int sentBefore = sent;
    click(QStringLiteral("openDeck"));
    EXPECT_EQ(sent, sentBefore) << "a tap under the notice went through";
    EXPECT_EQ(hand().handCardCount(), 13) << "no card yet";
    shoot(QStringLiteral("table-waiting-for-server.png"));

    pump([&] { return stalled.elapsed() >= 5000; }, 6000);
    ASSERT_EQ(::kill(housePid, SIGCONT), 0);
    QElapsedTimer resumed;
    resumed.start();
    ASSERT_TRUE(pump([&] { return hand().handCardCount() == 14 && hand().animationFinished(); }, 10000)) << why();
    EXPECT_FALSE(notice.showing()) << "the answer took the notice away";
    EXPECT_TRUE(client().server().isConnected());
    std::printf("[ stall ] house stopped 5 s during a pick: notice after %.0f ms (goal 2000 ms), card %.0f ms after"
                " the house went on\n",
                toNotice, resumed.nsecsElapsed() / 1e6);
    EXPECT_GE(toNotice, 1900.0);
    EXPECT_LE(toNotice, 3500.0);
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

} // namespace
