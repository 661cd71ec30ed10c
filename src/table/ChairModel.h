#pragma once
// One seat of the table; empty when there is no player or the player has no user record.
#include "foundation/PlayerModel.h"

namespace rummy {

struct ChairModel
{
    int id = 0;
    QString chairState;
    std::optional<PlayerModel> playerModel;

    RUMMY_RECORD(ChairModel, id, chairState, playerModel)
    bool operator==(const ChairModel&) const = default;

    // The seated player, or nullptr for an empty seat.
    const PlayerModel* seated() const
    {
        return playerModel && playerModel->userModel ? &*playerModel : nullptr;
    }
};

} // namespace rummy
