/*
 * Builds the fixed list of table types once, in the constructor, and looks them up by id. Each mix
 * of cash or practice, seat count and fee band yields four entries (points, two pools, deals), so
 * the list holds 2 x 3 x 3 x 4 = 72. Rules keep amounts in whole units, paise or chips, and the
 * wire record gets the converted figures. Ids are put together from the loop values, so changing
 * the loops changes the ids that find() matches.
 */
#include "GameCatalog.h"

namespace house {

namespace {

// Whole rupees go out without decimals, others with two: 1000 paise gives "10", 1050 gives
// "10.50".
QString money(qint64 units, bool cash)
{
    // Cash amounts travel in rupees, practice amounts in whole chips.
    return cash ? QString::number(units / 100.0, 'f', units % 100 ? 2 : 0) : QString::number(units);
}

GameRules base(const QString& id, bool cash, const QString& subType, int seats)
{
    GameRules r;
    r.game.id = id;
    r.game.game_type = cash ? QStringLiteral("Cash") : QStringLiteral("Practice");
    r.game.game_sub_type = subType;
    r.game.number_of_players_per_table = seats;
    r.game.lobby_seating = QStringLiteral("0"); // the zone tells the live count
    return r;
}

}  // namespace

GameCatalog::GameCatalog()
{
    const int seatCounts[] = {2, 4, 6};
    for (bool cash : {true, false}) {
        const QString t = cash ? QStringLiteral("c") : QStringLiteral("p");
        // Per-point values: cash in paise, practice in chips.
        const qint64 pointValues[] = {cash ? 10 : 1, cash ? 100 : 5, cash ? 500 : 10};
        const qint64 poolFees[] = {cash ? 1000 : 100, cash ? 5000 : 500, cash ? 25000 : 2000};
        // Pool and Deals: an entry fee per player, the pot less the house's share as the prize.
        auto priced = [&](GameRules g, int band) {
            g.entryFeeUnits = poolFees[band];
            g.rakePercent = cash ? 10 : 0;
            // Worked in whole units: a 4-seat cash table in the first band has a pot of 4000
            // paise, and less 10 percent the prize is 3600, sent as 36. Practice takes no share,
            // so its prize is the full pot.
            const qint64 pot = g.entryFeeUnits * g.seats();
            const qint64 prize = pot - pot * g.rakePercent / 100;
            g.game.entry_fee = money(g.entryFeeUnits, cash);
            g.game.pool_deal_prize = cash ? prize / 100.0 : double(prize);
            g.game.prize_after_deduction = int(cash ? prize / 100 : prize);
            return g;
        };
        for (int seats : seatCounts) {
            for (int band = 0; band < 3; ++band) {
                // Bands count from 1 in ids: cash, 2 seats, first band gives "pts-c-2-1".
                const QString suffix = QStringLiteral("%1-%2-%3").arg(t).arg(seats).arg(band + 1);
                GameRules pts = base(QStringLiteral("pts-") + suffix, cash, QStringLiteral("Points"), seats);
                pts.pointValueUnits = pointValues[band];
                // Covers 80 points: at 10 paise a point the fee is 800 paise, sent as "8".
                pts.entryFeeUnits = 80 * pointValues[band];
                pts.game.point_value = cash ? pointValues[band] / 100.0 : double(pointValues[band]);
                pts.game.entry_fee = money(pts.entryFeeUnits, cash);
                games_.append(pts);

                for (int limit : {101, 201}) {
                    GameRules pool = base(QStringLiteral("pool%1-").arg(limit) + suffix, cash,
                                          QStringLiteral("Pool"), seats);
                    pool.poolLimit = limit;
                    pool.game.pool_game_type = QString::number(limit);
                    if (limit == 201) {
                        pool.game.drop = 25;
                        pool.game.middle_drop = 50;
                    }
                    games_.append(priced(pool, band));
                }

                GameRules deals = base(QStringLiteral("deals-") + suffix, cash, QStringLiteral("Deals"), seats);
                deals.deals = seats == 2 ? 2 : 3;
                deals.game.deals = QString::number(deals.deals);
                deals.game.no_of_rounds = deals.deals;
                games_.append(priced(deals, band));
            }
        }
    }
}

std::optional<GameRules> GameCatalog::find(const QString& gameId) const
{
    for (const GameRules& g : games_)
        if (g.game.id == gameId)
            return g;
    return std::nullopt;
}

}  // namespace house
