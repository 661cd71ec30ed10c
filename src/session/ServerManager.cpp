/*
 * Keeps one game-server connection up and logged in to the zone, all driven by the frame loop: the
 * pump drains the client's queued events into the On... handlers, and a duty runs the reachability
 * check and the keep-alive. Initialise builds a fresh client; a successful connection goes through
 * the optional encryption set-up to LoginRequest, and a valid log-in opens the lobby and requests
 * its data. A failed or lost connection comes back to Initialise at once, by quick retries or by
 * the watchdog. A kick or a refused log-in ends at the sign-in screen.
 */
#include "session/ServerManager.h"

#include "foundation/Constants.h"
#include "foundation/DeploymentSettings.h"
#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "platform/Task.h"
#include "platform/settings/SettingsStore.h"

namespace rummy {

using sfs2x::SfsEvent;
using sfs2x::SfsEventType;

namespace {
ServerManager* g_instance = nullptr;

constexpr double kKeepAliveAfter = 10.0;    // s after the manager starts
constexpr double kAttemptPatience = 10.0;   // an attempt younger than this is left to finish
constexpr int kQuickRetries = 12;           // after a lost link: retries every kQuickRetrySeconds ...
constexpr double kQuickRetrySeconds = 0.25; // ... for about 3 s, then the once-a-second watchdog
const QString kNoNetwork = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please check your internet connection"));
}  // namespace

ServerManager::ServerManager(FrameLoop& loop, QObject* parent) : QObject(parent), loop_(loop)
{
    // A second manager returns before it registers a pump or duty or sets active_, which
    // Initialise and the destructor test, so it neither connects nor tears down what the first one
    // registered.
    if (g_instance) {
        qCWarning(lcSession) << "a second session manager gives way to the first";
        return;
    }
    g_instance = this;
    active_ = true;
    // The result tells the wallet whether a profile request was made: false before a log-in, when
    // nothing is sent.
    wallet_.fetch = [this] {
        if (!isLoggedIn())
            return false;
        UserProfileRequest({});
        return true;
    };
    startedAt_ = loop_.timeSinceStart();
    nextPingAt_ = startedAt_ + kKeepAliveAfter;
    // The pump looks sfs_ up on each run, because Initialise replaces the client.
    loop_.setPump([this] {
        if (sfs_)
            sfs_->processEvents();
    });
    duty_ = loop_.addDuty([this](double) { frame(); });
}

ServerManager::~ServerManager()
{
    if (!active_)
        return;
    loop_.removeDuty(duty_);
    loop_.setPump({});
    // Listeners go first, so that disconnecting cannot call back into a manager being destroyed.
    if (sfs_) {
        sfs_->removeAllListeners();
        sfs_->disconnect();
    }
    g_instance = nullptr;
}

ServerManager* ServerManager::instance() { return g_instance; }

bool ServerManager::showing(const QString& screen) const { return UiServices::instance()->isScreenShowing(screen); }

void ServerManager::frame()
{
    const double now = loop_.timeSinceStart();
    if (FrameLoop::wholeSecondDue(now, nextInternetCheck_))
        CheckInternetReachability();
    if (now >= nextPingAt_) {
        ClientPingingRequest();
        // Adding to the due time instead of to now keeps the rhythm from drifting: a ping due at
        // 12.0 and sent at 12.02 is next due at 13.0. After a long pause the missed pings are not
        // made up one by one: due at 12.0 but reached at 20.0, the next is due at 20.0, goes out
        // on the following frame, and the one after that is due at 21.0.
        nextPingAt_ = qMax(nextPingAt_ + 1.0, now);
    }
    // The watchdog's once-a-second check and the keep-alive wake the loop by a timer.
    loop_.wakeAt(nextInternetCheck_);
    loop_.wakeAt(nextPingAt_);
}

// ---- connect ----------------------------------------------------------------

void ServerManager::Initialise()
{
    if (!active_)
        return;
    if (sfs_) {
        sfs_->disconnect();
        sfs_->removeAllListeners();
        sfs_.reset();
    }
    sfs_ = std::make_unique<sfs2x::SfsClient>();
    // Events can arrive while the loop sleeps; waking it lets the pump deliver them.
    QObject::connect(sfs_.get(), &sfs2x::SfsClient::eventsQueued, this, [this] { loop_.wake(); });
    const std::pair<SfsEventType, void (ServerManager::*)(const SfsEvent&)> bindings[] = {
        {SfsEventType::Connection, &ServerManager::OnConnection},
        {SfsEventType::ConnectionRetry, &ServerManager::OnConnectionRetry},
        {SfsEventType::ConnectionResume, &ServerManager::OnConnectionResume},
        {SfsEventType::ConnectionLost, &ServerManager::OnConnectionLost},
        {SfsEventType::SocketError, &ServerManager::OnSocketError},
        {SfsEventType::Login, &ServerManager::OnSFSLogin},
        {SfsEventType::Logout, &ServerManager::OnSFSLogout},
        {SfsEventType::LoginError, &ServerManager::OnSFSLoginError},
        {SfsEventType::ExtensionResponse, &ServerManager::OnExtensionResponseHandler},
        {SfsEventType::CryptoInit, &ServerManager::OnCryptoInit},
    };
    // The member pointer is copied into each listener, since the bindings array is gone when this
    // method returns.
    for (const auto& [type, handler] : bindings)
        sfs_->addEventListener(type, [this, handler = handler](const SfsEvent& e) { (this->*handler)(e); });

    const DeploymentSettings& settings = DeploymentSettings::current();
    sfs2x::SfsConfig config;
    config.host = Constants::SERVER_DETAILS::Host();
    config.port = quint16(Constants::SERVER_DETAILS::TcpPort());
    config.zone = Constants::SERVER_DETAILS::Zone;
    config.httpsPort = quint16(settings.httpsPort);
    config.caFile = settings.caFile;
    config.debug = true;
    attemptStartedAt_ = loop_.timeSinceStart();
    ++connectAttempts_;
    qCInfo(lcSession) << "connecting to" << config.host << config.port;
    sfs_->connect(config);
}

bool ServerManager::attemptUnderWay() const
{
    // An attempt begun at 100.0 and still connecting counts as under way at 109.0 but not at
    // 110.5, when the watchdog may replace it. Initialise must therefore stamp attemptStartedAt_
    // for each new client.
    return sfs_ && sfs_->isConnecting() && loop_.timeSinceStart() - attemptStartedAt_ <= kAttemptPatience;
}

void ServerManager::OnConnection(const SfsEvent& e)
{
    if (e.params.getBool("success")) {
        // Success restores the immediate retry and cancels the remaining quick ones, so the next
        // failure starts the retry sequence afresh.
        immediateRetryUsed_ = false;
        quickRetriesLeft_ = 0;
        qCInfo(lcSession) << "connected";
        if (useEncryption_) {
            // Raised before the key exchange starts, so a LoginRequest made meanwhile stores its
            // callback and waits.
            cryptoPending_ = true;
            sfs_->initCrypto();
        } else
            LoginRequest();
        return;
    }
    qCInfo(lcSession) << "connection failed:" << e.params.getText("errorMessage");
    // A refused port fails in microseconds: retry at once only the first time,
    // then leave it to the watchdog's once-a-second check.
    if (!immediateRetryUsed_) {
        immediateRetryUsed_ = true;
        Initialise();
        return;
    }
    if (quickRetriesLeft_ > 0) {
        --quickRetriesLeft_;
        // The manager is passed as a parameter, not captured: a coroutine keeps its parameters in
        // its own frame, while the captures of this temporary lambda would be gone when it resumes
        // after the wait.
        quickRetry_ = ScopedTask(loop_.start([](ServerManager* self) -> Task {
            co_await seconds(kQuickRetrySeconds);
            // The watchdog may have connected or begun an attempt during the wait; a second
            // Initialise would throw that client away.
            if (!self->isConnected() && !self->attemptUnderWay())
                self->Initialise();
        }(this)));
    }
}

void ServerManager::OnCryptoInit(const SfsEvent& e)
{
    // Must be cleared before LoginRequest, which would otherwise go on waiting for the key.
    cryptoPending_ = false;
    if (e.params.getBool("success")) {
        LoginRequest();
        UiServices::instance()->hideLoader();
        return;
    }
    qCWarning(lcSession) << "encryption set-up failed:" << e.params.getText("errorMessage");
    // The exchange empties the member before the call, so the callback runs once at most and may
    // itself store a new one through LoginRequest.
    if (auto callback = std::exchange(OnSFSLoginCallback, nullptr))
        callback(false);
    signInScreen("encryption failed");
}

// ---- log-in -------------------------------------------------------------------

void ServerManager::LoginRequest(std::function<void(bool)> callback)
{
    if (!isConnected()) {
        if (callback)
            callback(false);
        return;
    }
    // A call without a callback, as after a reconnection, leaves the callback of a waiting sign-in
    // in place.
    if (callback)
        OnSFSLoginCallback = std::move(callback);
    // A sign-in that lands while the session key is on its way logs in once the key is
    // in place (OnCryptoInit); logging in now as well would be refused as a second log-in.
    if (cryptoPending_) {
        qCInfo(lcSession) << "zone log-in waits for the session key";
        return;
    }
    const auto token = StoredSettingsManager::GetAuthToken();
    if (!token) {
        qCInfo(lcSession) << "no stored auth_token: connected without a zone log-in";
        return;
    }
    qCInfo(lcSession) << "zone log-in with the stored auth_token";
    sfs_->login(*token, Constants::SERVER_DETAILS::ZonePassword(), Constants::SERVER_DETAILS::Zone);
}

void ServerManager::LogoutRequest()
{
    if (!isConnected()) {
        qCInfo(lcSession) << "not connected: no logout sent";
        return;
    }
    qCInfo(lcSession) << "zone logout";
    sfs_->logout();
}

void ServerManager::OnSFSLogin(const SfsEvent& e)
{
    const sfs2x::SfsObject* data = e.params.getObject("data");
    std::optional<Response<UserModel>> reply;
    // A log-in event alone is not success: its packet must also parse and carry a valid status.
    // Missing data leaves reply empty and counts as refused.
    if (data)
        reply = json::parse<Response<UserModel>>(data->getUtf8(Constants::KEYS::packet));
    auto callback = std::exchange(OnSFSLoginCallback, nullptr);
    if (!reply || !reply->isValid()) {
        qCInfo(lcSession) << "zone log-in refused, status" << (reply ? reply->status : QStringLiteral("(no reply data)"));
        if (callback)
            callback(false);
        signInScreen("log-in not valid");
        return;
    }
    qCInfo(lcSession) << "logged in to the zone";
    if (callback)
        callback(true);
    UiServices::instance()->showScreen(Screens::lobbyView);
    // The game-list reply brings a player who sits at a table back to it.
    hooks.requestTournamentList ? hooks.requestTournamentList() : TournamentListRequest({});
    // This call has no fallback and is skipped when unset, whereas the other three requests fall
    // back to the manager's own with an empty callback.
    if (hooks.webProfileCall)
        hooks.webProfileCall();
    hooks.requestGameList ? hooks.requestGameList() : GameListRequest({});
    hooks.requestCoinValue ? hooks.requestCoinValue() : GoldCoinValueRequestRequest({});
}

void ServerManager::OnSFSLoginError(const SfsEvent& e)
{
    // The server's message may quote the user name, which is the auth token: log the code only.
    qCWarning(lcSession) << "zone log-in error, code" << e.params.getInteger("errorCode");
    if (auto callback = std::exchange(OnSFSLoginCallback, nullptr))
        callback(false);
    signInScreen("log-in error");
}

void ServerManager::signInScreen(const char* why)
{
    qCInfo(lcSession) << "showing the sign-in screen:" << why;
    // A log-in refused after a reconnection: the account's lobby or table must not stay
    // under the sign-in screen (the next sign-in shows the lobby afresh).
    UiServices* ui = UiServices::instance();
    if (ui->isScreenShowing(Screens::lobbyView))
        ui->hideScreen(Screens::lobbyView);
    if (ui->isScreenShowing(Screens::gameRoom))
        ui->hideScreen(Screens::gameRoom);
    ui->showScreen(Screens::loginView);
}

void ServerManager::OnSFSLogout(const SfsEvent&)
{
    qCInfo(lcSession) << "logout confirmed";
    // The wallet and the waiting profile callbacks are cleared before the hooks run, so those find
    // nothing of the ended account here.
    wallet_.clear();
    profileWaiters_.clear();
    if (hooks.accountEnded)
        hooks.accountEnded();
    if (hooks.logoutView)
        hooks.logoutView();
    SettingsStore& store = SettingsStore::instance();
    if (store.hasKey(QStringLiteral("LastFortuneWheelSpin")))
        store.deleteKey(QStringLiteral("LastFortuneWheelSpin"));
}

// ---- loss, retry, resume --------------------------------------------------------

void ServerManager::OnConnectionLost(const SfsEvent& e)
{
    cryptoPending_ = false;
    profileWaiters_.clear(); // their replies went with the link
    const QString reason = e.params.getText("reason");
    qCInfo(lcSession) << "connection lost, reason" << reason;
    // The comparison ignores case, so "KICK" matches too. Any other reason keeps the stored token
    // and reconnects, which logs the player in again; a kick ends the account's session on this
    // device instead.
    if (reason.toLower() != QLatin1String("kick")) {
        // A network that drops usually comes back within seconds: look again often then.
        quickRetriesLeft_ = kQuickRetries;
        Initialise();
        return;
    }
    if (hooks.closeWebView)
        hooks.closeWebView();
    wallet_.clear();
    profileWaiters_.clear();
    if (hooks.accountEnded)
        hooks.accountEnded();
    SettingsStore& store = SettingsStore::instance();
    // The token has to go before the next connection: the watchdog still reconnects after a kick,
    // and LoginRequest would log in again with a token it found.
    for (const QString& key : {Constants::KEYS::auth_token, Constants::KEYS::bank_name, Constants::KEYS::account_number})
        store.deleteKey(key);
    store.save();
    UiServices* ui = UiServices::instance();
    // Tested before the sign-in screen is shown below; afterwards the condition would no longer
    // tell whether the player was already there.
    if (ui->isScreenShowing(Screens::loginView) && hooks.googleSignOut)
        hooks.googleSignOut();
    if (ui->isScreenShowing(Screens::lobbyView))
        ui->hideScreen(Screens::lobbyView);
    if (ui->isScreenShowing(Screens::gameRoom))
        ui->hideScreen(Screens::gameRoom);
    ui->showScreen(Screens::loginView);
}

void ServerManager::OnConnectionRetry(const SfsEvent&)
{
    qCInfo(lcSession) << "connection retry: connecting anew";
    Initialise();
}

void ServerManager::OnConnectionResume(const SfsEvent&) { qCDebug(lcSession) << "connection resumed"; }

void ServerManager::OnSocketError(const SfsEvent& e)
{
    qCDebug(lcSession) << "socket error:" << e.params.getText("errorMessage");
}

// ---- watchdog and keep-alive --------------------------------------------------------

void ServerManager::CheckInternetReachability()
{
    UiServices* ui = UiServices::instance();
    const bool network = hooks.networkReachable ? hooks.networkReachable() : true;
    if (!network) {
        // The check runs every second, so the loader doubles as a marker: while it stays up, the
        // message and clearGameStarted are not repeated.
        if (!ui->isLoaderShowing()) {
            ui->showLoader(kNoNetwork);
            if (hooks.clearGameStarted)
                hooks.clearGameStarted();
        }
        return;
    }
    // An attempt still under way is left alone unless it has hung for over 10 s.
    if (!isConnected() && !attemptUnderWay() && !ui->isScreenShowing(Screens::splashView))
        Initialise();
    // This is how the no-network loader goes away once the link is back. The test does not ask who
    // raised the loader.
    if (isConnected() && ui->isLoaderShowing())
        DelayOnReconnect();
}

void ServerManager::DelayOnReconnect()
{
    // The task captures nothing and reaches the loader through UiServices::instance(), so it does
    // not depend on this manager during its wait.
    loop_.start([]() -> Task {
        co_await seconds(1);
        UiServices::instance()->hideLoader();
    }());
}

void ServerManager::ClientPingingRequest()
{
    const bool network = hooks.networkReachable ? hooks.networkReachable() : true;
    // A ping that is skipped here is not queued; frame() moves the due time on either way.
    if (!(showing(Screens::gameRoom) || showing(Screens::lobbyView)) || !isConnected() || !network)
        return;
    sfs_->sendExtensionRequest(Constants::REQUEST::CLIENT_PINGING, {});
}

}  // namespace rummy
