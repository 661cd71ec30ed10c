/*
 * Builds replies of three kinds: the JSON envelope, HTML pages and raw bytes. valid, invalid and
 * notFound go through envelope, while redirect wraps html. Each factory sets only what differs
 * from HttpReply's defaults, status 200 and a JSON content type.
 */
#include "house/web/HttpReply.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace house {

namespace {

HttpReply envelope(const QString& status, const QString& message, const QJsonValue& data, int httpStatus)
{
    QJsonObject o;
    o.insert(QStringLiteral("status"), status);
    o.insert(QStringLiteral("message"), message);
    // Null data leaves the key out altogether, so a client must test for it rather than expect a
    // null.
    if (!data.isNull() && !data.isUndefined()) o.insert(QStringLiteral("data"), data);
    HttpReply r;
    r.status = httpStatus;
    r.body = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return r;
}

}  // namespace

HttpReply HttpReply::valid(const QString& message, const QJsonValue& data)
{
    return envelope(QStringLiteral("valid"), message, data, 200);
}

// The HTTP status defaults to 200, so a refusal is told by the envelope's status, not the response
// line.
HttpReply HttpReply::invalid(const QString& message, int httpStatus)
{
    return envelope(QStringLiteral("invalid"), message, QJsonValue::Null, httpStatus);
}

HttpReply HttpReply::invalid(const QString& message, const QJsonValue& data)
{
    return envelope(QStringLiteral("invalid"), message, data, 200);
}

HttpReply HttpReply::html(const QString& page, int httpStatus)
{
    HttpReply r;
    r.status = httpStatus;
    r.contentType = QByteArrayLiteral("text/html; charset=utf-8");
    r.body = page.toUtf8();
    return r;
}

HttpReply HttpReply::bytes(const QByteArray& body, const QByteArray& contentType)
{
    HttpReply r;
    r.contentType = contentType;
    r.body = body;
    return r;
}

HttpReply HttpReply::redirect(const QString& location)
{
    // 303 makes a browser follow a POST with a GET; the link serves clients that do not follow
    // redirects.
    HttpReply r = html(QStringLiteral("<!doctype html><a href=\"%1\">continue</a>").arg(location.toHtmlEscaped()), 303);
    r.headers.append({QByteArrayLiteral("Location"), location.toUtf8()});
    return r;
}

HttpReply HttpReply::notFound()
{
    return invalid(QStringLiteral("Sorry, that page does not exist."), 404);
}

}  // namespace house
