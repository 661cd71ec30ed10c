#pragma once
// Where the hand's table requests go: "GAME_PLAY_EVENT" with the key-value
// object built by the hand. The real one is the session manager; tests record.
#include "platform/sfs2x/SfsObject.h"

namespace rummy {

class HandRequests
{
public:
    virtual ~HandRequests() = default;
    virtual void SendGameTableRequest(const sfs2x::SfsObject& request) = 0;
};

} // namespace rummy
