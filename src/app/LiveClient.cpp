/*
 * Builds the parts of a running client and ties them together: web calls, server session, table,
 * hand, animations, result panels and keyboard. The constructor wires the session, then the game
 * room, and leaves the first web call to a task that runs a frame later. The parts hold plain
 * pointers to each other and callbacks into each other, so the destructor undoes the links in a
 * set order before the members go.
 */
#include "app/LiveClient.h"

#include "foundation/CacheMemory.h"
#include "table/GameSettingMenu.h"
#include "table/TableHeader.h"
#include "hand/MeldCards.h"
#include "table/Player.h"
#include "table/PlayerHolder.h"
#include "table/WinnerPopup.h"
#include "table/GameResult.h"

#include <algorithm>
#include "platform/Logging.h"
#include "platform/settings/SettingsStore.h"

#include <QGuiApplication>

namespace rummy {

// Members are initialised in the order the class declares them, so m_hand has to be declared
// before m_animations, which is built from its hand row.
LiveClient::LiveClient(FrameLoop& loop, SettingsStore& store, const QString& caFile, Device* device,
                       LocationService* location, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_store(store)
    , m_ui(loop, device)
    , m_http(caFile)
    , m_location(m_api)
    , m_server(loop)
    , m_table(loop)
    , m_hand(loop)
    , m_animations(std::make_unique<GameRoomAnimationController>(loop, m_hand.handRow()))
    , m_handRequests(m_server)
{
    HttpClient::setInstance(&m_http);
    if (location) {
        m_locationManager = std::make_unique<LocationManager>(loop, *location);
        m_location.setPositionSource(m_locationManager.get());
    }
    connect(&m_accountScope, &AccountScope::ended, this, [this] { m_api.beginRoad(); });
    wireSession();
    wireGameRoom();
    // The first web call sets up TLS; it waits for the first frame so the splash shows first.
    m_startCalls = loop.start([](APIManager* api) -> Task {
        // The pointer comes in as a parameter and not as a capture: the coroutine keeps its own
        // copy of parameters, while captures would sit in the temporary lambda, which is gone when
        // the next frame resumes this.
        co_await nextFrame();
        api->Start();
    }(&m_api));
}

LiveClient::~LiveClient()
{
    m_replay.reset(); // empties the room it played in
    // The table and hand refer to each other and to the session: cut the links first.
    m_table.setGamePlayManager(nullptr);
    m_table.setAnimationController(nullptr);
    m_table.setRecorder(nullptr);
    // These hooks refer to the result panel inside m_results, so they go before it does. The same
    // holds for the keyboard's pop-up list and the announcer's result pointer, and the keyboard
    // goes before the announcer it points to.
    m_hand.resultHooks = {};
    m_keys.reset();
    m_announcer.reset();
    m_connectionNotice.reset();
    m_results.reset();
    m_hand.setAnimationController(nullptr);
    m_hand.gameTableEventHandler = nullptr;
    m_server.GameTableCallback = nullptr;
    m_server.splitCallback = nullptr;
    m_server.rejoinCallback = nullptr;
    m_server.hooks = {};
    m_location.setPositionSource(nullptr);
    // Cleared only while it is still this client's, so an instance set by someone else since then
    // stays in place.
    if (HttpClient::instance() == &m_http)
        HttpClient::setInstance(nullptr);
    // Last, once neither the table nor the hand points to the controller.
    m_animations.reset();
}

LiveClient::StoreInstance::StoreInstance(SettingsStore& store)
{
    SettingsStore::setInstance(&store);
}

// Leaves no store installed instead of bringing back an earlier one, so the lifetimes of two such
// objects must not overlap.
LiveClient::StoreInstance::~StoreInstance()
{
    SettingsStore::setInstance(nullptr);
}

// A reference to the shared cached list, not a copy: its contents can change under a caller that
// keeps it. gamesChanged tells when to read it again.
const QList<GameListModel>& LiveClient::games() const
{
    return CacheMemory::GameList;
}

void LiveClient::wireSession()
{
    m_ui.attach(m_server, m_api);
    m_server.hooks.gameListRefreshed = [this] { emit gamesChanged(); };
}

void LiveClient::wireGameRoom()
{
    m_hand.gameTableEventHandler = &m_table;
    m_hand.setRequests(&m_handRequests);
    m_hand.setAnimationController(m_animations.get());
    m_hand.setLayout(&m_layout);
    m_table.setGamePlayManager(&m_hand);
    m_table.tableHeader()->menu()->setGroupHints(&m_hand.groupHints());
    m_table.setAnimationController(m_animations.get());
    m_table.AttachToSession(m_server);
    m_table.setRecorder(&m_recorder);
    // Has to exist before the hooks, the connection notice and the keys below, which are wired to
    // the panels or made after them.
    m_results = std::make_unique<ResultPanels>(m_loop, m_table);
    m_replay = std::make_unique<GameReplay>(m_loop, m_table);
    GameResult& result = m_results->result();
    // The lambdas refer to the panel itself and not to this function's local name, so they stay
    // valid until m_results is reset. The answer is yes if the result is marked as shown, even
    // when the panel is not up.
    m_hand.resultHooks.shownOrVisible = [&result] { return result.isShowResult || result.showing(); };
    m_hand.resultHooks.timeAfterCloseResultPanel = [&result] { return result.timeAfterCloseResultPanel; };
    m_hand.resultHooks.markShown = [&result] { result.isShowResult = true; };
    // The second question is whether the player is at a table, and it needs both halves: a table
    // id that is still set while the lobby shows gives false.
    m_connectionNotice = std::make_unique<ConnectionNotice>(
        m_loop, m_table, [this] { return m_server.isConnected(); },
        [this] { return m_ui.isScreenShowing(Screens::gameRoom) && !CacheMemory::RunningTableId.isEmpty(); });
    connect(&m_hand, &GamePlayManager::requestSent, m_connectionNotice.get(), &ConnectionNotice::requestSent);
    wireTableKeys();
    // A player who stays seated between deals sees the wallet the deal left.
    connect(&m_table, &GameTableEventHandler::moneySettled, this, [this] { m_server.wallet().refresh(); });
    // Back in front: the table catches up; quitting leaves the table first.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            // The table hears of every state, the UI only of Active and Suspended. Going Active,
            // Inactive, Active gives the table true, false, true, but the UI just true and true.
            m_table.onApplicationFocus(state == Qt::ApplicationActive);
            if (state == Qt::ApplicationActive || state == Qt::ApplicationSuspended)
                m_ui.onApplicationStateChanged(state == Qt::ApplicationActive);
        });
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_table.onApplicationQuit(); });
    }
}

