#pragma once
// A server-side timer: whole seconds elapsed in the current state.
#include "foundation/Record.h"

namespace rummy {

struct RTimer
{
    int elapsedCounter = 0;

    RUMMY_RECORD(RTimer, elapsedCounter)
    bool operator==(const RTimer&) const = default;
};

} // namespace rummy
