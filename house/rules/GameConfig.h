#pragma once
// What a table type asks of the rules: variant, seats, money and timers. Money is in
// integer units: paise at cash tables, chips at practice tables.
#include <QString>
#include <QtGlobal>

namespace house {

enum class Variant { Points, Pool, Deals };

struct GameConfig {
    Variant variant = Variant::Points;
    int seats = 2;                // 2 to 6
    qint64 entryFee = 0;          // Pool and Deals: paid by each player (and on a rejoin)
    qint64 pointValue = 0;        // Points: value of one point
    int poolLimit = 101;          // Pool: 101 or 201; a total at or above it eliminates
    int deals = 2;                // Deals: number of deals
    int rakePercent = 0;          // the house's share of winnings (Points) or of the prize pool
    int dropPoints = 20;          // drop before the first pick of the deal
    int middleDropPoints = 40;    // drop after a pick
    int fullCount = 80;           // wrong show, and the cap of a losing hand

    // Timers, in seconds (the snapshot fields of the same names).
    int tossTime = 3;             // toss cards shown
    int reArrangeTime = 2;        // seats re-placed after the toss
    int dealingTime = 3;          // the deal animation
    int playerInitialTurnTime = 30;
    int playerExtraTurnTime = 15;
    int playerAutoPlayTime = 10;  // a turn of a seat on auto play
    int gameDeclareTime = 30;
    int gameResultTime = 10;
    int splitTime = 8;            // seconds to answer a split offer (within the result time)
    int rejoinTime = 8;           // seconds to answer a rejoin offer (within the result time)

    int timeoutsBeforeDrop = 3;       // consecutive missed turns of a connected player
    int autoPlayTurnsBeforeDrop = 6;  // consecutive auto-played turns of a disconnected seat

    // Published defaults for a variant: Pool 201 drops are 25 and 50; Deals play 2 deals
    // at two seats, 3 at more.
    static GameConfig forVariant(Variant variant, int seats, int poolLimit = 101);
};

QString variantName(Variant variant);  // "Points", "Pool", "Deals"

}  // namespace house
