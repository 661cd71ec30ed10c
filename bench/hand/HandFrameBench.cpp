// Per-frame C++ cost of the hand at a six-seat table: the whole deal animation
// (back cards, the hand built, the spread tweens) and a drag with two flying
// cards in the air. Each benchmark iteration is one frame of the real frame
// loop on a manual 60 Hz clock; the median and worst frame are reported in
// microseconds (goal: worst frame under 2000 us).
#include "bench/hand/HandBenchTable.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

using namespace rummy;
using rummy::bench::Table;

namespace {

void report(benchmark::State& state, std::vector<double>& us)
{
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["worst_us"] = us.back();
    state.counters["frames"] = double(us.size());
}

void BM_DealAnimationFrames(benchmark::State& state)
{
    std::vector<double> us;
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<Table>();
        bool built = false;
        const QList<CardModel> cards = t->ownCards.mid(0, 13);
        t->anim->StartDistribution([&] {
            t->hand->StartDealing(cards);
            built = true;
        });
        state.ResumeTiming();
        // The deal (30 cards 0.05 s apart, 1 s wait) and the 0.5 s spread.
        for (int i = 0; i < 60 * 3; ++i)
            us.push_back(t->frame());
        state.PauseTiming();
        if (!built)
            state.SkipWithError("the deal never ended");
        t.reset();
        state.ResumeTiming();
    }
    report(state, us);
}
BENCHMARK(BM_DealAnimationFrames)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_DragWithTwoFlightsFrames(benchmark::State& state)
{
    std::vector<double> us;
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<Table>();
        t->hand->StartDealing(t->ownCards);
        t->anim->ShrinkOrStrechCards();
        const int dragged = t->ownCards[3].id;
        const int over = t->ownCards[9].id;
        t->hand->beginDrag(dragged, 1, {300, 600});
        state.ResumeTiming();
        for (int i = 0; i < 60 * 3; ++i) {
            // Keep two cards in the air: one to a seat, one home to the open deck.
            if (!t->hand->closedDeckFlight().TakingAnim)
                t->hand->closedDeckFlight().TakeOpenCard(QPointF(100 + 200 * (i % 6), 80));
            if (!t->hand->finishCard().DiscardAnim) {
                t->hand->finishCard().setVisible(true);
                t->hand->finishCard().DiscardAnimation(QPointF(100, 80));
            }
            GamePlayManager* hand = t->hand.get();
            us.push_back(t->frame([hand, i, over] {
                hand->dragTo(QPointF(300 + i, 600 - i % 40));
                hand->reportProbe(1, over);
            }));
        }
        state.PauseTiming();
        t->hand->endDrag(0, -1, 0, -1);
        t.reset();
        state.ResumeTiming();
    }
    report(state, us);
}
BENCHMARK(BM_DragWithTwoFlightsFrames)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
