// A stored game played back through the table's dispatcher: the room at every
// event is the room the live table showed, stepping back lands where stepping
// forward did, the controls move by turn and deal, and a bad file opens nothing.
#include "TableFixture.h"

#include "table/GameRecorder.h"
#include "table/GameReplay.h"

#include <QMetaProperty>
#include <QTemporaryDir>

using namespace rummy;
using namespace rummy::test;

namespace {

// Two deals of a game, as the server sends them to seat 1.
const QStringList kGame = {
    QStringLiteral("waiting-for-game.json"), QStringLiteral("toss.json"),   QStringLiteral("dealing.json"),
    QStringLiteral("own-turn-14.json"),      QStringLiteral("turn-end"),    QStringLiteral("declaration.json"),
    QStringLiteral("result.json"),           QStringLiteral("dealing.json"), QStringLiteral("own-turn-14.json"),
    QStringLiteral("turn-end"),              QStringLiteral("result.json"),  QStringLiteral("game-end.json"),
};

QJsonObject gameEvent(const QString& name)
{
    if (name == QStringLiteral("turn-end")) {
        QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
        e[QStringLiteral("eventType")] = QStringLiteral("PLAYER_TURN_FINISH");
        return e;
    }
    return loadFixture(name);
}

// Every readable property of the room's parts, as text: what the room shows.
QString describe(const QObject* o)
{
    QString out;
    const QMetaObject* m = o->metaObject();
    for (int i = m->propertyOffset(); i < m->propertyCount(); ++i) {
        const QMetaProperty p = m->property(i);
        // A wall-clock moment (when a ring started, for the view's own animation) is
        // when the room was drawn, not what it shows.
        if (QByteArray(p.name()).endsWith("AtMs"))
            continue;
        const QVariant v = p.read(o);
        if (v.canConvert<QString>() || v.typeId() == QMetaType::QStringList)
            out += QString::fromLatin1(p.name()) + QLatin1Char('=')
                + (v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(',')) : v.toString())
                + QLatin1Char(';');
    }
    return out;
}

class GameReplayTest : public TableTest
{
protected:
    QTemporaryDir dir;

    // The room as drawn: one frame runs first, as before any picture (the buttons'
    // rules are evaluated on the frame).
    QString room()
    {
        frames.advance(1.0 / 60);
        QString out = QStringLiteral("event=") + table->currentEvent() + QLatin1Char('\n');
        for (Player* p : table->playerHolder()->players)
            out += QStringLiteral("seat ") + describe(p) + QLatin1Char('\n');
        // The line's text counts while it shows; a hidden line keeps its last text unseen.
        const MessageInfo* line = table->messageInfo();
        out += QStringLiteral("line ") + (line->isVisible() ? line->messageText() : QStringLiteral("<hidden>"))
            + QLatin1Char(' ') + QString::number(line->isDeclareButtonVisible()) + QLatin1Char('\n');
        out += QStringLiteral("header ") + describe(table->tableHeader()) + QLatin1Char('\n');
        out += QStringLiteral("buttons ") + describe(table->buttonStats()) + QLatin1Char('\n');
        out += QStringLiteral("hand cards=%1 slots=%2 picked=%3 finish=%4 dealt=")
                   .arg(hand.cards)
                   .arg(hand.slotCount)
                   .arg(hand.picked)
                   .arg(hand.gameFinish);
        for (const CardModel& c : hand.dealt)
            out += QString::number(c.id) + QLatin1Char(',');
        out += QStringLiteral("\nresult showing=%1").arg(results.showing);
        if (const auto* s = table->snapshot(); s && s->liveGameModel)
            out += QStringLiteral(" rows=%1").arg(s->liveGameModel->playerModels.size());
        return out;
    }
    // What moved on an event has landed before the next.
    void settle() { frames.advance(0.5); }

    // Plays the game live with the recorder on: the room after every event.
    QStringList playLive(QString* stored)
    {
        GameRecorder recorder(dir.path());
        table->setRecorder(&recorder);
        QStringList shown;
        for (const QString& name : kGame) {
            feed(gameEvent(name));
            shown << room();
            settle();
        }
        table->setRecorder(nullptr);
        *stored = recorder.storedGames().value(0);
        return shown;
    }

