/*
 * Puts the process-wide values back to what their initialisers give.
 */
#include "foundation/CacheMemory.h"

namespace rummy {

void CacheMemory::resetForTest()
{
    userModel.reset();
    // Assigned, not cleared, because its start value is a word and not an empty string.
    GameType = Constants::GAME_TYPE::PRACTICE;
    GameList.clear();
    RunningTableId.clear();
    IsGuestUser.clear();
    NumberOfPlayers.clear();
    ReferAFriend.clear();
    MobileNumber.clear();
    PlayerStatus.clear();
    privateTableCode.clear();
    privateTableHostAuthToken.clear();
    coinprice.clear();
    TournamentList.clear();
}

} // namespace rummy
