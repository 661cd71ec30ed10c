// The hand's group labels and "Points now" after a move: a card of a 14-card hand
// moved to another group (the recounts it sets off included), and one recount
// alone; then idle frames, which must recount nothing. Medians in microseconds
// (goal: a move's labels and count under 500 us).
#include "bench/hand/HandBenchTable.h"
#include "hand/Card.h"
#include "hand/GroupHints.h"
#include "hand/Slot.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

using namespace rummy;
using rummy::bench::Table;

namespace {

double median(std::vector<double>& us)
{
    std::sort(us.begin(), us.end());
    return us[us.size() / 2];
}

template <class F>
double timed(F&& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

std::unique_ptr<Table> dealtFourteen(benchmark::State& state)
{
    auto t = std::make_unique<Table>();
    t->hand->StartDealing(t->ownCards);
    if (t->hand->handCardCount() != 14 || t->hand->handRow().slotCount() < 2 || !t->hand->groupHints().shown())
        state.SkipWithError("no 14-card hand with hints");
    return t;
}

void BM_LabelsAndCountAfterAMove(benchmark::State& state)
{
    auto t = dealtFourteen(state);
    HandRow& row = t->hand->handRow();
    GroupHints& hints = t->hand->groupHints();
    std::vector<double> us;
    int recounts = 0;
    for (auto _ : state) {
        // The first card of the first group goes to the end of the last, then back.
        Slot* first = row.slotAtPosition(1);
        Slot* last = row.lastSlot();
        Card* card = first->at(0);
        const int before = hints.recounts();
        us.push_back(timed([&] { first->moveCardTo(card, last, -1); }));
        recounts = hints.recounts() - before;
        us.push_back(timed([&] { last->moveCardTo(card, first, 0); }));
        benchmark::DoNotOptimize(hints.points());
    }
    state.counters["median_us"] = median(us);
    state.counters["recounts_per_move"] = recounts;
}
BENCHMARK(BM_LabelsAndCountAfterAMove)->Iterations(5000);

void BM_OneRecount(benchmark::State& state)
{
    auto t = dealtFourteen(state);
    GroupHints& hints = t->hand->groupHints();
    std::vector<double> us;
    for (auto _ : state)
        us.push_back(timed([&] { hints.refresh(); }));
    state.counters["median_us"] = median(us);
}
BENCHMARK(BM_OneRecount)->Iterations(20000);

// Ten seconds of frames with the hand left alone: no recount, no change signal.
void BM_IdleFrames(benchmark::State& state)
{
    auto t = dealtFourteen(state);
    for (int i = 0; i < 120; ++i)
        t->frame(); // the deal's spread settles
    GroupHints& hints = t->hand->groupHints();
    int changes = 0;
    QObject::connect(&hints, &GroupHints::changed, [&changes] { ++changes; });
    const int before = hints.recounts();
    for (auto _ : state)
        for (int i = 0; i < 600; ++i)
            t->frame();
    state.counters["recounts"] = hints.recounts() - before;
    state.counters["changes"] = changes;
    if (hints.recounts() != before || changes != 0)
        state.SkipWithError("the hints were worked out with nothing changed");
}
BENCHMARK(BM_IdleFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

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
