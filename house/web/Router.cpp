#include "house/web/Router.h"

namespace house {

void Router::add(const QByteArray& method, const QString& path, Handler handler)
{
    exact_[path].insert(method, std::move(handler));
}

void Router::addPrefix(const QByteArray& method, const QString& prefix, Handler handler)
{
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

HttpReply Router::dispatch(const WebRequest& request) const
{
    const auto found = exact_.constFind(request.path);
    if (found != exact_.constEnd()) {
        const auto handler = found->constFind(request.method);
        if (handler != found->constEnd()) return (*handler)(request);
        return HttpReply::invalid(QStringLiteral("This request is not supported here."), 405);
    }
    for (const auto& [method, prefix, handler] : prefixes_)
        if (method == request.method && request.path.startsWith(prefix)) return handler(request);
    return HttpReply::notFound();
}

}  // namespace house
