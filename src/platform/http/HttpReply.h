#pragma once
// How a web request ended. `ok` only when it completed with a 2xx status;
// otherwise `error` holds the transport error text (no connection, name or TLS
// failure, an HTTP error status, a refused address).
#include <QByteArray>
#include <QString>

namespace rummy {

struct HttpReply
{
    bool ok = false;
    int status = 0; // HTTP status, 0 when none arrived
    QByteArray body;
    QString error;

    static HttpReply failure(const QString& error, int status = 0)
    {
        HttpReply r;
        r.error = error;
        r.status = status;
        return r;
    }
};

} // namespace rummy