    void freshRoom()
    {
        table->ClearRoom();
        hand.dealt.clear();
        log.calls.clear();
    }
};

} // namespace

TEST_F(GameReplayTest, EveryEventShowsWhatTheLiveRoomShowed)
{
    QString path;
    const QStringList live = playLive(&path);
    ASSERT_FALSE(path.isEmpty());
    freshRoom();
    CacheMemory::RunningTableId.clear(); // the game is over: no table is running

    GameReplay replay(frames.loop, *table);
    replay.settle = [this] { settle(); };
    ASSERT_TRUE(replay.openFile(path));
    // The player sits at no table while watching: a reconnection re-joins nothing.
    EXPECT_TRUE(CacheMemory::RunningTableId.isEmpty());
    EXPECT_TRUE(table->isReplaying());
    ASSERT_EQ(replay.eventCount(), kGame.size());
    for (int i = 0; i < kGame.size(); ++i) {
        if (i > 0) {
            settle();
            replay.stepForward();
        }
        ASSERT_EQ(replay.position(), i);
        EXPECT_EQ(room(), live[i]) << "event " << i << " " << kGame[i].toStdString();
    }
    for (const QString& call : log.calls)
        EXPECT_FALSE(call.startsWith(QStringLiteral("send"))) << "a replay sends nothing: " << call.toStdString();
    replay.close();
    EXPECT_TRUE(CacheMemory::RunningTableId.isEmpty());
    EXPECT_FALSE(table->isReplaying());
    EXPECT_FALSE(table->snapshot());
}

TEST_F(GameReplayTest, TheServerNeitherReachesTheRoomNorHearsFromItDuringAReplay)
{
    QString path;
    playLive(&path);
    freshRoom();
    CacheMemory::RunningTableId.clear();
    GameReplay replay(frames.loop, *table);
    replay.settle = [this] { settle(); };
    ASSERT_TRUE(replay.openFile(path));
    replay.seek(3);
    const QString watched = room();
    // A live event, offers and a rejoin of the recorded table itself change nothing.
    feed(QStringLiteral("result.json"));
    table->onSplitPacket(QByteArrayLiteral("{\"status\":\"valid\",\"message\":\"\",\"data\":{}}"));
    table->onRejoinPacket(QByteArrayLiteral("{\"status\":\"valid\",\"message\":\"\",\"data\":{\"time\":9}}"));
    EXPECT_EQ(room(), watched);
    EXPECT_EQ(replay.position(), 3);
    // The table's own actions send nothing and leave the room standing.
    table->LeaveTable();
    table->RefreshTable();
    table->onApplicationFocus(true);
    table->tableHeader()->leaveTableBtn();
    if (ui.alert && ui.alert->accept)
        ui.alert->accept();
    EXPECT_FALSE(table->requests());
    EXPECT_TRUE(table->snapshot());
    for (const QString& call : log.calls)
        EXPECT_FALSE(call.startsWith(QStringLiteral("send"))) << "sent during a replay: " << call.toStdString();
    // Closed, the live requests and events are the table's again.
    replay.close();
    EXPECT_EQ(table->requests(), &requests);
    CacheMemory::RunningTableId = kTableId;
    feed(QStringLiteral("result.json"));
    EXPECT_EQ(table->currentEvent(), QStringLiteral("GAME_PLAY_RESULT"));
}

TEST_F(GameReplayTest, SteppingBackLandsWhereSteppingForwardDid)
{
    QString path;
    playLive(&path);
    freshRoom();
    GameReplay replay(frames.loop, *table);
    replay.settle = [this] { settle(); };
    ASSERT_TRUE(replay.openFile(path));
    QStringList forward{room()};
    for (int i = 1; i < replay.eventCount(); ++i) {
        settle();
        replay.stepForward();
        forward << room();
    }
    for (int i = replay.eventCount() - 2; i >= 0; --i) {
        replay.stepBack();
        ASSERT_EQ(replay.position(), i);
        EXPECT_EQ(room(), forward[i]) << "back to event " << i;
    }
    // And a jump across the deal boundary both ways.
    replay.seek(replay.eventCount() - 1);
    EXPECT_EQ(room(), forward.last());
    replay.seek(3);
    EXPECT_EQ(room(), forward[3]);
}

