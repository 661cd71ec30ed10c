#pragma once
// One row of the game history. All fields are text.
#include "foundation/Record.h"

namespace rummy {

struct GameHistoryModel
{
    QString id;
    QString table_id;
    QString amount;

    RUMMY_RECORD(GameHistoryModel, id, table_id, amount)
    bool operator==(const GameHistoryModel&) const = default;
};

} // namespace rummy
