// The web listener under hostile peers: silent and dropped connections, idle crowds,
// stalled handshakes and oversized bodies must never stop it answering others.
#include "WebFixture.h"

#include "house/web/WebServer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSslCertificate>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Polls done() between 5 ms slices of a nested event loop, because sockets on this thread make
// progress only while events are processed. A plain sleep would freeze them. done() is called once
// more for the result, so a condition that has become true must stay true when asked again.
bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

// Resident memory of this test process in kB, taken from a line such as "VmRSS: 12345 kB". Returns
// 0 when the file can't be opened or has no such line.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Opens TCP connections that send no TLS bytes, so on an HTTPS port their handshake never begins.
// The caller owns the sockets, and destroying them closes the connections.
std::vector<std::unique_ptr<QTcpSocket>> openPlain(quint16 port, int count)
{
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < count; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        sockets.back()->connectToHost(QHostAddress::LocalHost, port);
    }
    // Connecting is asynchronous, so wait until no socket is still on its way. One that was
    // refused or already closed again counts as settled too.
    waitUntil([&] {
        for (auto& s : sockets)
            if (s->state() == QAbstractSocket::ConnectingState || s->state() == QAbstractSocket::HostLookupState)
                return false;
        return true;
    }, 5000);
    return sockets;
}

}  // namespace

class WebServerLimitsTest : public WebFixture {
protected:
    // Under the 5 s handshake deadline: an answer that had to wait for the dead
    // connections to time out would miss it; a busy CI machine does not.
    static constexpr qint64 answeredMs = 4000;

    // A normal request's round trip, in milliseconds.
    qint64 timedGuestLogin()
    {
        QElapsedTimer clock;
        clock.start();
        const auto r = post(QStringLiteral("api/create_guest_login"), {});
        EXPECT_EQ(r.status(), QStringLiteral("valid"));
        return clock.elapsed();
    }

    std::unique_ptr<QSslSocket> openTls()
    {
        // The CA list must be set before connecting, since the handshake checks the server's
        // certificate against it.
        auto socket = std::make_unique<QSslSocket>();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(certs.caPem));
        socket->setSslConfiguration(tls);
        socket->connectToHostEncrypted(QStringLiteral("127.0.0.1"), web->httpsPort());
        // EXPECT and not ASSERT, because gtest's fatal checks can't be used in a function that
        // returns a value.
        EXPECT_TRUE(waitUntil([&] { return socket->isEncrypted(); }, 5000)) << socket->errorString().toStdString();
        return socket;
    }
};

TEST_F(WebServerLimitsTest, BurstsOfDroppedConnectionsLeaveTheServerAnswering)
{
    for (int burst : {30, 200}) {
        auto sockets = openPlain(web->httpsPort(), burst);
        // abort() drops the connection at once, without an orderly shutdown, before a handshake
        // was started.
        for (auto& s : sockets) s->abort();
        sockets.clear();
        const qint64 ms = timedGuestLogin();
        EXPECT_LT(ms, answeredMs) << "after a burst of " << burst;
        // The server learns of the drops through events, so its count needs time to fall. It need
        // not reach zero, as the network manager can keep its own connection alive after the
        // login.
        EXPECT_TRUE(waitUntil([&] { return web->httpsServer()->openConnections() <= 6; }, 3000))
            << web->httpsServer()->openConnections() << " still open after a burst of " << burst;
    }
    // Closed as abandoned handshakes (or as the oldest idle, to make room) and counted.
    EXPECT_GE(web->httpsServer()->handshakeFailures(), 30);
}

TEST_F(WebServerLimitsTest, AHundredSilentConnectionsHeldOpenDoNotStallOthers)
{
    // The sockets stay in scope to the end of the test, so both logins compete with connections
    // that their client side still holds open.
    auto sockets = openPlain(web->httpsPort(), 100);
    EXPECT_LT(timedGuestLogin(), answeredMs);
    EXPECT_LT(timedGuestLogin(), answeredMs);
    // One peer address holds at most its share; the oldest silent ones made way.
    EXPECT_LE(web->httpsServer()->openConnections(), house::WebServerLimits{}.maxPerPeer);
    EXPECT_GT(web->httpsServer()->evictions(), 0);
}

