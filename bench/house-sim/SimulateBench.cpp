// Bot-only games at full speed, one core: the games/s counter is the figure to watch.
#include "house/bots/Simulator.h"
#include "house/rules/Deck.h"
#include "house/rules/MeldFinder.h"
#include "house/rules/Rng.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SimulateGames(benchmark::State& state)
{
    const int games = int(state.range(0));
    quint64 seed = 7;
    for (auto _ : state) {
        const house::SimulationSummary s = house::Simulator::run(games, seed++);
        if (s.errors != 0)
            state.SkipWithError(s.firstError.toUtf8().constData());
        benchmark::DoNotOptimize(s.games);
    }
    state.counters["games/s"] = benchmark::Counter(double(games) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulateGames)->Arg(48)->Unit(benchmark::kMillisecond);

// The search every bot move leans on: a fresh 14-card hand from two decks.
void BM_BestArrangement(benchmark::State& state)
{
    house::Rng rng(11);
    QList<house::CardList> hands;
    for (int i = 0; i < 64; ++i) {
        house::CardList deck = house::Deck::build(2);
        rng.shuffle(deck);
        hands.append(deck.mid(0, 14));
    }
    int i = 0;
    int wild = 1;
    for (auto _ : state) {
        // A new wild rank each pass keeps the finder's memory of recent hands out of the way.
        benchmark::DoNotOptimize(house::MeldFinder::best(hands[i], wild).check.deadwood);
        if (++i == hands.size()) {
            i = 0;
            wild = wild % 13 + 1;
        }
    }
}
BENCHMARK(BM_BestArrangement)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
