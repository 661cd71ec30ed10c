#pragma once
// The hand's requests over the realtime session manager.
#include "hand/HandRequests.h"

namespace rummy {

class ServerManager;

class SessionHandRequests : public HandRequests
{
public:
    explicit SessionHandRequests(ServerManager& server) : m_server(server) {}
    void SendGameTableRequest(const sfs2x::SfsObject& request) override;

private:
    ServerManager& m_server;
};

} // namespace rummy
