// The session against the real rummy-house on ports the OS picks: the settings
// from its client.ini, a guest token from its web API, then connect, key
// exchange under the house CA, encrypted zone log-in, the follow-ups, and a
// practice join that brings table events to the table's callback.
#include "foundation/CacheMemory.h"
#include "foundation/DeploymentSettings.h"
#include "platform/settings/MemorySettingsStore.h"
#include "session/BaseView.h"
#include "session/ServerManager.h"
#include "tests/support/ManualFrames.h"
#include "tests/support/RecordingUiServices.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

using namespace rummy;

namespace {

// Owns the server process for one test. As a local object it is stopped on every way out of the
// test body, including an early return from a failed ASSERT.
class HouseProcess {
public:
    ~HouseProcess()
    {
        // SIGTERM gives the server ten seconds to end by itself, and only then is it killed.
        if (process.state() != QProcess::NotRunning) {
            ::kill(pid_t(process.processId()), SIGTERM);
            if (!process.waitForFinished(10000))
                process.kill();
        }
    }
    // Returns true only once the server has announced itself, so a caller may read the files it
    // writes and connect straight after. On failure the line read so far stays in ready for the
    // test's message.
    bool start(const QString& data)
    {
        process.start(QStringLiteral(RUMMY_HOUSE_BINARY),
                      {"--data", data, "--port", "0", "--ws-port", "0", "--https-port", "0", "--bots", "on"});
        if (!process.waitForStarted(10000))
            return false;
        // Output can arrive in pieces, so this waits for a whole line. The 20 seconds apply to
        // each wait, not to the loop as a whole, and a server that exits early also ends it with
        // false.
        while (!process.canReadLine())
            if (!process.waitForReadyRead(20000))
                return false;
        ready = QString::fromUtf8(process.readLine()).trimmed();
        // The pattern is anchored at both ends: "ready tcp=4001 ws=4002 https=4003" passes, the
        // same line with extra text does not. The numbers are not taken from here, as the test
        // reads its settings from client.ini.
        return QRegularExpression(QStringLiteral("^ready tcp=\\d+ ws=\\d+ https=\\d+$")).match(ready).hasMatch();
    }
    QProcess process;
    QString ready;
};

// Turns the asynchronous post into a blocking call by running a local event loop. Any failure, a
// timeout included, comes back as an object without a valid status, which the caller's first check
// catches.
QJsonObject guestLogin(const DeploymentSettings& s)
{
    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl(s.api + QStringLiteral("api/create_guest_login")));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The house certificate is issued under its own CA, which the system does not know. The CA is
    // added to this request's copy of the configuration, so the process-wide default stays as it
    // was.
    tls.addCaCertificates(s.caFile);
    request.setSslConfiguration(tls);
    request.setRawHeader("Requesting-Source", s.sourceAndroid.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = nam.post(request, QByteArray());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Whichever comes first ends the loop, the reply or 15 seconds. After a timeout there is no
    // complete body, so parsing yields an empty object.
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonObject out = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    return out;
}

}  // namespace

TEST(HouseSession, EncryptedLogInFollowUpsAndAPracticeJoin)
{
    QTemporaryDir tmp;
    const QString data = tmp.filePath(QStringLiteral("house"));
    HouseProcess house;
    ASSERT_TRUE(house.start(data)) << house.ready.toStdString() << house.process.readAllStandardError().constData();
    const DeploymentSettings settings = DeploymentSettings::fromFile(data + QStringLiteral("/client.ini"));
    ASSERT_FALSE(settings.zonePassword.isEmpty());
    DeploymentSettings::setCurrent(settings);

    const QJsonObject guest = guestLogin(settings);
    ASSERT_EQ(guest.value("status").toString(), QStringLiteral("valid"));
    const QString token = guest.value("data").toObject().value("auth_token").toString();
    ASSERT_FALSE(token.isEmpty());

    CacheMemory::resetForTest();
    MemorySettingsStore store;
    SettingsStore::setInstance(&store);
    // The token must be stored before Initialise(), since a session without one connects but does
    // not log in.
    store.setString("auth_token", token);
    ScopedRecordingUiServices ui;
    test::ManualFrames frames;
    ServerManager sm(frames.loop);

    QList<GameListModel> games;
    sm.hooks.requestGameList = [&] {
        sm.GameListRequest([&](const Response<QList<GameListModel>>& r) { games = r.data; });
    };
    QList<QByteArray> tableEvents;
    sm.GameTableCallback = [&](const QByteArray& packet) { tableEvents << packet; };
    // The session needs both Qt events and frames, so each round handles up to 10 ms of events and
    // then steps one frame. The predicate is tested once more at the end, so a condition met in
    // the last round still counts.
    auto pump = [&](const std::function<bool()>& pred) {
        QDeadlineTimer deadline(20000);
        while (!pred() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            frames.step(1, 0.0);
        }
        return pred();
    };

    sm.Initialise();
    // A filled game list is the end of the chain: it can arrive only after the connection, the key
    // exchange and the zone log-in have worked.
    ASSERT_TRUE(pump([&] { return !games.isEmpty(); })) << house.process.readAllStandardError().constData();
    EXPECT_TRUE(sm.sfs()->isEncrypted());
    EXPECT_TRUE(ui.showing.contains(Screens::lobbyView));
    EXPECT_FALSE(ui.showing.contains(Screens::loginView));

    auto practice = std::find_if(games.begin(), games.end(), [](const GameListModel& g) {
        return g.game_type == Constants::GAME_TYPE::PRACTICE;
    });
    ASSERT_NE(practice, games.end());
    BaseView lobby;
    lobby.JoinTable(&*practice, {}, {});
    // The running id comes from the join reply and the events come through the table callback, so
    // both are awaited before they are compared with each other.
    ASSERT_TRUE(pump([&] { return !CacheMemory::RunningTableId.isEmpty() && !tableEvents.isEmpty(); }))
        << (ui.alert ? ui.alert->message.toStdString() : std::string("no alert"));
    EXPECT_TRUE(ui.showing.contains(Screens::gameRoom));
    const QJsonObject event = QJsonDocument::fromJson(tableEvents.last()).object();
    EXPECT_EQ(event.value("status").toString(), QStringLiteral("valid"));
    EXPECT_EQ(event.value("data").toObject().value("id").toString(), CacheMemory::RunningTableId);

    SettingsStore::setInstance(nullptr);
}
