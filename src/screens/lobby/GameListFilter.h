#pragma once
// Picks the table types of one game type, sub-type and pool type from the cached
// game list, sorted for display: Points by point value, the others by entry fee
// as a number ("100" after "20").
#include "foundation/GameListModel.h"

#include <QList>

namespace rummy {

class GameListFilter
{
public:
    static QList<GameListModel> GetGames(const QString& gameType, const QString& gameSubType, const QString& poolType);
    static QList<GameListModel> GetGames(const QList<GameListModel>& from, const QString& gameType,
                                         const QString& gameSubType, const QString& poolType);
};

} // namespace rummy
