#pragma once
// One run of the client as players meet it: the settings store, the device
// layers, the live client, the sound bank, and every screen registered with
// the screen manager; start() makes the start-up decision (splash or sign-in).
#include "platform/SceneSetup.h"
#include "platform/device/ImagePicker.h"
#include "platform/device/ShareSheet.h"
#include "platform/google/GoogleSignInLayer.h"
#include "platform/Task.h"

#include <QObject>

class QQmlEngine;
#include <memory>

namespace rummy {

class AudioController;
class CommonWebView;
class TableAudio;
class WalletScreens;
class AccountScreens;
class Device;
class FrameLoop;
class GoogleLogin;
class LiveClient;
class LoginView;
class RegisterView;
class PictureCache;
class ProfilePanelView;
class UpdateUsernamePopUp;
class ResetPasswordPanelView;
class VerificationPopUpview;
class LocationService;
class GameOverReturn;
class LobbyView;
class OnGoingGameList;
class DealRummyView;
class GameListView;
class PointRummyView;
class PoolRummyView;
class PrivateTableView;
class TournamentView;
class FortuneWheel;
class AdsManager;
class GameRoomScreen;
class ReplayEntries;
class ThemeChanger;
class SettingsStore;
class SoundPlayerFactory;
class SplashView;

class ShellSession : public QObject
{
    Q_OBJECT

public:
    struct Layers
    {
        std::unique_ptr<SettingsStore> store;
        std::unique_ptr<Device> device;             // may be null
        std::unique_ptr<LocationService> location; // may be null
        std::unique_ptr<SoundPlayerFactory> sounds;
        std::unique_ptr<GoogleSignInLayer> google; // null: the desktop sign-in
        std::unique_ptr<ShareSheet> share;         // null: the clipboard
        std::unique_ptr<ImagePicker> picker;       // null: the window's picture dialog
    };

    ShellSession(FrameLoop& loop, Layers layers, QObject* parent = nullptr);
    ~ShellSession() override;

    // The "shell" scene, the default of `rummy [--settings FILE]`.
    static SceneSetup scene(SceneContext& context);
    // The real layers of this machine: INI store and keychain, Qt device,
    // Qt Positioning (or the fixed position of the settings), QSoundEffect.
    static Layers realLayers();

    void start();
    // Gives the engine that draws this session its picture provider.
    void prepare(QQmlEngine& engine);
    // A guest sign-in without the sign-in screen (the tests and the monkey start here).
    void playAsGuest();

    LiveClient& client() { return *m_client; }
    LobbyView& lobby() { return *m_lobby; }
    PointRummyView& points() { return *m_points; }
    PoolRummyView& pool() { return *m_pool; }
    GameListView& gameList() { return *m_gameList; }
    DealRummyView& deals() { return *m_deals; }
    PrivateTableView& privateTables() { return *m_privateTables; }
    OnGoingGameList& onGoingGames() { return *m_onGoing; }
    TournamentView& tournaments() { return *m_tournaments; }
    FortuneWheel& wheel() { return *m_wheel; }
    AdsManager& ads() { return *m_ads; }
    ThemeChanger& theme() { return *m_theme; }
    GameOverReturn& gameOver() { return *m_gameOver; }
    SplashView& splash() { return *m_splash; }
    LoginView& login() { return *m_login; }
    VerificationPopUpview& verification() { return *m_verification; }
    ResetPasswordPanelView& resetPassword() { return *m_resetPassword; }
    UpdateUsernamePopUp& usernamePopUp() { return *m_usernamePopUp; }
    ProfilePanelView& profile() { return *m_profile; }
    GoogleSignInLayer& googleLayer() { return *m_layers.google; }
    GoogleLogin& google() { return *m_google; }
    AudioController& audio() { return *m_audio; }
    CommonWebView& webView() { return *m_webView; }
    WalletScreens& wallet() { return *m_wallet; }
    ReplayEntries& replays() { return *m_replays; }
    AccountScreens& account() { return *m_account; }
    Device* device() { return m_layers.device.get(); }
    QVariantMap sceneProperties();

private:
    void registerScreens();
    void registerLobby();
    void wireAccountScope();
    void registerTournaments();
    void registerWheel();
    void registerTheme();
    Task guestSignIn();
    Task registerFor(QString tournamentId);

    FrameLoop& m_loop;
    Layers m_layers;
    std::unique_ptr<LiveClient> m_client;
    std::unique_ptr<AudioController> m_audio;
    std::unique_ptr<TableAudio> m_tableAudio;
    LobbyView* m_lobby = nullptr;
    CommonWebView* m_webView = nullptr;
    WalletScreens* m_wallet = nullptr;
    AccountScreens* m_account = nullptr;
    PointRummyView* m_points = nullptr;
    PoolRummyView* m_pool = nullptr;
    GameListView* m_gameList = nullptr;
    DealRummyView* m_deals = nullptr;
    PrivateTableView* m_privateTables = nullptr;
    OnGoingGameList* m_onGoing = nullptr;
    TournamentView* m_tournaments = nullptr;
    FortuneWheel* m_wheel = nullptr;
    AdsManager* m_ads = nullptr;
    GameRoomScreen* m_room = nullptr;
    ReplayEntries* m_replays = nullptr;
    ThemeChanger* m_theme = nullptr;
    bool m_adsStarted = false;
    GameOverReturn* m_gameOver = nullptr;
    class RunningTableReturn* m_tableReturn = nullptr;
    SplashView* m_splash = nullptr;
    LoginView* m_login = nullptr;
    RegisterView* m_register = nullptr;
    VerificationPopUpview* m_verification = nullptr;
    ResetPasswordPanelView* m_resetPassword = nullptr;
    UpdateUsernamePopUp* m_usernamePopUp = nullptr;
    PictureCache* m_pictures = nullptr;
    ProfilePanelView* m_profile = nullptr;
    GoogleLogin* m_google = nullptr;
    ScopedTask m_signIn;
};

} // namespace rummy
