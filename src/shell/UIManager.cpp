/*
 * Owns the registered screens and decides which of them is visible, takes input and sets the
 * device orientation. Other code reaches it by screen name through UiServices, and the session and
 * web API reach it through the hooks set in attach(). Any change in a screen, the alert, the
 * loader or an upgrade pop-up ends in updateInput(), which works out the input owner again.
 * Sign-in and logout are timed coroutines on the frame loop that play exits first and hide the
 * screens later.
 */
#include "shell/UIManager.h"

#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"
#include "foundation/DeploymentSettings.h"
#include "platform/Logging.h"
#include "platform/settings/SettingsStore.h"
#include "session/ServerManager.h"
#include "webapi/APIManager.h"

#include <algorithm>

namespace rummy {

namespace {
// The first manager made; a later one does not replace it while it lives.
UIManager* g_instance = nullptr;
const QString kSplashShown = QStringLiteral("is_splash_shown");
const QString kConnecting = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Connecting"));
} // namespace

UIManager::UIManager(FrameLoop& loop, Device* device, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_device(device)
    , m_previous(UiServices::instance())
    , m_alert(loop, this)
    , m_loader(loop, this)
{
    // m_previous was read in the initialiser list, before this call, so the destructor can put the
    // earlier services back.
    UiServices::setInstance(this);
    connect(&m_alert, &AlerPopUp::showingChanged, this, &UIManager::updateInput);
    connect(&m_loader, &Loader::showingChanged, this, &UIManager::updateInput);
    if (!g_instance)
        g_instance = this;
    if (m_device) {
        m_networkDown = !m_device->networkReachable();
        connect(m_device, &Device::reachabilityChanged, this, [this](bool reachable) {
            qCInfo(lcShell) << "network" << (reachable ? "reachable" : "down");
            m_networkDown = !reachable;
            emit networkChanged();
        });
    }
}

UIManager::~UIManager()
{
    // Each global is given back only if it still points here, so a manager made later keeps its
    // place.
    if (UiServices::instance() == this)
        UiServices::setInstance(m_previous);
    if (g_instance == this)
        g_instance = nullptr;
    // m_api is used here, so an attached API manager must still be alive when this object is
    // destroyed.
    if (m_api && m_api->screens().screenManager == this) {
        ApiScreens s = m_api->screens();
        s.screenManager = nullptr;
        m_api->setScreens(s);
    }
}

UIManager* UIManager::instance()
{
    return g_instance;
}

void UIManager::attach(ServerManager& server, APIManager& api)
{
    m_server = &server;
    m_api = &api;
    SessionHooks& h = server.hooks;
    h.requestTournamentList = [this] { FetchTournamentList(); };
    h.webProfileCall = [this] { m_api->RunGetProfileDetails(); };
    h.requestGameList = [this] { FetchGameList(); };
    h.requestCoinValue = [this] { GetCoinValue(); };
    h.logoutView = [this] { LogoutView(); };
    // Without a device the network counts as reachable.
    h.networkReachable = [this] { return !m_device || m_device->networkReachable(); };
    // The screens are read, changed in one field and written back, so the other entries stay as
    // they were.
    ApiScreens s = api.screens();
    s.screenManager = this;
    api.setScreens(s);
}

void UIManager::registerScreen(Screen* screen)
{
    if (!screen->parent())
        screen->setParent(this);
    m_screens.insert(screen->name(), screen);
    // The order of registration is the stacking order: the last one registered lies on top,
    // whichever was shown last.
    m_order << screen;
    connect(screen, &Screen::showingChanged, this, [this, screen] {
        // Orientation and input are settled before the signal, so its listeners see the final
        // state.
        followOrientation(screen, screen->showing());
        updateInput();
        emit screenShowingChanged(screen->name());
    });
    connect(screen, &Screen::closingChanged, this, &UIManager::updateInput);
    connect(screen, &Screen::opaqueChanged, this, &UIManager::updateInput);
    // A name shown before its screen existed shows it now.
    if (m_looseShowing.remove(screen->name()))
        screen->Show();
    updateInput();
    emit screensChanged();
}

void UIManager::updateInput()
{
    // The topmost showing screen, even if it is closing. In that case no screen owns the input, so
    // a tap during the exit does not reach the screen below.
    Screen* top = nullptr;
    for (auto it = m_order.crbegin(); it != m_order.crend() && !top; ++it)
        if ((*it)->showing())
            top = *it;
    QString owner;
    // The alert comes before the loader, the loader before the upgrade pop-ups, and these before
    // any screen.
    if (m_alert.showing())
        owner = alertOwner;
    else if (m_loader.showing())
        owner = loaderOwner;
    else if (std::any_of(m_upgrades.cbegin(), m_upgrades.cend(), [](UpgradPopUp* p) { return p->showing(); }))
        owner = upgradeOwner;
    else if (top && !top->closing())
        owner = top->name();
    // From the top down: a screen under an opaque showing one is covered.
    bool covered = false;
    for (auto it = m_order.crbegin(); it != m_order.crend(); ++it) {
        Screen* s = *it;
        // The covered flag is passed on before this screen's own opacity counts, so a screen never
        // covers itself. With A, B and C registered in that order, all showing and only B opaque,
        // C and B are drawn and A is covered.
        s->setInputState(s == top && owner == s->name(), covered);
        if (s->showing() && s->opaque())
            covered = true;
    }
    // The screens were updated above in any case; only the owner signal is held back when nothing
    // changed.
    if (top == m_top && owner == m_inputOwner)
        return;
    m_top = top;
    m_inputOwner = owner;
    qCDebug(lcShell) << "input owner" << (owner.isEmpty() ? QStringLiteral("(none)") : owner);
    emit inputOwnerChanged();
}

QList<QObject*> UIManager::screenObjects() const
{
    QList<QObject*> list;
    for (Screen* s : m_order)
        list << s;
    return list;
}

QList<QObject*> UIManager::upgradeObjects() const
{
    QList<QObject*> list;
    for (UpgradPopUp* p : m_upgrades)
        list << p;
    return list;
}

// ---- start-up ---------------------------------------------------------------------

void UIManager::UiChangesOnKickEvent()
{
    SettingsStore& store = SettingsStore::instance();
    // Above 0 means the splash was shown since the key was last deleted, so sign-in opens
    // directly.
    m_splashShowCount = store.getInt(kSplashShown, 0);
    if (m_splashShowCount > 0) {
        qCDebug(lcShell) << "Login view activated";
        showScreen(Screens::loginView);
        return;
    }
    showScreen(Screens::splashView);
    ++m_splashShowCount;
    store.setInt(kSplashShown, m_splashShowCount);
    store.save();
}

void UIManager::onApplicationStateChanged(bool active)
{
    qCDebug(lcShell) << "application" << (active ? "resumed" : "paused");
    SettingsStore& store = SettingsStore::instance();
    // Deleted on pause and on resume alike, so the next start-up event reads 0 and shows the
    // splash again.
    store.deleteKey(kSplashShown);
    store.save();
}

// ---- lists after a log-in ---------------------------------------------------------

void UIManager::FetchGameList()
{
    if (!m_server)
        return;
    m_server->GameListRequest([this](const Response<QList<GameListModel>>& reply) {
        // A failed reply keeps the list from before.
        if (!reply.isValid())
            return;
        CacheMemory::GameList = reply.data;
        qCInfo(lcShell) << "game list:" << reply.data.size() << "games";
        // Back after a reconnection while seated: take the seat again.
        if (isScreenShowing(Screens::gameRoom) && !CacheMemory::RunningTableId.isEmpty()) {
            qCInfo(lcShell) << "re-joining the running table";
            m_joiner.JoinTable(nullptr, CacheMemory::RunningTableId, {});
        }
    });
}

void UIManager::GetCoinValue()
{
    if (!m_server)
        return;
    m_server->GoldCoinValueRequestRequest([](const Response<PrivateTableModel>& reply) {
        if (reply.isValid())
            CacheMemory::coinprice = reply.data.COIN_PRICE;
    });
}

void UIManager::FetchTournamentList()
{
    if (!m_server)
        return;
    m_server->TournamentListRequest([](const Response<QList<TournamentListModel>>& reply) {
        if (reply.isValid())
            CacheMemory::TournamentList = reply.data;
    });
}

// ---- sign-in hand-over and logout ----------------------------------------------------

void UIManager::ConnectAndLogIn()
{
    if (!m_server)
        return;
    // Logs in over an open connection; without one it only calls Initialise() and sends no log-in
    // request itself.
    if (m_server->isConnected())
        m_server->LoginRequest();
    else
        m_server->Initialise();
}

void UIManager::EnableLobby()
{
    m_enableLobby = m_loop.start(enableLobby(this));
}

// Runs for about six seconds: the loader, the verification exit and the connection at 0 s, the
// sign-in exits at 1 s, and the hiding of those screens at 6 s. Each step asks again whether the
// screen is showing, because other code can hide it during the waits. The loader is left up for
// others to take down.
Task UIManager::enableLobby(UIManager* self)
{
    self->showLoader(kConnecting);
    if (self->isScreenShowing(Screens::verificationPopUpView))
        self->playExit(Screens::verificationPopUpView);
    self->ConnectAndLogIn();
    co_await seconds(1);
    if (self->isScreenShowing(Screens::verificationPopUpView))
        self->hideScreen(Screens::verificationPopUpView);
    if (self->isScreenShowing(Screens::loginView))
        self->playExit(Screens::loginView);
    if (self->isScreenShowing(Screens::registerView))
        self->playExit(Screens::registerView);
    co_await seconds(5);
    if (self->isScreenShowing(Screens::registerView))
        self->hideScreen(Screens::registerView);
    if (self->isScreenShowing(Screens::loginView))
        self->hideScreen(Screens::loginView);
}

void UIManager::LogoutView()
{
    // A sign-in hand-over still under way would hide the sign-in screen the logout shows.
    m_enableLobby.stop();
    m_logout = m_loop.start(logoutEffect(this));
}

Task UIManager::logoutEffect(UIManager* self)
{
    self->playExit(Screens::accountMenuView);
    co_await seconds(1);
    // playExit() leaves a screen marked as showing, so it has to be hidden once its exit has had
    // time to run.
    self->hideScreen(Screens::accountMenuView);
    self->playExit(Screens::lobbyView);
    co_await seconds(0.3);
    self->hideScreen(Screens::lobbyView);
    // A sign-in screen still on its way out of a recent sign-in comes in afresh.
    self->hideScreen(Screens::registerView);
    // Show() returns early on a screen that is already showing, so without this the sign-in screen
    // would play no entry.
    self->hideScreen(Screens::loginView);
    self->showScreen(Screens::loginView);
    self->hideLoader();
}

void UIManager::ShowUpgradePanel()
{
    auto* popUp = new UpgradPopUp(m_loop, m_device, DeploymentSettings::current().version,
                                  QUrl(Constants::SERVER_DETAILS::APK_LINK()), this);
    m_upgrades << popUp;
    // Connected before Show(), so that the pop-up's first change already moves the input to it.
    connect(popUp, &UpgradPopUp::showingChanged, this, &UIManager::updateInput);
    emit upgradePopUpsChanged();
    popUp->Show();
}

// ---- UiServices ----------------------------------------------------------------------

void UIManager::showScreen(const QString& name)
{
    if (Screen* s = screen(name)) {
        s->Show();
        return;
    }
    // A name without a screen is remembered, and registerScreen() shows the screen when it
    // arrives.
    if (!m_looseShowing.contains(name)) {
        qCDebug(lcShell) << "show" << name << "(no screen yet)";
        m_looseShowing.insert(name);
    }
}

void UIManager::hideScreen(const QString& name)
{
    if (Screen* s = screen(name))
        s->Hide();
    else
        m_looseShowing.remove(name);
}

bool UIManager::isScreenShowing(const QString& name) const
{
    if (Screen* s = screen(name))
        return s->showing();
    // A remembered name counts as showing, so callers get the same answer before and after the
    // screen is registered.
    return m_looseShowing.contains(name);
}

void UIManager::playExit(const QString& name)
{
    // A name without a screen has no effects to play and is passed over.
    if (Screen* s = screen(name))
        s->PlayExit();
}

void UIManager::followOrientation(Screen* changed, bool shown)
{
    // A screen that appears brings its own orientation. When a portrait screen goes, portrait
    // stays only while another portrait screen is showing: with two up, hiding one changes nothing
    // and hiding the second turns to landscape. A landscape screen that goes leaves the
    // orientation alone. The screen going away has already cleared its showing flag, so it does
    // not count itself.
    bool portrait = m_portrait;
    if (shown)
        portrait = changed->portrait();
    else if (changed->portrait())
        portrait = std::any_of(m_order.cbegin(), m_order.cend(), [](Screen* s) { return s->showing() && s->portrait(); });
    // The device is asked to turn only on a real change.
    if (portrait == m_portrait)
        return;
    m_portrait = portrait;
    if (m_device)
        m_device->setOrientation(portrait ? Device::Orientation::Portrait : Device::Orientation::Landscape);
    emit orientationChanged();
}

} // namespace rummy
