/*
 * Builds a complete hand at a table without a server or a window and moves it on one frame at a
 * time. The constructor installs the settings and UI services, wires table, hand and animations to
 * one another, reports fixed places for seats and decks, and feeds in a recorded table event as if
 * the player had just sat down. A benchmark then starts a deal or a drag and calls frame()
 * repeatedly, each call moving the manual clock and stepping the shared loop. Since the services
 * are process-wide, only one Table should exist at a time.
 */
#pragma once
// A six-seat table seen by seat 1 on a manual clock, with the real hand and its
// animations, for the hand's frame benchmarks (the C++ step and the drawn frame).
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
#include "table/PreviewUiServices.h"
#include "table/TableLayout.h"

#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace rummy::bench {

// Takes the place of the server connection: requests are counted and dropped, so no reply ever
// changes the hand during a measurement.
class NoRequests : public HandRequests
{
public:
    int sent = 0;
    void SendGameTableRequest(const sfs2x::SfsObject&) override { ++sent; }
};

// Must be the token of a player in the fixture, as the own cards are looked up by it.
const QString kOwnToken = QStringLiteral("01a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5");

// A six-seat table seen by seat 1, on a manual clock.
struct Table
{
    // The clock comes before the loop that is built on it, so it is also destroyed after it.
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
        // Six seats in a row, at x = 100, 300 and so on up to 1100.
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
        // Set before the event is handled, so that the event belongs to the running table.
        CacheMemory::RunningTableId = reply->data->id;
        GameTableReply seated = *reply;
        seated.eventType = QStringLiteral("PLAYER_TAKE_SEAT");
        table->GameTableResponseHandler(seated);
        ownCards = reply->data->GetPlayer(kOwnToken)->inHandCardList;
    }
    ~Table()
    {
        // The table lets go of the hand before the hand is freed. The services are uninstalled
        // last, as they are members of this object and would otherwise leave dangling pointers
        // behind.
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
        // Animations see exactly 1/60 s per frame, however long the step really takes; the steady
        // clock below measures only the work.
        clock.advance(1.0 / 60);
        const auto t0 = std::chrono::steady_clock::now();
        input();
        loop.step();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    }
};

} // namespace rummy::bench
