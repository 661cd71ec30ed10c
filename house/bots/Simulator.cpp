/*
 * Plays whole games without waiting in real time and reports what went wrong. Simulator::run
 * cycles through the tables and builds one OneGame for each game, which lets the bots act, then
 * jumps the clock to the next timer until the game ends. A listener counts the cards on each
 * event, and the ledger is summed at the end. Each game yields its first error and its drift,
 * which run adds up.
 */
#include "house/bots/Simulator.h"

#include "house/bots/BotController.h"
#include "house/rules/RummyGame.h"

namespace house {

namespace {

constexpr int kMaxSteps = 200000;  // a game that has not ended by then is stuck

struct Table {
    Variant variant;
    int poolLimit;
    int seats;
    bool cash;
};

// Every variant and seat count, at cash and practice tables.
QList<Table> allTables()
{
    QList<Table> tables;
    // Four kinds, three seat counts and two stakes make 24 tables, so a run needs at least 24
    // games to meet them all.
    const QList<QPair<Variant, int>> kinds = {
        {Variant::Points, 0}, {Variant::Pool, 101}, {Variant::Pool, 201}, {Variant::Deals, 0}};
    for (const auto& kind : kinds)
        for (int seats : {2, 4, 6})
            for (bool cash : {true, false})
                tables.append({kind.first, kind.second, seats, cash});
    return tables;
}

GameConfig configFor(const Table& t)
{
    GameConfig c = GameConfig::forVariant(t.variant, t.seats, t.poolLimit ? t.poolLimit : 101);
    c.entryFee = t.cash ? 5000 : 500;   // ₹50 in paise, or 500 chips
    c.pointValue = t.cash ? 25 : 1;     // 25 paise or 1 chip a point
    c.rakePercent = t.cash ? 10 : 0;
    return c;
}

// The cut joker and the finish card are counted apart from the piles and hands. With two seats
// just dealt: 26 in hand, 1 open, 1 cut joker and 25 closed make 53.
int cardsInPlay(const RummyGame& game)
{
    int cards = int(game.openDeck().size()) + game.closedDeckCount() + (game.cutJoker() ? 1 : 0)
        + (game.finishCard() ? 1 : 0);
    for (int i = 0; i < game.playerCount(); ++i)
        cards += int(game.player(i).hand.size());
    return cards;
}

class OneGame {
public:
    OneGame(const Table& table, quint64 seed, int index) : table_(table)
    {
        QStringList ids;
        for (int i = 0; i < table.seats; ++i)
            ids.append(QStringLiteral("bot%1").arg(i + 1));
        game_ = std::make_unique<RummyGame>(configFor(table), ids, seed);
        QSet<int> bots;
        for (int i = 0; i < table.seats; ++i)
            bots.insert(i);
        // Some games keep one seat away (auto play) or idle (timeouts), so those paths run too.
        if (index % 5 == 4)
            bots.remove(0);
        // Both removals can meet: game 54 sits at table 54 % 24 = 6, which has two seats, and
        // loses seat 0 and seat 1. Timers alone then carry it.
        if (index % 11 == 10)
            bots.remove(table.seats - 1);
        away_ = index % 5 == 4;
        leaves_ = index % 13 == 12;
        // With no delay and no jitter, one actNow call keeps going until no bot has a move left.
        bots_ = std::make_unique<BotController>(*game_, bots, 0, 0, seed ^ 0x5eedULL);
        deckSize_ = table.seats <= 2 ? 53 : 106;
        // Set before start(), so the events of the first deal are checked too. The listener holds
        // this object's address, so the object must not move.
        game_->setListener([this](const GameEvent& e) { check(e); });
    }

    QString play()
    {
        game_->start();
        if (away_)
            game_->setConnected(0, false);
        for (int step = 0; step < kMaxSteps && !game_->finished(); ++step) {
            if (bots_->actNow() > 0)
                fail(QStringLiteral("a bot action was refused in state %1").arg(game_->gameEnum()));
            if (game_->finished())
                break;
            leaveOnce();
            if (game_->finished())
                break;
            const qint64 wait = game_->msToNextTimer();
            if (wait < 0) {
                fail(QStringLiteral("no timer runs in state %1").arg(game_->gameEnum()));
                break;
            }
            // A timer that is already due gives 0; stepping at least 1 ms keeps the clock moving.
            game_->advance(std::max<qint64>(wait, 1));
        }
        if (!game_->finished())
            fail(QStringLiteral("the game did not end"));
        const Settlement s = game_->settlement();
        qint64 sum = 0;
        for (const LedgerEntry& e : s.entries)
            sum += e.amount;
        drift_ = sum;
        if (sum != 0)
            fail(QStringLiteral("the ledger does not balance by %1").arg(sum));
        return error_;
    }

    qint64 drift() const { return drift_; }
    bool cash() const { return table_.cash; }

private:
    // A player walks out in the middle of play (the second deal, when there is one).
    void leaveOnce()
    {
        const int deal = table_.variant == Variant::Points ? 1 : 2;
        if (!leaves_ || game_->round() < deal || game_->gameEnum() != GameState::PlayerTurn)
            return;
        // Cleared before the attempt, so a refused leave is reported once and not tried again.
        leaves_ = false;
        if (!game_->leave(1).ok)
            fail(QStringLiteral("leaving was refused"));
    }

    void check(const GameEvent& e)
    {
        // The total is compared only once a round has begun and the cut joker is out.
        if (game_->round() > 0 && game_->cutJoker() && cardsInPlay(*game_) != deckSize_)
            fail(QStringLiteral("%1 cards in play after %2").arg(cardsInPlay(*game_)).arg(e.name));
    }

    void fail(const QString& why)
    {
        if (error_.isEmpty())
            error_ = why;
    }

    Table table_;
    std::unique_ptr<RummyGame> game_;
    std::unique_ptr<BotController> bots_;
    int deckSize_ = 0;
    bool away_ = false;
    bool leaves_ = false;
    qint64 drift_ = 0;
    QString error_;
};

}  // namespace

QString SimulationSummary::line() const
{
    return QStringLiteral("games=%1 errors=%2 chips_drift=%3 cash_drift=%4")
        .arg(games)
        .arg(errors)
        .arg(chipsDrift)
        .arg(cashDrift);
}

SimulationSummary Simulator::run(int games, quint64 seed)
{
    SimulationSummary summary;
    const QList<Table> tables = allTables();
    for (int i = 0; i < games; ++i) {
        const Table& table = tables[i % tables.size()];
        // Consecutive games get consecutive seeds: seed 2, game 5 plays with 2000011. The index
        // also decides which seats are away, idle or leaving.
        OneGame game(table, seed * 1000003ULL + quint64(i), i);
        const QString error = game.play();
        ++summary.games;
        if (!error.isEmpty()) {
            // Counts failed games, not faults. Drifts of +5 and -5 would cancel in the totals, but
            // both games still count here.
            ++summary.errors;
            if (summary.firstError.isEmpty())
                summary.firstError = QStringLiteral("game %1: %2").arg(i).arg(error);
        }
        (game.cash() ? summary.cashDrift : summary.chipsDrift) += game.drift();
    }
    return summary;
}

}  // namespace house
