#include "app/LiveClient.h"

#include "platform/Logging.h"
#include "platform/settings/SettingsStore.h"

#include <QGuiApplication>

namespace rummy {

LiveClient::LiveClient(FrameLoop& loop, SettingsStore& store, const QString& caFile, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_store(store)
    , m_http(caFile)
    , m_location(m_api)
    , m_server(loop)
    , m_table(loop)
    , m_hand(loop)
    , m_animations(std::make_unique<GameRoomAnimationController>(loop, m_hand.handRow()))
    , m_handRequests(m_server)
{
    HttpClient::setInstance(&m_http);
    wireSession();
    wireGameRoom();
    m_api.Start();
}

LiveClient::~LiveClient()
{
    // The table and hand refer to each other and to the session: cut the links first.
    m_table.setGamePlayManager(nullptr);
    m_table.setAnimationController(nullptr);
    m_hand.setAnimationController(nullptr);
    m_hand.gameTableEventHandler = nullptr;
    m_server.GameTableCallback = nullptr;
    m_server.splitCallback = nullptr;
    m_server.rejoinCallback = nullptr;
    m_server.hooks = {};
    if (HttpClient::instance() == &m_http)
        HttpClient::setInstance(nullptr);
    m_animations.reset();
}

LiveClient::StoreInstance::StoreInstance(SettingsStore& store)
{
    SettingsStore::setInstance(&store);
}

LiveClient::StoreInstance::~StoreInstance()
{
    SettingsStore::setInstance(nullptr);
}

void LiveClient::setScreenManager(ScreenManagerHooks* screens)
{
    ApiScreens s = m_api.screens();
    s.screenManager = screens;
    m_api.setScreens(s);
}

void LiveClient::wireSession()
{
    m_server.hooks.webProfileCall = [this] { m_api.RunGetProfileDetails(); };
    m_server.hooks.requestGameList = [this] {
        m_server.GameListRequest([this](const Response<QList<GameListModel>>& reply) {
            if (!reply.isValid()) {
                qCWarning(lcApp) << "game list not valid, status" << reply.status;
                return;
            }
            m_games = reply.data;
            qCInfo(lcApp) << "game list:" << m_games.size() << "games";
            emit gamesChanged();
        });
    };
}

void LiveClient::wireGameRoom()
{
    m_hand.gameTableEventHandler = &m_table;
    m_hand.setRequests(&m_handRequests);
    m_hand.setAnimationController(m_animations.get());
    m_hand.setLayout(&m_layout);
    m_table.setGamePlayManager(&m_hand);
    m_table.setAnimationController(m_animations.get());
    m_table.AttachToSession(m_server);
    // Back in front: the table catches up; quitting leaves the table first.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            m_table.onApplicationFocus(state == Qt::ApplicationActive);
        });
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_table.onApplicationQuit(); });
    }
}

} // namespace rummy
