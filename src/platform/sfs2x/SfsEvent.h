#pragma once
// Events of the realtime client. Each carries its parameters as a key-value
// object: "success" (bool), "reason" (text), "data" and "params" (objects),
// "cmd", "zone", "user", "errorMessage" (text), "errorCode" (SHORT).
#include "platform/sfs2x/SfsObject.h"

#include <functional>

namespace rummy::sfs2x {

enum class SfsEventType {
    Connection,         // success
    ConnectionLost,     // reason: idle, kick, ban, manual, unknown
    ConnectionRetry,    // the link dropped; the client is restoring the session
    ConnectionResume,   // the session was restored
    SocketError,        // errorMessage
    Login,              // zone, user, id, data
    LoginError,         // errorCode, errorMessage
    Logout,             // zone
    ExtensionResponse,  // cmd, params, room (when given)
    CryptoInit,         // success, errorMessage when it failed
    PingPong,           // lagValue (ms)
    ModeratorMessage,   // message
};

const char* eventName(SfsEventType type);

struct SfsEvent {
    SfsEventType type;
    SfsObject params;
};

using SfsListener = std::function<void(const SfsEvent&)>;

}  // namespace rummy::sfs2x
