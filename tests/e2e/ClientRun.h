#pragma once
// One client against a fresh house server: the real shell session (screens,
// web API, realtime session, table, hand) on a manual clock, over loopback.
// pump() lets socket events in and steps the frame loop until a condition holds.
#include "app/LiveClient.h"
#include "app/GameOverReturn.h"
#include "app/ShellSession.h"
#include "foundation/CacheMemory.h"
#include "platform/settings/MemorySettingsStore.h"
#include "screens/lobby/GameTypeView.h"
#include "screens/lobby/LobbyView.h"
#include "screens/lobby/PointRummyView.h"
#include "tests/e2e/HouseServer.h"
#include "tests/support/ManualFrames.h"
#include "tests/support/RecordingSoundPlayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace rummy::test {

class ClientRun : public ::testing::Test
{
protected:
    // House tables run this many times faster than real time.
    static constexpr const char* timeScale = "8";

    QTemporaryDir tmp;
    HouseServer house;
    ManualFrames frames;
    MemorySettingsStore* store = nullptr;
    std::unique_ptr<ShellSession> session;
    // Set before SetUp() runs to give the client other device layers.
    std::function<void(ShellSession::Layers&)> adjustLayers;
    // Set before SetUp() runs to start the house with more flags.
    QStringList houseFlags;
    // The client's clock follows the wall clock (so its timers and a network's
    // delays add up as on a device) instead of a frame per pump step.
    bool realTimeClock = false;
    QElapsedTimer wall;
    // Called at every pump step (a fault test watches for the recovery here).
    std::function<void()> eachPump;

    // Set before SetUp() runs to point the client elsewhere (a relay).
    std::function<void(DeploymentSettings&)> adjustSettings;

    void SetUp() override { startHouseAndClient(adjustSettings, houseFlags); }

    // `adjust` may point the client elsewhere (a relay) before it is made.
    void startHouseAndClient(const std::function<void(DeploymentSettings&)>& adjust = {},
                             const QStringList& houseArgs = {})
    {
        ASSERT_TRUE(house.start(tmp.filePath("house"),
                                QStringList{"--time-scale", timeScale, "--seed", "20261223"} + houseArgs))
            << house.ready.toStdString() << house.log().constData();
        DeploymentSettings settings = house.clientSettings();
        if (adjust)
            adjust(settings);
        ASSERT_FALSE(settings.zonePassword.isEmpty());
        DeploymentSettings::setCurrent(settings);
        CacheMemory::resetForTest();
        auto owned = std::make_unique<MemorySettingsStore>();
        store = owned.get();
        ShellSession::Layers layers;
        layers.store = std::move(owned);
        layers.sounds = std::make_unique<test::RecordingSoundFactory>();
        if (adjustLayers)
            adjustLayers(layers);
        session = std::make_unique<ShellSession>(frames.loop, std::move(layers));
    }

    // POST test-control/<action> on the house, through curl with the house's CA.
    QString control(const QString& action, const QStringList& fields)
    {
        const DeploymentSettings s = house.clientSettings();
        QStringList args{"-s", "--cacert", s.caFile, "-X", "POST", s.api + "test-control/" + action};
        for (const QString& f : fields)
            args << "--data-urlencode" << f;
        QProcess curl;
        curl.start("curl", args);
        curl.waitForFinished(10000);
        return QString::fromUtf8(curl.readAllStandardOutput());
    }

    void TearDown() override
    {
        session.reset();
        CacheMemory::resetForTest();
        DeploymentSettings::setCurrent(DeploymentSettings{});
    }

    LiveClient& client() { return session->client(); }
    LobbyView& lobby() { return session->lobby(); }
    UIManager& ui() { return client().ui(); }
    bool seated() { return ui().isScreenShowing(Screens::gameRoom) && !CacheMemory::RunningTableId.isEmpty(); }

    // From the lobby: `open` shows a game-type screen (in Practice), `players` is chosen
    // and the first entry fee's Play pressed.
    bool playFirstPracticeTable(GameTypeView& list, const std::function<void()>& open, int players = 2)
    {
        lobby().FunAndCashToggle(Constants::GAME_TYPE::PRACTICE);
        open();
        if (!pump([&] { return list.showing() && !list.entryFees().isEmpty(); }))
            return false;
        list.PlayerSelectionToggle(players);
        if (list.entryFees().isEmpty())
            return false;
        list.entryFees().first()->play();
        return true;
    }
    bool playPracticePointsForTwo()
    {
        return playFirstPracticeTable(session->points(), [&] { lobby().pointRummyBtn(); });
    }

    // Lets network events in (waiting a few milliseconds for them) and steps one
    // 60 Hz frame, until `done` or the deadline.
    bool pump(const std::function<bool()>& done, int timeoutMs = 20000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            if (eachPump)
                eachPump();
            QEventLoop wait;
            QTimer::singleShot(4, &wait, &QEventLoop::quit);
            wait.exec();
            if (!realTimeClock) {
                frames.step();
                continue;
            }
            if (!wall.isValid())
                wall.start();
            frames.clock.set(std::max(frames.clock.now(), wall.nsecsElapsed() / 1e9));
            frames.loop.step();
        }
        return true;
    }

    std::string why()
    {
        UIManager& ui = client().ui();
        QStringList shown;
        for (QObject* s : ui.property("screens").value<QList<QObject*>>())
            if (s->property("showing").toBool())
                shown << s->property("name").toString();
        return "alert \""
               + ui.alertPopUp().descriptionText().toStdString() + "\", screens " + shown.join(',').toStdString() + "\n"
               + house.log().right(3000).toStdString();
    }
};

} // namespace rummy::test
