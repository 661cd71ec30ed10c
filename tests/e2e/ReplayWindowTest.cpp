// A finished game watched again in the real window: a Points game played at two
// seats (two own turns, then a drop) opens from its result's "Watch again" and
// from its Game History row. At every event the replayed room is the room the
// live table showed at that event (seats, message line, result rows); stepping
// back and the turn and deal jumps land on those rooms too; taps on the table's
// cards and buttons do nothing and nothing reaches the game server; Back returns
// where the replay was opened; a damaged file opens nothing and says so.
#include "app/WalletScreens.h"
#include "foundation/RequestJournal.h"
#include "screens/account/GameHistoryPanel.h"
#include "table/GameReplay.h"
#include "tests/e2e/GamePlayer.h"
#include "tests/e2e/WindowRun.h"

#include <QFile>
#include <QTemporaryDir>

using namespace rummy;
using rummy::test::GameCase;
using rummy::test::findItem;

namespace {

class ReplayedGame : public test::GamePlayer<test::WindowRun>
{
protected:
    QTemporaryDir folder;
    QStringList live;       // the room after each live table event
    QString lastReplayed;   // the room after the last event the replay dispatched
    QStringList sent;       // realtime requests while a replay is open

    void SetUp() override
    {
        GamePlayer::SetUp();
        client().recorder().setFolder(folder.path());
        QObject::connect(&client().table(), &GameTableEventHandler::eventHandled, &client().table(), [this] {
            (client().table().isReplaying() ? lastReplayed : live.emplace_back()) = room();
        });
        RequestJournal::setListener([this](const RequestJournal::Entry& e) {
            if (client().replay().isOpen() && e.channel == RequestJournal::realtime)
                sent << e.name;
        });
        client().replay().settle = [this] { frames.advance(0.5); };
    }
    void TearDown() override
    {
        RequestJournal::setListener({});
        GamePlayer::TearDown();
    }

    // What the room shows of the table's model.
    QString room()
    {
        GameTableEventHandler& t = client().table();
        QString out = t.currentEvent() + QLatin1Char('|')
            + (t.messageInfo()->isVisible() ? t.messageInfo()->messageText() : QString());
        for (Player* p : t.playerHolder()->players)
            out += p->isVisible() ? QStringLiteral("|%1 %2").arg(p->playerName(), p->statusText()) : QStringLiteral("|-");
        const GameResult& result = client().results().result();
        if (result.showing())
            for (const GameResult::Row& r : result.rows())
                out += QStringLiteral("|row %1 %2 %3 %4").arg(r.name, r.result, r.points, r.total);
        return out;
    }

    GameReplay& replay() { return client().replay(); }

    // The control pressed through the window, the room then drawn.
    void press(const QString& control)
    {
        frames.advance(0.3);
        ASSERT_TRUE(click(control)) << control.toStdString();
        frames.advance(0.3);
    }
    void expectLiveRoom(const char* how)
    {
        ASSERT_GE(replay().position(), 0);
        ASSERT_LT(replay().position(), live.size());
        EXPECT_EQ(lastReplayed.toStdString(), live[replay().position()].toStdString())
            << how << " to event " << replay().position() << " "
            << replay().eventType(replay().position()).toStdString();
    }
    bool replayShowing()
    {
        return pump([&] { return replay().isOpen() && ui().isScreenShowing(Screens::gameRoom); }, 10000);
    }

