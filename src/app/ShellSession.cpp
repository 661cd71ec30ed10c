/*
 * Assembles the whole app for a run: it builds the client and audio on the supplied layers,
 * creates the screens, registers them in drawing order and joins them through callbacks and
 * signals. registerScreens() leads, calling registerLobby(), which in turn adds tournaments, wheel
 * and theme. Later registrations draw over earlier ones, so the order of the calls is part of the
 * behaviour. scene() builds a normal run and starts it, while previews construct a session and set
 * the UI themselves. The destructor takes the hooks back and deletes parts that call the client
 * before the client itself.
 */
#include "app/ShellSession.h"

#include "app/GameRoomScreen.h"
#include "app/ReplayEntries.h"
#include "foundation/LanguageChoice.h"
#include "app/RunningTableReturn.h"
#include "app/LiveClient.h"
#include "app/GameOverReturn.h"
#include "foundation/Constants.h"
#include "platform/device/ClipboardShareSheet.h"
#ifdef Q_OS_ANDROID
#include "platform/android/AndroidGoogleSignIn.h"
#include "platform/android/AndroidShareSheet.h"
#endif
#include "screens/lobby/DealRummyView.h"
#include "screens/lobby/GameListView.h"
#include "screens/lobby/LobbyView.h"
#include "screens/lobby/OnGoingGameList.h"
#include "screens/lobby/PointRummyView.h"
#include "screens/lobby/PoolRummyView.h"
#include "screens/lobby/PrivateTableGameSelectionView.h"
#include "screens/lobby/PrivateTableView.h"
#include "screens/lobby/SharePrivateTableCode.h"
#include "screens/lobby/TournamentView.h"
#include "effects/SlidingEffect.h"
#include "foundation/DeploymentSettings.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/Logging.h"
#include "platform/device/QtLocationService.h"
#include "platform/device/QtDevice.h"
#include "platform/device/QtSoundPlayer.h"
#include "platform/settings/IniSettingsStore.h"
#include "shell/AudioController.h"
#include "shell/AdsManager.h"
#include "shell/CommonWebView.h"
#include "shell/FortuneWheel.h"
#include "shell/ThemeChanger.h"
#include "table/GameSettingMenu.h"
#include "table/GameTableEventHandler.h"
#include "app/TableAudio.h"
#include "app/TableMenuPanel.h"
#include "app/AccountScreens.h"
#include "app/WalletScreens.h"
#include "platform/device/DialogImagePicker.h"
#include "screens/account/ChangePasswordPanelView.h"
#include "screens/account/ForgetPasswordOTPView.h"
#include "screens/account/ForgotPasswordView.h"
#include "screens/account/GoogleLogin.h"
#include "platform/google/DesktopGoogleSignIn.h"
#include "screens/account/ProfilePanelView.h"
#include "screens/account/LoginView.h"
#include "screens/account/RegisterView.h"
#include "screens/account/ResetPasswordPanelView.h"
#include "screens/account/UpdateUsernamePopUp.h"
#include "shell/PictureCache.h"
#include "shell/PictureProvider.h"
#include "screens/account/VerificationPopUpview.h"
#include "webapi/APIManager.h"
#include "shell/SplashView.h"

#include <QQmlEngine>

