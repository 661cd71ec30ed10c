// The built rummy-house process: its ready line, the zone password it wrote to client.ini,
// and the session key fetched over HTTPS from its key endpoint, then an encrypted log-in.
#include "RawClient.h"

#include "house/store/Store.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace housetest;

namespace {

// Runs the real server binary on a temporary data directory. A test may first write a user into
// the database there, then `start` launches the process and learns its ports, and the HTTPS calls
// and `RawClient` connect to them. The database, `client.ini` and `ca.pem` are shared through that
// directory.
class HouseProcess : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (house.state() != QProcess::NotRunning) {
            // Asks the process to end and gives it five seconds before killing it, so that it is
            // not left running on a directory about to be removed.
            house.terminate();
            if (!house.waitForFinished(5000))
                house.kill();
        }
    }

    // A user with an auth token in the database the process will open.
    QString seedUser()
    {
        // A local store, so this connection to the database is closed on return, before the
        // process opens the same file. Call this before `start`.
        house::Store store;
        QString error;
        EXPECT_TRUE(store.open(dir.filePath(QStringLiteral("house.sqlite")), &error)) << error.toStdString();
        house::NewUser nu;
        nu.uniqueName = QStringLiteral("procplayer");
        nu.email = QStringLiteral("proc@example.com");
        nu.passwordHash = QStringLiteral("unused");
        nu.referredBy = QStringLiteral("");
        nu.source = QStringLiteral("android");
        auto row = store.users().create(nu, 10000);
        EXPECT_TRUE(row.has_value());
        // An empty token means that the user could not be created.
        return row ? store.sessions().issue(row->id) : QString();
    }

    bool start()
    {
        const QString binary = QStringLiteral(RUMMY_BINARY_DIR "/bin/rummy-house");
        EXPECT_TRUE(QFileInfo::exists(binary)) << "build rummy-house first";
        // Port 0 lets the system choose free ports, so runs side by side do not collide. The real
        // numbers are known only from the ready line.
        house.start(binary, {QStringLiteral("--data"), dir.path(), QStringLiteral("--port"), QStringLiteral("0"),
                             QStringLiteral("--ws-port"), QStringLiteral("0"), QStringLiteral("--https-port"),
                             QStringLiteral("0"), QStringLiteral("--bots"), QStringLiteral("off")});
        if (!house.waitForStarted(5000))
            return false;
        QDeadlineTimer deadline(30000);
        // Ends on a full line, after 30 seconds, or as soon as the process exits, so a crash at
        // start does not use up the whole wait. Without a line the text is empty and the match
        // below fails.
        while (!house.canReadLine() && !deadline.hasExpired() && house.state() == QProcess::Running)
            house.waitForReadyRead(100);
        const QString line = QString::fromUtf8(house.readLine()).trimmed();
        const QRegularExpression ready(QStringLiteral("^ready tcp=(\\d+) ws=(\\d+) https=(\\d+)$"));
        const auto m = ready.match(line);
        EXPECT_TRUE(m.hasMatch()) << line.toStdString() << house.readAllStandardError().constData();
        // From "ready tcp=5001 ws=5002 https=5003" this takes 5001 and group 3, 5003; the ws port
        // is matched but not kept. Without a match both become 0.
        tcp = m.captured(1).toUShort();
        https = m.captured(3).toUShort();
        return m.hasMatch();
    }

    QByteArray fetchKey(const QString& sessionToken, bool expectKey = true)
    {
        QNetworkAccessManager net;
        QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/BlueBox/CryptoManager").arg(https)));
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        // The process's own authority is added to the default ones, so the certificate is really
        // verified and not waved through. The file comes from the data directory, so the process
        // has to be started first.
        ssl.addCaCertificates(QSslCertificate::fromPath(dir.filePath(QStringLiteral("ca.pem"))));
        request.setSslConfiguration(ssl);
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QStringLiteral("application/x-www-form-urlencoded; charset=utf-8"));
        request.setRawHeader("Requesting-Source", "android");
        QNetworkReply* reply = net.post(request, "SessToken=" + sessionToken.toUtf8());
        QDeadlineTimer deadline(10000);
        // No event loop runs in the test, so the reply only makes progress while events are
        // processed here.
        while (!reply->isFinished() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Checks both directions: with `expectKey` false, a request that succeeds fails the test.
        EXPECT_EQ(reply->error() == QNetworkReply::NoError, expectKey) << reply->errorString().toStdString();
        const QByteArray body = reply->readAll().trimmed();
        reply->deleteLater();
        return body;
    }

    // Declared before the process, so it is destroyed after it and the files outlive their user.
    QTemporaryDir dir;
    QProcess house;
    quint16 tcp = 0;
    quint16 https = 0;
};

