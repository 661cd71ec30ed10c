#pragma once
// Reply callbacks. A reply's "packet" is a JSON Response envelope; the session
// parses the payloads whose records live at or below it, and hands the packet
// text as it came to callbacks whose records belong to later folders (table
// snapshots, scoreboard, split, rejoin, ongoing games). parsedAs<T>() turns a
// typed callback into a packet callback there:
//
//   ServerManager::instance()->LAST_ROUND_RESULT(id, parsedAs<std::optional<LiveGameModel>>(
//       [](const Response<std::optional<LiveGameModel>>& reply) { ... }));
//
// A packet that is not valid JSON for its type is dropped with a log line.
#include "foundation/Record.h"
#include "foundation/Response.h"
#include "platform/Logging.h"

#include <QByteArray>
#include <functional>

namespace rummy {

template <class T>
using ReplyCallback = std::function<void(const Response<T>&)>;
using PacketCallback = std::function<void(const QByteArray& packet)>;

template <class T>
PacketCallback parsedAs(ReplyCallback<T> callback, const char* what = "reply")
{
    if (!callback)
        return {};
    return [callback = std::move(callback), what](const QByteArray& packet) {
        auto reply = json::parse<Response<T>>(packet);
        if (!reply) {
            qCWarning(lcSession) << "dropped" << what << ": packet is not valid JSON," << packet.size() << "bytes";
            return;
        }
        callback(*reply);
    };
}

}  // namespace rummy
