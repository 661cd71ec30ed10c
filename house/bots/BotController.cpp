#include "house/bots/BotController.h"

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

int BotController::advance(qint64 ms)
{
    waitedMs_ += ms;
    return actNow();
}

int BotController::actNow()
{
    int refused = 0;
    for (int guard = 0; guard < kMaxActionsPerCall; ++guard) {
        const bool anyDue = std::any_of(bots_.begin(), bots_.end(), [&](int p) { return Bot::hasMove(game_, p); });
        if (!anyDue) {
            waitedMs_ = 0;
            dueMs_ = -1;
            return refused;
        }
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
