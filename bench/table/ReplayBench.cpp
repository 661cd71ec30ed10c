// Watching a game again: a six-seat game of 300 table events (the shared six-seat
// snapshot as seat, pick and turn-end events, then the result), stored as the
// recorder stores it. Measures opening the file (read, inflate, every event read,
// the first dispatched) and one step back from the last event (the room emptied
// and the game run forward again); prints the file's size. Goal: under 50 ms each.
#include "foundation/CacheMemory.h"
#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/settings/MemorySettingsStore.h"
#include "table/GameReplay.h"
#include "table/GameRecorder.h"
#include "table/PreviewUiServices.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

using namespace rummy;

namespace {

const QString kOwn = QStringLiteral("01a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5");
constexpr int kEvents = 300;

// Ends the whole process when the fixture cannot be read, as no benchmark here can run without it.
QByteArray snapshot()
{
    QFile f(QStringLiteral(RUMMY_SHARED_DIR "/fixtures/table-event-6p.json"));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    return f.readAll();
}

// Takes the packet by value, so the caller's base stays intact for the next event. The match is on
// exact text: a packet with other spacing or another event type comes back unchanged.
QByteArray as(QByteArray packet, const char* event)
{
    return packet.replace("\"eventType\":\"PLAYER_TURN_FINISH\"", QByteArray("\"eventType\":\"") + event + '"');
}

// Member order matters: the loop is built on the clock and the table on the loop, and they are
// destroyed the other way round.
struct Room
{
    MemorySettingsStore store;
    PreviewUiServices ui;
    ManualClock clock;
    FrameLoop loop{clock};
    GameTableEventHandler table{loop};
    QTemporaryDir folder;
    QString path;

    Room()
    {
        SettingsStore::setInstance(&store);
        UiServices::setInstance(&ui);
        StoredSettingsManager::SetAuthToken(kOwn);
        const QByteArray base = snapshot();
        GameRecorder recorder(folder.path());
        const QString id = QStringLiteral("T1029384756");
        recorder.recordTableEvent(as(base, "PLAYER_TAKE_SEAT"), id, QStringLiteral("PLAYER_TAKE_SEAT"), kOwn);
        // i runs from 1 to 298, giving 149 picks and 149 turn ends; with the seat event before and
        // the result after, that makes kEvents = 300.
        for (int i = 1; i < kEvents - 1; ++i) {
            const char* event = i % 2 ? "CARD_PICKED" : "PLAYER_TURN_FINISH";
            recorder.recordTableEvent(as(base, event), id, QString::fromLatin1(event), kOwn);
        }
        recorder.recordTableEvent(as(base, "GAME_PLAY_RESULT"), id, QStringLiteral("GAME_PLAY_RESULT"), kOwn);
        // value(0) gives an empty string when nothing was stored, which the check below catches.
        path = recorder.storedGames().value(0);
        if (path.isEmpty()) {
            std::fprintf(stderr, "the game was not stored\n");
            std::exit(1);
        }
    }
    // Runs before the members are destroyed, so the global instances are cleared while the objects
    // they point to still exist.
    ~Room()
    {
        CacheMemory::RunningTableId.clear();
        UiServices::setInstance(nullptr);
        SettingsStore::setInstance(nullptr);
    }
};

// Benchmark functions receive only their State, so the shared Room reaches them through this
// pointer; main() sets it before running them.
Room* room = nullptr;

// Closing is timed along with opening. Comparing the event count makes sure the whole game was
// read.
void BM_OpenSixSeatGame(benchmark::State& state)
{
    GameReplay replay(room->loop, room->table);
    for (auto _ : state) {
        if (!replay.openFile(room->path) || replay.eventCount() != kEvents)
            state.SkipWithError("not opened");
        replay.close();
    }
}
BENCHMARK(BM_OpenSixSeatGame)->Unit(benchmark::kMillisecond);

void BM_StepBackOneEvent(benchmark::State& state)
{
    GameReplay replay(room->loop, room->table);
    if (!replay.openFile(room->path)) {
        state.SkipWithError("not opened");
        return;
    }
    for (auto _ : state) {
        // Going forward to the last event, index 299, stays out of the figure; only the step back
        // to 298 is timed.
        state.PauseTiming();
        replay.seek(kEvents - 1);
        state.ResumeTiming();
        replay.stepBack();
        if (replay.position() != kEvents - 2)
            state.SkipWithError("not stepped back");
    }
}
BENCHMARK(BM_StepBackOneEvent)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("rummy.*.debug=false"));
    // Declared after the application object, so it is destroyed before it.
    Room r;
    room = &r;
    std::printf("file of a %d-event six-seat game: %lld bytes (%.1f kB)\n", kEvents,
                qlonglong(QFileInfo(r.path).size()), QFileInfo(r.path).size() / 1024.0);
    std::vector<char*> args(argv, argv + argc);
    std::string reps = "--benchmark_repetitions=5";
    std::string aggOnly = "--benchmark_report_aggregates_only=true";
    // Placed right after the program name and ahead of the user's own arguments, so a repetition
    // count given on the command line is parsed later and wins.
    args.insert(args.begin() + 1, {reps.data(), aggOnly.data()});
    int n = int(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    room = nullptr;
    return 0;
}
