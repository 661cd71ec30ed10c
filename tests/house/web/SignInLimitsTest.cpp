// Sign-in under guessing: wrong passwords and codes lock with a wait, codes sent are
// capped per number and per peer, resends never reset the wrong-code count, a password
// change or reset ends the other sessions, and hashing never stalls the event loop.
#include "WebFixture.h"

#include "house/web/PasswordHasher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <ctime>

namespace {
const QString kValid = QStringLiteral("valid");
const QString kInvalid = QStringLiteral("invalid");
}

// Every helper makes one blocking round trip through the fixture. The house reads its time from
// the fixture's now, so a test waits out a lock by adding seconds to it and never sleeps.
class SignInLimitsTest : public WebFixture {
protected:
    WebReplyData login(const QString& name, const QString& password)
    {
        return post(QStringLiteral("api/login"), {{QStringLiteral("username"), name}, {QStringLiteral("password"), password}});
    }
    WebReplyData sendCode(const QString& mobile)
    {
        return post(QStringLiteral("api/login/with_mobile"), {{QStringLiteral("mobile_number"), mobile}});
    }
    WebReplyData checkCode(const QString& mobile, const QString& code)
    {
        return post(QStringLiteral("api/login/verify_mobile_number"),
                    {{QStringLiteral("mobile_number"), mobile}, {QStringLiteral("otp_code"), code}});
    }
    // A reply without wait_seconds reads as 0, which isLock takes as no lock.
    static qint64 waitOf(const WebReplyData& r) { return r.data().value(QStringLiteral("wait_seconds")).toInteger(); }
    // A plain wrong password is also answered with invalid, so the status alone cannot show a
    // lock. The message and a positive wait must agree with it.
    static bool isLock(const WebReplyData& r)
    {
        return r.status() == kInvalid && r.message().startsWith(QStringLiteral("Too many attempts. Please try again in ")) &&
               waitOf(r) > 0;
    }
    // A fixed wrong code could happen to be the one sent. When the house sent 000000 this gives
    // 111111, and for any other code it gives 000000.
    QString wrongCodeFor(const QString& code) const
    {
        return code == QStringLiteral("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    }
};

TEST_F(SignInLimitsTest, WrongPasswordsLockTheAccountWithAGrowingWait)
{
    registerUser(QStringLiteral("meera"), QStringLiteral("9833333333"), QStringLiteral("right1"));
    // Starting at 1 leaves one free try over. With an allowance of 5, four guesses run here and
    // the fifth follows. That one is checked for invalid alone, a status that a plain refusal and
    // a lock share.
    for (int i = 1; i < settings.passwordFreeTries; ++i) EXPECT_FALSE(isLock(login(QStringLiteral("meera"), QStringLiteral("guess"))));
    EXPECT_EQ(login(QStringLiteral("meera"), QStringLiteral("guess")).status(), kInvalid);  // the last free try
    // Locked now: even the right password waits, and the answer says how long.
    const auto locked = login(QStringLiteral("meera"), QStringLiteral("right1"));
    ASSERT_TRUE(isLock(locked)) << locked.message().toStdString();
    const qint64 first = waitOf(locked);
    // Moves the clock exactly to the end of the wait, so the next guess is judged as a password
    // and counted rather than turned away by the old lock.
    now += first;
    EXPECT_EQ(login(QStringLiteral("meera"), QStringLiteral("guess")).status(), kInvalid);
    // The right password serves as a probe: being refused shows the new lock, and since the clock
    // has not moved, the full wait is still in the answer. If the first wait was 30 seconds, this
    // one must be 60.
    const auto again = login(QStringLiteral("meera"), QStringLiteral("right1"));
    ASSERT_TRUE(isLock(again));
    EXPECT_EQ(waitOf(again), 2 * first) << "each try past the allowance doubles the wait";
    now += waitOf(again);
    EXPECT_EQ(login(QStringLiteral("meera"), QStringLiteral("right1")).status(), kValid);
    // A success forgets the count.
    EXPECT_FALSE(isLock(login(QStringLiteral("meera"), QStringLiteral("guess"))));
}

TEST_F(SignInLimitsTest, OnePeerGuessingAcrossManyAccountsIsLockedToo)
{
    // A new name on each pass keeps every account at a single wrong try, so no account can lock by
    // itself. The lock after the loop, on yet another fresh name, can come only from the count
    // kept for the peer.
    for (int i = 0; i < settings.peerFreeTries; ++i) {
        const auto r = login(QStringLiteral("nobody%1").arg(i), QStringLiteral("guess"));
        EXPECT_FALSE(isLock(r)) << i;
    }
    EXPECT_TRUE(isLock(login(QStringLiteral("someone"), QStringLiteral("guess"))));
}

TEST_F(SignInLimitsTest, CodesSentArePerNumberAndPerPeerAndTellTheWait)
{
    const QString mobile = QStringLiteral("9844444444");
    // The clock stands still through these sends, so they all fall within one window and the next
    // one is over the cap.
    for (int i = 0; i < settings.otpSendsPerNumber; ++i) EXPECT_EQ(sendCode(mobile).status(), kValid) << i;
    const auto refused = sendCode(mobile);
    ASSERT_TRUE(isLock(refused)) << refused.message().toStdString();
    EXPECT_LE(waitOf(refused), settings.limitWindowSeconds);
    // The wait in the refusal must be exact: after that many seconds and no more, the same number
    // can be sent a code again.
    now += waitOf(refused);
    EXPECT_EQ(sendCode(mobile).status(), kValid);

    // Other numbers from the same peer: capped as a whole.
    int sent = 0;
    // The index is padded to two digits, giving ten-digit numbers that end in 00, 01 and so on.
    // One more number is tried than the peer's cap allows, and the count must stay strictly below
    // the cap, because the send just above already used part of it. With a cap of 20, at most 19
    // of 21 may pass.
    for (int i = 0; i < settings.otpSendsPerPeer + 1; ++i)
        if (sendCode(QStringLiteral("98500000%1").arg(i, 2, 10, QLatin1Char('0'))).status() == kValid) ++sent;
    EXPECT_LT(sent, settings.otpSendsPerPeer);
}

TEST_F(SignInLimitsTest, ResendsNeverResetTheWrongCodeCount)
{
    const QString mobile = QStringLiteral("9866666666");
    int wrong = 0;
    QString code;
    // Three wrong tries per code, a resend after each: the number's count runs on.
    while (wrong < settings.otpWrongPerNumber) {
        // All sends happen at one moment of the test clock, so the codes needed to reach the
        // wrong-code limit must fit within the sends allowed per number.
        ASSERT_EQ(sendCode(mobile).status(), kValid);
        code = lastOtp();
        // Stopping one short of kTries keeps the code from being used up by its own limit. With
        // three wrong tries per code and ten allowed per number, the codes take 3, 3, 3 and 1.
        for (int i = 0; i < house::Otps::kTries - 1 && wrong < settings.otpWrongPerNumber; ++i, ++wrong)
            EXPECT_EQ(checkCode(mobile, wrongCodeFor(code)).status(), kInvalid);
    }
    // This is the right, latest code, so nothing but the number's running count can refuse it.
    const auto locked = checkCode(mobile, code);
    EXPECT_TRUE(isLock(locked)) << locked.message().toStdString();
}

TEST_F(SignInLimitsTest, APasswordChangeEndsTheOtherSessionsAndKeepsItsOwn)
{
    const QString first = registerUser(QStringLiteral("ravi"), QStringLiteral("9877777777"), QStringLiteral("first1"));
    // Signing in again gives the same user a second live session. The change is made through this
    // one, so the token from registering is the one that must end.
    const QString second = login(QStringLiteral("ravi"), QStringLiteral("first1")).data().value(QStringLiteral("auth_token")).toString();
    ASSERT_FALSE(second.isEmpty());
    const auto changed = post(QStringLiteral("api/change_password"),
                              {{QStringLiteral("auth_token"), second}, {QStringLiteral("current_password"), QStringLiteral("first1")},
                               {QStringLiteral("new_password"), QStringLiteral("second2")},
                               {QStringLiteral("confirm_new_password"), QStringLiteral("second2")}});
    ASSERT_EQ(changed.status(), kValid) << changed.message().toStdString();
    // Asks the store directly, so the result does not depend on how a web call treats an old
    // token.
    EXPECT_FALSE(store->sessions().userForToken(first));
    EXPECT_TRUE(store->sessions().userForToken(second));

    // A reset (signing in with the temporary password) ends every earlier session.
    post(QStringLiteral("api/forgot_password"), {{QStringLiteral("username"), QStringLiteral("ravi")}});
    // The temporary password arrives in the same outbox as the codes and is also six digits, so
    // lastOtp can read it.
    const auto reset = login(QStringLiteral("ravi"), lastOtp());
    ASSERT_EQ(reset.status(), kValid);
    EXPECT_FALSE(store->sessions().userForToken(second));
    EXPECT_TRUE(store->sessions().userForToken(reset.data().value(QStringLiteral("auth_token")).toString()));
}

TEST_F(SignInLimitsTest, AKickEndsTheKickedSignIn)
{
    const QString token = guestToken();
    control(QStringLiteral("kick"), {{QStringLiteral("auth_token"), token}});
    EXPECT_EQ(post(QStringLiteral("api/profile"), {{QStringLiteral("auth_token"), token}}).status(), kInvalid);
}

// The CPU time the calling thread has used: what it did itself, whatever the machine's
// load (a wall-clock figure stretches with every other process).
static qint64 threadCpuUs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

TEST_F(SignInLimitsTest, AFloodOfPasswordTriesNeverStallsTheEventLoop)
{
    registerUser(QStringLiteral("asha"), QStringLiteral("9888888888"), QStringLiteral("right1"));
    settings.passwordFreeTries = 1000;
    settings.peerFreeTries = 1000;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslCertificate::fromPath(certs.caPem));
    QNetworkRequest request(QUrl(origin() + QStringLiteral("api/login")));
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader("Requesting-Source", "android");
    // Warm the connections first, so their handshakes are not what is measured.
    EXPECT_EQ(login(QStringLiteral("asha"), QStringLiteral("right1")).status(), kValid);

    // One hash's CPU time on this thread, the event loop's.
    const QString stored = house::PasswordHasher::hash(QStringLiteral("yardstick"));
    const qint64 hashStart = threadCpuUs();
    house::PasswordHasher::verify(QStringLiteral("yardstick"), stored);
    const qint64 oneHashUs = threadCpuUs() - hashStart;

    constexpr int kTries = 60;
    int answered = 0;
    qint64 worstGap = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 at = clock.elapsed();
        worstGap = std::max(worstGap, at - last);
        last = at;
    });
    // Ticks every 5 ms: fine enough for the stall bound, few enough that their own cost
    // stays small beside a hash even when a loaded machine stretches the flood tenfold.
    const qint64 loopStart = threadCpuUs();
    tick.start(5);
    for (int i = 0; i < kTries; ++i) {
        QNetworkReply* reply = nam->post(request, QByteArrayLiteral("username=asha&password=wrong") + QByteArray::number(i));
        QObject::connect(reply, &QNetworkReply::finished, reply, [&answered, reply] {
            ++answered;
            reply->deleteLater();
        });
    }
    QEventLoop loop;
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, &loop, [&] {
        if (answered == kTries || clock.elapsed() > 30000) loop.quit();
    });
    done.start(50);
    loop.exec();
    const qint64 loopUs = threadCpuUs() - loopStart;
    EXPECT_EQ(answered, kTries);
    // The hashes ran elsewhere: on the loop the tries would cost it a hash each besides
    // its own work (TLS, parsing, the database, the ticks), about a tenth of a hash a try.
    EXPECT_LT(loopUs, kTries * oneHashUs / 3) << "the event loop spent " << loopUs / 1000 << " ms of CPU on " << kTries
                                     << " tries, one hash costs " << oneHashUs / 1000 << " ms";
    // A stall a player would feel, with room for a loaded machine's scheduling.
    EXPECT_LT(worstGap, 150) << "the event loop stalled " << worstGap << " ms";
    std::printf("[ flood ] %d tries: the loop's CPU %lld ms (one hash %lld ms), worst gap %lld ms\n", kTries,
                loopUs / 1000, oneHashUs / 1000, worstGap);
}

