/*
 * Turns the callback-style send() into an awaitable result and keeps the process-wide client
 * pointer.
 */
#include "platform/http/HttpClient.h"

namespace rummy {

namespace {
HttpClient* g_instance = nullptr;
}

Completion<HttpReply> HttpClient::fetch(const HttpRequest& request)
{
    Completion<HttpReply> result;
    send(request, [result](const HttpReply& reply) mutable { result.set(reply); });
    return result;
}

HttpClient* HttpClient::instance()
{
    return g_instance;
}

void HttpClient::setInstance(HttpClient* client)
{
    // Only the pointer is stored; the client is not owned here.
    g_instance = client;
}

} // namespace rummy
