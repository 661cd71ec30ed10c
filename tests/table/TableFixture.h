/*
 * Sets up a complete table for a test and gives it short ways to feed events and read the outcome.
 * A fixture is loaded as JSON, edited by path if needed, turned back into text and handed to the
 * dispatcher, so parsing is exercised along with the table logic. The test then moves the manual
 * clock and reads seats, the message line or the shared call log. The settings store and
 * CacheMemory are global state, so they are prepared before the table is created and cleared after
 * it is destroyed.
 */
#pragma once
// A game room on a manual clock: the real dispatcher and table components, the
// recording doubles around them, and snapshot fixtures fed in as packet text.
#include "TableDoubles.h"
#include "foundation/CacheMemory.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/settings/MemorySettingsStore.h"
#include "table/GameTableEventHandler.h"
#include "tests/support/ManualFrames.h"
#include "tests/support/RecordingUiServices.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

// Readable strings in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace rummy::test {

inline const QString kTableId = QStringLiteral("T1029384756");
// Seat 1 of every fixture; seat 0 is player0.
inline const QString kOwnToken = QStringLiteral("01a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5");
inline const QString kPlayer0Token = QStringLiteral("00a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5");

// Loads tests/fixtures/table/<name>.
inline QJsonObject loadFixture(const QString& name)
{
    QFile f(QStringLiteral(RUMMY_SOURCE_DIR "/tests/fixtures/table/") + name);
    // A missing file marks the test as failed but doesn't stop it; the function then returns an
    // empty object.
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name.toStdString();
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Sets the value at a path of keys and array indices ("data/liveGameModel/playerModels/1/turn").
inline void setAt(QJsonObject& root, const QString& path, const QJsonValue& value)
{
    const QStringList keys = path.split(QLatin1Char('/'));
    // Qt's JSON values are copies, so a nested one can't be edited in place. Each level changes
    // its own copy and returns it, and the level above writes it back, up to the root.
    std::function<QJsonValue(const QJsonValue&, int)> put = [&](const QJsonValue& node, int depth) -> QJsonValue {
        const QString& key = keys[depth];
        const bool last = depth == keys.size() - 1;
        // The node's type decides how a key is read: in "playerModels/1/turn" the "1" is an index
        // because playerModels is an array. The index must already exist.
        if (node.isArray()) {
            QJsonArray a = node.toArray();
            const int i = key.toInt();
            a[i] = last ? value : put(a[i], depth + 1);
            return a;
        }
        // A missing or non-object node becomes an empty object here, so absent parents on the path
        // are created on the way down.
        QJsonObject o = node.toObject();
        if (last && value.isUndefined())
            o.remove(key);
        else
            o[key] = last ? value : put(o[key], depth + 1);
        return o;
    };
    root = put(root, 0).toObject();
}

inline void removeAt(QJsonObject& root, const QString& path)
{
    setAt(root, path, QJsonValue(QJsonValue::Undefined));
}

// Member order matters: the log comes before the doubles that refer to it, and the table comes
// last because it holds pointers to them.
class TableTest : public ::testing::Test
{
protected:
    ManualFrames frames;
    MemorySettingsStore store;
    ScopedRecordingUiServices ui;
    CallLog log;
    RecordingHand hand{log};
    RecordingAnimations animations{log};
    RecordingAudio audio{log};
    RecordingResults results{log};
    RecordingRequests requests{log};
    std::unique_ptr<GameTableEventHandler> table;

    void SetUp() override
    {
        // The store is installed before the auth token is set, and the cache is reset before its
        // values are filled in, so that neither step undoes a later one.
        SettingsStore::setInstance(&store);
        CacheMemory::resetForTest();
        StoredSettingsManager::SetAuthToken(kOwnToken);
        CacheMemory::RunningTableId = kTableId;
        CacheMemory::NumberOfPlayers = QStringLiteral("2");
        ui.showing.insert(Screens::gameRoom);
        table = std::make_unique<GameTableEventHandler>(frames.loop);
        table->setGamePlayManager(&hand);
        table->setAnimationController(&animations);
        table->setAudio(&audio);
        table->setResultPanels(&results);
        table->setRequests(&requests);
    }

    void TearDown() override
    {
        // The table goes first, while the doubles and the store still exist. The global store
        // pointer is then cleared because it points at a member of this fixture.
        table.reset();
        CacheMemory::resetForTest();
        SettingsStore::setInstance(nullptr);
    }

    void feed(const QJsonObject& event)
    {
        table->onGamePlayEventPacket(QJsonDocument(event).toJson(QJsonDocument::Compact));
    }
    void feed(const QString& fixture) { feed(loadFixture(fixture)); }
    // The fixture as another event: the own-turn snapshot seated, say.
    void feedAs(const QString& fixture, const QString& eventType)
    {
        QJsonObject e = loadFixture(fixture);
        e[QStringLiteral("eventType")] = eventType;
        feed(e);
    }
    // The own-turn table after a seat event, so every seat shows.
    void seatOwnTurn() { feedAs(QStringLiteral("own-turn-14.json"), QStringLiteral("PLAYER_TAKE_SEAT")); }

    QString line() const
    {
        // The marker tells a hidden message line apart from one that is visible but empty.
        return table->messageInfo()->isVisible() ? table->messageInfo()->messageText() : QStringLiteral("<hidden>");
    }
    // Takes a slot after rotation, not a chair index: in the two-player fixtures seat(3) is the
    // player in chair 0.
    Player* seat(int slot) const { return table->playerHolder()->players[slot]; }
    ButtonStats* buttons() const { return table->buttonStats(); }
};

} // namespace rummy::test
