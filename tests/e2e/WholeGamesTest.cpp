// Whole games through the client's own components, one human seat against the
// house's bots: Points, Pool 101 and Deals at two and at six seats. The player
// sorts, groups, drags, picks from both decks, discards and, in Pool, places
// shows; at the start of each own turn, after its pick and after its discard the
// hand the client draws is the hand the house holds for the player, the game lasts
// the own turns a game of its kind plays, and at the end the lobby's header shows
// the house's wallet.
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/WindowRun.h"

#include <QDir>
using namespace rummy;
using rummy::test::GameCase;
using rummy::test::GamePlayer;
namespace {

class WholeGame : public GamePlayer<test::ClientRun>, public ::testing::WithParamInterface<GameCase>
{};

TEST_P(WholeGame, PlaysToTheEndWithTheHouseHandAtEveryTurnAndTheHouseWalletAfter)
{
    playWholeGame(GetParam());
}

// The same game drawn at phone size, a picture of the room after every table event,
// into <build>/e2e-screens/, so a person can look through a whole game.
class WatchedGame : public GamePlayer<test::WindowRun>
{
protected:
    void watch() override
    {
        if (!view || !seated() || m_shot >= m_events.size() || saved >= maxShots)
            return;
        // The latest event; ones that came in between are drawn by it.
        m_shot = int(m_events.size());
        const QString event = m_events.last();
        frames.advance(0.3); // the event's animations settle
        const QImage picture = view->grabWindow();
        const QString name = QStringLiteral("%1-%2.png").arg(m_shot, 3, 10, QLatin1Char('0')).arg(event);
        if (!picture.isNull() && picture.save(m_dir + QLatin1Char('/') + name))
            ++saved;
    }

    static constexpr int maxShots = 120;
    QString m_dir = QStringLiteral(RUMMY_BINARY_DIR) + QStringLiteral("/e2e-screens");
    QStringList m_events;
    int m_shot = 0;
    int saved = 0;

public:
    void start()
    {
        QDir(m_dir).removeRecursively();
        QDir().mkpath(m_dir);
        eachPump = [this] { watch(); }; // the seat, the toss and the deal come before any own turn
        QObject::connect(&client().table(), &GameTableEventHandler::snapshotChanged, &client().table(), [this] {
            const QString event = client().table().currentEvent();
            if (m_events.isEmpty() || m_events.last() != event)
                m_events << event;
        });
    }
};

TEST_F(WatchedGame, APointsGameAtSixSeatsDrawnAtEveryEvent)
{
    ASSERT_TRUE(load({1600, 720})) << view->errors().value(0).toString().toStdString();
    start();
    playWholeGame(GameCase{"Points6Drawn", "points", 6, 3});
    EXPECT_GE(saved, 10) << "pictures of the game in " << m_dir.toStdString();
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGame,
                         // The floors are about half of what a run plays (Points 9 and 6, Pool 6 and
                         // 5, Deals 19 and 12): the bots' deals vary with the timing, a player who
                         // cannot play falls far below.
                         ::testing::Values(GameCase{"Points2", "points", 2, 5}, GameCase{"Points6", "points", 6, 3},
                                           GameCase{"Pool101x2", "pool101", 2, 4}, GameCase{"Pool101x6", "pool101", 6, 3},
                                           GameCase{"Deals2", "deals", 2, 8}, GameCase{"Deals6", "deals", 6, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
