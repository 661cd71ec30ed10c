#pragma once
// What a handler answers: status, content type, body and extra headers.
// The web API always answers with the reply envelope {"status","message","data"}.
#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

namespace house {

struct HttpReply {
    int status = 200;
    QByteArray contentType = QByteArrayLiteral("application/json");
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    static HttpReply valid(const QString& message, const QJsonValue& data = QJsonValue::Null);
    static HttpReply invalid(const QString& message, int httpStatus = 200);
    static HttpReply invalid(const QString& message, const QJsonValue& data);
    static HttpReply html(const QString& page, int httpStatus = 200);
    static HttpReply bytes(const QByteArray& body, const QByteArray& contentType);
    static HttpReply redirect(const QString& location);
    static HttpReply notFound();
};

}  // namespace house
