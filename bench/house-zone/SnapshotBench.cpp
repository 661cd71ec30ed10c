// The cost of one table event at a full 6-seat table: the zone builds the snapshot from
// the running game, writes each player's view and frames it for the wire (compressed).
#include "house/realtime/RealtimeSession.h"
#include "house/zone/SnapshotWriter.h"
#include "house/zone/Table.h"
#include "platform/sfs2x/FrameWriter.h"
#include "platform/sfs2x/SfsMessage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace house;

namespace {

// The table's surroundings for the benchmark: users kept in memory, deliveries counted.
class BenchHost : public TableHost {
public:
    void deliver(const QString&, const QString&, const QByteArray& packet) override { bytes += packet.size(); }
    // QHash::value falls back to a default-constructed ZoneUser, so an unknown token gives a blank
    // user here, not an empty optional.
    std::optional<ZoneUser> user(const QString& token) override { return users.value(token); }
    qint64 heldElsewhere(const QString&, const QString&, bool) const override { return 0; }
    std::optional<ZoneUser> keptUser(qint64, const QString&) override { return std::nullopt; }
    ZoneUser newBot() override { return {}; }
    bool book(const QString&, const QString&, const GameRules&, const QList<ZoneUser>&,
              const QList<LedgerEntry>&) override
    {
        return true;
    }
    void recordGame(const QString&, const QString&, const GameRules&, const QList<ZoneUser>&, const Settlement&,
                    const QList<int>&) override
    {
    }
    QHash<QString, ZoneUser> users;
    qint64 bytes = 0;
};

QByteArray frameOf(const QByteArray& packet)
{
    rummy::sfs2x::SfsObject data;
    data.put("packet", packetValue(packet));
    auto payload = rummy::sfs2x::SfsMessage::extensionResponse(QStringLiteral("GAME_PLAY_EVENT"), data).encode();
    rummy::sfs2x::FrameOptions options;
    options.compressionThreshold = 1024;
    return *rummy::sfs2x::FrameWriter::frame(*payload, options);
}

// Sorts the caller's samples in place and needs at least one: on an empty vector size() - 1 would
// wrap and index 0 would lie past the end. The fixed iteration counts below provide the samples.
void reportPercentiles(benchmark::State& state, std::vector<double>& micros)
{
    std::sort(micros.begin(), micros.end());
    // With 2000 samples p50 reads index 1000 and p99 index 1980. The clamp matters only at the
    // top: q = 1.0 would give 2000 and becomes 1999.
    auto at = [&](double q) { return micros[std::min(micros.size() - 1, size_t(q * double(micros.size())))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
}

// Brings a real Table into a running game through its own join, seat and advance calls, so the
// benchmarks snapshot a state the table itself produced.
struct SixSeatTable {
    SixSeatTable()
    {
        const GameRules rules = *GameCatalog().find(QStringLiteral("pts-p-6-1"));
        TableOptions options;
        options.bots = false;
        table = std::make_unique<Table>(QStringLiteral("T1029384756"), rules, host, options, false);
        for (int i = 0; i < 6; ++i) {
            ZoneUser u;
            u.userId = i + 1;
            u.record.unique_name = QStringLiteral("player%1").arg(i);
            u.record.auth_token = QStringLiteral("%1a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5").arg(i, 2, 10, QLatin1Char('0'));
            u.record.mobile_number = QStringLiteral("98765432%1").arg(i, 2, 10, QLatin1Char('0'));
            u.chips = 10000;
            u.record.wallet.chips = 10000;
            // The host gets its copy once the record is complete and before the table hears of the
            // user, so a lookup by token finds the name, number and chips.
            host.users.insert(u.record.auth_token, u);
            tokens.append(u.record.auth_token);
            table->join(u);
            table->takeSeat(u.record.auth_token);
        }
        // Stops as soon as the game runs; the limit of 200 steps (200 x 500 = 100000) keeps a
        // table that never starts from looping forever.
        for (int i = 0; i < 200 && table->phase() != Table::Phase::Running; ++i)
            table->advance(500);
        for (int i = 0; i < 40; ++i)
            table->advance(500);  // through toss and deal into the first turn
    }
    // Declared before the table, which is handed this host: members are destroyed in reverse
    // order, so the host outlives the table.
    BenchHost host;
    std::unique_ptr<Table> table;
    QStringList tokens;
};

// Nothing advances the table inside the loop, so each pass measures the same game state. The
// passes are also timed by hand, because the percentiles need every single sample and not just the
// framework's average.
void BM_TableEventToSixPlayers(benchmark::State& state)
{
    SixSeatTable t;
    std::vector<double> micros;
    qint64 bytes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const WireTable snapshot = t.table->snapshot();
        // One snapshot and one alias map serve all six viewers of an event; both are made anew for
        // the next event, so their cost is part of each sample.
        TokenAliases aliases;
        for (const QString& viewer : t.tokens) {
            const QByteArray frame = frameOf(
                SnapshotWriter::tableEvent(snapshot, QStringLiteral("PLAYER_TURN_FINISH"), {}, viewer, aliases));
            bytes += frame.size();
            benchmark::DoNotOptimize(frame.constData());
        }
        // The clock is read before push_back runs, so growing the vector is not counted in the
        // sample.
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    reportPercentiles(state, micros);
    // Average over every frame made: 2000 events x 6 viewers = 12000 frames.
    state.counters["frame_bytes"] = double(bytes) / double(micros.size() * 6);
}
// A fixed count keeps p99 meaningful: 20 of the 2000 samples lie at or above it.
BENCHMARK(BM_TableEventToSixPlayers)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The largest snapshot: the deal's result, every hand shown, about 40 KB of JSON.
void BM_ResultSnapshotOneView(benchmark::State& state)
{
    // Filled by hand, with no Table behind it, so the snapshot's size depends on the loops below
    // and not on how a game happened to go.
    WireTable t;
    t.id = QStringLiteral("T1029384756");
    t.tableEnum = QStringLiteral("GAME_RUNNING");
    WireLiveGame g;
    g.gameEnum = QStringLiteral("GAME_RESULT");
    // Ids step by 30 per player, more than the 13 + 8 = 21 cards each one holds, so no id repeats:
    // player 2 has 60 to 72 in hand and 73 to 80 discarded.
    for (int p = 0; p < 6; ++p) {
        WirePlayer player;
        player.userModel.auth_token = QStringLiteral("%1a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5").arg(p, 2, 10, QLatin1Char('0'));
        player.userModel.unique_name = QStringLiteral("player%1").arg(p);
        // c / 4 runs from 0 to 3 over the 13 cards: three groups of four and a last one with a
        // single card.
        for (int c = 0; c < 13; ++c)
            player.inHandCardList.append(WireCard{p * 30 + c, QStringLiteral("SPADE"), 1 + c, c / 4, false, false, {}});
        for (int c = 0; c < 8; ++c)
            player.discardedCardList.append(WireCard{p * 30 + 13 + c, QStringLiteral("HEART"), 1 + c, 0, false, false, {}});
        g.playerModels.append(player);
        t.chairModels.append(WireChair{p, QStringLiteral("OCCUPIED"), player});
    }
    // Assigned only after all six players are in, since later changes to g would not reach t.
    t.liveGameModel = g;
    const QString viewer = g.playerModels[0].userModel.auth_token;
    // Unlike in the six-player benchmark, this map lives across all passes, so the later ones
    // start with whatever the first left in it.
    TokenAliases aliases;
    std::vector<double> micros;
    qint64 jsonBytes = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const QByteArray packet = SnapshotWriter::tableEvent(t, QStringLiteral("GAME_PLAY_RESULT"), {}, viewer, aliases);
        const QByteArray frame = frameOf(packet);
        benchmark::DoNotOptimize(frame.constData());
        // Size before framing and compression; with the same snapshot and viewer in each pass,
        // keeping the last value is enough.
        jsonBytes = packet.size();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    reportPercentiles(state, micros);
    state.counters["json_bytes"] = double(jsonBytes);
}
BENCHMARK(BM_ResultSnapshotOneView)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The JSON alone, for the share of the framing (compression) in the figures above.
void BM_SixViewsJsonOnly(benchmark::State& state)
{
    SixSeatTable t;
    std::vector<double> micros;
    // The same steps as BM_TableEventToSixPlayers without frameOf(), so the gap between the two
    // p50_us figures is the wrapping, encoding and compressing of six packets.
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const WireTable snapshot = t.table->snapshot();
        TokenAliases aliases;
        for (const QString& viewer : t.tokens)
            benchmark::DoNotOptimize(
                SnapshotWriter::tableEvent(snapshot, QStringLiteral("PLAYER_TURN_FINISH"), {}, viewer, aliases).size());
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    reportPercentiles(state, micros);
}
BENCHMARK(BM_SixViewsJsonOnly)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
