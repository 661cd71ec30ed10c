#pragma once
// A fresh house web side per test: temporary data folder, real SQLite file, the house's
// own CA, HTTPS on a port the OS picks, test control on. Requests go through a real
// QNetworkAccessManager that trusts the house CA (verification on).
#include "house/store/Store.h"
#include "house/web/Certificates.h"
#include "house/web/HouseSettings.h"
#include "house/web/HouseWeb.h"

#include <QHttpMultiPart>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

struct WebReplyData {
    int http = 0;
    QByteArray body;
    QJsonObject json;
    QString location;  // Location header of a redirect
    QString status() const { return json.value(QStringLiteral("status")).toString(); }
    QString message() const { return json.value(QStringLiteral("message")).toString(); }
    QJsonObject data() const { return json.value(QStringLiteral("data")).toObject(); }
    QJsonArray list() const;
};

using Fields = QList<QPair<QString, QString>>;

struct Picture {
    QString field;
    QString fileName;
    QByteArray bytes;
};

class WebFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // POST a URL-encoded form to path (below the origin); source empty: no header.
    WebReplyData post(const QString& path, const Fields& fields, const QByteArray& source = "android");
    WebReplyData postMultipart(const QString& path, const Fields& fields, const QList<Picture>& pictures);
    WebReplyData postRaw(const QString& path, const QByteArray& contentType, const QByteArray& body);
    WebReplyData get(const QString& pathAndQuery, const QByteArray& source = "android");
    // Any absolute URL the server handed out (payment page, pictures).
    WebReplyData fetch(const QUrl& url, const QByteArray& method = "GET", const QByteArray& formBody = {});
    QString origin() const;

    // Helpers over the API.
    QString registerUser(const QString& name, const QString& mobile, const QString& password = QStringLiteral("secret1"));
    QString guestToken();
    QString lastOtp() const;  // the last code in the SMS outbox
    WebReplyData control(const QString& action, const Fields& fields);
    house::WalletRow wallet(const QString& name);
    static QByteArray jpeg(int size = 64);

    virtual bool testControl() const { return true; }
    virtual house::WebServerLimits limits() const { return {}; }

    qint64 now = 1'800'000'000;
    QTemporaryDir dir;
    house::HouseSettings settings;
    std::unique_ptr<house::Store> store;
    std::unique_ptr<house::HouseWeb> web;
    house::CertificateFiles certs;
    std::unique_ptr<QNetworkAccessManager> nam;

private:
    WebReplyData send(QNetworkRequest request, const QByteArray& method, const QByteArray& body,
                      QHttpMultiPart* multipart = nullptr);
};
