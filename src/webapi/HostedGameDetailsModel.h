#pragma once
// One private table the player hosted. All fields are text.
#include "foundation/Record.h"

namespace rummy {

struct HostedGameDetailsModel
{
    QString id;
    QString registered_player_id;
    QString table_id;
    QString bet_amount;
    QString game_sub_type;
    QString created_date;

    RUMMY_RECORD(HostedGameDetailsModel, id, registered_player_id, table_id, bet_amount, game_sub_type,
                 created_date)
    bool operator==(const HostedGameDetailsModel&) const = default;
};

} // namespace rummy
