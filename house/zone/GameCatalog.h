#pragma once
// The table types the lobby offers ("GAMES"): Points, Pool 101, Pool 201 and Deals,
// 2, 4 and 6 seats, cash and practice, each in a low, medium and high fee band.
#include "house/zone/WireRecords.h"

#include <QList>
#include <optional>

namespace house {

struct GameRules {
    WireGame game;
    qint64 entryFeeUnits = 0;  // paise at cash tables, chips at practice tables
    qint64 pointValueUnits = 0;  // per point, same units (Points)
    int poolLimit = 0;           // 101 or 201 (Pool)
    int deals = 0;               // number of deals (Deals)
    int rakePercent = 0;         // the house's share of a Pool or Deals prize
    bool isCash() const { return game.game_type == QLatin1String("Cash"); }
    bool isPoints() const { return game.game_sub_type == QLatin1String("Points"); }
    bool isPool() const { return game.game_sub_type == QLatin1String("Pool"); }
    bool isDeals() const { return game.game_sub_type == QLatin1String("Deals"); }
    int seats() const { return game.number_of_players_per_table; }
};

class GameCatalog {
public:
    GameCatalog();
    const QList<GameRules>& all() const { return games_; }
    std::optional<GameRules> find(const QString& gameId) const;

private:
    QList<GameRules> games_;
};

}  // namespace house
