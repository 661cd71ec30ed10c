#pragma once
// The client's live layers wired together for one run: the UI services, the
// HTTP client and web API, the realtime session on the frame loop, and the
// game room (table dispatcher, hand, deal animation, layout registry). The
// caller supplies the settings store (the INI store in the app, memory in tests).
#include "foundation/AccountScope.h"
#include "foundation/GameListModel.h"
#include "hand/GamePlayManager.h"
#include "hand/GameRoomAnimationController.h"
#include "hand/SessionHandRequests.h"
#include "hand/TableAnnouncer.h"
#include "hand/TableKeyboard.h"
#include "platform/device/Device.h"
#include "platform/http/QtHttpClient.h"
#include "session/ServerManager.h"
#include "shell/LocationManager.h"
#include "shell/UIManager.h"
#include "table/GameRecorder.h"
#include "table/GameReplay.h"
#include "table/GameTableEventHandler.h"
#include "table/ConnectionNotice.h"
#include "table/ResultPanels.h"
#include "table/TableLayout.h"
#include "webapi/APIManager.h"
#include "webapi/WebLocationCheck.h"

#include <QObject>
#include <memory>

namespace rummy {

class FrameLoop;
class SettingsStore;

class LiveClient : public QObject
{
    Q_OBJECT

public:
    // Installs the store, the UI services and the HTTP client as the process's
    // instances for its lifetime. `caFile` is the deployment's extra trusted CA.
    // `device` (reachability, browser, vibration) and `location` may be null.
    LiveClient(FrameLoop& loop, SettingsStore& store, const QString& caFile, Device* device = nullptr,
               LocationService* location = nullptr, QObject* parent = nullptr);
    ~LiveClient() override;

    FrameLoop& loop() const { return m_loop; }
    UIManager& ui() { return m_ui; }
    APIManager& api() { return m_api; }
    AccountScope& accountScope() { return m_accountScope; }
    ServerManager& server() { return m_server; }
    GameTableEventHandler& table() { return m_table; }
    GameRecorder& recorder() { return m_recorder; }
    // Plays a stored game back in this room (never while the player sits at a table).
    GameReplay& replay() { return *m_replay; }
    GamePlayManager& hand() { return m_hand; }
    GameRoomAnimationController& animations() { return *m_animations; }
    TableLayout& layout() { return m_layout; }
    ResultPanels& results() { return *m_results; }
    ConnectionNotice& connectionNotice() { return *m_connectionNotice; }
    TableKeyboard& keys() { return *m_keys; }
    TableAnnouncer& announcer() { return *m_announcer; }

    LocationManager* location() { return m_locationManager.get(); }
    // The lobby's game list from the last valid GAMES reply.
    const QList<GameListModel>& games() const;

signals:
    void gamesChanged();

private:
    void wireSession();
    void wireGameRoom();
    void wireTableKeys();

    // Installed before every other member, removed after them.
    struct StoreInstance
    {
        explicit StoreInstance(SettingsStore& store);
        ~StoreInstance();
    };

    FrameLoop& m_loop;
    StoreInstance m_store;
    AccountScope m_accountScope;
    UIManager m_ui;
    QtHttpClient m_http;
    APIManager m_api;
    WebLocationCheck m_location;
    ServerManager m_server;
    TableLayout m_layout;
    GameRecorder m_recorder;
    GameTableEventHandler m_table;
    GamePlayManager m_hand;
    std::unique_ptr<GameRoomAnimationController> m_animations;
    std::unique_ptr<ResultPanels> m_results;
    std::unique_ptr<GameReplay> m_replay;
    std::unique_ptr<ConnectionNotice> m_connectionNotice;
    std::unique_ptr<TableAnnouncer> m_announcer;
    std::unique_ptr<TableKeyboard> m_keys;
    SessionHandRequests m_handRequests;
    std::unique_ptr<LocationManager> m_locationManager;
    ScopedTask m_startCalls;
};

} // namespace rummy