namespace rummy {

namespace {

const QString kSignInFailed = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Could not sign in. Check your connection and try again."));

// Empty or unreadable text gives nullopt, which keeps an unset coordinate apart from a real 0:
// "12.5" gives 12.5, "0" gives 0 and "" gives nothing.
std::optional<double> number(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

LocationConfig locationConfig(const DeploymentSettings& s)
{
    LocationConfig c;
    c.permissionAnswers = s.locationPermission.split(QLatin1Char(','), Qt::SkipEmptyParts);
    c.enabled = s.locationEnabled;
    c.latitude = number(s.latitude);
    c.longitude = number(s.longitude);
    c.nmeaFile = s.nmeaFile;
    return c;
}

} // namespace

// The client and audio are built from references and pointers into m_layers, so the layers must be
// initialised first and live longer than both. Store and sounds must be set because they are
// dereferenced here; device and location may be null.
ShellSession::ShellSession(FrameLoop& loop, Layers layers, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_layers(std::move(layers))
    , m_client(std::make_unique<LiveClient>(loop, *m_layers.store, DeploymentSettings::current().caFile,
                                            m_layers.device.get(), m_layers.location.get()))
    , m_audio(std::make_unique<AudioController>(*m_layers.sounds, m_layers.device.get()))
{
    // Panels slide with a sound while the lobby shows, except the account menu's.
    SlidingEffect::setSlideHook([this](const SlidingEffect& e) {
        if (!e.onAccountMenu && m_client->ui().isScreenShowing(Screens::lobbyView))
            m_audio->PlayPanelSlide();
    });
    // The table gets its sounds through a TableAudio built on m_audio, the hand through a callback
    // that passes a sound's name on. Both lead back to m_audio, so the destructor unhooks them
    // before it resets it.
    m_tableAudio = std::make_unique<TableAudio>(*m_audio);
    m_client->table().setAudio(m_tableAudio.get());
    m_client->hand().playSound = [this](const QString& name) { m_audio->audioManager.Play(name); };
    LanguageChoice::instance().start(*m_layers.store);
    registerScreens();
}

ShellSession::~ShellSession()
{
    // The slide hook is static and captures this session, so it must not stay behind for panels
    // that slide later.
    SlidingEffect::setSlideHook({});
    if (m_client) {
        ApiScreens screens = m_client->api().screens();
        // Taken back only if it is still this session's pop-up; one that has been set in its place
        // since then stays.
        if (screens.verificationPopUp == m_verification) {
            screens.verificationPopUp = nullptr;
            m_client->api().setScreens(screens);
        }
    }
    // guestSignIn() reads the client again when it resumes, so it has to end while the client
    // exists.
    m_signIn.stop();
    // Gone before the client they call: a banner download must not outlive the web client.
    delete m_replays;
    // The destructor of ReplayEntries still writes to the history panel it got from
    // m_wallet->games() and to the client's result panel, so its turn comes before m_wallet and
    // m_client.
    m_replays = nullptr;
    delete m_ads;
    m_ads = nullptr;
    delete m_account;
    m_account = nullptr;
    delete m_wallet;
    m_wallet = nullptr;
    m_client->table().setAudio(nullptr);
    m_client->hand().playSound = nullptr;
    m_audio.reset();
    m_client.reset();
}

void ShellSession::registerScreens()
{
    UIManager& ui = m_client->ui();
    m_splash = new SplashView(m_loop, [&ui] { ui.ConnectAndLogIn(); }, &ui);
    ui.registerScreen(m_splash);
    APIManager& api = m_client->api();
    m_login = new LoginView(m_loop, api, ui, &ui);
    ui.registerScreen(m_login);
    m_register = new RegisterView(m_loop, api, ui, &ui);
    ui.registerScreen(m_register);
    // Made ahead of registerLobby(), which passes it by reference to the lobby, the game room and
    // the wallet.
    m_pictures = new PictureCache(m_loop, api, this);
    registerLobby();
    m_ads = new AdsManager(m_loop, api, *m_pictures, m_layers.device.get(), this);
    m_lobby->setAds(m_ads);
    // The banners are fetched the first time the lobby shows.
    connect(m_lobby, &Screen::shown, m_ads, [this] {
        if (!m_adsStarted) {
            m_adsStarted = true;
            m_ads->Start();
        }
        m_ads->setRunning(true);
    });
    // Under the game room the strip stands still: its slides would keep frames coming.
    connect(m_lobby, &Screen::hidden, m_ads, [this] { m_ads->setRunning(false); });
    // Created here because the profile panel takes it by reference, but registered after the other
    // pop-ups of this method so that it draws above them.
    m_usernamePopUp = new UpdateUsernamePopUp(m_loop, api, ui, *m_pictures, &ui);
    m_profile = new ProfilePanelView(m_loop, api, ui, *m_pictures, *m_usernamePopUp, &ui);
    ui.registerScreen(m_profile);
    // Pop-ups last: they draw over every screen.
    ui.registerScreen(new ForgotPasswordView(m_loop, api, ui, &ui));
    ui.registerScreen(new ForgetPasswordOTPView(m_loop, ui, &ui));
    m_resetPassword = new ResetPasswordPanelView(m_loop, api, ui, &ui);
    ui.registerScreen(m_resetPassword);
    ui.registerScreen(new ChangePasswordPanelView(m_loop, api, ui, &ui));
    m_verification = new VerificationPopUpview(m_loop, api, ui, &ui);
    ui.registerScreen(m_verification);
    m_register->setVerificationPopUp(m_verification);
    // Over the code pop-up, which may still be leaving when a new account's name is asked.
    ui.registerScreen(m_usernamePopUp);
    // ApiScreens is read, changed and written back whole, so entries set elsewhere keep their
    // values.
    ApiScreens screens = api.screens();
    screens.verificationPopUp = m_verification;
    api.setScreens(screens);

    // A Google layer supplied by the caller wins; the platform's own is made just when none was
    // given. The share sheet and image picker follow the same rule in registerLobby().
    if (!m_layers.google)
#ifdef Q_OS_ANDROID
        m_layers.google = std::make_unique<AndroidGoogleSignIn>();
#else
        m_layers.google = std::make_unique<DesktopGoogleSignIn>();
#endif
    const DeploymentSettings& settings = DeploymentSettings::current();
    m_google = new GoogleLogin(m_loop, api, ui, *m_verification, *m_layers.google,
                               GoogleConfig{settings.googleClientId, settings.googleAuthUrl, settings.googleTokenUrl,
                                            settings.caFile},
                               this);
    m_google->nameGiven = [this](const QString& name) { m_usernamePopUp->proposeName(name); };
    m_login->setGoogleLogin(m_google);
    m_register->setGoogleLogin(m_google);
    wireAccountScope();
}

// Logout and kicks end the account, and every part that keeps something of it empties.
void ShellSession::wireAccountScope()
{
    AccountScope& account = m_client->accountScope();
    // The server's hook ends the account scope, and the scope's ended signal does the clearing. An
    // end that comes from elsewhere, such as a sign-in with another account, therefore empties the
    // same parts.
    m_client->server().hooks.accountEnded = [&account] { account.end(); };
    connect(&account, &AccountScope::ended, this, [this] {
        // The figures every money screen reads; logout and kicks empty it too, but a
        // sign-in as another account passes neither.
        m_client->server().wallet().clear();
        m_wallet->clearAccount();
        m_lobby->clearAccount();
        m_verification->clearAccount();
        m_usernamePopUp->clearAccount();
        m_tournaments->clearAccount();
    });
}

// The lobby and the screens it opens, then the game room over them, then the host's
// code panel over the game room.
void ShellSession::registerLobby()
{
    UIManager& ui = m_client->ui();
    GameTableEventHandler& table = m_client->table();
    m_lobby = new LobbyView(m_loop, ui, m_client->api(), *m_pictures, &ui);
    ui.registerScreen(m_lobby);
    m_privateTables = new PrivateTableView(m_loop, ui, &ui);
    ui.registerScreen(m_privateTables);
    m_points = new PointRummyView(m_loop, *m_lobby, &ui);
    // The pool view is created well before its registration because the private table's game
    // selection takes it by reference and is registered first.
    m_pool = new PoolRummyView(m_loop, *m_lobby, &ui);
    m_deals = new DealRummyView(m_loop, *m_lobby, &ui);
    ui.registerScreen(new PrivateTableGameSelectionView(m_loop, ui, *m_pool, &ui));
    ui.registerScreen(m_points);
    ui.registerScreen(m_pool);
    ui.registerScreen(m_deals);
    m_gameList = new GameListView(m_loop, *m_lobby, &ui);
    ui.registerScreen(m_gameList);
    m_onGoing = new OnGoingGameList(m_loop, ui, &ui);
    ui.registerScreen(m_onGoing);
    // Called at this point so that the tournament list draws above the lobby's lists and below the
    // game room.
    registerTournaments();
    m_room = new GameRoomScreen(*m_client, *m_pictures, &ui);
    ui.registerScreen(m_room);
    if (!m_layers.share)
#ifdef Q_OS_ANDROID
        m_layers.share = std::make_unique<AndroidShareSheet>();
#else
        m_layers.share = std::make_unique<ClipboardShareSheet>();
#endif
    ui.registerScreen(new SharePrivateTableCode(m_loop, *m_layers.share, &ui));
    // The in-app web page covers every screen below the pop-ups.
    m_webView = new CommonWebView(m_loop, ui, &ui);
    if (!m_layers.picker)
        m_layers.picker = std::make_unique<DialogImagePicker>();
    // The wallet takes the web view, the picker and the pictures by reference, so these exist by
    // now. The web view itself is registered further down, after the wallet panels and account
    // screens it has to cover.
    m_wallet = new WalletScreens({m_loop, *m_client, *m_lobby, *m_webView, *m_pictures, *m_layers.picker, *m_audio,
                                  m_layers.device.get()},
                                 this);
    m_wallet->registerPanels();
    m_replays = new ReplayEntries(*m_client, *m_room, m_wallet->games(), this);
    m_account = new AccountScreens(
        {m_loop, *m_client, *m_lobby, *m_wallet, *m_audio, *m_layers.share, *m_privateTables, m_layers.device.get(),
         m_tournaments}, this);
    m_account->registerScreens();
    ui.registerScreen(m_webView);
    registerWheel();
    registerTheme();
    // Pop-ups are registered in a second pass, after the web view, wheel and theme, so that they
    // draw above all three.
    m_wallet->registerPopUps();
    m_account->registerPopUps();
    m_client->server().hooks.closeWebView = [this] {
        m_webView->CloseWebView();
        m_webView->Hide();
    };
    m_lobby->howToPlay = [this] {
        m_webView->WebViewPanelViewEntryEffect(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "How to Play")), QUrl(Constants::URL::HOW_TO_PLAY()));
    };

