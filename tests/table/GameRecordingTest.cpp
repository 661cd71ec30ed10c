// Game recordings: the file format read back, every kind of bad file refused,
// and the recorder behind the dispatcher (what it keeps, what it never keeps,
// where and how many games it stores).
#include "TableFixture.h"

#include "table/GameRecorder.h"
#include "table/GameRecording.h"

#include <QDir>
#include <QTemporaryDir>

using namespace rummy;
using namespace rummy::test;

namespace {

using Kind = GameRecording::Kind;

// Builds a recording with every kind of entry used here: three table events from fixtures, then
// one request, one split and one rejoin. ReadsBackWhatItWrote depends on that mix, and
// RefusesEveryKindOfBadFile damages its serialized bytes, so entries added here change both tests.
GameRecording sampleRecording()
{
    GameRecording r;
    r.tableId = kTableId;
    r.startedMs = 1767571200123;
    for (const char* name : {"dealing.json", "own-turn-14.json", "result.json"}) {
        QJsonObject e = loadFixture(QString::fromLatin1(name));
        // The size is read before append adds the entry, so the three events are stamped 0, 1500
        // and 3000. The entries below go on at 5000, 5100 and 5200, which keeps the times in
        // rising order.
        r.append(Kind::TableEvent, quint32(r.entries.size() * 1500), QJsonDocument(e).toJson(QJsonDocument::Compact));
    }
    r.append(Kind::Request, 5000, "GAME_PLAY_EVENT/CARD_PICKED");
    r.append(Kind::Split, 5100, R"({"status":"valid"})");
    r.append(Kind::Rejoin, 5200, R"({"status":"valid"})");
    return r;
}

} // namespace

TEST(GameRecordingFormat, ReadsBackWhatItWrote)
{
    const GameRecording r = sampleRecording();
    const QByteArray bytes = r.serialize();
    ASSERT_FALSE(bytes.isEmpty());
    QString why;
    const auto back = GameRecording::parse(bytes, &why);
    ASSERT_TRUE(back) << why.toStdString();
    EXPECT_EQ(*back, r);
    // Six entries went in, but requests, splits and rejoins do not count as table events.
    EXPECT_EQ(back->tableEventCount(), 3);
    // Snapshots repeat most of themselves: the file is far smaller than the payloads.
    qsizetype raw = 0;
    for (const auto& e : r.entries)
        raw += e.payload.size();
    // Tripling the file size must still leave it below the sum of the payloads, so the file has to
    // take less than a third of them.
    EXPECT_LT(bytes.size() * 3, raw);
}

