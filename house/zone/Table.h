#pragma once
// One table of the zone: seats, the wait for players and the start countdown, the
// running game (a RummyGame with its bots) and every table event sent to its players,
// each in that player's own view.
#include "house/bots/BotController.h"
#include "house/rules/RummyGame.h"
#include "house/zone/GameCatalog.h"
#include "house/zone/TableHost.h"
#include "house/zone/TokenAliases.h"
#include "house/zone/ZoneUser.h"

#include <QHash>
#include <QJsonObject>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace house {

struct TableOptions {
    qint64 botJoinWaitMs = 5000;  // a lone human waits this long before bots sit down
    bool bots = true;
    qint64 botDelayMs = 1200;     // a bot's thinking time, plus up to botJitterMs
    qint64 botJitterMs = 1500;
    int gameWaitingTime = 10;     // seconds of the start countdown
    quint64 seed = 1;
};

class Table {
public:
    enum class Phase { WaitingForPlayer, WaitingForGame, Running, Closed };

    Table(QString id, GameRules rules, TableHost& host, TableOptions options, bool isPrivate);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const QString& id() const { return id_; }
    const GameRules& rules() const { return rules_; }
    bool isPrivate() const { return isPrivate_; }
    Phase phase() const { return phase_; }
    bool has(const QString& token) const { return seatOf(token) >= 0; }
    bool inRunningGame(const QString& token) const;
    bool acceptsNewPlayers() const;
    bool closed() const { return phase_ == Phase::Closed; }
    int humanCount() const;
    // What this table's running game may still take from the player: a Points loss is
    // settled at the deal's end, up to the stake; Pool and Deals entries are paid at start.
    qint64 heldFrom(const QString& token) const;
    int occupiedSeats() const;  // reserved or seated
    int seatedCount() const;    // sent PLAYER_TAKE_SEAT (bots always)
    QString title() const;

    // Reserves a seat; the seat shows once the client sends PLAYER_TAKE_SEAT.
    ActionResult join(const ZoneUser& user);
    void takeSeat(const QString& token);
    void leave(const QString& token);
    // The player took a seat at another table before this one started.
    void switchAway(const QString& token);
    void refresh(const QString& token);
    void setConnected(const QString& token, bool connected);
    // A table event a player sent; a refusal goes back to that player as INFO_MESSAGE.
    ActionResult playerEvent(const QString& token, const QString& type, const QVariantMap& params);
    ActionResult answerSplit(const QString& token, bool accept);
    ActionResult answerRejoin(const QString& token, bool accept);
    std::optional<QByteArray> lastRoundResult(const QString& viewer);
    // The card ids the game holds for the named player, while a game runs with them.
    std::optional<QList<int>> handOf(const QString& uniqueName) const;
    // For tests: every player of the running game with the deal's points and the running
    // total, as the game records them; and a Pool or Deals player's total set by name.
    std::optional<QJsonObject> standingsOf(const QString& uniqueName) const;
    bool setTotalOf(const QString& uniqueName, int total);
    QByteArray scoreboard(const QString& viewer);
    void advance(qint64 ms);

    // A running table as it stands, to be kept across a restart: seats, hands, decks,
    // scores, timers and offers, each player's token as its store key. Empty when no game
    // runs.
    QJsonObject saveState() const;
    // A table kept across a restart; null when its state cannot be read back. Every timer
    // starts over, so nobody loses the time the house was down.
    static std::unique_ptr<Table> restore(const QJsonObject& state, const GameCatalog& catalog, TableHost& host);
    // A seat kept across a restart meets its player's session: the seat kept for
    // keptIdOf(token) takes the token.
    bool claimSeat(const QString& token, const QString& keptId);
    static QString keptIdOf(const QString& token);
    bool awaitsPlayers() const;  // a kept seat's player is not back yet
    // Counts every change a restart must not lose.
    int changes() const { return changes_; }
    const QString& gameKey() const { return gameKey_; }

    // The full snapshot (every card), before any player's view is taken of it.
    WireTable snapshot() const;
    // The viewer's table event packet.
    QByteArray eventPacket(const QString& eventType, const QString& viewer, const QString& message = {});

private:
    struct Seat {
        ZoneUser user;
        bool connected = true;
        bool seated = false;   // PLAYER_TAKE_SEAT received
        bool left = false;     // left a running game; freed at its end
    };

    int seatOf(const QString& token) const;
    int minPlayers() const;
    qint64 stake() const;  // what a player must hold to sit down
    qint64 available(const ZoneUser& user) const;  // the balance less what other tables hold
    void broadcast(const QString& eventType, const QString& message = {});
    void sendTo(const QString& token, const QString& eventType, const QString& message = {});
    void freeSeat(int seat);
    void setPhase(Phase phase);
    void updateWaiting();
    void fillWithBots();
    void giveUnusedAvatar(ZoneUser& bot) const;
    void startGame();
    GameConfig gameConfig() const;
    quint64 gameSeed() const;
    QString keptId(const QString& token) const;
    void renameToken(const QString& from, const QString& to);
    void onGameEvent(const GameEvent& event);
    void bookNewEntries();
    void finishGame();
    void sendOffer(const GameEvent& event);
    void refreshWallets();
    QList<ZoneUser> gameUsers() const;
    WirePlayer wirePlayer(const Seat& seat, const PlayerView* view) const;
    bool pickPending() const;
    WireCard wireCard(const Card& card, int groupId = 0, bool openDeck = false) const;
    WireLiveGame liveGame() const;
    WireGame advertisedGame() const;
    QString nameOf(const QString& token) const;

    QString id_;
    GameRules rules_;
    TableHost& host_;
    TableOptions options_;
    bool isPrivate_;
    QList<std::optional<Seat>> seats_;
    TokenAliases aliases_;
    Phase phase_ = Phase::WaitingForPlayer;
    qint64 phaseElapsedMs_ = 0;
    qint64 sinceSeatChangeMs_ = 0;
    std::unique_ptr<RummyGame> game_;
    std::unique_ptr<BotController> bots_;
    QStringList gamePlayers_;   // tokens by engine index
    int bookedEntries_ = 0;
    QString gameKey_;           // names the running game in the store
    bool gameOver_ = false;
    int gamesPlayed_ = 0;
    int dealsBefore_ = 0;
    std::optional<WireLiveGame> lastResult_;
    std::optional<Scoreboard> lastScoreboard_;
    QHash<QString, QList<QStringList>> pointsHistory_;  // Points: per player, one row per game
    int changes_ = 0;
};

}  // namespace house
