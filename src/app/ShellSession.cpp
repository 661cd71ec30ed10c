#include "app/ShellSession.h"

#include "app/GameRoomScreen.h"
#include "app/LiveClient.h"
#include "app/QuickPlay.h"
#include "effects/SlidingEffect.h"
#include "foundation/DeploymentSettings.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/Logging.h"
#include "platform/device/DesktopLocationService.h"
#include "platform/device/QtDevice.h"
#include "platform/device/QtSoundPlayer.h"
#include "platform/settings/IniSettingsStore.h"
#include "shell/AudioController.h"
#include "screens/account/ChangePasswordPanelView.h"
#include "screens/account/ForgotPasswordView.h"
#include "screens/account/GoogleLogin.h"
#include "platform/google/DesktopGoogleSignIn.h"
#include "screens/account/ProfilePanelView.h"
#include "screens/account/LoginView.h"
#include "screens/account/RegisterView.h"
#include "screens/account/UpdateUsernamePopUp.h"
#include "shell/PictureCache.h"
#include "shell/PictureProvider.h"
#include "screens/account/VerificationPopUpview.h"
#include "webapi/APIManager.h"
#include "shell/SplashView.h"

#include <QQmlEngine>

namespace rummy {

namespace {

const QString kSignInFailed = QStringLiteral("Could not sign in. Check your connection and try again.");

std::optional<double> number(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

DesktopLocationConfig locationConfig(const DeploymentSettings& s)
{
    DesktopLocationConfig c;
    c.permissionAnswers = s.locationPermission.split(QLatin1Char(','), Qt::SkipEmptyParts);
    c.enabled = s.locationEnabled;
    c.latitude = number(s.latitude);
    c.longitude = number(s.longitude);
    c.nmeaFile = s.nmeaFile;
    return c;
}

} // namespace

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
    registerScreens();
}

ShellSession::~ShellSession()
{
    SlidingEffect::setSlideHook({});
    if (m_client) {
        ApiScreens screens = m_client->api().screens();
        if (screens.verificationPopUp == m_verification) {
            screens.verificationPopUp = nullptr;
            m_client->api().setScreens(screens);
        }
    }
    m_signIn.stop();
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
    m_lobby = new QuickPlay(*m_client, &ui);
    ui.registerScreen(m_lobby);
    ui.registerScreen(new GameRoomScreen(*m_client, &ui));
    m_pictures = new PictureCache(m_loop, api, this);
    m_usernamePopUp = new UpdateUsernamePopUp(m_loop, api, ui, *m_pictures, &ui);
    m_profile = new ProfilePanelView(m_loop, api, ui, *m_pictures, *m_usernamePopUp, &ui);
    ui.registerScreen(m_profile);
    // Pop-ups last: they draw over every screen.
    ui.registerScreen(new ForgotPasswordView(m_loop, api, ui, &ui));
    ui.registerScreen(new ChangePasswordPanelView(m_loop, api, ui, &ui));
    m_verification = new VerificationPopUpview(m_loop, api, ui, &ui);
    ui.registerScreen(m_verification);
    // Over the code pop-up, which may still be leaving when a new account's name is asked.
    ui.registerScreen(m_usernamePopUp);
    ApiScreens screens = api.screens();
    screens.verificationPopUp = m_verification;
    api.setScreens(screens);

    if (!m_layers.google)
        m_layers.google = std::make_unique<DesktopGoogleSignIn>();
    const DeploymentSettings& settings = DeploymentSettings::current();
    m_google = new GoogleLogin(m_loop, api, ui, *m_verification, *m_layers.google,
                               GoogleConfig{settings.googleClientId, settings.googleAuthUrl, settings.googleTokenUrl,
                                            settings.caFile},
                               this);
    m_login->setGoogleLogin(m_google);
    m_register->setGoogleLogin(m_google);
}

void ShellSession::start()
{
    m_client->ui().UiChangesOnKickEvent();
}

void ShellSession::playAsGuest()
{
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
    return {{QStringLiteral("manager"), QVariant::fromValue<QObject*>(&m_client->ui())},
            {QStringLiteral("audio"), QVariant::fromValue<QObject*>(m_audio.get())}};
}

ShellSession::Layers ShellSession::realLayers()
{
    Layers layers;
    layers.store = std::make_unique<IniSettingsStore>(IniSettingsStore::defaultPath(), makeKeychainVault());
    layers.device = std::make_unique<QtDevice>();
    layers.location = std::make_unique<DesktopLocationService>(locationConfig(DeploymentSettings::current()));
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
    session->prepare(context.engine);
    session->start();
    SceneSetup setup;
    setup.source = QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/Shell.qml"));
    setup.initialProperties = session->sceneProperties();
    return setup;
}

} // namespace rummy
