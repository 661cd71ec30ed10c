#pragma once
// One table type offered in the lobby; also carried inside table snapshots.
#include "foundation/Record.h"

#include <optional>

namespace rummy {

struct GameListModel
{
    QString id;
    QString deals;
    QString entry_fee; // decimal number as text
    QString game_type;
    QString game_sub_type;
    double point_value = 0;
    double pool_deal_prize = 0;
    QString pool_game_type;
    int number_of_players_per_table = 0;
    int drop = 0;
    int middle_drop = 0;
    int full_count = 0;
    int prize_after_deduction = 0;
    QString lobby_seating;
    QString coins_value_for_private_table;
    int no_of_rounds = 0;

    RUMMY_RECORD(GameListModel, id, deals, entry_fee, game_type, game_sub_type, point_value, pool_deal_prize,
                 pool_game_type, number_of_players_per_table, drop, middle_drop, full_count,
                 prize_after_deduction, lobby_seating, coins_value_for_private_table, no_of_rounds)
    bool operator==(const GameListModel&) const = default;

    // `entry_fee` as a number rounded to 2 places (halves to even); nullopt when it is not a number.
    std::optional<double> getEntryFeesInNumericFormat() const;
};

} // namespace rummy