TEST_F(SignInLimitsTest, AResentCodeReplacesTheEarlierOne)
{
    const QString mobile = QStringLiteral("9899900011");
    ASSERT_EQ(sendCode(mobile).status(), kValid);
    QString first = lastOtp();
    ASSERT_EQ(sendCode(mobile).status(), kValid);
    QString second = lastOtp();
    // Sends again while the two codes are equal, since the old code could not be told from the new
    // one.
    for (int i = 0; i < 3 && second == first; ++i) {  // one chance in a million of the same code
        ASSERT_EQ(sendCode(mobile).status(), kValid);
        second = lastOtp();
    }
    ASSERT_NE(first, second);
    // The old code is tried first on purpose: that wrong try must not use up the new code, which
    // has to pass on the next line.
    EXPECT_EQ(checkCode(mobile, first).status(), kInvalid) << "the earlier code no longer signs in";
    EXPECT_EQ(checkCode(mobile, second).status(), kValid);
}

TEST_F(SignInLimitsTest, TemporaryPasswordsAreTextedUnderTheCodeSendLimits)
{
    registerUser(QStringLiteral("kiran"), QStringLiteral("9811122233"), QStringLiteral("right1"));
    auto texts = [&] {
        QFile outbox(dir.filePath(QStringLiteral("sms-outbox.txt")));
        if (!outbox.open(QIODevice::ReadOnly)) return 0;
        return int(outbox.readAll().count('\n'));
    };
    auto forgot = [&](const QString& name) { return post(QStringLiteral("api/forgot_password"), {{QStringLiteral("username"), name}}); };
    // A burst at one account: the number gets its allowance of texts, then a lock.
    int refused = 0;
    for (int i = 0; i < 50; ++i)
        if (isLock(forgot(QStringLiteral("kiran")))) ++refused;
    EXPECT_EQ(texts(), settings.otpSendsPerNumber);
    EXPECT_EQ(refused, 50 - settings.otpSendsPerNumber);
    // Codes asked for by mobile share the number's count.
    EXPECT_TRUE(isLock(sendCode(QStringLiteral("9811122233"))));
    // A name with no account locks after the same allowance, so the lock tells nothing.
    for (int i = 0; i < settings.otpSendsPerNumber; ++i) EXPECT_FALSE(isLock(forgot(QStringLiteral("ghost")))) << i;
    EXPECT_TRUE(isLock(forgot(QStringLiteral("ghost"))));
    // Past the quiet window the account is texted again.
    now += settings.limitWindowSeconds + 1;
    EXPECT_EQ(forgot(QStringLiteral("kiran")).status(), kValid);
    EXPECT_EQ(texts(), settings.otpSendsPerNumber + 1);
}