    // Two own turns, then a drop: the bot takes the game.
    void playShortGame()
    {
        signInAndSit(GameCase{"Points2", "points", 2});
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        for (int turn = 0; turn < 3 && !dealOver(); ++turn) {
            ASSERT_TRUE(pump([&] { return myTurn() || dealOver(); }, 60000)) << why();
            if (dealOver())
                break;
            if (turn < 2) {
                playTurn(turn, false);
                continue;
            }
            ASSERT_TRUE(click(QStringLiteral("dropBtn"))) << why();
            ASSERT_TRUE(pump([&] { return ui().isAlertShowing(); })) << why();
            acceptQuestion();
        }
        GameResult& result = client().results().result();
        ASSERT_TRUE(pump([&] { return result.showing() && result.watchAgainVisible(); }, 30000)) << why();
    }
};

TEST_F(ReplayedGame, OpensFromTheResultAndFromGameHistoryAndShowsTheLiveRooms)
{
    ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
    playShortGame();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    // "Watch again" leaves the table and opens the game at its first event.
    ASSERT_TRUE(click(QStringLiteral("resultWatchAgainBtn")));
    ASSERT_TRUE(replayShowing()) << why();
    EXPECT_TRUE(CacheMemory::RunningTableId.isEmpty()) << "the table was left";
    ASSERT_EQ(replay().eventCount(), live.size()) << "every live event is in the recording";
    EXPECT_EQ(replay().position(), 0);
    expectLiveRoom("opened");
    frames.advance(0.5);
    draw();
    EXPECT_TRUE(findItem(view.get(), QStringLiteral("replayBanner"))) << "the banner says it is a replay";

    // One event at a time to the end: each room is the live one.
    while (replay().position() + 1 < replay().eventCount()) {
        const int at = replay().position();
        press(QStringLiteral("replayStepForward"));
        ASSERT_EQ(replay().position(), at + 1);
        expectLiveRoom("forward");
    }
    EXPECT_TRUE(client().results().result().showing()) << "the game ends on its result";
    shoot(QStringLiteral("replay-result.png"));
    // Back over the result and into the deal: the same rooms again.
    for (int i = 0; i < 4 && replay().position() > 0; ++i) {
        const int at = replay().position();
        press(QStringLiteral("replayStepBack"));
        ASSERT_EQ(replay().position(), at - 1);
        expectLiveRoom("back");
    }
    // The slider's start, then turn by turn; and to the deal.
    replay().seekTurn(0);
    press(QStringLiteral("replayNextDeal"));
    ASSERT_FALSE(replay().dealStarts().isEmpty());
    EXPECT_EQ(replay().position(), replay().dealStarts().first());
    expectLiveRoom("next deal");
    const int midTurn = replay().turnCount() / 2;
    while (replay().turn() < midTurn) {
        press(QStringLiteral("replayNextTurn"));
        expectLiveRoom("next turn");
    }
    ASSERT_TRUE(pump([&] { return hand().animationFinished() && !hand().inHandCards().isEmpty(); }, 5000));
    frames.advance(1.0);
    shoot(QStringLiteral("replay-mid-game.png"));

    // The table's own cards, buttons and keys answer nothing in a replay.
    const QString before = room();
    const auto handOrder = [this] {
        QStringList ids;
        for (Card* c : hand().inHandCards())
            ids << QString::number(c->cardId());
        return ids.join(',').toStdString();
    };
    const std::string cardsBefore = handOrder();
    const int at = replay().position();
    const bool autoDrop = client().table().buttonStats()->property("autoDropOn").toBool();
    int tapped = 0;
    for (const char* name : {"handCard", "sortBtn", "dropBtn", "autoDropSwitch"})
        tapped += click(QLatin1String(name)) ? 1 : 0;
    EXPECT_GE(tapped, 3) << "the hand and the table's buttons drawn";
    EXPECT_EQ(client().table().buttonStats()->property("autoDropOn").toBool(), autoDrop);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_S, Qt::Key_D, Qt::Key_Return})
        QTest::keyClick(view.get(), key);
    frames.advance(0.5);
    EXPECT_EQ(handOrder(), cardsBefore);
    for (Card* c : hand().inHandCards())
        EXPECT_FALSE(c->isSelected()) << "a tapped card was selected";
    EXPECT_FALSE(ui().isAlertShowing()) << "a tap reached the table: " << why();
    EXPECT_EQ(room().toStdString(), before.toStdString());
    EXPECT_EQ(replay().position(), at);
    // Timed play at x4 runs on by itself.
    press(QStringLiteral("replaySpeed"));
    press(QStringLiteral("replaySpeed"));
    EXPECT_EQ(replay().speed(), 4);
    press(QStringLiteral("replayPlay"));
    EXPECT_TRUE(replay().isPlaying());
    frames.advance(3.0);
    EXPECT_GT(replay().position(), at);
    press(QStringLiteral("replayPlay"));
    EXPECT_FALSE(replay().isPlaying());

    // Back: the lobby the leave went to.
    press(QStringLiteral("replayBack"));
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::gameRoom) && ui().isScreenShowing(Screens::lobbyView); }))
        << why();
    EXPECT_FALSE(replay().isOpen());
    EXPECT_FALSE(client().table().isReplaying());
    EXPECT_TRUE(sent.isEmpty()) << "sent during the replay: " << sent.join(',').toStdString();

    // Game History: the game's row plays it again; Back returns to the history.
    // The house books the game once its result time is over.
    ASSERT_TRUE(pump([&] {
        return !house.peek(QStringLiteral("SELECT id FROM game_history"), {}).isEmpty();
    }, 15000)) << "the house recorded no game";
    GameHistoryPanel& history = session->wallet().games();
    history.EnableGameHistory();
    ASSERT_TRUE(pump([&] { return !history.rowList().isEmpty() && !history.rowList().first().recording.isEmpty(); }))
        << "rows of " << (history.rowList().isEmpty() ? std::string("none") : history.rowList().first().tableId.toStdString())
        << ", games stored: " << client().recorder().storedGames().join(',').toStdString() << " " << why();
    frames.advance(0.5);
    press(QStringLiteral("watchGame0"));
    ASSERT_TRUE(replayShowing()) << why();
    EXPECT_FALSE(history.showing());
    expectLiveRoom("opened from the history");
    replay().seek(replay().eventCount() - 1);
    expectLiveRoom("the end");
    replay().stepBack();
    expectLiveRoom("one back from the end");
    press(QStringLiteral("replayBack"));
    ASSERT_TRUE(pump([&] { return history.showing() && !ui().isScreenShowing(Screens::gameRoom); })) << why();
    EXPECT_FALSE(history.rowList().isEmpty());
    EXPECT_TRUE(sent.isEmpty()) << "sent during the replay: " << sent.join(',').toStdString();

    // The file damaged: nothing opens and the player is told.
    const QString path = history.rowList().first().recording;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(file.resize(bytes.size() / 2));
    file.close();
    frames.advance(0.5);
    press(QStringLiteral("watchGame0"));
    EXPECT_EQ(takeAlert(), QStringLiteral("This game cannot be played back."));
    EXPECT_FALSE(replay().isOpen());
    EXPECT_FALSE(ui().isScreenShowing(Screens::gameRoom));
    EXPECT_TRUE(history.showing());
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
}

} // namespace
