/*
 * Hands each table request on to the session's server manager, adapting the arguments or the
 * callback where the two sides differ.
 */
#include "table/SessionTableRequests.h"

#include "session/GameTableRequest.h"
#include "session/PacketCallback.h"
#include "session/ServerManager.h"

namespace rummy {

void SessionTableRequests::SendGameTableRequest(const QString& tableEventType, const QString& tableId)
{
    // Just the table id and the event type are filled in; the other fields, if any, keep their
    // defaults.
    GameTableRequest request;
    request.table_id = tableId;
    request.table_event_type = tableEventType;
    m_server.SendGameTableRequest(request);
}

void SessionTableRequests::LAST_ROUND_RESULT(
    const QString& tableId, std::function<void(const Response<std::optional<LiveGameModel>>&)> callback)
{
    // The wrapper turns the reply into a typed Response before the callback sees it.
    m_server.LAST_ROUND_RESULT(tableId,
                               parsedAs<std::optional<LiveGameModel>>(std::move(callback), "last round result"));
}

void SessionTableRequests::SCORE_BOARD(const QString& tableId, std::function<void(const QByteArray&)> callback)
{
    // Here the callback gets the raw packet, and TableHeader::ShowScoreboard parses it itself.
    m_server.SCORE_BOARD(tableId, std::move(callback));
}

void SessionTableRequests::SendSplitAcceptance(bool isAccept) { m_server.SendSplitAcceptance(isAccept); }

void SessionTableRequests::SendRejoinAcceptance(bool isAccept) { m_server.SendRejoinAcceptance(isAccept); }

} // namespace rummy
