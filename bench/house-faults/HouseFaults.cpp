// Probes a rummy-house process from outside over loopback, one fresh house per probe,
// and prints one line per figure:
//   slow bodies    64 TLS POSTs declaring 1,000,000 bytes, fed a byte every 5 s, and
//                  one normal request a second: how many are answered within 1 s
//   slow heads     the same with request heads fed a line every 5 s
//   forgot         50 "forgot password" calls for one account: texts sent
//   revoked        a password change: how long the revoked sign-in's realtime
//                  connection keeps answering pings
//   locked flood   the realtime ping while 50 clients try wrong passwords under the
//                  default try limits
//   sign-ups       accounts and guests one peer makes in 10 s
//   coin pack      a pack of 10,00,000 coins: accepted or not
// Usage: bench_house_faults [path/to/rummy-house] [seconds of each slow probe, 40] [probes]
#include "RawClient.h"
#include "WebLoadClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using housetest::RawClient;

namespace {

QString binary = QStringLiteral(RUMMY_BINARY_DIR "/bin/rummy-house");

double percentile(QList<double> values, double p)
{
    if (values.isEmpty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min<qsizetype>(values.size() - 1, qsizetype(p * values.size()))];
}

void pumpFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QByteArray httpPost(const QByteArray& path, const QByteArray& body)
{
    return "POST /" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nRequesting-Source: android\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

struct House {
    QTemporaryDir dir;
    QProcess process;
    quint16 tcp = 0;
    quint16 https = 0;
    QString zonePassword;

    QString ca() const { return dir.filePath(QStringLiteral("ca.pem")); }

    bool start()
    {
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(binary, {QStringLiteral("--data"), dir.path(), QStringLiteral("--port"), QStringLiteral("0"),
                               QStringLiteral("--ws-port"), QStringLiteral("0"), QStringLiteral("--https-port"),
                               QStringLiteral("0"), QStringLiteral("--bots"), QStringLiteral("off")});
        if (!process.waitForStarted(5000)) return false;
        QDeadlineTimer deadline(30000);
        while (!process.canReadLine() && !deadline.hasExpired() && process.state() == QProcess::Running)
            process.waitForReadyRead(100);
        const auto m = QRegularExpression(QStringLiteral("^ready tcp=(\\d+) ws=(\\d+) https=(\\d+)"))
                           .match(QString::fromUtf8(process.readLine()));
        tcp = m.captured(1).toUShort();
        https = m.captured(3).toUShort();
        zonePassword = QSettings(dir.filePath(QStringLiteral("client.ini")), QSettings::IniFormat)
                           .value(QStringLiteral("server/zone_password"))
                           .toString();
        return m.hasMatch();
    }

    ~House()
    {
        process.terminate();
        if (!process.waitForFinished(5000)) process.kill();
    }

    std::unique_ptr<QSslSocket> openTls() const
    {
        auto socket = std::make_unique<QSslSocket>();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(ca()));
        socket->setSslConfiguration(tls);
        socket->connectToHostEncrypted(QStringLiteral("127.0.0.1"), https);
        return socket;
    }

    // One request on its own connection: the reply's JSON, empty when not answered in time.
    QJsonObject call(const QByteArray& path, const QByteArray& body, int ms = 10000, qint64* tookMs = nullptr) const
    {
        QElapsedTimer clock;
        clock.start();
        auto socket = openTls();
        bool sent = false;
        QByteArray reply;
        while (clock.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            if (!sent && socket->isEncrypted()) {
                socket->write(httpPost(path, body));
                sent = true;
            }
            reply += socket->readAll();
            const qsizetype head = reply.indexOf("\r\n\r\n");
            if (head >= 0) {
                const QJsonObject json = QJsonDocument::fromJson(reply.mid(head + 4)).object();
                if (!json.isEmpty()) {
                    if (tookMs) *tookMs = clock.elapsed();
                    return json;
                }
            }
            if (socket->state() == QAbstractSocket::UnconnectedState) break;
        }
        if (tookMs) *tookMs = clock.elapsed();
        return {};
    }

    QString token(const QJsonObject& reply) const
    {
        return reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("auth_token")).toString();
    }

    int count(const QString& sql) const
    {
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
            db.setDatabaseName(dir.filePath(QStringLiteral("house.sqlite")));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(sql) && q.next()) n = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("peek"));
        return n;
    }
};

