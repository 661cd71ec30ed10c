/*
 * Packs a table id and an event type into one object for the game server.
 */
#include "session/GameTableRequest.h"

#include "foundation/Constants.h"

namespace rummy {

sfs2x::SfsObject GameTableRequest::ToISfsObject() const
{
    sfs2x::SfsObject o;
    o.putString(Constants::KEYS::table_id, table_id);
    o.putString(Constants::KEYS::table_event_type, table_event_type);
    return o;
}

}  // namespace rummy
