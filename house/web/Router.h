#pragma once
// Method + exact path to handler, with prefix routes for the served pictures. Unknown
// paths answer 404 in the envelope; a known path with another method answers 405.
// A handler answers at once, or later through its Respond (work done off the event loop).
#include "house/web/HttpReply.h"
#include "house/web/WebRequest.h"

#include <QHash>
#include <functional>

namespace house {

class Router {
public:
    using Respond = std::function<void(HttpReply)>;
    using Handler = std::function<HttpReply(const WebRequest&)>;
    using AsyncHandler = std::function<void(const WebRequest&, Respond)>;

    void add(const QByteArray& method, const QString& path, Handler handler);
    void addAsync(const QByteArray& method, const QString& path, AsyncHandler handler);
    void addPrefix(const QByteArray& method, const QString& prefix, Handler handler);
    void dispatch(const WebRequest& request, Respond respond) const;
    // Waits for a later answer in a local event loop: for tools and tests, not the server.
    HttpReply dispatch(const WebRequest& request) const;
    bool knows(const QString& path) const;
    // Every exact route as (method, path).
    QList<QPair<QByteArray, QString>> routes() const;

    static AsyncHandler async(Handler handler);

private:
    QHash<QString, QHash<QByteArray, AsyncHandler>> exact_;
    QList<std::tuple<QByteArray, QString, Handler>> prefixes_;
};

}  // namespace house
