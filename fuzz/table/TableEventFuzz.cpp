// Arbitrary text as table events: each record (records are split by 0x1e) is read as
// the event envelope, or else as a bare table snapshot, and whatever reads goes to the
// dispatcher set up as in the table tests. Between events the frame loop runs, the
// deal animation ends and alerts are answered, so the timed paths run too.
#include "FuzzUi.h"
#include "TableDoubles.h"
#include "foundation/CacheMemory.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/settings/MemorySettingsStore.h"
#include "table/GameTableEventHandler.h"

#include <QCoreApplication>
#include <QLoggingCategory>

using namespace rummy;
using namespace rummy::fuzz;

namespace {

const QString kTableId = QStringLiteral("T1029384756");
const QString kOwnToken = QStringLiteral("01a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5");

struct Room
{
    ManualFrames frames;
    MemorySettingsStore store;
    FuzzUiServices ui;
    CallLog log;
    RecordingHand hand{log};
    RecordingAnimations animations{log};
    RecordingAudio audio{log};
    RecordingResults results{log};
    RecordingRequests requests{log};
    std::unique_ptr<GameTableEventHandler> table;

    Room()
    {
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
    ~Room()
    {
        table.reset();
        CacheMemory::resetForTest();
        SettingsStore::setInstance(nullptr);
    }

    void event(const QByteArray& text, int step)
    {
        if (auto reply = json::parse<GameTableReply>(text)) {
            table->GameTableResponseHandler(*reply);
        } else if (auto snapshot = json::parse<GameTableResponse>(text)) {
            GameTableReply wrapped;
            wrapped.status = QStringLiteral("valid");
            wrapped.eventType = snapshot->tableEnum;
            wrapped.data = std::move(*snapshot);
            table->GameTableResponseHandler(wrapped);
        } else {
            // The other packets the room takes in text form.
            table->onSplitPacket(text);
            table->onRejoinPacket(text);
            return;
        }
        frames.advance(0.25 + (step % 4));
        if (auto end = std::exchange(animations.distributionEnd, nullptr))
            end();
        ui.press(step % 2 == 0);
        if (auto cb = std::exchange(requests.scoreboard, nullptr))
            cb(text);
        frames.advance(0.5);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    Room room;
    int step = 0;
    for (const QByteArray& record : input.split('\x1e')) {
        if (++step > 8)
            break;
        room.event(record, step);
    }
    room.frames.advance(12.0, 0.25);
    return 0;
}
