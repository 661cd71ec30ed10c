/*
 * Forwards the hand's table requests unchanged to a server manager it references but does not own,
 * so the manager must outlive it.
 */
#include "hand/SessionHandRequests.h"

#include "session/ServerManager.h"

namespace rummy {

void SessionHandRequests::SendGameTableRequest(const sfs2x::SfsObject& request)
{
    m_server.SendGameTableRequest(request);
}

} // namespace rummy