// Collects named damaged copies of one good file and puts them all through the same final loop.
// That loop asks for a refusal and a reason but does not compare the reason, so a case refused on
// other grounds than its name says would still pass.
TEST(GameRecordingFormat, RefusesEveryKindOfBadFile)
{
    const QByteArray good = sampleRecording().serialize();
    QList<std::pair<QString, QByteArray>> bad;
    bad.append({QStringLiteral("empty"), QByteArray()});
    bad.append({QStringLiteral("json text"), R"({"eventType":"CARD_DEALING","data":{}})"});
    // The explicit length of 16 is needed because the literal holds zero bytes, at which a plain C
    // string would end. The signature replaces the first 16 bytes of the good file, so the total
    // length stays the same.
    bad.append({QStringLiteral("png picture"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + good.mid(16)});
    bad.append({QStringLiteral("gzip stream"), qCompress(good)});
    QByteArray future = good;
    // Offsets 9 here and 10 below are written out by hand and tied to the header's layout. If the
    // header changes, move them too, because the loop at the end would not notice that they hit
    // another field.
    future[9] = char(2);
    bad.append({QStringLiteral("unknown version"), future});
    bad.append({QStringLiteral("trailing bytes"), good + QByteArray("x")});
    QByteArray huge = good;
    huge[10] = char(0x7f);
    bad.append({QStringLiteral("body size beyond the cap"), huge});
    // Runs through lengths 0, 10, 20 and so on, stopping below the full size, so each entry really
    // is shorter than the good file.
    for (qsizetype n = 0; n < good.size(); n += 10)
        bad.append({QStringLiteral("truncated at %1").arg(n), good.left(n)});
    bad.append({QStringLiteral("last byte cut"), good.chopped(1)});
    // XOR with 0x20 turns one bit over and so changes the byte whatever its value. Since every
    // position is tried, no byte of the header or body may go unchecked by parse.
    for (qsizetype i = 0; i < good.size(); ++i) {
        QByteArray flipped = good;
        flipped[i] = char(flipped[i] ^ 0x20);
        bad.append({QStringLiteral("byte %1 flipped").arg(i), flipped});
    }
    // A well-formed file of this format that holds no table event is no game either.
    GameRecording empty;
    empty.tableId = kTableId;
    empty.append(Kind::Request, 0, "GAME_PLAY_EVENT/CARD_PICKED");
    bad.append({QStringLiteral("no table event"), empty.serialize()});

    for (const auto& [what, bytes] : bad) {
        // A new string for each case, so a reason left by an earlier one cannot satisfy the check.
        QString why;
        EXPECT_FALSE(GameRecording::parse(bytes, &why)) << what.toStdString();
        EXPECT_FALSE(why.isEmpty()) << what.toStdString();
    }
}

TEST(GameRecordingFormat, MissingOrUnreadableFileLoadsNothing)
{
    QTemporaryDir dir;
    QString why;
    EXPECT_FALSE(GameRecording::load(dir.filePath(QStringLiteral("none.rgame")), &why));
    EXPECT_FALSE(why.isEmpty());
    // This path exists, so testing for existence alone would not be enough to refuse it.
    EXPECT_FALSE(GameRecording::load(dir.path(), &why)); // a folder
}

// Puts a GameRecorder that writes into a temporary folder behind the table, and gives it a clock
// that moves only when a test moves it.
class GameRecorderTest : public TableTest
{
protected:
    QTemporaryDir dir;
    std::unique_ptr<GameRecorder> recorder;
    qint64 clock = 1767571200000;

    void SetUp() override
    {
        TableTest::SetUp();
        recorder = std::make_unique<GameRecorder>(dir.path());
        // The lambda reads the member on each call, so a test that adds to clock changes the time
        // the recorder sees next.
        recorder->now = [this] { return clock; };
        table->setRecorder(recorder.get());
    }
    void TearDown() override
    {
        // The table holds a plain pointer while the fixture owns the recorder, so it is detached
        // before the base class takes the table down.
        table->setRecorder(nullptr);
        TableTest::TearDown();
    }
    void playDeal()
    {
        for (const char* name : {"dealing.json", "own-turn-14.json", "result.json"})
            feed(QString::fromLatin1(name));
    }
};

TEST_F(GameRecorderTest, StoresTheGameOnceAResultCameWithoutTheOwnToken)
{
    feed(QStringLiteral("dealing.json"));
    feed(QStringLiteral("own-turn-14.json"));
    EXPECT_TRUE(recorder->recording());
    EXPECT_TRUE(recorder->storedGames().isEmpty()); // no result yet: nothing to watch
    feed(QStringLiteral("result.json"));
    // The file is there as soon as the result has come, with no need for the game to end first.
    const QStringList stored = recorder->storedGames();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_TRUE(stored[0].endsWith(QStringLiteral("-T1029384756.rgame")));

    QFile raw(stored[0]);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const auto r = GameRecording::parse(raw.readAll());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->tableId, kTableId);
    EXPECT_EQ(r->startedMs, clock);
    EXPECT_EQ(r->tableEventCount(), 3);
    for (const auto& e : r->entries) {
        // The player's own token may appear in no entry of any kind. In table events the mark has
        // to be found as well, which shows the token was replaced and not just cut out.
        EXPECT_FALSE(e.payload.contains(kOwnToken.toUtf8()));
        if (e.kind == Kind::TableEvent) {
            EXPECT_TRUE(e.payload.contains(GameRecording::ownTokenMark));
        }
    }
    // Seat 0's public token stays: it is what the server showed of that player.
    EXPECT_TRUE(r->entries[0].payload.contains(kPlayer0Token.toUtf8()));
}

