#pragma once
// The timer of the current game state; every on-screen countdown subtracts it.
#include "table/RTimer.h"

namespace rummy {

struct BaseStateModel
{
    RTimer timer;

    RUMMY_RECORD(BaseStateModel, timer)
    bool operator==(const BaseStateModel&) const = default;
};

} // namespace rummy
