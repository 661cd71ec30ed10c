// Starts rummy-house on free ports with a temporary data folder and measures it from
// outside: web requests per second for 50 concurrent clients (profile, password
// sign-in), realtime log-ins per second, the house's resident memory with 1000 and 5000
// realtime sessions, and the realtime ping while 50 clients flood the sign-in with
// wrong passwords. Prints one line per figure. Only right answers count (HTTP 200 with
// the status the request must get; a realtime log-in without an error code): any
// other answer, or a batch of log-ins short of its size, is said on its own line and
// makes the run exit 1.
#include "RawClient.h"
#include "WebLoadClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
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

// Written into the house's ini by House::start() and hashed into the realtime log-ins by the
// clients, so both sides must read this one constant.
const QString kZonePassword = QStringLiteral("482913");

// Set by any figure that rests on fewer right answers than it asked for.
bool g_failed = false;

// Besides printing, this latches g_failed, which main() turns into exit code 1; the run itself
// goes on to the next figure. An empty detail also drops the "first wrong answer" label.
void failure(const char* what, long got, long wanted, const QByteArray& detail = {})
{
    g_failed = true;
    std::printf("FAILED: %s: %ld of %ld right%s%s\n", what, got, wanted, detail.isEmpty() ? "" : "; first wrong answer:\n",
                detail.constData());
}

// Takes its own copy because it sorts. The index is p times the size, cut to a whole number: with
// 5 values, p 0.5 gives index 2, the middle one, and p 0.99 gives 4.95, so index 4, the largest.
// The min() keeps p = 1 inside the list; an empty list gives 0.
double percentile(QList<double> values, double p)
{
    if (values.isEmpty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min<qsizetype>(values.size() - 1, qsizetype(p * values.size()))];
}

// Reads the kernel's VmRSS line, which is in kB: "VmRSS:   20480 kB" becomes 20480, then 20 MB,
// rounded down. Gives 0 when the file can't be opened or has no such line, as after the process
// has gone.
qint64 residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
    return 0;
}