TEST_F(HouseProcess, KeyFromTheHttpsEndpointEncryptsTheLogin)
{
    const QString token = seedUser();
    ASSERT_TRUE(start());
    // Read only after `start`, because the process writes this file itself.
    const QString zonePassword =
        QSettings(dir.filePath(QStringLiteral("client.ini")), QSettings::IniFormat).value("server/zone_password").toString();
    EXPECT_EQ(zonePassword.size(), 6);
    RawClient client;
    ASSERT_TRUE(client.connectTo(tcp));
    const QString tk = client.handshake();
    ASSERT_EQ(tk.size(), 32);
    // The key is asked for with the token of this very connection, the one its handshake returned.
    auto cipher = rummy::sfs2x::PacketCipher::fromKeyReply(fetchKey(tk));
    ASSERT_TRUE(cipher);
    client.cipher = *cipher;
    // Drops the headers seen during the plain handshake, so that `first()` below belongs to the
    // first packet received after the cipher was set.
    client.headers.clear();
    auto login = client.login(token, zonePassword);
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->params.contains("ec"));
    ASSERT_FALSE(client.headers.isEmpty());
    EXPECT_TRUE(client.headers.first() & 0x40);
    client.request(QStringLiteral("GAMES"));
    auto games = client.extension(QStringLiteral("GAMES"));
    ASSERT_TRUE(games);
    EXPECT_EQ(games->packet["status"].toString(), "valid");
    // A token that belongs to no live session gets no key.
    const QByteArray none = fetchKey(QStringLiteral("00000000000000000000000000000000"), false);
    // The refusal is checked twice: `fetchKey` expects the HTTP error, and here the body must not
    // parse as a key either.
    EXPECT_FALSE(rummy::sfs2x::PacketCipher::fromKeyReply(none).has_value());
}

}  // namespace

namespace {

// Adds form posts to the JSON API on the same HTTPS port; starting and stopping the process come
// from `HouseProcess`.
class RevokedSessions : public HouseProcess {
protected:
    // Unlike `fetchKey` it checks no error itself. A timeout or a body that is not JSON gives an
    // empty object, so the caller has to test what it reads from the reply.
    QJsonObject post(const QString& path, const QByteArray& form)
    {
        QNetworkAccessManager net;
        QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/%2").arg(https).arg(path)));
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(QSslCertificate::fromPath(dir.filePath(QStringLiteral("ca.pem"))));
        request.setSslConfiguration(ssl);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        request.setRawHeader("Requesting-Source", "android");
        QNetworkReply* reply = net.post(request, form);
        QDeadlineTimer deadline(10000);
        while (!reply->isFinished() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QJsonObject json = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return json;
    }
    static QString tokenOf(const QJsonObject& reply)
    {
        // A missing level gives an empty object or string instead of an error, so an empty token
        // stands for any failed sign-in.
        return reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("auth_token")).toString();
    }
};

// A sign-in ended by a password change also loses the realtime connection it held open;
// the sign-in that made the change keeps its own.
TEST_F(RevokedSessions, APasswordChangeClosesTheRevokedRealtimeConnection)
{
    ASSERT_TRUE(start());
    const QString zonePassword =
        QSettings(dir.filePath(QStringLiteral("client.ini")), QSettings::IniFormat).value("server/zone_password").toString();
    const QString first = tokenOf(post(QStringLiteral("api/register"),
                                       "username=revoked&mobile_number=9800011122&password=first1&refer_code="));
    // Registering already signed the user in, so this log-in gives the same account a second
    // sign-in with its own token.
    const QString second = tokenOf(post(QStringLiteral("api/login"), "username=revoked&password=first1"));
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    RawClient old, kept;
    // Opens one realtime connection for each token, and both must be accepted, so the later loss
    // of one can only follow from the password change. The pairs hold pointers, so the clients
    // themselves are used and not copies.
    for (auto [client, token] : {std::pair{&old, first}, std::pair{&kept, second}}) {
        ASSERT_TRUE(client->connectTo(tcp));
        ASSERT_FALSE(client->handshake().isEmpty());
        auto in = client->login(token, zonePassword);
        ASSERT_TRUE(in && !in->params.contains("ec"));
    }
    // Sent with the second token, which makes the first sign-in the one to be ended.
    const QJsonObject changed = post(QStringLiteral("api/change_password"),
                                     "auth_token=" + second.toUtf8() +
                                         "&current_password=first1&new_password=second2&confirm_new_password=second2");
    ASSERT_EQ(changed.value(QStringLiteral("status")).toString(), QStringLiteral("valid"));
    const auto gone = old.system(rummy::sfs2x::Action::ClientDisconnection, 3000);
    ASSERT_TRUE(gone) << "the revoked sign-in still holds its realtime connection";
    EXPECT_EQ(gone->params.getInteger("dr"), 1) << "closed as a kick";
    // `waitForDisconnected` returns false when the socket is already closed, so the state is
    // checked as well for a connection that went down earlier.
    EXPECT_TRUE(old.socket.waitForDisconnected(3000) || old.socket.state() == QAbstractSocket::UnconnectedState);
    // The changing sign-in still answers pings.
    kept.send(rummy::sfs2x::SfsMessage::system(rummy::sfs2x::Action::PingPong));
    EXPECT_TRUE(kept.system(rummy::sfs2x::Action::PingPong, 3000));
}

}  // namespace
