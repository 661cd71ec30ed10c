// The app killed in the middle of a game and started again, through the real window
// against the house: the start goes straight back to the running table with the hand
// the house holds for the player, ten times over, timed from the start to the table
// rebuilt; and a table on record that has gone by the next start leaves the player in
// the lobby with one line saying so.
#include "app/RunningTableReturn.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/WindowRun.h"

#include <QElapsedTimer>

using namespace rummy;
using rummy::test::GameCase;
namespace {

class Restart : public test::GamePlayer<test::WindowRun>
{
protected:
    // What a kill leaves: no quit handling (no leave is sent, the socket just closes) and
    // only the settings store. The next start is a new process's: empty memory, the
    // store as it was, a new window. The splash flag goes as the system's first
    // activation of the app takes it away.
    void killAndStart()
    {
        QHash<QString, QString> kept;
        for (const QString& k : store->keys())
            if (k != QLatin1String("is_splash_shown"))
                kept.insert(k, store->getString(k).value_or(QString()));
        view.reset();
        session.reset();
        CacheMemory::resetForTest();
        auto owned = std::make_unique<MemorySettingsStore>();
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            owned->setString(it.key(), it.value());
        store = owned.get();
        ShellSession::Layers layers;
        layers.store = std::move(owned);
        layers.sounds = std::make_unique<test::RecordingSoundFactory>();
        session = std::make_unique<ShellSession>(frames.loop, std::move(layers));
        ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
        session->start();
    }

    bool tableRebuilt()
    {
        return seated() && client().table().snapshot() && hand().handCardCount() >= 13 && hand().animationFinished()
            && ui().isScreenShowing(Screens::gameRoom) && !ui().isScreenShowing(Screens::lobbyView);
    }
    bool endedLineShown() { return ui().isScreenShowing(Screens::lobbyView) && !seated() && lobby().lastResult() == RunningTableReturn::endedText; }
};

TEST_F(Restart, KilledMidTurnTheAppComesBackToTheSameTableWithTheHousesHand)
{
    realTimeClock = true;
    ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
    const GameCase points{"Points2", "points", 2};
    signInAndSit(points);
    ASSERT_FALSE(HasFatalFailure());

    QList<double> startToTable;
    int tablesEnded = 0;
    constexpr int restarts = 10;
    for (int i = 0; i < restarts; ++i) {
        SCOPED_TRACE(i);
        // Mid-turn: the own turn has begun and nothing is picked yet.
        ASSERT_TRUE(pump([&] { return myTurn(); }, 60000)) << why();
        const QString tableId = CacheMemory::RunningTableId;
        ASSERT_FALSE(tableId.isEmpty());
        ASSERT_FALSE(RunningTableReturn::stored().isEmpty()) << "the table is on record while seated";

        QElapsedTimer started;
        killAndStart();
        ASSERT_FALSE(HasFatalFailure());
        started.start();
        EXPECT_TRUE(ui().isScreenShowing(Screens::splashView));
        ASSERT_TRUE(pump([&] { return tableRebuilt() || endedLineShown(); }, 30000)) << why();
        if (endedLineShown()) {
            // The deal ended while the app was away and the house freed the seat.
            ++tablesEnded;
            EXPECT_TRUE(RunningTableReturn::stored().isEmpty());
            ASSERT_TRUE(sit(points)) << why();
            ASSERT_TRUE(pump([&] { return hand().handCardCount() == 13; }, 40000)) << why();
            continue;
        }
        startToTable << started.nsecsElapsed() / 1e6;
        EXPECT_EQ(CacheMemory::RunningTableId, tableId) << "the same table";
        // The house may have played the turn out meanwhile: the hand follows it.
        EXPECT_TRUE(pump([&] { return clientHand() == houseHand(); }, 5000))
            << "client " << clientHand().size() << " cards, house " << houseHand().size();
        draw();
        EXPECT_TRUE(test::findItem(view.get(), QStringLiteral("handCard"))) << "the hand is drawn";
        // Play the turn, when it still is one, so the game goes on between restarts.
        if (myTurn())
            playTurn(i, false);
    }
    ASSERT_GE(startToTable.size(), restarts / 2) << "tables ended while away: " << tablesEnded;
    QList<double> sorted = startToTable;
    std::sort(sorted.begin(), sorted.end());
    std::printf("[ restart ] start to table rebuilt, %lld restarts mid-turn: median %.0f ms, worst %.0f ms"
                " (splash included); tables that ended while away: %d\n",
                qlonglong(sorted.size()), sorted[sorted.size() / 2], sorted.last(), tablesEnded);
    EXPECT_LE(sorted.last(), 15000.0) << "the worst start back to the table";

    // Points keeps the player seated: leave at the end, and nothing stays on record.
    client().table().tableHeader()->leaveTableBtn();
    acceptQuestion();
    ASSERT_TRUE(pump([&] { return !seated() && ui().isScreenShowing(Screens::lobbyView); })) << why();
    EXPECT_TRUE(RunningTableReturn::stored().isEmpty());
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

TEST_F(Restart, ATableThatEndedMeanwhileLeavesTheLobbyWithOneLineSayingSo)
{
    ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
    const GameCase points{"Points2", "points", 2};
    signInAndSit(points);
    ASSERT_FALSE(HasFatalFailure());
    const QString record = store->getString(RunningTableReturn::key).value_or(QString());
    ASSERT_TRUE(record.contains(QLatin1Char('|'))) << record.toStdString();
    EXPECT_FALSE(record.contains(StoredSettingsManager::GetAuthToken().value_or(QString()))) << "no token in the record";
    client().table().tableHeader()->leaveTableBtn();
    acceptQuestion();
    ASSERT_TRUE(pump([&] { return !seated(); })) << why();
    EXPECT_FALSE(store->hasKey(RunningTableReturn::key)) << "leaving takes the table off the record";

    // The record of a table the house no longer has, as a kill long ago would leave it.
    store->setString(RunningTableReturn::key, record.section(QLatin1Char('|'), 0, 0) + QStringLiteral("|gone-table-1"));
    killAndStart();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pump([&] { return endedLineShown(); }, 30000)) << why();
    EXPECT_FALSE(ui().isAlertShowing()) << "one line, no alert";
    EXPECT_FALSE(ui().isScreenShowing(Screens::gameRoom));
    EXPECT_FALSE(store->hasKey(RunningTableReturn::key));
    frames.advance(0.5);
    EXPECT_EQ(shown(QStringLiteral("lastResult")), QStringLiteral("Last game: ") + RunningTableReturn::endedText);
    shoot(QStringLiteral("restart-table-ended.png"));
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

} // namespace
