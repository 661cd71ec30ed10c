#pragma once
// Method + exact path to handler, with prefix routes for the served pictures. Unknown
// paths answer 404 in the envelope; a known path with another method answers 405.
#include "house/web/HttpReply.h"
#include "house/web/WebRequest.h"

#include <QHash>
#include <functional>

namespace house {

class Router {
public:
    using Handler = std::function<HttpReply(const WebRequest&)>;

    void add(const QByteArray& method, const QString& path, Handler handler);
    void addPrefix(const QByteArray& method, const QString& prefix, Handler handler);
    HttpReply dispatch(const WebRequest& request) const;
    bool knows(const QString& path) const;
    // Every exact route as (method, path).
    QList<QPair<QByteArray, QString>> routes() const;

private:
    QHash<QString, QHash<QByteArray, Handler>> exact_;
    QList<std::tuple<QByteArray, QString, Handler>> prefixes_;
};

}  // namespace house
