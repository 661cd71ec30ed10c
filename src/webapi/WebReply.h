#pragma once
// What a web call got back, judged once for every call: the transport outcome and,
// when the body was JSON, the envelope with its payload (absent when `data` was
// missing or of another type). A reply that gives its call nothing to act on fails
// for one cause; each call says only how it tells the player of each cause.
//
//   const auto reply = WebReply<WithdrawModel>::judge(co_await exchange(*request), API::VERIFY_WITHDRAW,
//                                                     {.transport = Tell::Alert, .hidesLoader = true});
//   if (!reply.succeeded())
//       co_return; // logged, and told as the rules say
#include "foundation/Response.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "platform/http/HttpReply.h"
#include "webapi/LoaderText.h"

#include <optional>
#include <type_traits>

namespace rummy {

// Why a reply gives its call nothing to act on.
enum class ReplyFailure
{
    None,       // status "valid", with the data the call reads
    Transport,  // no connection, a name or TLS failure, an HTTP error status
    Unreadable, // the body is not a JSON object
    Refused,    // any status but "valid"; the reply's `message` says why
    Empty,      // "valid" without the `data` the call reads
};

// How a call tells the player of a cause; every cause is logged either way.
enum class Tell
{
    Log,   // only the log (the call, or its caller, may still act on the reply)
    Alert, // the one-button alert: the transport error, the unreadable-reply text, the message
};

// The parts of the reply check a call chooses; the rest is the same for every call.
// Trivially destructible on purpose: it is written inside co_await expressions.
struct ReplyRules
{
    Tell transport = Tell::Log;
    Tell unreadable = Tell::Log;
    Tell refused = Tell::Alert;
    // The message is news whatever the status: shown for every reply that was read.
    bool alertsAnswer = false;
    // The loader goes before anything else, whatever came back.
    bool hidesLoader = false;
};

template <class T>
struct WebReply
{
    HttpReply http;
    std::optional<Response<std::optional<T>>> envelope;

    bool transportFailed() const { return !http.ok; }
    // The server answered with a JSON envelope (valid, refused or without data).
    bool readable() const { return envelope.has_value(); }
    bool answered() const { return readable(); }
    // Success is exactly status "valid".
    bool isValid() const { return envelope && envelope->isValid(); }
    QString status() const { return envelope ? envelope->status : QString(); }
    QString message() const { return envelope ? envelope->message : QString(); }
    bool hasData() const { return envelope && envelope->data.has_value(); }
    const T& data() const { return *envelope->data; }

    ReplyFailure failure() const
    {
        if (transportFailed())
            return ReplyFailure::Transport;
        if (!readable())
            return ReplyFailure::Unreadable;
        if (!isValid())
            return ReplyFailure::Refused;
        if (!hasData() && !std::is_same_v<T, json::NoPayload>)
            return ReplyFailure::Empty;
        return ReplyFailure::None;
    }
    bool succeeded() const { return failure() == ReplyFailure::None; }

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

    // The reply check of every call: reads the reply, hides the loader when the call
    // does, and tells the player of a failure as `rules` say.
    static WebReply judge(const HttpReply& http, const QString& path, const ReplyRules& rules = {})
    {
        WebReply reply = read(http, path);
        UiServices* ui = UiServices::instance();
        if (rules.hidesLoader)
            ui->hideLoader();
        switch (reply.failure()) {
        case ReplyFailure::Transport:
            if (rules.transport == Tell::Alert)
                ui->showAlert(http.error);
            return reply;
        case ReplyFailure::Unreadable:
            if (rules.unreadable == Tell::Alert)
                ui->showAlert(WebText::UNREADABLE_REPLY);
            return reply;
        case ReplyFailure::Refused:
            qCInfo(lcWebApi).noquote() << path.trimmed() << "refused, status" << reply.status();
            if (rules.refused == Tell::Alert || rules.alertsAnswer)
                ui->showAlert(reply.message());
            return reply;
        case ReplyFailure::Empty:
            qCInfo(lcWebApi).noquote() << path.trimmed() << "valid reply without data";
            break;
        case ReplyFailure::None:
            break;
        }
        if (rules.alertsAnswer)
            ui->showAlert(reply.message());
        return reply;
    }
};

} // namespace rummy
