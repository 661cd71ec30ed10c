/*
 * Finds the handler for a request, trying exact paths first and prefixes after. Plain handlers on
 * exact paths are wrapped to answer through Respond, so one table serves immediate and later
 * answers. The dispatch that returns a reply is built on the one that takes a Respond.
 */
#include "house/web/Router.h"

#include <QEventLoop>
#include <memory>

namespace house {

Router::AsyncHandler Router::async(Handler handler)
{
    return [handler = std::move(handler)](const WebRequest& request, Respond respond) { respond(handler(request)); };
}

void Router::add(const QByteArray& method, const QString& path, Handler handler)
{
    addAsync(method, path, async(std::move(handler)));
}

void Router::addAsync(const QByteArray& method, const QString& path, AsyncHandler handler)
{
    // Adding the same path and method again replaces the earlier handler.
    exact_[path].insert(method, std::move(handler));
}

void Router::addPrefix(const QByteArray& method, const QString& prefix, Handler handler)
{
    // Prefixes are tried in the order they were added and the first match wins, so a longer one
    // must be added before a shorter one that covers it.
    prefixes_.append({method, prefix, std::move(handler)});
}

bool Router::knows(const QString& path) const { return exact_.contains(path); }

QList<QPair<QByteArray, QString>> Router::routes() const
{
    QList<QPair<QByteArray, QString>> out;
    for (auto path = exact_.constBegin(); path != exact_.constEnd(); ++path)
        for (auto method = path->constBegin(); method != path->constEnd(); ++method) out.append({method.key(), path.key()});
    return out;
}

void Router::dispatch(const WebRequest& request, Respond respond) const
{
    const auto found = exact_.constFind(request.path);
    if (found != exact_.constEnd()) {
        const auto handler = found->constFind(request.method);
        if (handler != found->constEnd()) return (*handler)(request, std::move(respond));
        // A path in the exact table ends here, even if a prefix route would accept the method.
        return respond(HttpReply::invalid(QStringLiteral("This request is not supported here."), 405));
    }
    for (const auto& [method, prefix, handler] : prefixes_)
        if (method == request.method && request.path.startsWith(prefix)) return respond(handler(request));
    respond(HttpReply::notFound());
}

HttpReply Router::dispatch(const WebRequest& request) const
{
    // Answer and loop are shared with the callback, so a copy of it held after this call returns
    // still has something valid to write to.
    auto answer = std::make_shared<std::optional<HttpReply>>();
    auto loop = std::make_shared<QEventLoop>();
    dispatch(request, [answer, loop](HttpReply reply) {
        *answer = std::move(reply);
        loop->quit();
    });
    // A handler that answered at once has already called quit, which does nothing to a loop not
    // yet running; entering it then would wait forever.
    if (!answer->has_value()) loop->exec();
    return answer->value_or(HttpReply::invalid(QStringLiteral("Something went wrong. Please try again."), 500));
}

}  // namespace house
