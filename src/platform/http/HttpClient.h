#pragma once
// The HTTP client layer: URL-encoded and multipart posts, GETs, headers and
// picture downloads. The real one is QtHttpClient; tests use a loopback server.
#include "platform/Task.h"
#include "platform/http/HttpReply.h"
#include "platform/http/HttpRequest.h"

#include <functional>

namespace rummy {

class HttpClient
{
public:
    using Done = std::function<void(const HttpReply&)>;

    virtual ~HttpClient() = default;

    // Sends the request; `done` runs exactly once, later, on this thread.
    // No time-out and no retry of our own.
    virtual void send(const HttpRequest& request, Done done) = 0;

    // The same as a one-shot result a task can co_await.
    Completion<HttpReply> fetch(const HttpRequest& request);

    // The client of this process (null until the app or a test sets one).
    static HttpClient* instance();
    static void setInstance(HttpClient* client);
};

} // namespace rummy
