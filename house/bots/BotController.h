#pragma once
// Plays the bot seats of one game with a human-like delay: a bot acts once the game has
// waited `delayMs` (plus up to `jitterMs`, from the seed) since its last chance to act.
// The zone calls advance() alongside RummyGame::advance(); with zero delay every bot
// acts at once (the simulator).
#include "house/bots/Bot.h"
#include "house/rules/Rng.h"

#include <QJsonObject>
#include <QList>
#include <QSet>

namespace house {

class BotController {
public:
    BotController(RummyGame& game, QSet<int> botPlayers, qint64 delayMs, qint64 jitterMs, quint64 seed);
    // Moves time on by `ms` for the bots (the caller advances the game itself); runs every
    // action that is due. Returns the number of actions refused by the game (0 in a sound run).
    int advance(qint64 ms);
    // Runs every action due right now without moving time.
    int actNow();
    bool isBot(int player) const { return bots_.contains(player); }
    // Carried across a restart; the wait for the next move starts over.
    QJsonObject saveState() const;
    bool restoreState(const QJsonObject& state);

private:
    RummyGame& game_;
    QList<int> bots_;  // in seat order, the order they act in
    qint64 delayMs_;
    qint64 jitterMs_;
    Rng rng_;
    qint64 waitedMs_ = 0;
    qint64 dueMs_ = -1;
};

}  // namespace house
