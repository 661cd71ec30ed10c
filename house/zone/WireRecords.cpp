/*
 * Turns the zone's records into JSON, one write() overload for each kind of record. A writer emits
 * one complete JSON value, so records nest by setting a key and calling the writer of the inner
 * record. The keys are literal texts here and do not follow a renamed field. Whoever fills a
 * record decides what its reader may see, as nothing is hidden at this stage; publicView() makes
 * the reduced copy of a user for that purpose.
 */
#include "WireRecords.h"

namespace house {

namespace {
// The key is written even when there is no value, with null after it, so the reader finds the same
// set of keys each time. The overload of write() is picked by the type held in the optional.
template <typename T>
void writeOptional(JsonOut& out, const char* key, const std::optional<T>& v)
{
    out.key(key);
    if (v)
        write(out, *v);
    else
        out.null();
}
}  // namespace

// Starts from an empty record and copies only what may be shown. A field added to WireUser later
// therefore stays private until it is copied here; contact data, names, wallet and refer code go
// out as their defaults.
WireUser WireUser::publicView(const QString& alias) const
{
    WireUser u;
    u.unique_name = unique_name;
    u.avatar_path = avatar_path;
    u.avatar_full_path = avatar_full_path;
    u.auth_token = alias;
    u.gender = gender;
    return u;
}

void write(JsonOut& out, const WireCard& c)
{
    out.beginObject()
        .field("id", c.id)
        .field("suit", c.suit)
        .field("rank", c.rank)
        .field("groupId", c.groupId)
        .field("cutJoker", c.cutJoker)
        .field("openDeck", c.openDeck)
        .field("suitReArrange", c.suitReArrange)
        .endObject();
}

void write(JsonOut& out, const WireUser& u)
{
    out.beginObject()
        .field("mobile_number", u.mobile_number)
        .field("unique_name", u.unique_name)
        .field("avatar_path", u.avatar_path)
        .field("auth_token", u.auth_token)
        .field("player_status", u.player_status)
        .field("exisiting_user", u.exisiting_user);
    // The wallet is an object of its own inside the user. Chips and coins are written as whole
    // numbers, the cash and bonus amounts through fieldDouble(), in the same unit as the record
    // holds them.
    const WireWallet& w = u.wallet;
    out.key("wallet").beginObject()
        .field("chips", w.chips)
        .field("in_play_chips", w.in_play_chips)
        .fieldDouble("cash_deposit", w.cash_deposit)
        .fieldDouble("in_play_cash", w.in_play_cash)
        .fieldDouble("total_bonus", w.total_bonus)
        .field("coins", w.coins)
        .fieldDouble("cash_withdrawal", w.cash_withdrawal)
        .fieldDouble("cash", w.cash)
        .endObject();
    out.field("gender", u.gender)
        .field("email", u.email)
        .field("first_name", u.first_name)
        .field("last_name", u.last_name)
        .field("is_username_updated_on_first_signup", u.is_username_updated_on_first_signup)
        .field("mobile_verified", u.mobile_verified)
        .field("avatar_full_path", u.avatar_full_path)
        .field("guest_player", u.guest_player)
        .field("refer_code", u.refer_code)
        .field("deposite_url", u.deposite_url)
        .field("date_of_birth", u.date_of_birth);
    // Zero is a real answer, a spin that is due now, so only a negative number leaves the key out.
    if (u.next_free_spin_seconds >= 0)
        out.field("next_free_spin_seconds", u.next_free_spin_seconds);
    out.endObject();
}

void write(JsonOut& out, const WirePlayer& p)
{
    // key() has to be followed directly by its value. The chain stops here because the user is
    // written by a separate function, and goes on once that object is closed.
    out.beginObject().key("userModel");
    write(out, p.userModel);
    out.field("playerEnum", p.playerEnum)
        .field("turnEnum", p.turnEnum)
        .field("turn", p.turn)
        .field("disconnected", p.disconnected)
        .field("dealer", p.dealer)
        .field("gameFinish", p.gameFinish)
        .field("leave", p.leave)
        .field("cutForSeatWinner", p.cutForSeatWinner);
    writeOptional(out, "cutForSeatCard", p.cutForSeatCard);
    out.field("turnCounter", p.turnCounter)
        .field("autoPlay", p.autoPlay)
        .fieldDouble("totalPoints", p.totalPoints)
        .fieldDouble("points", p.points)
        .field("rejoin", p.rejoin)
        .field("gameWinner", p.gameWinner)
        .field("prizeWinner", p.prizeWinner);
    // Both card lists are written as they stand in the record, so a player's hand must be taken
    // out or masked before the record gets here. The field stakeChips has no key below and stays
    // in the house.
    out.key("discardedCardList");
    writeList(out, p.discardedCardList);
    out.key("inHandCardList");
    writeList(out, p.inHandCardList);
    out.fieldDouble("displayChips", p.displayChips)
        .field("meldCardReceived", p.meldCardReceived)
        .endObject();
}

// Entry fee, deals and seating are texts in the record and go out as JSON strings, while the point
// value and the prize are numbers. Changing a field's type in the record changes the type the
// client reads.
void write(JsonOut& out, const WireGame& g)
{
    out.beginObject()
        .field("id", g.id)
        .field("deals", g.deals)
        .field("entry_fee", g.entry_fee)
        .field("game_type", g.game_type)
        .field("game_sub_type", g.game_sub_type)
        .fieldDouble("point_value", g.point_value)
        .fieldDouble("pool_deal_prize", g.pool_deal_prize)
        .field("pool_game_type", g.pool_game_type)
        .field("number_of_players_per_table", g.number_of_players_per_table)
        .field("drop", g.drop)
        .field("middle_drop", g.middle_drop)
        .field("full_count", g.full_count)
        .field("prize_after_deduction", g.prize_after_deduction)
        .field("lobby_seating", g.lobby_seating)
        .field("coins_value_for_private_table", g.coins_value_for_private_table)
        .field("no_of_rounds", g.no_of_rounds)
        .endObject();
}

void write(JsonOut& out, const WireUserCard& c)
{
    out.beginObject().field("auth_token", c.auth_token);
    // With no card the key holds null, while the token and the two flags are still written.
    writeOptional(out, "cardModel", c.cardModel);
    out.field("closeDeck", c.closeDeck).field("declare", c.declare).endObject();
}

// A flat object. Dates, times and the commission percentage are passed on as the texts they are,
// with no parsing or formatting, and is_registered belongs to the player the list was prepared
// for.
void write(JsonOut& out, const WireTournament& t)
{
    out.beginObject()
        .field("id", t.id)
        .field("tournament_category_id", t.tournament_category_id)
        .field("tournament_title", t.tournament_title)
        .field("frequency", t.frequency)
        .field("tournament_format", t.tournament_format)
        .field("entry_type", t.entry_type)
        .fieldDouble("entry_value", t.entry_value)
        .field("max_players", t.max_players)
        .field("players_per_table", t.players_per_table)
        .field("registration_start_date", t.registration_start_date)
        .field("registration_start_time", t.registration_start_time)
        .field("registration_close_date", t.registration_close_date)
        .field("registration_close_time", t.registration_close_time)
        .field("tournament_start_date", t.tournament_start_date)
        .field("tournament_start_time", t.tournament_start_time)
        .field("active", t.active)
        .field("status", t.status)
        .field("tournament_status", t.tournament_status)
        .field("tournament_commission_percentage", t.tournament_commission_percentage)
        .field("min_players_to_start_tournament", t.min_players_to_start_tournament)
        .field("created_date", t.created_date)
        .field("updated_date", t.updated_date)
        .field("joined_players_count", t.joined_players_count)
        .field("is_registered", t.is_registered)
        .endObject();
}

void write(JsonOut& out, const WireScoreboard& s)
{
    out.beginObject().field("isPointsRummy", s.isPointsRummy);
    out.key("userNameList").beginArray();
    for (const QString& n : s.userNameList)
        out.value(n);
    out.endArray().key("userTotalScoreList").beginArray();
    for (const QString& n : s.userTotalScoreList)
        out.value(n);
    out.endArray().field("userTotalScore", s.userTotalScore).key("scoreRows").beginArray();
    // Each row becomes an object with one key, not a bare array: the rows (80, 0) and (20, 0) come
    // out as [{"scoreList":["80","0"]},{"scoreList":["20","0"]}]. A board without rows gives an
    // empty array.
    for (const QStringList& row : s.scoreRows) {
        out.beginObject().key("scoreList").beginArray();
        for (const QString& cell : row)
            out.value(cell);
        out.endArray().endObject();
    }
    out.endArray().endObject();
}

void write(JsonOut& out, const WireSplit& s)
{
    // The score and drop_possible are texts and the amount is a number, so the reader has to treat
    // "0" in drop_possible as a string.
    out.beginObject()
        .field("auth_token", s.auth_token)
        .field("unique_name", s.unique_name)
        .field("score", s.score)
        .fieldDouble("amount", s.amount)
        .field("drop_possible", s.drop_possible)
        .field("accepted", s.accepted)
        .field("result_received", s.result_received)
        .endObject();
}

}  // namespace house
