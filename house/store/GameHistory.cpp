/*
 * Appends one row per player and game to the game_history table and reads a player's rows back,
 * through the shared database wrapper.
 */
#include "house/store/GameHistory.h"

#include "house/store/Database.h"

namespace house {

// A nonzero playedAt is stored as given, so a caller can keep the game's own time; zero takes the
// clock's value at insertion. The row's own id is not used, as SQLite assigns it.
qint64 GameHistory::record(const GameHistoryRow& row)
{
    auto q = db_.exec(QStringLiteral("INSERT INTO game_history (user_id, table_id, game_type, game_name, cash_game, "
                                     "entry_fee_paise, won_paise, points, result, played_at) "
                                     "VALUES (?,?,?,?,?,?,?,?,?,?)"),
                      {row.userId, row.tableId, row.gameType, row.gameName, row.cashGame, row.entryFeePaise,
                       row.wonPaise, row.points, row.result, row.playedAt ? row.playedAt : clock_()});
    return q ? q->lastInsertId().toLongLong() : 0;
}

QList<GameHistoryRow> GameHistory::forUser(qint64 userId, int limit) const
{
    // The id breaks ties between games with the same played_at, which keeps the order stable. The
    // user id is filled from the argument, not selected, so value(1) is already the table id. A
    // failed query gives an empty list.
    QList<GameHistoryRow> rows;
    auto q = db_.exec(QStringLiteral("SELECT id, table_id, game_type, game_name, cash_game, entry_fee_paise, "
                                     "won_paise, points, result, played_at FROM game_history WHERE user_id = ? "
                                     "ORDER BY played_at DESC, id DESC LIMIT ?"),
                      {userId, limit});
    while (q && q->next())
        rows << GameHistoryRow{q->value(0).toLongLong(), userId, q->value(1).toString(), q->value(2).toString(),
                               q->value(3).toString(), q->value(4).toBool(), q->value(5).toLongLong(),
                               q->value(6).toLongLong(), q->value(7).toDouble(), q->value(8).toString(),
                               q->value(9).toLongLong()};
    return rows;
}

}  // namespace house