// The table from the keyboard and what it says to a screen reader.
void LiveClient::wireTableKeys()
{
    m_announcer = std::make_unique<TableAnnouncer>(m_hand);
    m_announcer->setResult(&m_results->result());
    m_keys = std::make_unique<TableKeyboard>(m_hand, m_announcer.get());
    WinnerPopup& winner = m_results->winner();
    GameResult& result = m_results->result();
    GameSettingMenu* menu = m_table.tableHeader()->menu();
    PlayerHolder* seats = m_table.playerHolder();
    // Each entry pairs a test for whether a pop-up is open with the call that closes it. The meld
    // panel's closing call does not check the pointer again, so it may only run after its test
    // said yes.
    m_keys->setPopUps({
        {[&winner] { return winner.showing(); }, [&winner] { winner.closeBtn(); }},
        {[&result] { return result.showing(); }, [&result] { result.closeBtn(); }},
        {[this] { return m_hand.meldPanel && m_hand.meldPanel->isVisible(); }, [this] { m_hand.meldPanel->hide(); }},
        {[menu] { return menu->isVisible(); }, [menu] { menu->hide(); }},
        {[seats] {
             // One entry stands for all seats: a single open discard history is enough for a yes,
             // and empty seat pointers are skipped.
             return std::any_of(seats->players.begin(), seats->players.end(),
                                [](const Player* p) { return p && p->discardHistoryOpen(); });
         },
         [seats] { seats->CloseDiscardpanel(); }},
    });
}

} // namespace rummy
