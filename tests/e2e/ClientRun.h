#pragma once
// One client against a fresh house server: the real live client (web API,
// session, table, hand) on a manual clock, over loopback. pump() lets socket
// events in and steps the frame loop until a condition holds.
#include "app/LiveClient.h"
#include "app/QuickPlay.h"
#include "app/QuickPlaySession.h"
#include "foundation/CacheMemory.h"
#include "platform/settings/MemorySettingsStore.h"
#include "tests/e2e/HouseServer.h"
#include "tests/support/ManualFrames.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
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
    std::unique_ptr<QuickPlaySession> session;

    void SetUp() override
    {
        ASSERT_TRUE(house.start(tmp.filePath("house"), {"--time-scale", timeScale, "--seed", "20261223"}))
            << house.ready.toStdString() << house.log().constData();
        const DeploymentSettings settings = house.clientSettings();
        ASSERT_FALSE(settings.zonePassword.isEmpty());
        DeploymentSettings::setCurrent(settings);
        CacheMemory::resetForTest();
        auto owned = std::make_unique<MemorySettingsStore>();
        store = owned.get();
        session = std::make_unique<QuickPlaySession>(frames.loop, std::move(owned));
    }

    void TearDown() override
    {
        session.reset();
        CacheMemory::resetForTest();
        DeploymentSettings::setCurrent(DeploymentSettings{});
    }

    LiveClient& client() { return session->client(); }
    QuickPlay& quickPlay() { return session->quickPlay(); }

    // Lets network events in (waiting a few milliseconds for them) and steps one
    // 60 Hz frame, until `done` or the deadline.
    bool pump(const std::function<bool()>& done, int timeoutMs = 20000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QEventLoop wait;
            QTimer::singleShot(4, &wait, &QEventLoop::quit);
            wait.exec();
            frames.step();
        }
        return true;
    }

    std::string why()
    {
        const AppUiServices& ui = client().ui();
        return "phase " + std::to_string(int(quickPlay().phase())) + ", alert \"" + ui.alertMessage().toStdString()
               + "\", screens " + ui.shownScreens().join(',').toStdString() + "\n" + house.log().right(3000).toStdString();
    }
};

} // namespace rummy::test
