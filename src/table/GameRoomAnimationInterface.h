#pragma once
// The table animations the dispatcher starts: the deal, folding and spreading
// the hand, and the room's own exit. Implemented by the hand's animation side.
#include <functional>

namespace rummy {

class GameRoomAnimationInterface
{
public:
    virtual ~GameRoomAnimationInterface() = default;

    // Runs the deal animation; `distributionEnd` (replacing any earlier one) runs when it ends.
    virtual void StartDistribution(std::function<void()> distributionEnd) = 0;
    virtual void setIsInShrinkState(bool shrunk) = 0;
    virtual void ShrinkOrStrechCards() = 0;
    // Slides the game room out and hides it 0.6 s later.
    virtual void DisableRoom() = 0;
};

} // namespace rummy
