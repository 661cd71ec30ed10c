#pragma once
// The reply envelope of both servers. Success is exactly status "valid".
#include "foundation/Record.h"

namespace rummy {

// Payload of replies whose handlers read only status and message.
using json::NoPayload;

template <class T>
struct Response
{
    QString status;
    QString message;
    QString eventType;
    QString error;
    T data{};

    RUMMY_RECORD(Response, status, message, eventType, error, data)

    bool isValid() const { return status == QLatin1String("valid"); }
    bool operator==(const Response&) const = default;
};

} // namespace rummy
