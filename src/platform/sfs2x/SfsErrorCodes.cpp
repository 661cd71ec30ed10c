/*
 * Builds an English message from a numeric error code and its text parameters, which fill the
 * placeholders by position.
 */
#include "platform/sfs2x/SfsErrorCodes.h"

namespace rummy::sfs2x {

QString errorMessageFor(int code, const QStringList& params)
{
    // Yields an empty string for a missing parameter, so a short list leaves a gap in the text
    // instead of reading out of range.
    auto p = [&](int i) { return i < params.size() ? params[i] : QString(); };
    switch (code) {
    case 0: return QStringLiteral("Client API version is obsolete: %1; required version: %2").arg(p(0), p(1));
    case 1: return QStringLiteral("Requested Zone %1 does not exist").arg(p(0));
    case 2: return QStringLiteral("User name %1 is not recognized").arg(p(0));
    case 3: return QStringLiteral("Wrong password for user %1").arg(p(0));
    case 4: return QStringLiteral("User %1 is banned").arg(p(0));
    case 5: return QStringLiteral("Zone %1 is full").arg(p(0));
    case 6: return QStringLiteral("User %1 is already logged in Zone %2").arg(p(0), p(1));
    case 7: return QStringLiteral("The server is full");
    case 8: return QStringLiteral("Zone %1 is currently inactive").arg(p(0));
    case 9: return QStringLiteral("User name %1 contains bad words").arg(p(0));
    case 10: return QStringLiteral("Guest users not allowed in Zone %1").arg(p(0));
    case 11: return QStringLiteral("IP address %1 is banned").arg(p(0));
    // Here the first parameter is itself the whole message.
    case 28: return p(0);
    // Unlisted codes keep their number and parameters: 99 with "a" and "b" gives "Error code 99:
    // a, b".
    default: return QStringLiteral("Error code %1%2").arg(code).arg(params.isEmpty() ? QString() : QStringLiteral(": ") + params.join(QStringLiteral(", ")));
    }
}

}  // namespace rummy::sfs2x