TEST_F(SignInLimitsTest, OnePeerMakesOnlyItsAllowanceOfAccountsAndGuests)
{
    settings.signUpsPerPeer = 4;
    settings.guestsPerPeer = 6;
    auto isAccountLock = [](const WebReplyData& r) {
        return r.status() == kInvalid &&
               r.message().startsWith(QStringLiteral("Too many new accounts from your network. Please try again in ")) &&
               waitOf(r) > 0;
    };
    auto signUp = [&](int i) {
        return post(QStringLiteral("api/register"),
                    {{QStringLiteral("username"), QStringLiteral("maker%1").arg(i)},
                     {QStringLiteral("mobile_number"), QStringLiteral("98700000%1").arg(i, 2, 10, QLatin1Char('0'))},
                     {QStringLiteral("password"), QStringLiteral("secret1")}, {QStringLiteral("refer_code"), QString()}});
    };
    int made = 0;
    for (int i = 0; i < 10; ++i) {
        const auto r = signUp(i);
        if (r.status() == kValid) ++made;
        else EXPECT_TRUE(isAccountLock(r)) << r.message().toStdString();
    }
    EXPECT_EQ(made, settings.signUpsPerPeer);
    // Guests have an allowance of their own.
    int guests = 0;
    for (int i = 0; i < 10; ++i) {
        const auto r = post(QStringLiteral("api/create_guest_login"), {});
        if (r.status() == kValid) ++guests;
        else EXPECT_TRUE(isAccountLock(r)) << r.message().toStdString();
    }
    EXPECT_EQ(guests, settings.guestsPerPeer);
    // The window over, the peer may make accounts again.
    now += settings.limitWindowSeconds + 1;
    EXPECT_EQ(signUp(20).status(), kValid);
    EXPECT_EQ(post(QStringLiteral("api/create_guest_login"), {}).status(), kValid);
}

