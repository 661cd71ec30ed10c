#pragma once
// One row of the game history. All fields are text.
#include "foundation/Record.h"

namespace rummy {

struct GameHistoryModel
{
    QString id;
    QString table_id;
    QString amount;
    // Beyond the three the list always has: what was played, whether for cash ("1")
    // or chips ("0"), and when. Empty when the server does not send them.
    QString game_type;
    QString cash_game;
    QString played_at;

    RUMMY_RECORD(GameHistoryModel, id, table_id, amount, game_type, cash_game, played_at)
    bool operator==(const GameHistoryModel&) const = default;
};

} // namespace rummy
