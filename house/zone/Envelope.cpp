/*
 * Builds reply envelopes as JSON bytes; the shorthands all go through make, which fixes the field
 * order.
 */
#include "Envelope.h"

namespace house::Envelope {

QByteArray make(bool valid, const QString& message, const std::function<void(JsonOut&)>& data,
                const QString& eventType)
{
    JsonOut out;
    out.reserve(256);
    out.beginObject()
        .field("status", valid ? "valid" : "invalid")
        .field("message", message);
    // An empty eventType leaves the key out instead of sending an empty string.
    if (!eventType.isEmpty())
        out.field("eventType", eventType);
    out.field("error", valid ? "" : "invalid").key("data");
    // The key is already written, so the callback must write exactly one value.
    if (data)
        data(out);
    else
        out.null();
    out.endObject();
    return out.take();
}

QByteArray valid(const std::function<void(JsonOut&)>& data, const QString& message,
                 const QString& eventType)
{
    return make(true, message, data, eventType);
}

QByteArray invalid(const QString& message, const QString& eventType)
{
    return make(false, message, nullptr, eventType);
}

QByteArray validText(const QString& text, const QString& message)
{
    return make(true, message, [&](JsonOut& out) { out.value(text); });
}

}  // namespace house::Envelope
