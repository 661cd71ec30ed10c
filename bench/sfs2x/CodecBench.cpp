// Encode + decode of a 6-player GAME_PLAY_EVENT extension response, beside two
// plain copies of the same bytes and the official JS codec timed in the same run.
#include "platform/sfs2x/SfsCodec.h"
#include "platform/sfs2x/SfsMessage.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <benchmark/benchmark.h>
#include <cstring>
#include <iostream>
#include <map>

using namespace rummy::sfs2x;

namespace {

// Ends the whole program when the fixture cannot be read, since no figure would mean anything
// without it.
QByteArray tableEvent()
{
    QFile f(QStringLiteral(RUMMY_SHARED_DIR "/fixtures/table-event-6p.json"));
    if (!f.open(QIODevice::ReadOnly)) {
        std::cerr << "missing fixture table-event-6p.json\n";
        std::exit(1);
    }
    return f.readAll();
}

// Built once, on the first call, and then shared, so both benchmarks and the size printed by main
// refer to the same message. The benchmarks call it ahead of their loops, which keeps the file
// reading out of the timings.
const SfsObject& envelope()
{
    static const SfsObject env = [] {
        SfsObject params;
        params.putString("packet", QString::fromUtf8(tableEvent()));
        SfsObject p;
        p.putUtfString("c", QStringLiteral("GAME_PLAY_EVENT"));
        p.putObject("p", params);
        SfsObject e;
        e.putByte("c", 1);
        e.putShort("a", 13);
        e.putObject("p", p);
        return e;
    }();
    return env;
}

// Reads the packet text back through both "p" levels, so the decoded result is really used and the
// compiler cannot drop the work.
void EncodeDecode(benchmark::State& state)
{
    const SfsObject& env = envelope();
    for (auto _ : state) {
        auto bytes = SfsCodec::encode(env);
        auto back = SfsCodec::decodeObject(*bytes);
        benchmark::DoNotOptimize(back->getObject("p")->getObject("p")->getUtf8("packet").size());
    }
    state.SetBytesProcessed(state.iterations() * SfsCodec::encode(env)->size());
}

// The floor for the comparison: the encoded bytes are copied into a, then from a into b. Both
// buffers are allocated before the loop, and ClobberMemory makes the compiler carry out each copy
// although nobody reads b.
void TwoCopies(benchmark::State& state)
{
    const QByteArray bytes = *SfsCodec::encode(envelope());
    std::vector<char> a(size_t(bytes.size())), b(size_t(bytes.size()));
    for (auto _ : state) {
        std::memcpy(a.data(), bytes.constData(), a.size());
        benchmark::ClobberMemory();
        std::memcpy(b.data(), a.data(), b.size());
        benchmark::ClobberMemory();
    }
}

// The repetitions are what produce a "median" aggregate; without them MedianReporter would find
// nothing to keep.
BENCHMARK(EncodeDecode)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(TwoCopies)->Repetitions(9)->ReportAggregatesOnly(true);

// Keeps the medians the console reporter prints.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Keyed by the bare function name, without the suffixes of the printed name. The values are
    // nanoseconds because neither benchmark sets another unit; adding Unit() to one would break
    // the division by 1000 in main.
    std::map<std::string, double> medianNs;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& r : runs)
            if (r.aggregate_name == "median")
                medianNs[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

// Runs the JS benchmark on the same fixture and waits at most two minutes. A failed run or an
// answer without "medianUs" gives -1, and main then leaves out the JS lines.
double officialMedianUs()
{
    QProcess node;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("NODE_PATH", QStringLiteral(RUMMY_BINARY_DIR "/npm/node_modules"));
    node.setProcessEnvironment(env);
    node.start("node", {QStringLiteral(RUMMY_SOURCE_DIR "/bench/sfs2x/official_codec_bench.js"),
                        QStringLiteral(RUMMY_SHARED_DIR "/fixtures/table-event-6p.json")});
    if (!node.waitForFinished(120000) || node.exitCode() != 0) {
        std::cerr << "official JS codec not timed: " << node.readAllStandardError().toStdString() << "\n";
        return -1;
    }
    return QJsonDocument::fromJson(node.readAllStandardOutput()).object().value("medianUs").toDouble(-1);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // A benchmark excluded by a command-line filter has no entry and reads as 0 here, which is why
    // the ratio below checks copiesUs first. Medians of 30000 ns and 4000 ns become 30 us and 4
    // us, a ratio of 7.5x.
    const double oursUs = reporter.medianNs["EncodeDecode"] / 1000.0;
    const double copiesUs = reporter.medianNs["TwoCopies"] / 1000.0;
    // Started after the C++ benchmarks have finished, so the two do not compete for the processor.
    const double jsUs = officialMedianUs();
    std::cout << "\nframe of " << SfsCodec::encode(envelope())->size() << " bytes (6-player table event)\n";
    std::cout << "ours encode+decode median: " << oursUs << " us\n";
    std::cout << "two copies (memcpy) median: " << copiesUs << " us\n";
    std::cout << "ours / two copies: " << (copiesUs > 0 ? oursUs / copiesUs : 0) << "x (goal: within 10x)\n";
    if (jsUs > 0) {
        std::cout << "official JS codec median: " << jsUs << " us\n";
        std::cout << "official JS / ours: " << jsUs / oursUs << "x\n";
    }
    return 0;
}
