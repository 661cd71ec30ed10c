// Per-frame C++ cost of the hand at a six-seat table: the whole deal animation
// (back cards, the hand built, the spread tweens) and a drag with two flying
// cards in the air. Each benchmark iteration is one frame of the real frame
// loop on a manual 60 Hz clock; the median and worst frame are reported in
// microseconds (goal: worst frame under 2000 us).
#include "foundation/CacheMemory.h"
#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "hand/GamePlayManager.h"
#include "hand/GameRoomAnimationController.h"
#include "hand/HandRequests.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/settings/MemorySettingsStore.h"
#include "table/GameTableEventHandler.h"
#include "table/TableLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "table/PreviewUiServices.h"

using namespace rummy;

namespace {

class NoRequests : public HandRequests
{
public:
    int sent = 0;
    void SendGameTableRequest(const sfs2x::SfsObject&) override { ++sent; }
};

const QString kOwnToken = QStringLiteral("01a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5");

// A six-seat table seen by seat 1, on a manual clock.
struct Table
{
    ManualClock clock;
    FrameLoop loop{clock};
    MemorySettingsStore store;
    PreviewUiServices ui;
    NoRequests requests;
    TableLayout layout;
    std::unique_ptr<GameTableEventHandler> table;
    std::unique_ptr<GamePlayManager> hand;
    std::unique_ptr<GameRoomAnimationController> anim;
    QList<CardModel> ownCards;

    Table()
    {
        SettingsStore::setInstance(&store);
        UiServices::setInstance(&ui);
        StoredSettingsManager::SetAuthToken(kOwnToken);
        table = std::make_unique<GameTableEventHandler>(loop);
        hand = std::make_unique<GamePlayManager>(loop);
        anim = std::make_unique<GameRoomAnimationController>(loop, hand->handRow());
        hand->gameTableEventHandler = table.get();
        hand->setRequests(&requests);
        hand->setLayout(&layout);
        hand->setAnimationController(anim.get());
        table->setGamePlayManager(hand.get());
        table->setAnimationController(anim.get());
        for (int i = 0; i < 6; ++i) {
            layout.reportSeat(i, QPointF(100 + 200 * i, 80));
            anim->users[i] = BackCardAnim{QPointF(100 + 200 * i, 80), true, 15.0 * i, 0.5};
        }
        layout.reportPlace(TableLayout::Place::OpenDeck, {640, 300});
        layout.reportPlace(TableLayout::Place::ClosedDeck, {560, 300});
        layout.reportPlace(TableLayout::Place::FinishSlot, {760, 300});
        layout.reportPlace(TableLayout::Place::RightMostCard, {900, 620});

        QFile f(QStringLiteral(RUMMY_SOURCE_DIR "/tests/fixtures/table/own-turn-14.json"));
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        const auto reply = json::parse<GameTableReply>(bytes);
        if (!reply || !reply->data) {
            std::fprintf(stderr, "fixture missing\n");
            std::exit(1);
        }
        CacheMemory::RunningTableId = reply->data->id;
        GameTableReply seated = *reply;
        seated.eventType = QStringLiteral("PLAYER_TAKE_SEAT");
        table->GameTableResponseHandler(seated);
        ownCards = reply->data->GetPlayer(kOwnToken)->inHandCardList;
    }
    ~Table()
    {
        table->setGamePlayManager(nullptr);
        hand.reset();
        anim.reset();
        table.reset();
        UiServices::setInstance(nullptr);
        SettingsStore::setInstance(nullptr);
    }
    // One frame; `input` runs first inside the timing (the drag's pointer and probe reports).
    template <class Input = void (*)()>
    double frame(Input input = [] {})
    {
        clock.advance(1.0 / 60);
        const auto t0 = std::chrono::steady_clock::now();
        input();
        loop.step();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    }
};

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