// 64 connections each feeding a request a step every 5 s (a closed one is replaced, as an
// attacker would), and a normal request a second.
void slowRequests(bool heads, int seconds)
{
    House house;
    if (!house.start()) return;
    const QByteArray head = heads ? QByteArray("POST /api/login HTTP/1.1\r\nHost: x\r\n")
                                  : "POST /api/login HTTP/1.1\r\nHost: x\r\nRequesting-Source: android\r\n"
                                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 1000000\r\n\r\n";
    struct Slow {
        std::unique_ptr<QSslSocket> socket;
        bool started = false;
    };
    std::vector<Slow> slow(64);
    int replaced = -64;
    auto topUp = [&] {
        const int before = replaced;
        for (Slow& s : slow)
            if (!s.socket || s.socket->state() == QAbstractSocket::UnconnectedState) {
                s.socket = house.openTls();
                s.started = false;
                ++replaced;
            }
        QDeadlineTimer deadline(3000);
        for (;;) {
            bool all = true;
            for (Slow& s : slow) {
                if (!s.started && s.socket->isEncrypted()) {
                    s.socket->write(head);
                    s.started = true;
                }
                all &= s.started || s.socket->state() == QAbstractSocket::UnconnectedState;
            }
            if (all || deadline.hasExpired()) break;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // Let the house read the new heads, so the newcomers are busy, not idle, slots.
        if (replaced != before) pumpFor(500);
    };
    topUp();
    int served = 0, asked = 0;
    QList<double> trips;
    QElapsedTimer clock;
    clock.start();
    qint64 lastFeed = 0;
    while (clock.elapsed() < seconds * 1000) {
        if (clock.elapsed() - lastFeed >= 5000) {
            lastFeed = clock.elapsed();
            for (Slow& s : slow)
                if (s.started && s.socket->state() == QAbstractSocket::ConnectedState) s.socket->write(heads ? "X-Pad: 1\r\n" : "a");
        }
        topUp();
        qint64 took = 0;
        ++asked;
        const QJsonObject r = house.call("api/create_guest_login", {}, 1000, &took);
        if (!r.isEmpty()) {
            ++served;
            trips.append(took);
        }
        pumpFor(int(std::max<qint64>(0, 1000 - took)));
    }
    std::printf("slow %-6s  %2d of %2d normal requests answered within 1 s over %d s  (median %.0f ms; %d slow connections replaced)\n",
                heads ? "heads" : "bodies", served, asked, seconds, percentile(trips, 0.5), replaced);
}

void forgotFlood()
{
    House house;
    if (!house.start()) return;
    house.call("api/register", "username=texted&mobile_number=9812300000&password=secret1&refer_code=");
    QFile outbox(house.dir.filePath(QStringLiteral("sms-outbox.txt")));
    QElapsedTimer clock;
    clock.start();
    WebLoadClient client(house.https, house.ca(), httpPost("api/forgot_password", "username=texted"));
    client.start();
    while (client.answered() < 50 && clock.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    client.stop();
    const double seconds = clock.nsecsElapsed() / 1e9;
    outbox.open(QIODevice::ReadOnly);
    const int texts = int(outbox.readAll().count('\n'));
    std::printf("forgot password  %d texts to one number for 50 calls in %.2f s\n", texts, seconds);
}

void revokedSession()
{
    House house;
    if (!house.start()) return;
    const QString first = house.token(house.call("api/register", "username=revoked&mobile_number=9812300001&password=first1&refer_code="));
    const QString second = house.token(house.call("api/login", "username=revoked&password=first1"));
    RawClient client;
    if (!client.connectTo(house.tcp) || client.handshake().isEmpty()) return;
    auto in = client.login(first, house.zonePassword);
    if (!in || in->params.contains("ec")) {
        std::printf("revoked          no realtime log-in\n");
        return;
    }
    house.call("api/change_password", "auth_token=" + second.toUtf8() +
                                          "&current_password=first1&new_password=second2&confirm_new_password=second2");
    QElapsedTimer clock;
    clock.start();
    qint64 lastAnswer = -1;
    while (clock.elapsed() < 25000 && client.socket.state() == QAbstractSocket::ConnectedState) {
        client.send(rummy::sfs2x::SfsMessage::system(rummy::sfs2x::Action::PingPong));
        if (client.system(rummy::sfs2x::Action::PingPong, 500)) lastAnswer = clock.elapsed();
        else if (client.socket.state() != QAbstractSocket::ConnectedState) break;
        pumpFor(200);
    }
    const bool open = client.socket.state() == QAbstractSocket::ConnectedState;
    std::printf("revoked          last ping answered %lld ms after the password change; connection %s after %lld ms\n",
                lastAnswer, open ? "still open" : "closed", clock.elapsed());
}

QList<double> pings(quint16 port, const QString& token, const QString& zonePassword, int count)
{
    QList<double> trips;
    QThread* thread = QThread::create([&] {
        RawClient client;
        if (!client.connectTo(port) || client.handshake().isEmpty()) return;
        auto in = client.login(token, zonePassword);
        if (!in || in->params.contains("ec")) return;
        // Waits on the socket itself: an event loop pass could take the reply's wake-up and
        // leave it sitting until the next wait times out.
        client.inbox.clear();
        for (int i = 0; i < count; ++i) {
            QElapsedTimer t;
            t.start();
            client.send(rummy::sfs2x::SfsMessage::system(rummy::sfs2x::Action::PingPong));
            bool answered = false;
            while (!answered && t.elapsed() < 5000) {
                client.pump();
                for (const auto& m : std::as_const(client.inbox))
                    answered |= m.controller == 0 && m.action == rummy::sfs2x::Action::PingPong;
                if (!answered && client.socket.bytesAvailable() == 0) client.socket.waitForReadyRead(5);
            }
            client.inbox.clear();
            if (!answered) break;
            trips.append(t.nsecsElapsed() / 1e6);
            QThread::msleep(10);
        }
    });
    thread->start();
    while (!thread->wait(5)) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    delete thread;
    return trips;
}

void lockedFlood()
{
    House house;
    if (!house.start()) return;
    house.call("api/register", "username=flooded&mobile_number=9812300002&password=secret1&refer_code=");
    const QString pinger = house.token(house.call("api/create_guest_login", {}));
    const QList<double> rest = pings(house.tcp, pinger, house.zonePassword, 200);
    std::vector<std::unique_ptr<WebLoadClient>> flood;
    for (int i = 0; i < 50; ++i)
        flood.push_back(std::make_unique<WebLoadClient>(house.https, house.ca(),
                                                        httpPost("api/login", "username=flooded&password=wrong99")));
    for (auto& c : flood) c->start();
    pumpFor(1000);
    QElapsedTimer clock;
    clock.start();
    int before = 0;
    for (auto& c : flood) before += c->answered();
    const QList<double> flooded = pings(house.tcp, pinger, house.zonePassword, 300);
    int tries = 0;
    for (auto& c : flood) {
        c->stop();
        tries += c->answered();
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("ping at rest     p50 %5.2f ms  p99 %5.2f ms\n", percentile(rest, 0.5), percentile(rest, 0.99));
    std::printf("locked flood     p50 %5.2f ms  p99 %5.2f ms  max %5.2f ms  (%.0f refused tries a second)\n",
                percentile(flooded, 0.5), percentile(flooded, 0.99), percentile(flooded, 1.0), (tries - before) / seconds);
}

void accountFlood()
{
    House house;
    if (!house.start()) return;
    QElapsedTimer clock;
    clock.start();
    int i = 0;
    while (clock.elapsed() < 10000) {
        const QByteArray n = QByteArray::number(i++);
        house.call("api/register", "username=flood" + n + "&mobile_number=97" + n.rightJustified(8, '0') +
                                       "&password=secret1&refer_code=",
                   2000);
    }
    const int signUps = house.count(QStringLiteral("SELECT COUNT(*) FROM users WHERE guest = 0"));
    std::vector<std::unique_ptr<WebLoadClient>> guests;
    for (int k = 0; k < 20; ++k)
        guests.push_back(std::make_unique<WebLoadClient>(house.https, house.ca(), httpPost("api/create_guest_login", {})));
    for (auto& c : guests) c->start();
    pumpFor(10000);
    int answered = 0;
    for (auto& c : guests) {
        c->stop();
        answered += c->answered();
    }
    const int madeGuests = house.count(QStringLiteral("SELECT COUNT(*) FROM users WHERE guest = 1"));
    std::printf("sign-ups         %d accounts of %d tries in 10 s; %d guests of %d tries in 10 s\n", signUps, i, madeGuests,
                answered);
}

void coinPack()
{
    House house;
    if (!house.start()) return;
    const QString token = house.token(house.call("api/register", "username=coins&mobile_number=9812300003&password=secret1&refer_code="));
    const QJsonObject r = house.call("api/add_coins", "auth_token=" + token.toUtf8() +
                                                          "&amount=1000000&coins=1000000&version_code=1.0.0");
    std::printf("coin pack        10,00,000 coins: %s (%s)\n", qPrintable(r.value(QStringLiteral("status")).toString()),
                qPrintable(r.value(QStringLiteral("message")).toString()));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && QFile::exists(QString::fromLocal8Bit(argv[1]))) binary = QString::fromLocal8Bit(argv[1]);
    const int seconds = argc > 2 ? std::max(5, atoi(argv[2])) : 40;
    // A third argument picks probes by name: slow, forgot, revoked, flood, accounts, coins.
    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    auto on = [&](const char* name) { return only.isEmpty() || only.contains(QLatin1String(name)); };
    std::printf("house: %s\n", qPrintable(binary));
    std::fflush(stdout);
    if (on("slow")) {
        slowRequests(false, seconds);
        slowRequests(true, seconds);
    }
    if (on("forgot")) forgotFlood();
    if (on("revoked")) revokedSession();
    if (on("flood")) lockedFlood();
    if (on("accounts")) accountFlood();
    if (on("coins")) coinPack();
    return 0;
}
