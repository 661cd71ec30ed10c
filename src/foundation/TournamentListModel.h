/*
 * Holds one tournament as plain values that the record reader fills by key name; a member keeps
 * its default when its key is absent or the value has another JSON type.
 */
#pragma once
// One tournament, as listed by the tournament replies.
#include "foundation/Record.h"

namespace rummy {

struct TournamentListModel
{
    QString id;
    QString tournament_category_id;
    QString tournament_title;
    QString frequency;
    QString tournament_format;
    QString entry_type;
    // Takes whole and fractional JSON numbers alike, but a quoted "50" leaves it 0.
    double entry_value = 0;
    // A JSON 6 is read, while 6.0 is refused and leaves 0.
    int max_players = 0;
    int players_per_table = 0;
    QString registration_start_date;
    QString registration_start_time;
    QString registration_close_date;
    QString registration_close_time;
    QString tournament_start_date;
    QString tournament_start_time;
    QString active;
    QString status;
    QString tournament_status;
    QString tournament_commission_percentage;
    int min_players_to_start_tournament = 0;
    QString created_date;
    QString updated_date;
    int joined_players_count = 0;
    // Whether the signed-in player is registered for it (a server that does not say leaves it false).
    bool is_registered = false;

    // A member left out here is not read; keys arriving in this order cost one compare each,
    // others a search through the list.
    RUMMY_RECORD(TournamentListModel, id, tournament_category_id, tournament_title, frequency, tournament_format,
                 entry_type, entry_value, max_players, players_per_table, registration_start_date,
                 registration_start_time, registration_close_date, registration_close_time,
                 tournament_start_date, tournament_start_time, active, status, tournament_status,
                 tournament_commission_percentage, min_players_to_start_tournament, created_date, updated_date,
                 joined_players_count, is_registered)
    bool operator==(const TournamentListModel&) const = default;
};

} // namespace rummy