    m_lobby->setPoolView(m_pool);
    m_lobby->setOnGoingGames(m_onGoing);
    m_lobby->resetTable = [&table] { table.ResetTable(); };
    m_lobby->clickSound = [this] { m_audio->Click(); };
    m_onGoing->gameStarted = [&table] { table.buttonStats()->isGameSarted = true; };
    m_client->server().hooks.cashSwitch = [this](bool paid) { m_lobby->Toggle_Changed(paid); };
    connect(m_lobby, &LobbyView::isPrivateTableChanged, this,
            [this, &table] { table.isPrivateTable = m_lobby->isPrivateTable(); });
    connect(m_client.get(), &LiveClient::gamesChanged, m_lobby, &LobbyView::refreshVariants);
    m_gameOver = new GameOverReturn(m_loop, table, *m_lobby, this);
    // Connected to gamesChanged after the lobby, and Qt runs slots in the order of connection: on
    // the first game list the lobby refreshes its variants before a join to the stored table is
    // sent.
    m_tableReturn = new RunningTableReturn(*m_client, *m_lobby, this);
}

// The tournament list follows the game server's pushes; registering is a web call.
void ShellSession::registerTournaments()
{
    UIManager& ui = m_client->ui();
    m_tournaments = new TournamentView(m_loop, ui, &ui);
    ui.registerScreen(m_tournaments);
    // The id travels by value into the coroutine, whose frame keeps it after this callback has
    // returned.
    m_tournaments->registerTournament = [this](QString id) { return registerFor(std::move(id)); };
    SessionHooks& hooks = m_client->server().hooks;
    hooks.tournamentsRefreshed = [this] { m_tournaments->RefreshTournaments(); };
    hooks.tournamentJoinedCountsUpdated = [this] { m_tournaments->UpdateTournamentJoinedPlayersCount(); };
    hooks.tournamentData = [this](const QList<TournamentListModel>& list) { m_tournaments->ChangeRegisterButtonVisibility(list); };
}

// The wheel over the lobby, with the house's prizes and period from the settings file.
void ShellSession::registerWheel()
{
    const DeploymentSettings& s = DeploymentSettings::current();
    FortuneWheel::Settings wheel;
    // Empty entries are dropped: "10,20,,50" gives three prizes, 10, 20 and 50.
    wheel.prizes = s.wheelPrizes.split(QLatin1Char(','), Qt::SkipEmptyParts);
    wheel.EachFreeSpinTime = s.freeSpinHours;
    wheel.PrizeAmount = s.wheelPrizeAmount;
    UIManager& ui = m_client->ui();
    m_wheel = new FortuneWheel(m_loop, *m_layers.store, wheel, {}, &ui);
    // A win is claimed through the lobby's RefreshCoins(), which gets the wheel's own answer
    // callback; its result goes back to the wheel.
    m_wheel->claimCoins = [this](int coins, std::function<void(const Response<CoinCredit>&)> answered) {
        return m_lobby->RefreshCoins(coins, std::move(answered));
    };
    m_wheel->playSpin = [this] { m_audio->OnSpinWheel(); };
    m_wheel->playWin = [this] { m_audio->OnFortuneWin(); };
    m_wheel->stopSounds = [this] { m_audio->StopSounds(); };
    ui.registerScreen(m_wheel);
}

// The table's theme panel follows the table menu's theme entry both ways.
void ShellSession::registerTheme()
{
    UIManager& ui = m_client->ui();
    m_theme = new ThemeChanger(m_loop, &ui);
    ui.registerScreen(m_theme);
    m_room->setTheme(m_theme);
    // The card flying from the closed deck wears the theme's back too.
    auto followBack = [this] { m_client->hand().setCardBack(m_theme->cardBack()); };
    connect(m_theme, &ThemeChanger::themeChanged, this, followBack);
    // Called once by hand because connecting reports later changes only; without it the hand would
    // not get the current back until the first theme change.
    followBack();
    // So do the hand's faces with the deck options.
    auto followDeck = [this] { m_client->hand().setFaceFolder(m_theme->faceFolder()); };
    connect(m_theme, &ThemeChanger::deckChanged, this, followDeck);
    followDeck();
    GameSettingMenu* menu = m_client->table().tableHeader()->menu();
    followTableMenu(*menu, &GameSettingMenu::themePanelVisible, *m_theme, ui,
                    [this] { m_theme->DisableThemeChnagePanelPanelView(); });
    m_theme->closed = [menu] { menu->closeThemePanel(); };
}

// An entry fee may be taken: the wallet is asked again once the house has answered.
Task ShellSession::registerFor(QString tournamentId)
{
    // Made apart from the co_await: g++ 12 destroys a lambda made inside a co_await
    // expression twice, and this one holds a string.
    Task call = m_client->api().RegisterTournament(tournamentId,
                                                   [this, tournamentId] { m_tournaments->markRegistered(tournamentId); });
    // The callback above marks the tournament registered; the wallet refresh below runs whatever
    // the house answered, since this coroutine does not look at the outcome.
    co_await std::move(call);
    m_client->server().wallet().refresh();
}

void ShellSession::start()
{
    // A new session opens through the same UI step that is named for a kick; previews leave
    // start() out and choose their screen themselves.
    m_client->ui().UiChangesOnKickEvent();
}

void ShellSession::playAsGuest()
{
    // A second press during a running sign-in is ignored, so at most one guest login started from
    // here is under way at a time.
    if (m_signIn.running())
        return;
    m_signIn = m_loop.start(guestSignIn());
}

Task ShellSession::guestSignIn()
{
    co_await m_client->api().LoginAsGuest();
    // A valid reply stored the token and handed over to EnableLobby(); the web
    // layer already alerted a refusal, a transport failure is ours to tell.
    UIManager& ui = m_client->ui();
    if (!StoredSettingsManager::GetAuthToken() && !ui.isAlertShowing())
        ui.showAlert(kSignInFailed);
}

QVariantMap ShellSession::sceneProperties()
{
    // QML gets plain pointers to objects the session keeps owning. imagePicker is null when the
    // picker layer is of another type than DialogImagePicker, because the cast then yields null.
    return {{QStringLiteral("manager"), QVariant::fromValue<QObject*>(&m_client->ui())},
            {QStringLiteral("audio"), QVariant::fromValue<QObject*>(m_audio.get())},
            {QStringLiteral("imagePicker"), QVariant::fromValue<QObject*>(dynamic_cast<DialogImagePicker*>(m_layers.picker.get()))}};
}

ShellSession::Layers ShellSession::realLayers()
{
    Layers layers;
    // Share sheet, picker and Google sign-in are left empty here; registerLobby() and
    // registerScreens() fill in the platform's own.
    layers.store = std::make_unique<IniSettingsStore>(IniSettingsStore::defaultPath(), makeKeychainVault());
    layers.device = std::make_unique<QtDevice>();
    layers.location = std::make_unique<QtLocationService>(locationConfig(DeploymentSettings::current()));
    layers.sounds = std::make_unique<QtSoundPlayerFactory>();
    return layers;
}

void ShellSession::prepare(QQmlEngine& engine)
{
    engine.addImageProvider(QStringLiteral("pictures"), new PictureProvider(*m_pictures));
}

SceneSetup ShellSession::scene(SceneContext& context)
{
    const DeploymentSettings& settings = DeploymentSettings::current();
    if (settings.zonePassword.isEmpty())
        qCWarning(lcApp) << "no zone password in the settings" << settings.loadedFrom
                         << "- start the client with --settings <house data>/client.ini";
    auto* session = new ShellSession(context.loop, realLayers(), context.owner);
    // The provider has to be registered before the QML loads, which can happen only once this
    // function has returned its source, so that the first pictures resolve.
    session->prepare(context.engine);
    session->start();
    SceneSetup setup;
    setup.source = QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/Shell.qml"));
    setup.initialProperties = session->sceneProperties();
    return setup;
}

} // namespace rummy
