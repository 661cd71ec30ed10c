#pragma once
// One notification the operators sent the player. All fields are text.
#include "foundation/Record.h"

namespace rummy {

struct NotificationModel
{
    QString id;
    QString registered_players_id;
    QString subject;
    QString message;
    QString notification_status;
    QString created_at; // when it was sent, as the server writes it; may be absent
    RUMMY_RECORD(NotificationModel, id, registered_players_id, subject, message, notification_status, created_at)
    bool operator==(const NotificationModel&) const = default;
};

} // namespace rummy