// Waits inside a nested event loop, because the load clients live on this thread and send and
// receive only through its events; a plain sleep would stop them.
void pumpFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The path comes without its leading slash. Content-Length counts the body's bytes, and `close`
// asks the server to end the connection after the answer, which lets guestTokens() read until the
// disconnect.
QByteArray httpPost(const QByteArray& path, const QByteArray& body, bool close = false)
{
    return "POST /" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nRequesting-Source: android\r\n" +
           QByteArray(close ? "Connection: close\r\n" : "") +
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

struct House {
    // Declared before the process on purpose: members are destroyed in reverse, so a house still
    // running is killed by QProcess before its data folder is removed.
    QTemporaryDir dir;
    QProcess process;
    quint16 tcp = 0;
    quint16 https = 0;

    QString ca() const { return dir.filePath(QStringLiteral("ca.pem")); }

    bool start()
    {
        {
            // The inner block ends before the process starts, so that QSettings' destructor has
            // written the ini to disk by the time the house reads it.
            QSettings ini(dir.filePath(QStringLiteral("house.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("zone/password"), kZonePassword);
            // The flood measures the loops, not the try limits.
            ini.setValue(QStringLiteral("limits/password_tries"), 1000000000);
            ini.setValue(QStringLiteral("limits/peer_tries"), 1000000000);
            // Thousands of guests from one loopback peer make the realtime sessions.
            ini.setValue(QStringLiteral("limits/guests_per_peer"), 1000000000);
        }
        // Keeps stderr out of stdout, so log output there can't be taken for the ready line, and
        // main() can print it when the start fails.
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QStringLiteral(RUMMY_BINARY_DIR "/bin/rummy-house"),
                      {QStringLiteral("--data"), dir.path(), QStringLiteral("--port"), QStringLiteral("0"),
                       QStringLiteral("--ws-port"), QStringLiteral("0"), QStringLiteral("--https-port"), QStringLiteral("0"),
                       QStringLiteral("--bots"), QStringLiteral("off")});
        if (!process.waitForStarted(5000)) return false;
        QDeadlineTimer deadline(30000);
        // Ends on the first full line, after 30 s, or as soon as the house exits, so a crash at
        // start doesn't cost the whole wait.
        while (!process.canReadLine() && !deadline.hasExpired() && process.state() == QProcess::Running)
            process.waitForReadyRead(100);
        // The first line of stdout must be the ready line, since port 0 was asked for and the real
        // ports are known only from it. "ready tcp=4000 ws=4001 https=4002" gives tcp 4000 and
        // https 4002; without a match both are 0 and start() fails.
        const auto m = QRegularExpression(QStringLiteral("^ready tcp=(\\d+) ws=(\\d+) https=(\\d+)"))
                           .match(QString::fromUtf8(process.readLine()));
        tcp = m.captured(1).toUShort();
        https = m.captured(3).toUShort();
        return m.hasMatch();
    }

    // One request on its own connection; whether it got the status wanted.
    bool call(const QByteArray& path, const QByteArray& body, const QString& status = QStringLiteral("valid"))
    {
        WebLoadClient client(https, ca(), httpPost(path, body), status);
        client.start();
        QDeadlineTimer deadline(10000);
        // No event loop is running here, so the socket moves only through processEvents(). A wrong
        // answer ends the wait as well as a right one; silence ends it after 10 s.
        while (client.answered() + client.wrong() == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        client.stop();
        return client.answered() > 0;
    }

    qint64 pid() const { return process.processId(); }
};

// 50 clients repeating one request for `seconds`: right answers per second and their
// round trips.
void webLoad(House& house, const char* name, const QByteArray& request, int seconds)
{
    std::vector<std::unique_ptr<WebLoadClient>> clients;
    for (int i = 0; i < 50; ++i)
        clients.push_back(std::make_unique<WebLoadClient>(house.https, house.ca(), request, QStringLiteral("valid")));
    for (auto& c : clients) c->start();
    // The window opens before the TLS handshakes are done, so their time is part of the figure.
    pumpFor(seconds * 1000);
    int answered = 0, wrong = 0;
    QByteArray firstWrong;
    QList<double> trips;
    for (auto& c : clients) {
        // No events are processed in this loop, so the counts stand still while they are summed;
        // answers still under way are left out.
        c->stop();
        answered += c->answered();
        wrong += c->wrong();
        if (firstWrong.isEmpty()) firstWrong = c->firstWrong();
        trips += c->roundTripsMs();
    }
    // Divides by the nominal seconds: 12000 right answers in 5 s print as 2400 requests/s.
    std::printf("web %-28s %8.0f requests/s  p50 %6.1f ms  p99 %6.1f ms  (50 clients, right answers only)\n", name,
                answered / double(seconds), percentile(trips, 0.5), percentile(trips, 0.99));
    // A run with no answers at all has no wrong ones either, so zero answered is tested on its
    // own.
    if (wrong > 0 || answered == 0) failure(name, answered, answered + wrong, firstWrong);
}

// Fresh guest tokens through the web API (no password work).
QStringList guestTokens(House& house, int count)
{
    QStringList tokens;
    for (int i = 0; i < count; ++i) {
        QSslSocket socket;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(house.ca()));
        socket.setSslConfiguration(tls);
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), house.https);
        // A failed connection ends the whole fetch and gives a shorter list, so callers must check
        // the size.
        if (!socket.waitForEncrypted(5000)) break;
        socket.write(httpPost("api/create_guest_login", {}, true));
        // waitForReadyRead() turns false at the disconnect that "Connection: close" asks for; on a
        // connection left open, each token would cost the full 5 s timeout.
        QByteArray reply;
        while (socket.waitForReadyRead(5000)) reply += socket.readAll();
        reply += socket.readAll();
        const QJsonObject json = QJsonDocument::fromJson(reply.mid(reply.indexOf("\r\n\r\n") + 4)).object();
        const QString token = json.value(QStringLiteral("data")).toObject().value(QStringLiteral("auth_token")).toString();
        // A reply that isn't the expected JSON yields an empty token, which is skipped, not
        // returned as a gap.
        if (!token.isEmpty()) tokens << token;
    }
    return tokens;
}

// Gives nullptr if the connection, the handshake or the log-in fails; an "ec" field in the reply
// marks a refusal.
std::unique_ptr<RawClient> realtimeLogin(quint16 port, const QString& token)
{
    auto client = std::make_unique<RawClient>();
    if (!client->connectTo(port) || client->handshake().isEmpty()) return nullptr;
    auto reply = client->login(token, kZonePassword);
    if (!reply || reply->params.contains("ec")) return nullptr;
    return client;
}

// Logs in every token at once over its own connection: handshakes out, answers in,
// log-ins out, answers in. The sessions logged in join `into`; how many did.
int logInBatch(quint16 port, const QStringList& tokens, std::vector<std::unique_ptr<RawClient>>& into)
{
    std::vector<std::unique_ptr<RawClient>> batch;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        batch.push_back(std::make_unique<RawClient>());
        batch.back()->socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    }
    // Polls until each client has an answer of this action in its inbox or 30 s have passed. It
    // reports nothing back: the caller looks through the inboxes to see who got what.
    auto awaitAll = [&](qint16 action) {
        QDeadlineTimer deadline(30000);
        std::vector<bool> done(batch.size(), false);
        std::size_t left = batch.size();
        while (left > 0 && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            for (std::size_t i = 0; i < batch.size(); ++i) {
                if (done[i]) continue;
                batch[i]->pump();
                for (const auto& m : batch[i]->inbox)
                    if (m.controller == 0 && m.action == action) {
                        // The token in the handshake answer must be kept, because the log-in below
                        // hashes the zone password with it.
                        if (action == rummy::sfs2x::Action::Handshake) batch[i]->sessionToken = m.params.getText("tk");
                        done[i] = true;  // a refused log-in is counted out by the caller
                        --left;
                        break;
                    }
            }
        }
    };
    // One connection that never comes up holds this for the full 30 s; the batch then goes on, and
    // that client is simply not counted at the end.
    QDeadlineTimer connected(30000);
    while (!connected.hasExpired() && std::any_of(batch.begin(), batch.end(), [](const auto& c) {
               return c->socket.state() != QAbstractSocket::ConnectedState;
           }))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    rummy::sfs2x::SfsObject hello;
    hello.putUtfString("api", QStringLiteral("1.8.6"));
    for (auto& c : batch) c->send(rummy::sfs2x::SfsMessage::system(rummy::sfs2x::Action::Handshake, hello));
    awaitAll(rummy::sfs2x::Action::Handshake);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        batch[i]->inbox.clear();
        rummy::sfs2x::SfsObject p;
        p.putUtfString("zn", QStringLiteral("GameZone"));
        // Client i was opened for token i, so the batch must keep the order of the tokens up to
        // here.
        p.putUtfString("un", tokens[qsizetype(i)]);
        p.putUtfString("pw", rummy::sfs2x::securePassword(batch[i]->sessionToken, kZonePassword));
        batch[i]->send(rummy::sfs2x::SfsMessage::system(rummy::sfs2x::Action::Login, p));
    }
    awaitAll(rummy::sfs2x::Action::Login);
    int made = 0;
    for (auto& c : batch) {
        const bool in = std::any_of(c->inbox.begin(), c->inbox.end(), [](const rummy::sfs2x::SfsMessage& m) {
            return m.controller == 0 && m.action == rummy::sfs2x::Action::Login && !m.params.contains("ec");
        });
        if (!in) continue;
        ++made;
        c->inbox.clear();
        // Moving the client into `into` keeps its connection open; the ones skipped above are
        // closed when the batch goes out of scope.
        into.push_back(std::move(c));
    }
    return made;
}

