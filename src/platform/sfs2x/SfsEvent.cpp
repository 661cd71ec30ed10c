/*
 * Maps event types to fixed names; the strings are literals with static lifetime, so callers must
 * not free them.
 */
#include "platform/sfs2x/SfsEvent.h"

namespace rummy::sfs2x {

const char* eventName(SfsEventType type)
{
    switch (type) {
    case SfsEventType::Connection: return "connection";
    case SfsEventType::ConnectionLost: return "connectionLost";
    case SfsEventType::ConnectionRetry: return "connectionRetry";
    case SfsEventType::ConnectionResume: return "connectionResume";
    case SfsEventType::SocketError: return "socketError";
    case SfsEventType::Login: return "login";
    case SfsEventType::LoginError: return "loginError";
    case SfsEventType::Logout: return "logout";
    case SfsEventType::ExtensionResponse: return "extensionResponse";
    case SfsEventType::CryptoInit: return "cryptoInit";
    case SfsEventType::PingPong: return "pingPong";
    case SfsEventType::ModeratorMessage: return "moderatorMessage";
    }
    // Reached only for a value outside the cases above. A new enumerator needs its own case, or it
    // is named "unknown".
    return "unknown";
}

}  // namespace rummy::sfs2x
