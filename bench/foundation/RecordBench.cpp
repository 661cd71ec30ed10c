// Reading a six-player table event into records (the whole snapshot with the
// seats, and the players, wallets and cards alone), beside simdjson's bare DOM
// parse of the same bytes, and writing a hand as card-list text.
// Prints the medians and the ratios records / DOM. The goal is on the whole snapshot
// read into records: at most 2x the DOM parse. The players, wallets and cards alone
// are a part of that work, printed beside it, not judged against the goal.
#include "foundation/CardModel.h"
#include "foundation/GameListModel.h"
#include "foundation/JsonHelper.h"
#include "foundation/PlayerModel.h"
#include "foundation/Response.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdio>
#include <map>

using namespace rummy;

namespace {

// The table snapshot's players, seats, decks and game record, declared here
// with the record mechanism (the client's own table records live elsewhere).
struct BenchChair
{
    // The records below hold plain values or optionals. An optional member tells a part that was
    // not there from one holding default values, which the checks on liveGameModel rely on.
    int id = 0;
    QString chairState;
    // Optional, so that a chair can be read with nobody sitting in it.
    std::optional<PlayerModel> playerModel;
    RUMMY_RECORD(BenchChair, id, chairState, playerModel)
};

struct BenchChairList
{
    QList<BenchChair> chairModels;
    RUMMY_RECORD(BenchChairList, chairModels)
};

struct BenchUserCard
{
    QString auth_token;
    std::optional<CardModel> cardModel;
    bool closeDeck = false;
    bool declare = false;
    RUMMY_RECORD(BenchUserCard, auth_token, cardModel, closeDeck, declare)
};

struct BenchDecks
{
    std::optional<CardModel> cutJoker;
    QList<CardModel> openDeckCardList;
    std::optional<CardModel> closeDeck;
    std::optional<BenchUserCard> declared;
    std::optional<BenchUserCard> picked;
    std::optional<BenchUserCard> discarded;
    RUMMY_RECORD(BenchDecks, cutJoker, openDeckCardList, closeDeck, declared, picked, discarded)
};

struct BenchTimer
{
    int elapsedCounter = 0;
    RUMMY_RECORD(BenchTimer, elapsedCounter)
};

struct BenchLiveGame
{
    BenchTimer timer;
    GameListModel gameDetail;
    BenchDecks gamePlayCardModel;
    QList<PlayerModel> playerModels;
    QString gameEnum;
    int playerInitialTurnTime = 0;
    int playerExtraTurnTime = 0;
    int playerAutoPlayTime = 0;
    int gameDeclareTime = 0;
    int gameResultTime = 0;
    QString eventType;
    bool firstTurn = false;
    RUMMY_RECORD(BenchLiveGame, timer, gameDetail, gamePlayCardModel, playerModels, gameEnum,
                 playerInitialTurnTime, playerExtraTurnTime, playerAutoPlayTime, gameDeclareTime, gameResultTime,
                 eventType, firstTurn)
};

struct BenchTable
{
    QString id;
    BenchChairList chairListModel;
    GameListModel gameModel;
    // Optional, so that a reply without a game in play can be told from one whose game has no
    // players. The benchmarks check it before they look at the players.
    std::optional<BenchLiveGame> liveGameModel;
    QString tableEnum;
    BenchTimer timer;
    RUMMY_RECORD(BenchTable, id, chairListModel, gameModel, liveGameModel, tableEnum, timer)
};

QByteArray fixture()
{
    // The file is read once, on the first call, and later calls share the same bytes without a
    // deep copy, so no benchmark pays for disk access inside its loop. A missing fixture ends the
    // whole program with status 1, since no figure would mean anything without it.
    static const QByteArray bytes = [] {
        QFile f(QStringLiteral(RUMMY_SHARED_DIR "/fixtures/table-event-6p.json"));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(f.fileName()));
            std::exit(1);
        }
        return f.readAll();
    }();
    return bytes;
}

// The baseline of the ratios. It parses the same bytes as the record benchmarks but converts
// nothing into Qt strings, lists or records.
void BM_SimdjsonDomParse(benchmark::State& state)
{
    const QByteArray bytes = fixture();
    // simdjson reads a little past the end of its input and needs padding there. The copy that
    // adds it is made before the loop, so it is not timed.
    const simdjson::padded_string padded(bytes.constData(), size_t(bytes.size()));
    // One parser serves all iterations, so its buffers are reused and the loop mostly measures
    // parsing, not allocation. The element it gives points into those buffers and holds only until
    // the next parse.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element doc;
        if (parser.parse(padded).get(doc) != simdjson::SUCCESS)
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_SimdjsonDomParse);

