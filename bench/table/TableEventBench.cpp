// From the bytes of a six-player "GAME_PLAY_EVENT" extension response to the
// dispatcher having handled it (decode, JSON parse, records, dispatch, seat
// refresh), beside the bare decode and JSON parse of the same bytes.
// Prints both medians and the ratio (goal: at most 1.5). The same dispatch with the
// game recorder keeping every event must cost under 2% more.
#include "foundation/CacheMemory.h"
#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/sfs2x/SfsMessage.h"
#include "table/GameRecorder.h"
#include "table/GameTableEventHandler.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdio>
#include <map>

#include "table/PreviewUiServices.h"

using namespace rummy;
using namespace rummy::sfs2x;

namespace {

// The frame body of the server's push: {c: 1, a: 13, p: {c: "GAME_PLAY_EVENT", p: {packet: <json>}}}.
QByteArray responseBytes()
{
    QFile f(QStringLiteral(RUMMY_SHARED_DIR "/fixtures/table-event-6p.json"));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    SfsObject params;
    params.putText("packet", QString::fromUtf8(f.readAll()));
    auto bytes = SfsMessage::extensionResponse(QStringLiteral("GAME_PLAY_EVENT"), params).encode();
    if (!bytes) {
        std::fprintf(stderr, "cannot encode the response\n");
        std::exit(1);
    }
    return *bytes;
}

// Decode the frame body and take the packet text out, as the session does.
QByteArray decodePacket(const QByteArray& bytes)
{
    auto message = SfsMessage::decode(bytes);
    if (!message)
        return {};
    const SfsObject* params = message->params.getObject("p");
    return params ? params->getUtf8("packet") : QByteArray();
}

void BM_DecodeAndJsonParse(benchmark::State& state)
{
    const QByteArray bytes = responseBytes();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        const QByteArray packet = decodePacket(bytes);
        const simdjson::padded_string padded(packet.constData(), size_t(packet.size()));
        simdjson::dom::element doc;
        if (packet.isEmpty() || parser.parse(padded).get(doc) != simdjson::SUCCESS)
            state.SkipWithError("decode or parse failed");
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_DecodeAndJsonParse);

void decodeAndDispatch(benchmark::State& state, bool recorded)
{
    const QByteArray bytes = responseBytes();
    MemorySettingsStore store;
    SettingsStore::setInstance(&store);
    PreviewUiServices ui;
    UiServices::setInstance(&ui);
    StoredSettingsManager::SetAuthToken(QStringLiteral("01a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5"));
    CacheMemory::RunningTableId = QStringLiteral("T1029384756");
    ManualClock clock;
    FrameLoop loop(clock);
    GameTableEventHandler table(loop);
    QTemporaryDir folder;
    GameRecorder recorder(folder.path());
    if (recorded)
        table.setRecorder(&recorder);
    // Seat everyone once; the measured event is the turn end that follows.
    QByteArray seating = decodePacket(bytes);
    seating.replace("\"eventType\":\"PLAYER_TURN_FINISH\"", "\"eventType\":\"PLAYER_TAKE_SEAT\"");
    table.onGamePlayEventPacket(seating);
    int kept = 0;
    for (auto _ : state) {
        table.onGamePlayEventPacket(decodePacket(bytes));
        if (!table.snapshot() || table.snapshot()->players().size() != 6)
            state.SkipWithError("event not handled");
        // A game holds a few hundred events; start a new one now and then so
        // that the recording stays game-sized.
        if (recorded && ++kept == 500) {
            state.PauseTiming();
            const bool kept500 = recorder.current() && recorder.current()->tableEventCount() >= 500;
            recorder.finish();
            if (!kept500) {
                state.SkipWithError("events not recorded");
                break;
            }
            kept = 0;
            state.ResumeTiming();
        }
    }
    if (!table.playerHolder()->players[5]->isVisible())
        state.SkipWithError("seats not placed");
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    table.setRecorder(nullptr);
    UiServices::setInstance(nullptr);
    SettingsStore::setInstance(nullptr);
}

void BM_DecodeAndDispatch(benchmark::State& state)
{
    decodeAndDispatch(state, false);
}
BENCHMARK(BM_DecodeAndDispatch);

void BM_DecodeAndDispatchRecorded(benchmark::State& state)
{
    decodeAndDispatch(state, true);
}
BENCHMARK(BM_DecodeAndDispatchRecorded);

// The recorder alone keeping a decoded event, as the dispatcher hands it over.
void BM_RecordOneEvent(benchmark::State& state)
{
    const QByteArray packet = decodePacket(responseBytes());
    const QString id = QStringLiteral("T1029384756");
    const QString event = QStringLiteral("PLAYER_TURN_FINISH");
    const QString own = QStringLiteral("01a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5");
    QTemporaryDir folder;
    GameRecorder recorder(folder.path());
    int kept = 0;
    for (auto _ : state) {
        recorder.recordTableEvent(packet, id, event, own);
        if (++kept == 500) {
            state.PauseTiming();
            recorder.finish();
            kept = 0;
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * packet.size());
}
BENCHMARK(BM_RecordOneEvent);

// The result event of a 300-event six-seat game: the recorder stores the game then.
void BM_RecordTheResultOfAGame(benchmark::State& state)
{
    const QByteArray packet = decodePacket(responseBytes());
    QByteArray result = packet;
    result.replace("\"eventType\":\"PLAYER_TURN_FINISH\"", "\"eventType\":\"GAME_PLAY_RESULT\"");
    const QString id = QStringLiteral("T1029384756");
    const QString own = QStringLiteral("01a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5");
    QTemporaryDir folder;
    GameRecorder recorder(folder.path());
    for (auto _ : state) {
        state.PauseTiming();
        recorder.finish();
        for (int i = 0; i < 299; ++i)
            recorder.recordTableEvent(packet, id, QStringLiteral("PLAYER_TURN_FINISH"), own);
        state.ResumeTiming();
        recorder.recordTableEvent(result, id, QStringLiteral("GAME_PLAY_RESULT"), own);
        // The next event, which may pay for what the result left behind.
        recorder.recordTableEvent(packet, id, QStringLiteral("PLAYER_TURN_FINISH"), own);
    }
    recorder.finish();
}
BENCHMARK(BM_RecordTheResultOfAGame)->Unit(benchmark::kMillisecond);

void BM_DecodeAndRecords(benchmark::State& state)
{
    const QByteArray bytes = responseBytes();
    for (auto _ : state) {
        auto r = json::parse<GameTableReply>(decodePacket(bytes));
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DecodeAndRecords);

class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [name, us] : medians)
            std::printf("median %-24s %10.2f us\n", name.c_str(), us);
        const auto bare = medians.find("BM_DecodeAndJsonParse");
        const auto full = medians.find("BM_DecodeAndDispatch");
        if (bare != medians.end() && full != medians.end())
            std::printf("ratio dispatched/bare: %.2f (goal <= 1.5)\n", full->second / bare->second);
        const auto recorded = medians.find("BM_DecodeAndDispatchRecorded");
        if (full != medians.end() && recorded != medians.end())
            std::printf("ratio recorded/dispatched: %.3f (goal < 1.02)\n", recorded->second / full->second);
    }

private:
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The table's per-event debug line is off, as in a normal run's log rules.
    QLoggingCategory::setFilterRules(QStringLiteral("rummy.*.debug=false"));
    std::vector<char*> args(argv, argv + argc);
    std::string reps = "--benchmark_repetitions=9";
    std::string aggOnly = "--benchmark_report_aggregates_only=true";
    std::string unit = "--benchmark_time_unit=us";
    // Repetitions of the two interleaved, so that a slower spell of a shared machine
    // falls on both sides of the ratio.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {reps.data(), aggOnly.data(), unit.data(), interleave.data()});
    int n = int(args.size());
    benchmark::Initialize(&n, args.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
