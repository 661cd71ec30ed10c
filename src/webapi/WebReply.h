#pragma once
// What a web call got back: the transport outcome and, when the body was JSON,
// the envelope with its payload (absent when `data` was missing or of another type).
#include "foundation/Response.h"
#include "platform/Logging.h"
#include "platform/http/HttpReply.h"

#include <optional>

namespace rummy {

template <class T>
struct WebReply
{
    HttpReply http;
    std::optional<Response<std::optional<T>>> envelope;

    bool transportFailed() const { return !http.ok; }
    bool readable() const { return envelope.has_value(); }
    // Success is exactly status "valid".
    bool isValid() const { return envelope && envelope->isValid(); }
    QString status() const { return envelope ? envelope->status : QString(); }
    QString message() const { return envelope ? envelope->message : QString(); }
    bool hasData() const { return envelope && envelope->data.has_value(); }
    const T& data() const { return *envelope->data; }

    // The envelope as callers see it; a missing payload is the default record.
    Response<T> response() const
    {
        Response<T> r;
        if (envelope) {
            r.status = envelope->status;
            r.message = envelope->message;
            r.eventType = envelope->eventType;
            r.error = envelope->error;
            if (envelope->data)
                r.data = *envelope->data;
        }
        return r;
    }

    // Reads `http` and logs what happened; bodies are never logged (they may hold a token).
    static WebReply read(const HttpReply& http, const QString& path)
    {
        WebReply reply;
        reply.http = http;
        if (!http.ok) {
            qCWarning(lcWebApi).noquote() << path.trimmed() << "transport failure:" << http.error;
            return reply;
        }
        QString why;
        reply.envelope = json::parse<Response<std::optional<T>>>(http.body, &why);
        if (!reply.envelope)
            qCWarning(lcWebApi).noquote() << path.trimmed() << "reply is not a JSON object:" << why;
        else
            qCDebug(lcWebApi).noquote() << path.trimmed() << "status" << reply.envelope->status;
        return reply;
    }
};

} // namespace rummy