// A peer locked out keeps trying as fast as it is answered, from a client on its own
// thread. Each refusal is read, judged and answered on the web thread: the loop that
// serves the games (this thread) spends next to nothing on them, far less than the client
// itself spends on the same requests.
TEST_F(SignInLimitsTest, RefusalsDuringALockCostTheGameLoopLittle)
{
    registerUser(QStringLiteral("lata"), QStringLiteral("9877700011"), QStringLiteral("right1"));
    settings.peerFreeTries = 3;
    for (int i = 0; i < settings.peerFreeTries; ++i) login(QStringLiteral("lata"), QStringLiteral("wrong"));
    ASSERT_TRUE(isLock(login(QStringLiteral("lata"), QStringLiteral("wrong"))));

    constexpr int kTries = 300;
    const QByteArray body = "username=lata&password=wrong99";
    const QByteArray request = "POST /api/login HTTP/1.1\r\nHost: x\r\nRequesting-Source: android\r\n"
                               "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                               QByteArray::number(body.size()) + "\r\n\r\n" + body;
    const quint16 port = web->httpsPort();
    const QString ca = certs.caPem;
    int refused = 0;
    qint64 clientUs = 0;
    std::atomic<bool> connected = false;
    QThread* client = QThread::create([&] {
        QSslSocket socket;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(ca));
        socket.setSslConfiguration(tls);
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
        if (!socket.waitForEncrypted(10000)) return;
        connected = true;
        const qint64 start = threadCpuUs();
        for (int i = 0; i < kTries; ++i) {
            socket.write(request);
            QByteArray reply;
            while (!reply.contains("}") && socket.waitForReadyRead(10000)) reply += socket.readAll();
            if (reply.contains("Too many attempts")) ++refused;
        }
        clientUs = threadCpuUs() - start;
    });
    // The loop waits in its poll, as a house's does, so its CPU time is the serving alone.
    qint64 loopStart = 0;
    QEventLoop loop;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (connected && !loopStart) loopStart = threadCpuUs();
        if (client->isFinished()) loop.quit();
    });
    watch.start(20);
    client->start();
    loop.exec();
    const qint64 loopUs = threadCpuUs() - loopStart;
    delete client;
    EXPECT_EQ(refused, kTries);
    std::printf("[ flood ] %d refusals: the game loop's CPU %lld us, the client's %lld us\n", kTries, loopUs, clientUs);
    // Served on the game loop, each refusal's TLS and parsing alone cost it about what the
    // client spends, and its routing as much again.
    EXPECT_LT(loopUs, clientUs / 2) << "the game loop spent " << loopUs << " us of CPU, the client " << clientUs << " us";
}
