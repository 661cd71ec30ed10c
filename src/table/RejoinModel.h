#pragma once
// A rejoin offer to an eliminated player; a time of 0 or less withdraws it.
#include "foundation/Record.h"

namespace rummy {

struct RejoinModel
{
    int time = 0;

    RUMMY_RECORD(RejoinModel, time)
    bool operator==(const RejoinModel&) const = default;
};

} // namespace rummy
