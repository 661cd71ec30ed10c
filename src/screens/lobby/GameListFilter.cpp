/*
 * Selects game records by exact match and returns sorted copies, leaving the source list as it
 * was. The shorter overload reads the cached list and defers to the other.
 */
#include "screens/lobby/GameListFilter.h"

#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"

#include <algorithm>

namespace rummy {

QList<GameListModel> GameListFilter::GetGames(const QString& gameType, const QString& gameSubType,
                                              const QString& poolType)
{
    return GetGames(CacheMemory::GameList, gameType, gameSubType, poolType);
}

QList<GameListModel> GameListFilter::GetGames(const QList<GameListModel>& from, const QString& gameType,
                                              const QString& gameSubType, const QString& poolType)
{
    // poolType counts for Pool only; for other sub-types it is ignored and may be empty.
    const bool pool = gameSubType == Constants::GAME_SUB_TYPE::POOL;
    QList<GameListModel> out;
    for (const GameListModel& g : from)
        if (g.game_type == gameType && g.game_sub_type == gameSubType && (!pool || g.pool_game_type == poolType))
            out << g;
    if (gameSubType == Constants::GAME_SUB_TYPE::POINT) {
        std::stable_sort(out.begin(), out.end(),
                         [](const GameListModel& a, const GameListModel& b) { return a.point_value < b.point_value; });
    } else {
        // A fee that is not a number sorts first rather than breaking the order.
        auto fee = [](const GameListModel& g) { return g.getEntryFeesInNumericFormat().value_or(-1.0); };
        // Stable, so equal fees keep their order in the source list: fees 100, 20, x, 20 come out
        // as x, 20, 20, 100.
        std::stable_sort(out.begin(), out.end(),
                         [&](const GameListModel& a, const GameListModel& b) { return fee(a) < fee(b); });
    }
    return out;
}

} // namespace rummy
