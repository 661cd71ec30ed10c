/*
 * Lets the bot seats of one game act once a shared delay has passed. advance() adds the elapsed
 * time and hands over to actNow(), which draws the delay, asks Bot for moves and applies them. One
 * waited time and one delay serve all seats, so bots that are due move in the same pass.
 */
#include "house/bots/BotController.h"

#include "house/rules/GameJson.h"

#include <QJsonArray>
#include <algorithm>

namespace house {

namespace {
constexpr int kMaxActionsPerCall = 10000;  // a guard against a game that never settles
}

BotController::BotController(RummyGame& game, QSet<int> botPlayers, qint64 delayMs, qint64 jitterMs, quint64 seed)
    : game_(game), bots_(botPlayers.values()), delayMs_(delayMs), jitterMs_(jitterMs), rng_(seed)
{
    std::sort(bots_.begin(), bots_.end());
}

QJsonObject BotController::saveState() const
{
    QJsonArray rng;
    for (quint64 v : rng_.state()) rng.append(GameJson::big(v));
    return {{QStringLiteral("rng"), rng}, {QStringLiteral("bots"), GameJson::ints(bots_)}};
}

bool BotController::restoreState(const QJsonObject& state)
{
    const QJsonArray rng = state.value(QStringLiteral("rng")).toArray();
    QList<int> bots;
    std::array<quint64, 4> s{};
    // Everything is checked before rng_ changes, so a refused state leaves the controller as it
    // was.
    if (rng.size() != 4 || !GameJson::ints(state.value(QStringLiteral("bots")), &bots) || bots != bots_) return false;
    for (int i = 0; i < 4; ++i)
        if (!GameJson::big(rng[i], &s[i])) return false;
    rng_.setState(s);
    waitedMs_ = 0;
    dueMs_ = -1;
    return true;
}

int BotController::advance(qint64 ms)
{
    waitedMs_ += ms;
    return actNow();
}

int BotController::actNow()
{
    int refused = 0;
    // The guard counts passes over the bots, not single moves; with a delay or jitter, the first
    // pass that acts is also the last.
    for (int guard = 0; guard < kMaxActionsPerCall; ++guard) {
        const bool anyDue = std::any_of(bots_.begin(), bots_.end(), [&](int p) { return Bot::hasMove(game_, p); });
        if (!anyDue) {
            waitedMs_ = 0;
            dueMs_ = -1;
            return refused;
        }
        // -1 means no delay is drawn yet. One draw serves the whole wait: delay 1000 with jitter
        // 500 gives 1000 to 1500.
        if (dueMs_ < 0)
            dueMs_ = delayMs_ + (jitterMs_ > 0 ? qint64(rng_.below(quint64(jitterMs_) + 1)) : 0);
        // Moves are worked out only once their delay has passed.
        if (waitedMs_ < dueMs_)
            return refused;
        for (int player : std::as_const(bots_)) {
            const auto action = Bot::decide(game_, player);
            if (action && !Bot::apply(game_, player, *action).ok)
                ++refused;
        }
        // The next decision waits its own delay from now.
        waitedMs_ = 0;
        dueMs_ = -1;
        if (delayMs_ > 0 || jitterMs_ > 0)
            return refused;
    }
    return refused;
}

}  // namespace house
