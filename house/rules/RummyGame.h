#pragma once
// One game at a table: a single deal (Points) or a run of deals (Pool 101/201, Deals),
// from the toss to the settlement. The zone creates it with the seated players, drives
// it with commands and with advance(ms) of game time, and builds every snapshot from
// the accessors below. Pure rules: no sockets, no clock of its own, no Qt event loop.
//
// Lifecycle (gameEnum and the events raised, in order):
//   start()         -> TOSS ("TOSS") -> tossTime -> RE_ARRANGE ("RE_ARRANGE") -> reArrangeTime
//   each deal       -> GAME_DEALING ("CARD_DEALING") -> dealingTime
//                   -> PLAYER_TURN ("PLAYER_TURN_FINISH" starts every turn, the first too)
//   a turn          -> pick ("CARD_PICKED") then discard ("PLAYER_TURN_FINISH"), or drop
//                      ("PLAYER_DROP"); initial time out -> "PLAYER_EXTRA_TIME"; extra time
//                      out -> the engine plays for the player ("PLAYER_AUTO_PLAY" once it is on
//                      auto play); closed deck empty -> reshuffled from the open deck but its
//                      top ("UPDATE_DECK_CARDS")
//   show            -> declare(finish card): "REQUEST_MELD_CARD" (still PLAYER_TURN, the
//                      declarer melds within gameDeclareTime) -> submitMelds(declarer):
//                      valid -> GAME_DECLARE, "REQUEST_MELD_CARD" to the others, each
//                      submitMelds -> "RECEIVED_MELD_CARD"; invalid -> WRONG_SHOW, "PLAYER_DROP"
//                      and play goes on
//   result          -> GAME_RESULT ("GAME_PLAY_RESULT"); Pool/Deals offers ("SPLIT",
//                      "REJOIN_GAME" to one player) -> gameResultTime -> next deal or
//   end             -> GAME_END ("GAME_END"); settlement() is final.
// A deal also ends when all players but one have dropped (that one wins, 0 points).
//
// Listener: called synchronously for every event, after the state has changed, so the
// snapshot the zone builds inside it shows that event. The listener must not call back
// into commands or advance().
//
// Players are addressed by index (0..players-1) in the order given to the constructor,
// which is the chair order; the order never changes. The toss picks who plays first.
#include "house/rules/GameConfig.h"
#include "house/rules/GameTypes.h"
#include "house/rules/MeldValidator.h"

#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace house {

class RummyGame {
public:
    using Listener = std::function<void(const GameEvent&)>;

    // `playerIds`: 2 to config.seats ids (the zone's tokens). `seed` pins toss and deals.
    RummyGame(GameConfig config, QStringList playerIds, quint64 seed);
    ~RummyGame();
    RummyGame(const RummyGame&) = delete;
    RummyGame& operator=(const RummyGame&) = delete;

    void setListener(Listener listener);
    void start();
    // Moves game time on by `ms`; every timer that runs out on the way fires in order.
    void advance(qint64 ms);
    // For tests and replays: the next deal draws from `cards` instead of a shuffled deck,
    // the last card first: the cut joker, 13 rounds of one card to each player from the
    // first player on, the open card, then the closed deck (its top first).
    void setNextDeck(const CardList& cards);
    // For tests: a Pool or Deals player's running total, so that a test reaches an
    // elimination, a rejoin or a split without playing every deal before it.
    void setTotalPoints(int player, int total);

    // The whole game, to carry it across a restart of the house.
    QJsonObject saveState() const;
    // Onto a game made with the same config and players, before start(): false (and the
    // game unchanged) when the state cannot be read. The running timer starts over, so
    // nobody loses the time the house was down.
    bool restoreState(const QJsonObject& state);
    // The player's id changes (a seat kept across a restart meets its player's session).
    void renamePlayer(int index, const QString& id);

    // Commands. A refused command changes nothing and says why.
    ActionResult pick(int player, bool closedDeck);
    ActionResult discard(int player, int cardId);
    ActionResult declare(int player, int finishCardId);  // show: the finish card leaves the hand
    // The player's melds (card ids per group). Cards not named are taken as one more group.
    ActionResult submitMelds(int player, const QList<QList<int>>& groups);
    // Regrouping the hand (GROUP_HAND_CARDS); kept for the snapshot and used at the result.
    ActionResult regroup(int player, const QList<QList<int>>& groups);
    ActionResult drop(int player);
    // Leaving: a drop now (middle drop if picked), out of every later deal.
    ActionResult leave(int player);
    void setConnected(int player, bool connected);  // disconnected seats go on auto play
    ActionResult answerSplit(int player, bool accept);
    ActionResult answerRejoin(int player, bool accept);  // accept pays the entry fee again

    // State for the snapshot.
    const GameConfig& config() const;
    int playerCount() const;
    int indexOf(const QString& playerId) const;  // -1 when not in the game
    const PlayerView& player(int index) const;
    QString gameEnum() const;
    QString lastEvent() const;          // eventType of the live game
    int round() const;                  // deal number, from 1 (0 before the first deal)
    int turnPlayer() const;             // -1 when nobody has the turn
    bool firstTurn() const;             // a joker may be taken from the open deck
    bool hasPicked() const;             // the turn player has picked this turn
    std::optional<Card> cutJoker() const;
    int wildRank() const;
    const CardList& openDeck() const;   // last element is the top
    std::optional<Card> closedDeckTop() const;
    int closedDeckCount() const;
    const CardAction& picked() const;
    const CardAction& discarded() const;
    std::optional<Card> finishCard() const;   // the show's finish card, while declared
    int stateElapsedSeconds() const;          // whole seconds in the current state / timer
    qint64 stateElapsedMs() const;
    qint64 msToNextTimer() const;             // game time until the next timer fires; -1 none
    std::optional<SplitOffer> splitOffer() const;
    QList<int> rejoinOffers() const;          // players with an open rejoin offer
    int rejoinTimeSeconds() const;            // seconds a rejoin offer stays open
    Scoreboard scoreboard() const;
    Settlement settlement() const;            // ledger so far; final once done
    bool finished() const;                    // GAME_END reached
    qint64 prizePool() const;                 // Pool/Deals: fees paid in, before rake

private:
    class Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace house
