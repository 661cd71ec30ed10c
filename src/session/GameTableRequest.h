#pragma once
// A table event to send with "GAME_PLAY_EVENT".
#include "platform/sfs2x/SfsObject.h"

#include <QString>

namespace rummy {

struct GameTableRequest {
    QString table_id;
    QString table_event_type;

    // "table_id" and "table_event_type" as text; callers may add keys before sending.
    sfs2x::SfsObject ToISfsObject() const;
};

}  // namespace rummy
