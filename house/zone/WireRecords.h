/*
 * Plain value records for what goes over the wire, with defaults that already form a valid empty
 * record, so filling code sets only what differs. They build on each other: a table holds chairs
 * and perhaps a live game, and those hold players, who hold a user and cards. An optional member
 * stands for something that may be absent. The write() functions and writeList() at the end turn
 * records into JSON.
 */
#pragma once
// The records the client reads, as the zone fills them before writing. Field names
// mirror the JSON keys; writers emit them in the order the client declares them.
#include <QList>
#include <QString>
#include <QStringList>
#include "house/zone/JsonOut.h"

#include <optional>

namespace house {

struct WireCard {
    int id = 0;
    QString suit;
    int rank = 0;
    int groupId = 0;
    bool cutJoker = false;
    bool openDeck = false;
    QString suitReArrange;
};

// Cash amounts are doubles in whole currency units, while the zone counts in paise: 1000000 paise
// are stored here as 10000.0. Chips are an int, so a larger count has to be narrowed before it is
// stored.
struct WireWallet {
    int chips = 0;
    int in_play_chips = 0;
    double cash_deposit = 0;
    double in_play_cash = 0;
    double total_bonus = 0;
    int coins = 0;
    double cash_withdrawal = 0;
    double cash = 0;
};

struct WireUser {
    QString mobile_number;
    QString unique_name;
    QString avatar_path;
    QString auth_token;
    QString player_status;
    // The spelling is that of the JSON key, as it is for deposite_url below. The key is a literal
    // in the writer, so correcting the member alone changes nothing for the client.
    int exisiting_user = 0;
    WireWallet wallet;
    QString gender;
    QString email;
    QString first_name;
    QString last_name;
    QString is_username_updated_on_first_signup;
    QString mobile_verified;
    QString avatar_full_path;
    QString guest_player;
    QString refer_code;
    QString deposite_url;
    QString date_of_birth;
    // Own profile only: seconds until the next free wheel spin (-1: not written).
    qint64 next_free_spin_seconds = -1;

    // What another player may learn: name, pictures and a table alias in place of the token.
    WireUser publicView(const QString& alias) const;
};

// One player as seen at a table. The hand is part of the record, so a copy meant for another
// player must not carry the real cards, nor the real token in userModel.
struct WirePlayer {
    WireUser userModel;
    QString playerEnum = QStringLiteral("NONE");
    QString turnEnum = QStringLiteral("NONE");
    bool turn = false;
    bool disconnected = false;
    bool dealer = false;
    bool gameFinish = false;
    bool leave = false;
    bool cutForSeatWinner = false;
    std::optional<WireCard> cutForSeatCard;
    int turnCounter = 0;
    bool autoPlay = false;
    double totalPoints = 0;
    double points = 0;
    bool rejoin = false;
    bool gameWinner = false;
    bool prizeWinner = false;
    QList<WireCard> discardedCardList;
    QList<WireCard> inHandCardList;
    double displayChips = 0;
    double stakeChips = 0;  // what the seat has at stake here: all that other players see (not sent)
    bool meldCardReceived = false;
};

// One game on offer. full_count also matters before play: a newcomer to a Points table must own
// full_count times the point value, so it is more than a number for display.
struct WireGame {
    QString id;
    QString deals = QStringLiteral("0");
    QString entry_fee = QStringLiteral("0");
    QString game_type;
    QString game_sub_type;
    double point_value = 0;
    double pool_deal_prize = 0;
    QString pool_game_type;
    int number_of_players_per_table = 2;
    int drop = 20;
    int middle_drop = 40;
    int full_count = 80;
    int prize_after_deduction = 0;
    // Filled for the game list with the number of occupied seats at open tables of this game, as
    // text.
    QString lobby_seating;
    QString coins_value_for_private_table = QStringLiteral("0");
    int no_of_rounds = 0;
};

struct WireUserCard {
    QString auth_token;
    std::optional<WireCard> cardModel;
    bool closeDeck = false;
    bool declare = false;
};

// The running game inside a table. Cards that are not on the table yet, such as the cut joker, are
// left empty instead of being shown as a card with default values.
struct WireLiveGame {
    int timerElapsed = 0;
    WireGame gameDetail;
    std::optional<WireCard> cutJoker;
    QList<WireCard> openDeckCardList;
    std::optional<WireCard> closeDeck;
    WireUserCard declared;
    WireUserCard picked;
    WireUserCard discarded;
    QList<WirePlayer> playerModels;
    QString gameEnum = QStringLiteral("NONE");
    int playerInitialTurnTime = 30;
    int playerExtraTurnTime = 15;
    int playerAutoPlayTime = 10;
    int gameDeclareTime = 30;
    int gameResultTime = 10;
    QString eventType;
    int stateElapsed = 0;
    bool firstTurn = false;
};

// The default is an empty chair: the state says EMPTY and there is no player, and both have to be
// changed together when someone sits down.
struct WireChair {
    int id = 0;
    QString chairState = QStringLiteral("EMPTY");
    std::optional<WirePlayer> playerModel;
};

struct WireTable {
    QString id;
    QList<WireChair> chairModels;
    WireGame gameModel;
    // Empty while no game is shown.
    std::optional<WireLiveGame> liveGameModel;
    QString tableEnum = QStringLiteral("WAITING_FOR_PLAYER");
    int timerElapsed = 0;
    int gameWaitingTime = 10;
    int round = 0;
    QString rejoinedUserAuthToken;
};

// Mostly texts passed through unchanged. The same tournament differs between players only in
// is_registered, so a list marked for one player must not be sent to another.
struct WireTournament {
    QString id, tournament_category_id, tournament_title, frequency, tournament_format, entry_type;
    double entry_value = 0;
    int max_players = 0;
    int players_per_table = 0;
    QString registration_start_date, registration_start_time, registration_close_date,
        registration_close_time, tournament_start_date, tournament_start_time, active, status,
        tournament_status, tournament_commission_percentage;
    int min_players_to_start_tournament = 0;
    QString created_date, updated_date;
    int joined_players_count = 0;
    bool is_registered = false;  // the player the list goes to is registered for it
};

// Scores are finished texts, not numbers. The two user lists belong together by position, so they
// must be filled in the same order.
struct WireScoreboard {
    bool isPointsRummy = false;
    QStringList userNameList;
    QStringList userTotalScoreList;
    QString userTotalScore;
    QList<QStringList> scoreRows;
};

struct WireSplit {
    QString auth_token, unique_name, score;
    double amount = 0;
    QString drop_possible = QStringLiteral("0");
    bool accepted = false;
    bool result_received = false;
};

void write(JsonOut& out, const WireCard& c);
void write(JsonOut& out, const WireUser& u);
void write(JsonOut& out, const WirePlayer& p);
void write(JsonOut& out, const WireGame& g);
void write(JsonOut& out, const WireUserCard& c);
void write(JsonOut& out, const WireTournament& t);
void write(JsonOut& out, const WireScoreboard& s);
void write(JsonOut& out, const WireSplit& s);

// Needs a write() overload for the element type, found when the template is used. An empty list
// gives an empty array, not null.
template <typename T>
void writeList(JsonOut& out, const QList<T>& list)
{
    out.beginArray();
    for (const T& item : list)
        write(out, item);
    out.endArray();
}

}  // namespace house
