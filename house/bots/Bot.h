#pragma once
// A bot's choices for one player of a RummyGame: what to pick, what to discard, when to
// show, how to meld. Keeps sequences and sets, throws the highest deadwood that does not
// help a meld, drops a hopeless hand early, declares as soon as the hand is valid.
#include "house/rules/RummyGame.h"

#include <optional>

namespace house {

struct BotAction {
    enum Kind { PickClosed, PickOpen, Discard, Declare, SubmitMelds, Drop, AnswerSplit, AnswerRejoin };
    Kind kind = PickClosed;
    int cardId = 0;                 // Discard, Declare
    QList<QList<int>> groups;       // SubmitMelds
    bool accept = false;            // AnswerSplit, AnswerRejoin
};

class Bot {
public:
    // Whether the game waits for a move of `player`: cheap, unlike working the move out.
    static bool hasMove(const RummyGame& game, int player);
    // The bot's next action for `player`, or none when it has nothing to do now.
    static std::optional<BotAction> decide(const RummyGame& game, int player);
    // Carries out an action; false (and the reason) when the game refused it.
    static ActionResult apply(RummyGame& game, int player, const BotAction& action);
};

}  // namespace house
