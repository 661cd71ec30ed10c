// Arbitrary text as table events: each record (records are split by 0x1e) is read as
// the event envelope, or else as a bare table snapshot, and whatever reads goes to the
// dispatcher set up as in the table tests. Between events the frame loop runs, the
// deal animation ends and alerts are answered, so the timed paths run too.
// An input starting with '#' instead edits recorded table events: byte triples pick
// an event, a node in it and a replacement (null, numbers out of range, empty text,
// missing keys, another node's scalar), so odd but well-formed snapshots get through.
#include "FuzzUi.h"
#include "tests/table/TableDoubles.h"
#include "foundation/CacheMemory.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/settings/MemorySettingsStore.h"
#include "table/GameTableEventHandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <functional>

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

    // One room serves every input: the table's own reset clears it between them,
    // which also checks that the reset leaves nothing running.
    void reset()
    {
        ui.alert.reset();
        table->ResetTable();
        frames.loop.stopAllTasks();
        log.calls.clear();
        requests.scoreboard = nullptr;
        requests.lastRound = nullptr;
        animations.distributionEnd = nullptr;
        results.showing = false;
        CacheMemory::RunningTableId = kTableId;
        ui.showing.insert(Screens::gameRoom);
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

QList<QJsonObject>& recorded()
{
    static QList<QJsonObject> events;
    return events;
}

void collectPaths(const QJsonValue& node, QStringList& path, QList<QStringList>& out);

// The node paths of each recorded event, worked out once.
const QList<QStringList>& recordedPaths(int index)
{
    static QList<QList<QStringList>> paths;
    if (paths.isEmpty())
        for (const QJsonObject& e : recorded()) {
            QStringList path;
            paths.append(QList<QStringList>());
            collectPaths(e, path, paths.last());
        }
    return paths[index];
}

void collectPaths(const QJsonValue& node, QStringList& path, QList<QStringList>& out)
{
    out.append(path);
    if (node.isObject()) {
        const QJsonObject o = node.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            path.append(it.key());
            collectPaths(it.value(), path, out);
            path.removeLast();
        }
    } else if (node.isArray()) {
        const QJsonArray a = node.toArray();
        for (qsizetype i = 0; i < a.size(); ++i) {
            path.append(QString::number(i));
            collectPaths(a[i], path, out);
            path.removeLast();
        }
    }
}

QJsonValue valueAt(const QJsonValue& node, const QStringList& path, int depth = 0)
{
    if (depth == path.size())
        return node;
    if (node.isArray()) {
        const QJsonArray a = node.toArray();
        const int i = path[depth].toInt();
        return i >= 0 && i < a.size() ? valueAt(a.at(i), path, depth + 1) : QJsonValue();
    }
    return valueAt(node.toObject().value(path[depth]), path, depth + 1);
}

// Undefined removes the key (or sets an array item to null).
QJsonValue replaced(const QJsonValue& node, const QStringList& path, const QJsonValue& value, int depth = 0)
{
    if (depth == path.size())
        return value;
    const QString& key = path[depth];
    const bool last = depth == path.size() - 1;
    if (node.isArray()) {
        QJsonArray a = node.toArray();
        const int i = key.toInt();
        if (i < 0 || i >= a.size())
            return node;  // a stale path
        if (last && value.isUndefined())
            a.removeAt(i);
        else
            a[i] = replaced(a[i], path, value, depth + 1);
        return a;
    }
    QJsonObject o = node.toObject();
    if (last && value.isUndefined())
        o.remove(key);
    else
        o[key] = replaced(o[key], path, value, depth + 1);
    return o;
}

QJsonValue replacement(quint8 pick, const QJsonObject& event, const QList<QStringList>& paths)
{
    switch (pick % 12) {
    case 0: return QJsonValue(QJsonValue::Undefined);
    case 1: return QJsonValue(QJsonValue::Null);
    case 2: return -1;
    case 3: return 0;
    case 4: return 7;
    case 5: return 2147483647.0 * 4;
    case 6: return QString();
    case 7: return QStringLiteral("x");
    case 8: return true;
    case 9: return QJsonArray();
    case 10: return QJsonObject();
    default: {
        // Only scalars are copied, so edits never grow the event.
        const QJsonValue other = valueAt(event, paths[(pick / 12) % paths.size()]);
        return other.isObject() || other.isArray() ? QJsonValue(QJsonValue::Null) : other;
    }
    }
}

// Edits driven by the bytes after '#', fed as events.
void editRecorded(Room& room, const QByteArray& input)
{
    if (recorded().isEmpty())
        return;
    QJsonObject event;
    const QList<QStringList>* paths = nullptr;  // of the event as recorded; edits may make some stale
    int step = 0;
    for (qsizetype at = 1; at + 2 < input.size() && step < 8; at += 3) {
        const auto a = quint8(input[at]), b = quint8(input[at + 1]), c = quint8(input[at + 2]);
        if (event.isEmpty() || a >= 0xf0) {
            const int index = a % int(recorded().size());
            event = recorded()[index];
            paths = &recordedPaths(index);
        }
        const QStringList& target = (*paths)[(b * 251 + c) % paths->size()];
        if (target.isEmpty())
            continue;
        event = replaced(event, target, replacement(c, event, *paths)).toObject();
        if (a & 1)
            room.event(QJsonDocument(event).toJson(QJsonDocument::Compact), ++step);
    }
    room.event(QJsonDocument(event).toJson(QJsonDocument::Compact), ++step);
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
            recorded().append(QJsonDocument::fromJson(f.readAll()).object());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    static Room room;
    room.reset();
    if (input.startsWith('#')) {
        editRecorded(room, input);
        room.frames.advance(12.0, 1.0);
        return 0;
    }
    int step = 0;
    for (const QByteArray& record : input.split('\x1e')) {
        if (++step > 8)
            break;
        room.event(record, step);
    }
    room.frames.advance(12.0, 1.0);
    return 0;
}
