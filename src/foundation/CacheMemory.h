#pragma once
// Process-wide values shared by screens and reply handlers. Never stored,
// never cleared as a whole; each value is replaced when its writer runs again.
// UI thread only.
#include "foundation/Constants.h"
#include "foundation/GameListModel.h"
#include "foundation/TournamentListModel.h"
#include "foundation/UserModel.h"

#include <optional>

namespace rummy {

struct CacheMemory
{
    static inline std::optional<UserModel> userModel;
    static inline QString GameType = Constants::GAME_TYPE::PRACTICE;
    static inline QList<GameListModel> GameList;
    static inline QString RunningTableId;
    static inline QString IsGuestUser;
    static inline QString NumberOfPlayers;
    static inline QString ReferAFriend;
    static inline QString MobileNumber;
    static inline QString PlayerStatus;
    static inline QString privateTableCode;
    static inline QString privateTableHostAuthToken;
    static inline QString coinprice;
    static inline QList<TournamentListModel> TournamentList;

    // Back to the start values, for tests that need a fresh process state.
    static void resetForTest();
};

} // namespace rummy
