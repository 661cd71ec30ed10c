#pragma once
// Payload of the web replies that carry only a title and a message.
#include "foundation/Record.h"

namespace rummy {

struct SubResponse
{
    QString title;
    QString message;

    RUMMY_RECORD(SubResponse, title, message)
    bool operator==(const SubResponse&) const = default;
};

} // namespace rummy
