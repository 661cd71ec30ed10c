#pragma once
// The realtime requests the table sends. The real one goes through the session
// manager (SessionTableRequests); the seam keeps the table free of transport code.
#include "foundation/Response.h"
#include "table/LiveGameModel.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace rummy {

class TableRequests
{
public:
    virtual ~TableRequests() = default;

    // "GAME_PLAY_EVENT" with "table_id" and "table_event_type".
    virtual void SendGameTableRequest(const QString& tableEventType, const QString& tableId) = 0;
    // "LAST_ROUND_RESULT" for the table; the reply replaces any earlier waiting callback.
    virtual void LAST_ROUND_RESULT(const QString& tableId,
                                   std::function<void(const Response<std::optional<LiveGameModel>>&)> callback) = 0;
    // "SCORE_BOARD" for the table; the reply's packet is handed over as it came.
    virtual void SCORE_BOARD(const QString& tableId, std::function<void(const QByteArray& packet)> callback) = 0;
    // The answers to a split and a rejoin offer ("SPLIT", "REJOIN_GAME" with "is_accept").
    virtual void SendSplitAcceptance(bool isAccept) = 0;
    virtual void SendRejoinAcceptance(bool isAccept) = 0;
};

} // namespace rummy