class WebServerDeadlinesTest : public WebServerLimitsTest {
protected:
    // Shortens the three deadlines to 300 ms, well inside the 2000 ms the tests wait; the other
    // limits keep their defaults.
    house::WebServerLimits limits() const override
    {
        house::WebServerLimits l;
        l.handshakeMs = 300;
        l.idleMs = 300;
        l.headMs = 300;
        return l;
    }
};

TEST_F(WebServerDeadlinesTest, ASilentPeerIsClosedAfterTheHandshakeDeadlineAndCounted)
{
    auto sockets = openPlain(web->httpsPort(), 1);
    // The client does nothing to close this socket, so reaching the unconnected state means the
    // server ended it.
    EXPECT_TRUE(waitUntil([&] { return sockets[0]->state() == QAbstractSocket::UnconnectedState; }, 2000));
    EXPECT_EQ(web->httpsServer()->handshakeFailures(), 1);
}

TEST_F(WebServerDeadlinesTest, KeptAliveAndHalfSentRequestsAreClosedAfterTheirDeadlines)
{
    // Kept alive after an answer, then silent.
    auto idle = openTls();
    // A complete request; HTTP/1.1 keeps the connection open after the answer unless told
    // otherwise, which puts it under the idle deadline.
    idle->write("GET /api/avatars HTTP/1.1\r\nHost: x\r\nRequesting-Source: android\r\n\r\n");
    EXPECT_TRUE(waitUntil([&] { return idle->bytesAvailable() > 0; }, 2000));
    EXPECT_TRUE(idle->readAll().startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(waitUntil([&] { return idle->state() == QAbstractSocket::UnconnectedState; }, 2000));
    // A head that never ends.
    auto half = openTls();
    // The blank line that ends a head is left out, so the request stays incomplete.
    half->write("POST /api/login HTTP/1.1\r\nHost: x\r\n");
    EXPECT_TRUE(waitUntil([&] { return half->state() == QAbstractSocket::UnconnectedState; }, 2000));
    EXPECT_EQ(web->httpsServer()->openConnections(), 0);
}

TEST_F(WebServerLimitsTest, HugeBodiesAreRefusedFromTheirHeadersWithoutBeingKept)
{
    // 300 MiB per upload: three bodies kept in memory would be 900 MiB, far above the 100 MiB
    // growth allowed at the end.
    constexpr qint64 kHuge = 300LL * 1024 * 1024;
    const qint64 before = residentKb();
    struct Upload {
        std::unique_ptr<QSslSocket> socket;
        QByteArray reply;
        qint64 sent = 0;
    };
    const QByteArray chunk(64 * 1024, 'a');
    std::vector<Upload> uploads;
    for (int i = 0; i < 3; ++i) {
        Upload u{openTls(), {}, 0};
        // A chunked body announces no total size, so its refusal can't rest on a Content-Length as
        // it can for the other two.
        const bool chunked = i == 2;  // two with a length, one chunked
        QByteArray head = "POST /api/login HTTP/1.1\r\nHost: x\r\nRequesting-Source: android\r\n"
                          "Content-Type: application/x-www-form-urlencoded\r\n";
        head += chunked ? QByteArray("Transfer-Encoding: chunked\r\n\r\n")
                        : "Content-Length: " + QByteArray::number(kHuge) + "\r\n\r\n";
        u.socket->write(head);
        uploads.push_back(std::move(u));
    }
    qint64 peak = before;
    const bool answered = waitUntil([&] {
        bool all = true;
        for (std::size_t i = 0; i < uploads.size(); ++i) {
            Upload& u = uploads[i];
            u.reply += u.socket->readAll();
            // The blank line after the reply's head shows that the answer is in, so nothing more
            // is sent on this upload.
            if (u.reply.contains("\r\n\r\n")) continue;
            all = false;
            // Keep streaming, as a real uploader would, without piling up in our own buffer.
            if (u.sent < kHuge && u.socket->bytesToWrite() < 256 * 1024 &&
                u.socket->state() == QAbstractSocket::ConnectedState) {
                // Each chunk is its size in hex, a line break, the data and a line break: 65536
                // bytes go out under "10000". The closing zero-size chunk is not sent, so this
                // body never ends by itself. Only payload counts towards sent.
                u.socket->write(i == 2 ? QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n" : chunk);
                u.sent += chunk.size();
            }
        }
        // Sampled on every round, since memory taken and released during the uploads would not
        // show in a single reading at the end.
        peak = std::max(peak, residentKb());
        return all;
    }, 30000);
    ASSERT_TRUE(answered);
    for (const Upload& u : uploads) {
        EXPECT_TRUE(u.reply.startsWith("HTTP/1.1 413")) << u.reply.left(80).constData();
        // A quarter is 75 MiB; an upload that had to be read to its end before the refusal would
        // go past it.
        EXPECT_LT(u.sent, kHuge / 4) << "refused only after most of the body arrived";
    }
    EXPECT_LT(peak - before, 100 * 1024) << "resident memory grew by " << (peak - before) / 1024 << " MB";
    EXPECT_LT(timedGuestLogin(), answeredMs);
}

namespace {

// A request fed a little at a time from its own TLS connection.
struct SlowSender {
    std::unique_ptr<QSslSocket> socket;
    QByteArray step;  // sent on each feed()
    void feed()
    {
        if (socket->state() == QAbstractSocket::ConnectedState) socket->write(step);
    }
    bool closed() const { return socket->state() == QAbstractSocket::UnconnectedState; }
};

QByteArray slowHead(qint64 length)
{
    return "POST /api/login HTTP/1.1\r\nHost: x\r\nRequesting-Source: android\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           QByteArray::number(length) + "\r\n\r\n";
}

}  // namespace

class SlowRequestsTest : public WebServerLimitsTest {
protected:
    house::WebServerLimits limits() const override
    {
        house::WebServerLimits l;
        l.requestMs = 1500;
        l.rateGraceMs = 600;
        l.minBytesPerSecond = 200;
        return l;
    }

    // Feeds every sender each 100 ms until all are closed or `ms` passed.
    bool feedUntilClosed(std::vector<SlowSender>& senders, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            bool all = true;
            for (SlowSender& s : senders) {
                s.feed();
                all &= s.closed();
            }
            if (all) return true;
            waitUntil([] { return false; }, 100);
        }
        return false;
    }
};

TEST_F(SlowRequestsTest, BodiesAndHeadsThatKeepMovingAreClosedAtTheRequestDeadlineOrForTheirRate)
{
    std::vector<SlowSender> senders;
    // A byte a step: under the minimum rate once the grace is over.
    senders.push_back({openTls(), "a"});
    senders.back().socket->write(slowHead(1000000));
    // A head that never ends, one header line a step.
    senders.push_back({openTls(), "X-Pad: 1\r\n"});
    senders.back().socket->write("POST /api/login HTTP/1.1\r\n");
    // A body fast enough for the rate, too long for the request's deadline.
    senders.push_back({openTls(), QByteArray(1024, 'a')});
    senders.back().socket->write(slowHead(1000000));
    QElapsedTimer clock;
    clock.start();
    // Before the fix none of them was closed until a 10 or 15 s stall timer, never while moving.
    EXPECT_TRUE(feedUntilClosed(senders, 4000)) << "still open after " << clock.elapsed() << " ms";
    EXPECT_EQ(web->httpsServer()->openConnections(), 0);
}

class SlowRequestsCrowdTest : public WebServerLimitsTest {
protected:
    house::WebServerLimits limits() const override
    {
        house::WebServerLimits l;
        l.maxPerPeer = 8;
        return l;
    }
};

// Every slot of the peer (on loopback, everyone's peer) holds a body that keeps moving:
// a newcomer pushes out the one that has sent least for its time and is answered at once.
TEST_F(SlowRequestsCrowdTest, ANormalRequestIsAnsweredWhileEverySlotHoldsASlowBody)
{
    std::vector<SlowSender> senders;
    for (int i = 0; i < 8; ++i) {
        senders.push_back({openTls(), "a"});
        senders.back().socket->write(slowHead(1000000));
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1300) {
        for (SlowSender& s : senders) s.feed();
        waitUntil([] { return false; }, 100);
    }
    ASSERT_EQ(web->httpsServer()->openConnections(), 8);
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer one;
        one.start();
        const auto r = post(QStringLiteral("api/create_guest_login"), {});
        EXPECT_EQ(r.status(), QStringLiteral("valid")) << "request " << i << " was not served";
        EXPECT_LT(one.elapsed(), 1000);
        for (SlowSender& s : senders) s.feed();
    }
    EXPECT_GE(web->httpsServer()->slowEvictions(), 1);
}
