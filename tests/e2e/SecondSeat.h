/*
 * Signs a guest in and then runs extension commands for it, turning callback-driven networking
 * into calls that block until an answer or a timeout. The token fetched over HTTP serves twice, as
 * the zone log-in name and as a field of each request. Replies are stored by command name as they
 * arrive, and the request code polls that store while pumping events. Sign-in has to succeed
 * before the first request, since it sets the token, registers the listeners and opens the
 * connection.
 */
#pragma once
// A second player beside the client under test: a guest account from the house's web
// API and its own realtime session through the protocol library, which sends one
// request at a time and waits for the reply's packet.
#include "foundation/Constants.h"
#include "foundation/DeploymentSettings.h"
#include "platform/sfs2x/SfsClient.h"
#include "tests/e2e/HouseServer.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>
#include <optional>

namespace rummy::test {

class SecondSeat
{
public:
    explicit SecondSeat(HouseServer& house) : m_settings(house.clientSettings()) {}

    // Says why the last failing call failed; a later success does not clear it, so read it only
    // after a false or empty result.
    QString failure;
    QString token;

    bool signIn()
    {
        token = guestToken();
        if (token.isEmpty()) {
            failure = QStringLiteral("no guest token");
            return false;
        }
        // One wait covers both connecting and logging in, because the log-in is sent from the
        // connection listener; the two share its 15 seconds.
        bool loggedIn = false, failed = false;
        m_client.addEventListener(sfs2x::SfsEventType::Connection, [&](const sfs2x::SfsEvent& e) {
            if (e.params.getBool("success"))
                m_client.login(token, m_settings.zonePassword, Constants::SERVER_DETAILS::Zone);
            else
                failed = true;
        });
        m_client.addEventListener(sfs2x::SfsEventType::Login, [&](const sfs2x::SfsEvent&) { loggedIn = true; });
        m_client.addEventListener(sfs2x::SfsEventType::LoginError, [&](const sfs2x::SfsEvent& e) {
            failure = e.params.getText("errorMessage");
            failed = true;
        });
        m_client.addEventListener(sfs2x::SfsEventType::ExtensionResponse, [this](const sfs2x::SfsEvent& e) {
            const sfs2x::SfsObject* params = e.params.getObject(Constants::KEYS::parameter);
            if (params)
                m_replies.insert(e.params.getText(Constants::KEYS::cmd), params->getText(Constants::KEYS::packet));
        });
        m_client.connect(m_settings.host, quint16(m_settings.port), Constants::SERVER_DETAILS::Zone);
        if (!wait([&] { return loggedIn || failed; }) || failed) {
            // The server's own log-in error text is kept if there is one; a refused connection or
            // a timeout gets the general text.
            if (failure.isEmpty())
                failure = QStringLiteral("no zone log-in");
            return false;
        }
        return true;
    }

    // Sends `command` and returns its reply, parsed, once it comes.
    std::optional<QJsonObject> request(const QString& command, const QVariantMap& fields)
    {
        sfs2x::SfsObject params;
        params.putString(Constants::KEYS::auth_token, token);
        for (auto it = fields.begin(); it != fields.end(); ++it)
            params.putString(it.key(), it.value().toString());
        // Drops an earlier reply to the same command, which would otherwise end the wait at once
        // and be returned as the new answer.
        m_replies.remove(command);
        if (!m_client.sendExtensionRequest(command, params)) {
            failure = QStringLiteral("not sent");
            return std::nullopt;
        }
        if (!wait([&] { return m_replies.contains(command); })) {
            failure = QStringLiteral("no reply to ") + command;
            return std::nullopt;
        }
        // A packet that is not a JSON object comes back as an empty object, not as nullopt.
        return QJsonDocument::fromJson(m_replies.value(command).toUtf8()).object();
    }

private:
    // Alternates about 4 ms of Qt's event loop with the client's own event processing until the
    // condition holds or 15 seconds pass. The condition is tested once more at the end, so one met
    // in the last pass still counts.
    bool wait(const std::function<bool()>& done)
    {
        QDeadlineTimer deadline(15000);
        while (!done() && !deadline.hasExpired()) {
            QEventLoop loop;
            QTimer::singleShot(4, &loop, &QEventLoop::quit);
            loop.exec();
            m_client.processEvents();
        }
        return done();
    }

    QString guestToken()
    {
        QNetworkAccessManager nam;
        QNetworkRequest request(QUrl(m_settings.api + QStringLiteral("api/create_guest_login")));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(m_settings.caFile);
        request.setSslConfiguration(tls);
        request.setRawHeader("Requesting-Source", m_settings.sourceAndroid.toUtf8());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        QNetworkReply* reply = nam.post(request, QByteArray());
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        loop.exec();
        const QJsonObject out = QJsonDocument::fromJson(reply->readAll()).object();
        delete reply;
        // A timeout, a failed call or a missing key all come out as an empty string, which sign-in
        // reads as failure.
        return out.value(QStringLiteral("data")).toObject().value(QStringLiteral("auth_token")).toString();
    }

    DeploymentSettings m_settings;
    sfs2x::SfsClient m_client;
    QHash<QString, QString> m_replies;
};

} // namespace rummy::test
