#pragma once
// Plain records the engine exposes: states as the wire strings, the per-player view,
// card actions, events, offers, results and the money ledger.
#include "house/rules/Card.h"

#include <QStringList>
#include <optional>

namespace house {

// gameEnum strings: "NONE", "TOSS", "RE_ARRANGE", "GAME_DEALING", "PLAYER_TURN",
// "GAME_DECLARE", "GAME_RESULT", "GAME_END".
namespace GameState {
inline const QString None = QStringLiteral("NONE");
inline const QString Toss = QStringLiteral("TOSS");
inline const QString ReArrange = QStringLiteral("RE_ARRANGE");
inline const QString Dealing = QStringLiteral("GAME_DEALING");
inline const QString PlayerTurn = QStringLiteral("PLAYER_TURN");
inline const QString Declare = QStringLiteral("GAME_DECLARE");
inline const QString Result = QStringLiteral("GAME_RESULT");
inline const QString End = QStringLiteral("GAME_END");
}  // namespace GameState

// turnEnum strings.
namespace TurnState {
inline const QString None = QStringLiteral("NONE");
inline const QString Initial = QStringLiteral("PLAYER_TURN_INITIAL_TIMER");
inline const QString Extra = QStringLiteral("PLAYER_TURN_EXTRA_TIME");
inline const QString AutoPlayConfirm = QStringLiteral("PLAYER_TURN_AUTO_PLAY_CONFIRMATION_TIME");
inline const QString Declare = QStringLiteral("PLAYER_DECLARE_TIMER");
}  // namespace TurnState

// playerEnum strings.
namespace PlayerState {
inline const QString None = QStringLiteral("NONE");
inline const QString Drop = QStringLiteral("DROP");
inline const QString MiddleDrop = QStringLiteral("MIDDLE_DROP");
inline const QString WrongShow = QStringLiteral("WRONG_SHOW");
inline const QString Winner = QStringLiteral("WINNER");
}  // namespace PlayerState

// Table event names the engine raises (the zone sends each with a fresh snapshot).
namespace GameEventName {
inline const QString Toss = QStringLiteral("TOSS");
inline const QString ReArrange = QStringLiteral("RE_ARRANGE");
inline const QString Dealing = QStringLiteral("CARD_DEALING");
inline const QString CardPicked = QStringLiteral("CARD_PICKED");
inline const QString TurnFinish = QStringLiteral("PLAYER_TURN_FINISH");  // also a new turn's start
inline const QString ExtraTime = QStringLiteral("PLAYER_EXTRA_TIME");
inline const QString AutoPlay = QStringLiteral("PLAYER_AUTO_PLAY");
inline const QString Drop = QStringLiteral("PLAYER_DROP");  // drop, middle drop, wrong show
inline const QString DeckUpdate = QStringLiteral("UPDATE_DECK_CARDS");  // closed deck reshuffled
inline const QString InfoMessage = QStringLiteral("INFO_MESSAGE");
inline const QString RequestMeld = QStringLiteral("REQUEST_MELD_CARD");
inline const QString MeldReceived = QStringLiteral("RECEIVED_MELD_CARD");
inline const QString Result = QStringLiteral("GAME_PLAY_RESULT");
inline const QString ResultTimer = QStringLiteral("UPDATE_RESULT_TIMER");
inline const QString GameEnd = QStringLiteral("GAME_END");
// Offers, sent as their own commands to one player (not table events).
inline const QString SplitOffer = QStringLiteral("SPLIT");
inline const QString RejoinOffer = QStringLiteral("REJOIN_GAME");
}  // namespace GameEventName

struct GameEvent {
    QString name;      // one of GameEventName
    QString message;   // text for the player (INFO_MESSAGE, offers, result timer)
    int player = -1;   // the player it concerns (drop, pick, offer target); -1 for none
};

// A card action (`picked`, `discarded`): player -1 when there is none yet.
struct CardAction {
    int player = -1;
    std::optional<Card> card;
    bool closeDeck = false;  // picked from the closed deck
    bool declare = false;    // the discard was a show (finish card)
};

// Everything the snapshot shows of one player, by the engine's player index.
struct PlayerView {
    QString id;                 // the zone's player id (e.g. the auth token)
    QString playerEnum = PlayerState::None;
    QString turnEnum = TurnState::None;
    bool turn = false;
    bool dealer = false;
    bool disconnected = false;
    bool autoPlay = false;
    bool leave = false;
    bool eliminated = false;    // out of a Pool or Deals game (not dealt any more)
    bool cutForSeatWinner = false;
    std::optional<Card> cutForSeatCard;
    int turnCounter = 0;        // turns taken this deal
    bool meldCardReceived = false;
    bool gameWinner = false;    // won this deal
    bool prizeWinner = false;   // won the game's prize
    bool rejoined = false;
    int points = 0;             // this deal
    int totalPoints = 0;        // running total (Pool, Deals)
    QList<HandCard> hand;       // with group ids
    CardList discarded;         // this deal, in order
};

// One row of a split offer.
struct SplitShare {
    int player = -1;
    int score = 0;          // running total
    qint64 amount = 0;      // share if all accept
    bool accepted = false;
};

struct SplitOffer {
    int timeSeconds = 0;
    QList<SplitShare> shares;
};

// One money movement; every game's entries plus the rake sum to zero.
struct LedgerEntry {
    int player = -1;        // -1 for the house (rake)
    qint64 amount = 0;      // positive: credited; negative: debited
    QString reason;         // "entry", "rejoin", "loss", "win", "split", "prize", "rake"
};

struct Settlement {
    QList<LedgerEntry> entries;
    qint64 rake = 0;
    QList<qint64> net;      // per player: sum of that player's entries
    bool done = false;      // the game is over and the ledger final
};

// One deal of the scoreboard: each player's points (empty text for a player not dealt).
struct ScoreRowView {
    QStringList scores;
};

struct Scoreboard {
    QStringList names;      // player ids, in player order (the zone maps them to names)
    QStringList totals;
    QList<ScoreRowView> rows;
};

struct ActionResult {
    bool ok = true;
    QString message;  // why it was refused, readable by a player
    static ActionResult refused(const QString& why) { return {false, why}; }
};

}  // namespace house
