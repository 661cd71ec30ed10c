#pragma once
// A fresh client session per test: a frame loop on a manual clock, an in-memory
// settings store, a recording UiServices, deployment settings pointing at a
// scripted peer on a loopback port, and the ServerManager under test.
#include "ScriptedPeer.h"

#include "foundation/CacheMemory.h"
#include "foundation/DeploymentSettings.h"
#include "platform/settings/MemorySettingsStore.h"
#include "session/ServerManager.h"
#include "tests/support/ManualFrames.h"
#include "tests/support/RecordingUiServices.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace rummy::test {

inline QByteArray validPacket(const QByteArray& data = "null", const char* status = "valid",
                              const char* message = "")
{
    return QByteArray("{\"status\":\"") + status + "\",\"message\":\"" + message + "\",\"eventType\":\"\",\"error\":\"\",\"data\":"
        + data + "}";
}

class SessionFixture : public ::testing::Test {
protected:
    static constexpr const char* kToken = "tok-abc-123";
    static constexpr const char* kZonePassword = "482913";

    void SetUp() override
    {
        CacheMemory::resetForTest();
        Constants::CONFIG::is_paid = false;
        SettingsStore::setInstance(&store);
        peer.zonePassword = QString::fromLatin1(kZonePassword);
        peer.loginData = [this](const QString&) {
            sfs2x::SfsObject data;
            data.putString("packet", QString::fromUtf8(loginPacket));
            return std::optional<sfs2x::SfsObject>(data);
        };
        DeploymentSettings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = peer.port();
        settings.zonePassword = QString::fromLatin1(kZonePassword);
        DeploymentSettings::setCurrent(settings);
        sm = std::make_unique<ServerManager>(frames.loop);
        sm->setUseEncryption(false);
    }

    void TearDown() override
    {
        sm.reset();
        SettingsStore::setInstance(nullptr);
    }

    void storeToken(const QString& token = QString::fromLatin1(kToken)) { store.setString("auth_token", token); }

    // Runs sockets and frames (the clock stands still) until pred() holds.
    bool pump(const std::function<bool()>& pred, int ms = 5000)
    {
        return sfs2x::test::ScriptedPeer::waitFor(
            [&] {
                frames.step(1, 0.0);
                return pred();
            },
            ms);
    }
    // Lets sockets and frames run for a while without a goal.
    void settle(int ms = 150) { pump([] { return false; }, ms); }

    // Moves the clock in frame steps to `t` seconds since start, running sockets too.
    void advanceTo(double t)
    {
        while (frames.loop.timeSinceStart() + 1e-9 < t) {
            const double dt = std::min(0.25, t - frames.loop.timeSinceStart());
            frames.step(1, dt);
            QCoreApplication::processEvents();
        }
    }

    int requests(const QString& cmd) const { return int(peer.extensionRequests(cmd).size()); }
    const sfs2x::SfsObject lastParams(const QString& cmd) const
    {
        const auto all = peer.extensionRequests(cmd);
        return all.isEmpty() ? sfs2x::SfsObject() : *all.last().message.params.getObject("p");
    }
    int logins() const
    {
        return int(std::count_if(peer.received.begin(), peer.received.end(),
                                 [](const auto& r) { return r.message.action == sfs2x::Action::Login; }));
    }

    // Connects (and logs in when a token is stored) and waits for the lobby.
    void connectLoggedIn()
    {
        storeToken();
        sm->Initialise();
        ASSERT_TRUE(pump([&] { return requests("COINS_VALUE") > 0; }));
    }

    sfs2x::test::ScriptedPeer peer;
    QByteArray loginPacket = validPacket("{\"auth_token\":\"tok-abc-123\",\"unique_name\":\"ravi\"}");
    ManualFrames frames;
    MemorySettingsStore store;
    ScopedRecordingUiServices ui;
    std::unique_ptr<ServerManager> sm;
};

// An extension-response event as the client delivers it.
inline sfs2x::SfsEvent reply(const QString& cmd, std::optional<QByteArray> packet)
{
    sfs2x::SfsObject params;
    if (packet)
        params.putString("packet", QString::fromUtf8(*packet));
    sfs2x::SfsObject e;
    e.putString("cmd", cmd);
    e.putObject("params", params);
    return {sfs2x::SfsEventType::ExtensionResponse, e};
}

inline sfs2x::SfsEvent lost(const QString& reason)
{
    sfs2x::SfsObject e;
    e.putString("reason", reason);
    return {sfs2x::SfsEventType::ConnectionLost, e};
}

}  // namespace rummy::test
