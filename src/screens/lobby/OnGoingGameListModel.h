#pragma once
// One running table of the player, from the ongoing-games reply.
#include "foundation/Record.h"

namespace rummy {

struct OnGoingGameListModel
{
    QString id;
    QString title;

    RUMMY_RECORD(OnGoingGameListModel, id, title)
};

} // namespace rummy