TEST_F(GameRecorderTest, KeepsOnlyWhatTheTableTookAndOffersAndRequestNames)
{
    QJsonObject other = loadFixture(QStringLiteral("dealing.json"));
    setAt(other, QStringLiteral("data/id"), QStringLiteral("T999"));
    feed(other); // another table's event: the dispatcher drops it, the recorder too
    EXPECT_FALSE(recorder->recording());
    feed(QStringLiteral("dealing.json"));
    recorder->recordRequest(QStringLiteral("GAME_PLAY_EVENT/CARD_PICKED"));
    table->onRejoinPacket(R"({"status":"valid","message":"","data":{"rejoin_chips":101}})");
    feed(QStringLiteral("result.json"));
    const auto r = recorder->current();
    ASSERT_TRUE(r);
    QList<Kind> kinds;
    for (const auto& e : r->entries)
        kinds.append(e.kind);
    // Entries stay in order of arrival across kinds, with the request between the two table
    // events. The event for T999 left no trace.
    EXPECT_EQ(kinds, (QList<Kind>{Kind::TableEvent, Kind::Request, Kind::Rejoin, Kind::TableEvent}));
    EXPECT_EQ(r->entries[1].payload, QByteArray("GAME_PLAY_EVENT/CARD_PICKED"));
}

TEST_F(GameRecorderTest, AGameThatNeverReachedAResultIsNotStored)
{
    feed(QStringLiteral("dealing.json"));
    feed(QStringLiteral("own-turn-14.json"));
    emit table->tableClosed();
    EXPECT_FALSE(recorder->recording());
    EXPECT_TRUE(recorder->storedGames().isEmpty());
}

TEST_F(GameRecorderTest, GameEndClosesTheFileAndTheNextEventStartsAnother)
{
    playDeal();
    feed(QStringLiteral("game-end.json"));
    EXPECT_FALSE(recorder->recording());
    // Both games have the same table id, so the later start time is what gives the second file a
    // name of its own.
    clock += 60000;
    playDeal();
    EXPECT_EQ(recorder->storedGames().size(), 2);
}

TEST_F(GameRecorderTest, KeepsTheNewestFiftyGamesWithinFiftyMegabytes)
{
    // An old, large game: the byte cap drops it first.
    QFile big(QDir(dir.path()).filePath(QStringLiteral("000000000000001-Tbig.rgame")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // Leaves 1000 bytes below the cap. The new game needs more than that, so storing it pushes the
    // total over and the file with the lowest number in its name has to go.
    ASSERT_TRUE(big.resize(GameRecorder::maxBytes - 1000));
    big.close();
    playDeal();
    QStringList stored = recorder->storedGames();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_FALSE(QFile::exists(big.fileName()));

    // With the game already stored this plays maxGames + 3 in all, so the three oldest must be
    // gone afterwards.
    for (int i = 0; i < GameRecorder::maxGames + 2; ++i) {
        clock += 1000;
        // Ends the running recording. Without it the next deal would be added to the same game and
        // no new file would start.
        emit table->tableClosed();
        playDeal();
    }
    stored = recorder->storedGames();
    ASSERT_EQ(stored.size(), GameRecorder::maxGames);
    EXPECT_TRUE(stored.first().contains(QString::number(clock)));
    // The list runs from newest to oldest in steps of 1000 ms. With 50 games kept, the last one
    // started 49 steps before the current clock.
    EXPECT_TRUE(stored.last().contains(QString::number(clock - 1000 * (GameRecorder::maxGames - 1))));
}

TEST_F(GameRecorderTest, ATableIdIsNoPathIntoTheFileName)
{
    const QString id = QStringLiteral("../../x/T1");
    // The running table gets the same odd id as the events, otherwise the dispatcher would drop
    // them and nothing would be stored.
    CacheMemory::RunningTableId = id;
    for (const char* name : {"dealing.json", "result.json"}) {
        QJsonObject e = loadFixture(QString::fromLatin1(name));
        setAt(e, QStringLiteral("data/id"), id);
        feed(e);
    }
    const QStringList stored = recorder->storedGames();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(QFileInfo(stored[0]).absolutePath(), QDir(dir.path()).absolutePath());
    // Dots and slashes are left out of the name: "../../x/T1" becomes "xT1".
    EXPECT_TRUE(stored[0].endsWith(QStringLiteral("-xT1.rgame")));
}
