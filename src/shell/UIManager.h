#pragma once
// The screen manager: holds every screen by its name, the alert pop-up and the
// loader, and is the UI services of the process (lower folders show, hide and
// ask about screens by name through it). It runs the app's road: the start-up
// decision, the hand-over from a sign-in to the session (EnableLobby), the
// return to the sign-in screen on logout, the lists fetched after a log-in with
// the re-join of a running table, and the upgrade pop-ups.
//
// It also holds the one input rule of the window: the top showing screen (the
// last registered of those showing) takes pointer, key and focus input unless
// the alert, the loader or an upgrade pop-up is over it, and while it closes
// nobody does; every screen under it takes none, and one under an opaque
// showing screen is not drawn.
#include "foundation/UiServices.h"
#include "platform/device/Device.h"
#include "session/BaseView.h"
#include "shell/AlerPopUp.h"
#include "shell/Loader.h"
#include "shell/Screen.h"
#include "shell/UpgradPopUp.h"
#include "webapi/ApiScreens.h"

#include <QHash>
#include <QSet>
#include <memory>

namespace rummy {

class APIManager;
class ServerManager;

class UIManager : public QObject, public UiServices, public ScreenManagerHooks
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> screens READ screenObjects NOTIFY screensChanged)
    Q_PROPERTY(QList<QObject*> upgradePopUps READ upgradeObjects NOTIFY upgradePopUpsChanged)
    Q_PROPERTY(QObject* alertPopUp READ alertObject CONSTANT)
    Q_PROPERTY(QObject* loader READ loaderObject CONSTANT)
    Q_PROPERTY(bool portrait READ portrait NOTIFY orientationChanged)
    Q_PROPERTY(bool networkDown READ networkDown NOTIFY networkChanged)
    Q_PROPERTY(QObject* topScreen READ topScreenObject NOTIFY inputOwnerChanged)
    Q_PROPERTY(QString inputOwner READ inputOwner NOTIFY inputOwnerChanged)

public:
    // Installs itself as the UI services (and the first as instance()).
    UIManager(FrameLoop& loop, Device* device, QObject* parent = nullptr);
    ~UIManager() override;
    static UIManager* instance();

    // The session and the web API whose hooks this manager fills.
    void attach(ServerManager& server, APIManager& api);
    // Screens are made once and kept; the first registered lies lowest.
    void registerScreen(Screen* screen);
    Screen* screen(const QString& name) const { return m_screens.value(name); }

    // The start-up decision (once, at launch).
    void UiChangesOnKickEvent();
    // Application pause or resume: the splash shows again at the next launch.
    void onApplicationStateChanged(bool active);

    void FetchGameList();
    void GetCoinValue();
    void FetchTournamentList();
    // The session's connect and zone log-in (or the log-in alone when connected).
    void ConnectAndLogIn();
    void EnableLobby() override;
    void LogoutView();
    void ShowUpgradePanel() override;

    // ---- UiServices ----
    void showScreen(const QString& name) override;
    void hideScreen(const QString& name) override;
    bool isScreenShowing(const QString& name) const override;
    void playExit(const QString& name) override;
    void showAlert(const QString& message) override { m_alert.ShowView(message); }
    void showAlert(const QString& message, Action accept, const QString& acceptTitle, Action reject = {},
                   const QString& rejectTitle = {}) override
    {
        m_alert.ShowView(message, std::move(accept), acceptTitle, std::move(reject), rejectTitle);
    }
    void closeAlert() override
    {
        if (!m_alert.standing())
            m_alert.OnReject();
    }
    void showStandingAlert(const QString& message, Action accept, const QString& acceptTitle, Action reject,
                           const QString& rejectTitle) override
    {
        m_alert.ShowStandingView(message, std::move(accept), acceptTitle, std::move(reject), rejectTitle);
    }
    void closeStandingAlert(bool accepted) override
    {
        if (!m_alert.standing())
            return;
        accepted ? m_alert.OnAccept() : m_alert.OnReject();
    }
    bool isAlertShowing() const override { return m_alert.showing(); }
    void showLoader(const QString& caption) override { m_loader.ShowLoader(caption); }
    void hideLoader() override { m_loader.HideLoader(); }
    bool isLoaderShowing() const override { return m_loader.showing(); }

    AlerPopUp& alertPopUp() { return m_alert; }
    Loader& loader() { return m_loader; }
    const QList<UpgradPopUp*>& upgradePopUps() const { return m_upgrades; }
    bool portrait() const { return m_portrait; }
    bool networkDown() const { return m_networkDown; }
    int splashShowCount() const { return m_splashShowCount; }

    // The top showing screen, or null.
    Screen* topScreen() const { return m_top; }
    // Who takes input now: "alert", "loader", "upgrade", the top screen's name, or
    // empty (nothing shows, or the top screen is on its way out).
    QString inputOwner() const override { return m_inputOwner; }
    static inline const QString alertOwner = QStringLiteral("alert");
    static inline const QString loaderOwner = QStringLiteral("loader");
    static inline const QString upgradeOwner = QStringLiteral("upgrade");

signals:
    void screensChanged();
    void screenShowingChanged(const QString& name);
    void upgradePopUpsChanged();
    void orientationChanged();
    void networkChanged();
    void inputOwnerChanged();

private:
    QList<QObject*> screenObjects() const;
    QList<QObject*> upgradeObjects() const;
    QObject* alertObject() { return &m_alert; }
    QObject* loaderObject() { return &m_loader; }
    QObject* topScreenObject() const { return m_top; }
    void updateInput();
    void followOrientation(Screen* screen, bool shown);
    static Task enableLobby(UIManager* self);
    static Task logoutEffect(UIManager* self);

    FrameLoop& m_loop;
    Device* m_device;
    ServerManager* m_server = nullptr;
    APIManager* m_api = nullptr;
    UiServices* m_previous;
    AlerPopUp m_alert;
    Loader m_loader;
    BaseView m_joiner;
    QHash<QString, Screen*> m_screens;
    QList<Screen*> m_order;
    QSet<QString> m_looseShowing; // names with no screen object yet
    QList<UpgradPopUp*> m_upgrades;
    Screen* m_top = nullptr;
    QString m_inputOwner;
    int m_splashShowCount = 0;
    bool m_portrait = true;
    bool m_networkDown = false;
    ScopedTask m_enableLobby;
    ScopedTask m_logout;
};

} // namespace rummy
