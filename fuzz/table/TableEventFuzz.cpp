// Arbitrary text as table events: each record (records are split by 0x1e) is read as
// the event envelope, or else as a bare table snapshot, and whatever reads goes to the
// dispatcher set up as in the table tests. Between events the frame loop runs, the
// deal animation ends and alerts are answered, so the timed paths run too.
// An input starting with '#' instead edits recorded table events: byte triples pick
// an event, a node in it and a replacement (null, numbers out of range, empty text,
// missing keys, another node's scalar), so odd but well-formed snapshots get through;
// a triple whose first byte is a multiple of 4 sends the event as edited so far.
#include "EditableEvent.h"
#include "FuzzUi.h"
#include "tests/table/TableDoubles.h"
#include "foundation/CacheMemory.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/settings/MemorySettingsStore.h"
#include "table/GameTableEventHandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>

using namespace rummy;
using namespace rummy::test;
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
        log.limit = 256;
        SettingsStore::setInstance(&store);
        CacheMemory::resetForTest();
        StoredSettingsManager::SetAuthToken(kOwnToken);
        CacheMemory::RunningTableId = kTableId;
        CacheMemory::NumberOfPlayers = QStringLiteral("2");
    }
    ~Room()
    {
        CacheMemory::resetForTest();
        SettingsStore::setInstance(nullptr);
    }

    // The room's services serve every input; the table itself is made for each input
    // and, after its own reset, freed with it, so that an input ends with what it
    // allocated freed (the fuzzer reruns any input that ends holding more, to look for
    // leaks) and a real leak of the table still shows.
    void open()
    {
        CacheMemory::RunningTableId = kTableId;
        ui.showing.insert(Screens::gameRoom);
        table = std::make_unique<GameTableEventHandler>(frames.loop);
        table->setGamePlayManager(&hand);
        table->setAnimationController(&animations);
        table->setAudio(&audio);
        table->setResultPanels(&results);
        table->setRequests(&requests);
    }

    void close()
    {
        ui.alert.reset();
        table->ResetTable();
        frames.loop.stopAllTasks();
        table.reset();
        log.calls = {};
        requests.scoreboard = nullptr;
        requests.lastRound = nullptr;
        animations.distributionEnd = nullptr;
        results.showing = false;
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
        frames.advance(0.25 + (step % 4), 0.5);
        if (auto end = std::exchange(animations.distributionEnd, nullptr))
            end();
        ui.press(step % 2 == 0);
        if (auto cb = std::exchange(requests.scoreboard, nullptr))
            cb(text);
        frames.advance(0.5, 0.5);
    }
};

// Each event is a whole snapshot that mostly replaces the table's state, so long runs
// of them add little but time: an input carries at most this many.
constexpr int kMaxEvents = 4;

QList<EditableEvent>& recorded()
{
    static QList<EditableEvent> events;
    return events;
}

// Applies the edit the byte `pick` names to `node`; only scalars are copied, so edits
// never grow the event.
void applyEdit(EditableEvent& event, int node, quint8 pick)
{
    static const char* const fixed[] = {nullptr, "null", "-1", "0", "7", "8589934588", "\"\"", "\"x\"",
                                        "true", "[]", "{}"};
    const int kind = pick % 12;
    if (kind == 0) {
        event.remove(node);
    } else if (kind < 11) {
        event.replace(node, QByteArray(fixed[kind]));
    } else {
        const int other = (pick / 12) % event.nodeCount();
        event.replace(node, event.isScalar(other) ? event.original(other).toByteArray() : QByteArray("null"));
    }
}

// Edits driven by the bytes after '#', fed as events.
void editRecorded(Room& room, const QByteArray& input)
{
    if (recorded().isEmpty())
        return;
    EditableEvent* event = nullptr;
    int step = 0;
    for (qsizetype at = 1; at + 2 < input.size() && step < kMaxEvents - 1; at += 3) {
        const auto a = quint8(input[at]), b = quint8(input[at + 1]), c = quint8(input[at + 2]);
        if (!event || a >= 0xf0) {
            if (event)
                event->clearEdits();
            event = &recorded()[a % int(recorded().size())];
        }
        const int node = (b * 251 + c) % event->nodeCount();
        if (node == 0)
            continue;  // the whole event
        applyEdit(*event, node, c);
        if ((a & 3) == 0)
            room.event(event->text(), ++step);
    }
    if (event) {
        room.event(event->text(), ++step);
        event->clearEdits();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    const QDir dir(QStringLiteral(RUMMY_SOURCE_DIR "/tests/fixtures/table"));
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            recorded().append(EditableEvent(QJsonDocument::fromJson(f.readAll()).toJson(QJsonDocument::Compact)));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    static Room room;
    room.open();
    if (input.startsWith('#')) {
        editRecorded(room, input);
    } else {
        int step = 0;
        for (const QByteArray& record : input.split('\x1e')) {
            if (++step > kMaxEvents)
                break;
            room.event(record, step);
        }
    }
    room.frames.advance(12.0, 1.0);
    room.close();
    return 0;
}