TEST_F(GameReplayTest, TurnsDealsSliderAndTimedPlay)
{
    QString path;
    playLive(&path);
    freshRoom();
    GameReplay replay(frames.loop, *table);
    ASSERT_TRUE(replay.openFile(path));
    EXPECT_EQ(replay.dealStarts(), (QList<int>{2, 7}));
    // A turn starts the game, after each deal and after each turn's end.
    EXPECT_EQ(replay.turnStarts(), (QList<int>{0, 3, 5, 8, 10}));
    replay.nextTurn();
    EXPECT_EQ(replay.position(), 3);
    EXPECT_EQ(replay.turn(), 1);
    replay.nextDeal();
    EXPECT_EQ(replay.position(), 7);
    replay.nextDeal(); // no deal after the last: the end
    EXPECT_EQ(replay.position(), replay.eventCount() - 1);
    replay.seekTurn(2);
    EXPECT_EQ(replay.position(), 5);
    EXPECT_EQ(replay.eventType(5), QStringLiteral("RECEIVED_MELD_CARD"));

    // Timed play: the recorded gaps (the test played all at once: no wait) at the speed set.
    replay.seek(0);
    replay.setSpeed(3);
    EXPECT_EQ(replay.speed(), 2);
    replay.setSpeed(4);
    replay.play();
    EXPECT_TRUE(replay.isPlaying());
    for (int i = 0; i < 40 && replay.isPlaying(); ++i)
        frames.advance(0.1);
    EXPECT_EQ(replay.position(), replay.eventCount() - 1);
    EXPECT_FALSE(replay.isPlaying()); // stops at the end
}

TEST_F(GameReplayTest, ABadFileOpensNothingAndSaysSo)
{
    QString path;
    playLive(&path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    f.close();
    GameRecording notJson;
    notJson.tableId = kTableId;
    notJson.append(GameRecording::Kind::TableEvent, 0, "{\"eventType\":");
    GameRecording otherTable = *GameRecording::parse(good);
    otherTable.tableId = QStringLiteral("T999");
    const QList<std::pair<const char*, QByteArray>> cases = {
        {"empty", {}},
        {"truncated", good.left(good.size() / 2)},
        {"a byte flipped", [&] {
             QByteArray b = good;
             b[b.size() / 3] = char(b[b.size() / 3] ^ 1);
             return b;
         }()},
        {"another format", QByteArray("PK\x03\x04") + good.mid(4)},
        {"an event that is not JSON", notJson.serialize()},
        {"events of another table", otherTable.serialize()},
    };
    for (const auto& [what, bytes] : cases) {
        freshRoom();
        CacheMemory::RunningTableId.clear();
        ui.alert.reset();
        const QString bad = dir.filePath(QStringLiteral("bad.rgame"));
        QFile out(bad);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        GameReplay replay(frames.loop, *table);
        QStringList failures;
        QObject::connect(&replay, &GameReplay::failed, [&](const QString& m) { failures << m; });
        EXPECT_FALSE(replay.openFile(bad)) << what;
        EXPECT_FALSE(replay.isOpen()) << what;
        EXPECT_FALSE(table->snapshot()) << what;
        EXPECT_TRUE(CacheMemory::RunningTableId.isEmpty()) << what;
        ASSERT_TRUE(ui.alert) << what;
        EXPECT_EQ(ui.alert->message, QStringLiteral("This game cannot be played back.")) << what;
        EXPECT_EQ(failures, QStringList{GameReplay::cannotPlayBack}) << what;
        replay.stepForward(); // the controls do nothing on nothing
        replay.play();
        EXPECT_FALSE(replay.isPlaying()) << what;
    }
}