// Ping round trips from a client on its own thread, so this process's own load does not
// count: `count` pings, one every 10 ms.
QList<double> pings(quint16 port, const QString& token, int count)
{
    QList<double> trips;
    // The client is created inside the thread, so its socket belongs there. The captured
    // references hold because this function doesn't return before the thread ends, and `trips` is
    // read only after that.
    QThread* thread = QThread::create([&] {
        auto client = realtimeLogin(port, token);
        if (!client) return;
        for (int i = 0; i < count; ++i) {
            QElapsedTimer t;
            t.start();
            client->send(rummy::sfs2x::SfsMessage::system(rummy::sfs2x::Action::PingPong));
            // A ping unanswered for 5 s ends the series, so the caller sees a loss as a list
            // shorter than `count`.
            if (!client->system(rummy::sfs2x::Action::PingPong, 5000)) break;
            trips.append(t.nsecsElapsed() / 1e6);
            QThread::msleep(10);
        }
    });
    // While waiting, this thread goes on processing events in 5 ms turns; a blocking wait would
    // freeze the flood's clients, which live here, and the ping would be measured against no load.
    thread->start();
    while (!thread->wait(5)) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    delete thread;
    return trips;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    House house;
    if (!house.start()) {
        std::fprintf(stderr, "rummy-house did not start: %s\n", house.process.readAllStandardError().constData());
        return 1;
    }
    // Anything atoi() reads as zero or less becomes 1, so webLoad() never divides by zero.
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QStringList tokens = guestTokens(house, 2);
    if (tokens.size() < 2) {
        std::fprintf(stderr, "no guest sign-in from the house\n");
        return 1;
    }
    // Must come before the sign-in load and the flood, which both use this account.
    if (!house.call("api/register", "username=loadtester&mobile_number=9812345678&password=secret1"))
        failure("the load tester's registration", 0, 1);
    webLoad(house, "profile", httpPost("api/profile", "auth_token=" + tokens[0].toUtf8()), seconds);
    webLoad(house, "password sign-in", httpPost("api/login", "username=loadtester&password=secret1"), seconds);

    // The ping at rest, then while 50 clients try wrong passwords as fast as answered.
    const QList<double> rest = pings(house.tcp, tokens[1], 200);
    std::vector<std::unique_ptr<WebLoadClient>> flood;
    for (int i = 0; i < 50; ++i)
        flood.push_back(std::make_unique<WebLoadClient>(house.https, house.ca(),
                                                        httpPost("api/login", "username=loadtester&password=wrong99"),
                                                        QStringLiteral("invalid")));
    for (auto& c : flood) c->start();
    // Gives the 50 clients half a second to connect and start before the first ping goes out.
    pumpFor(500);
    const QList<double> flooded = pings(house.tcp, tokens[1], 300);
    int tries = 0, wrongTries = 0;
    QByteArray firstWrong;
    for (auto& c : flood) {
        c->stop();
        tries += c->answered();
        wrongTries += c->wrong();
        if (firstWrong.isEmpty()) firstWrong = c->firstWrong();
    }
    // Closes the flood's connections before the base memory figure is read.
    flood.clear();
    if (wrongTries > 0) failure("wrong passwords refused in the flood", tries, tries + wrongTries, firstWrong);
    if (rest.size() < 200 || flooded.size() < 300)
        failure("pings answered", long(rest.size() + flooded.size()), 500);
    std::printf("realtime ping at rest            p50 %6.2f ms  p99 %6.2f ms\n", percentile(rest, 0.5), percentile(rest, 0.99));
    std::printf("realtime ping in a password flood p50 %6.2f ms  p99 %6.2f ms  (%d wrong passwords answered meanwhile)\n",
                percentile(flooded, 0.5), percentile(flooded, 0.99), tries);

    // Realtime sessions: log-ins per second, then memory at 1000 and 5000 sessions.
    const qint64 base = residentMb(house.pid());
    // The base was read just above, before these sign-ins, so later figures also hold whatever
    // memory 5000 guests cost the house.
    tokens = guestTokens(house, 5000);
    if (tokens.size() < 5000) failure("guest sign-ins for the realtime sessions", long(tokens.size()), 5000);
    std::vector<std::unique_ptr<RawClient>> sessions;
    for (qsizetype at = 0; at < tokens.size(); at += 1000) {
        QElapsedTimer clock;
        clock.start();
        const QStringList batch = tokens.mid(at, 1000);
        const int made = logInBatch(house.tcp, batch, sessions);
        // The clock covers connecting and the handshake as well as the log-in itself.
        std::printf("realtime log-ins                 %8.0f per second (%d at once)\n", made / (clock.nsecsElapsed() / 1e9),
                    made);
        if (made < batch.size()) failure("realtime log-ins of a batch", made, long(batch.size()));
        // The number of sessions there should be by now: 1000 after the first batch, 5000 after
        // the fifth. The batches between print only their rate.
        const qsizetype wanted = at + batch.size();
        if (wanted == 1000 || wanted == 5000)
            std::printf("house memory, %4zu sessions      %5lld MB (%lld MB with none)%s\n", sessions.size(),
                        residentMb(house.pid()), base,
                        qsizetype(sessions.size()) < wanted ? "  FAILED: fewer sessions than asked for" : "");
    }
    sessions.clear();
    // Asks for an orderly exit; a house still up after 5 s is killed when `house` is destroyed.
    house.process.terminate();
    house.process.waitForFinished(5000);
    if (g_failed) std::printf("bench_house_load: FAILED: some figures above rest on wrong or missing answers\n");
    return g_failed ? 1 : 0;
}