// The response is built and destroyed inside each iteration, so the time includes allocating and
// freeing the strings and lists.
void BM_ParseIntoRecords(benchmark::State& state)
{
    const QByteArray bytes = fixture();
    for (auto _ : state) {
        auto response = json::parse<Response<BenchTable>>(bytes);
        // Guards the figure: a parse that gave up early would otherwise look very fast. The
        // fixture has six players, so any other count is reported as an error.
        if (!response || !response->data.liveGameModel || response->data.liveGameModel->playerModels.size() != 6)
            state.SkipWithError("unexpected parse result");
        benchmark::DoNotOptimize(response);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ParseIntoRecords);

// Only the players with their wallets and cards (the seats' copies skipped).
struct BenchPlayersOnly
{
    // Named as in BenchLiveGame, so that both benchmarks fill these two members from the same
    // fixture.
    BenchDecks gamePlayCardModel;
    QList<PlayerModel> playerModels;
    RUMMY_RECORD(BenchPlayersOnly, gamePlayCardModel, playerModels)
};

struct BenchTablePlayersOnly
{
    std::optional<BenchPlayersOnly> liveGameModel;
    RUMMY_RECORD(BenchTablePlayersOnly, liveGameModel)
};

void BM_ParsePlayersWalletsCards(benchmark::State& state)
{
    const QByteArray bytes = fixture();
    for (auto _ : state) {
        // The input is still the full event, so the difference from BM_ParseIntoRecords is the
        // cost of the parts these smaller records leave out.
        auto response = json::parse<Response<BenchTablePlayersOnly>>(bytes);
        if (!response || !response->data.liveGameModel || response->data.liveGameModel->playerModels.size() != 6)
            state.SkipWithError("unexpected parse result");
        benchmark::DoNotOptimize(response);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ParsePlayersWalletsCards);

// Only the writing is timed. The event is parsed once beforehand, and the hand written is that of
// the first player listed.
void BM_WriteCardList(benchmark::State& state)
{
    const auto response = json::parse<Response<BenchTable>>(fixture());
    const QList<CardModel> hand = response->data.liveGameModel->playerModels.first().inHandCardList;
    for (auto _ : state) {
        QString text = Utils::JsonHelper::ToJson(hand);
        benchmark::DoNotOptimize(text);
    }
    // Shows the hand's size beside the time, as the cost of writing depends on the number of
    // cards.
    state.counters["cards"] = double(hand.size());
}
BENCHMARK(BM_WriteCardList);

// Console output plus the medians and the ratio the goal is stated in.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [name, ns] : medians) // already in the chosen unit (us)
            std::printf("median %-22s %10.2f us\n", name.c_str(), ns);
        const auto dom = medians.find("BM_SimdjsonDomParse");
        if (dom == medians.end())
            return;
        const auto whole = medians.find("BM_ParseIntoRecords");
        if (whole != medians.end()) {
            const double ratio = whole->second / dom->second;
            std::printf("ratio BM_ParseIntoRecords / DOM: %.2f (goal <= 2 for the whole snapshot: %s)\n", ratio,
                        ratio <= 2 ? "met" : "NOT MET");
        }
        const auto part = medians.find("BM_ParsePlayersWalletsCards");
        if (part != medians.end())
            std::printf("ratio BM_ParsePlayersWalletsCards / DOM: %.2f (a part of the snapshot, no goal of its own)\n",
                        part->second / dom->second);
    }

private:
    // Median real time by benchmark function name. The map is sorted, so the medians print in
    // alphabetical order and not in the order of running.
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    // Kept in named strings because the argument list holds bare pointers to their characters,
    // which must stay valid while the library parses them.
    std::string reps = "--benchmark_repetitions=9";
    std::string aggOnly = "--benchmark_report_aggregates_only=true";
    std::string unit = "--benchmark_time_unit=us";
    std::string interleave = "--benchmark_enable_random_interleaving=true"; // machine load hits all alike
    // Inserted right behind the program name, ahead of what the user typed.
    args.insert(args.begin() + 1, {reps.data(), aggOnly.data(), unit.data(), interleave.data()}); // later flags override
    int n = int(args.size());
    benchmark::Initialize(&n, args.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
