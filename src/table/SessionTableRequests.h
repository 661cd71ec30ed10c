/*
 * Lets table components send requests through an abstract interface while a session's server
 * manager does the sending. It keeps no state besides the reference to that manager.
 */
#pragma once
// The table's requests over the realtime session manager.
#include "table/TableRequests.h"

namespace rummy {

class ServerManager;

class SessionTableRequests : public TableRequests
{
public:
    // The manager is not owned and must outlive this object.
    explicit SessionTableRequests(ServerManager& server) : m_server(server) {}

    void SendGameTableRequest(const QString& tableEventType, const QString& tableId) override;
    void LAST_ROUND_RESULT(const QString& tableId,
                           std::function<void(const Response<std::optional<LiveGameModel>>&)> callback) override;
    void SCORE_BOARD(const QString& tableId, std::function<void(const QByteArray& packet)> callback) override;
    void SendSplitAcceptance(bool isAccept) override;
    void SendRejoinAcceptance(bool isAccept) override;

private:
    ServerManager& m_server;
};

} // namespace rummy
