#pragma once
// The Google road of the sign-in and registration screens. A successful Google sign-in
// goes on to the e-mail sign-in with the account's ID token; an account without a
// verified mobile number then meets the code pop-up, which asks for the number. The
// status line keeps the last five lines, each after a line break; a failure or a
// cancel also leaves one line for the player.
#include "platform/google/GoogleSignInLayer.h"

#include <QObject>
#include <QStringList>

namespace rummy {

class APIManager;
class FrameLoop;
class UiServices;
class VerificationPopUpview;

class GoogleLogin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(QString problemText READ problemText NOTIFY statusChanged)
    Q_PROPERTY(bool available READ available CONSTANT)
    // While the browser holds the road: "Continue in your browser…" with Cancel.
    Q_PROPERTY(bool waitingForBrowser READ waitingForBrowser NOTIFY statusChanged)

public:
    static constexpr int kLines = 5;

    GoogleLogin(FrameLoop& loop, APIManager& api, UiServices& ui, VerificationPopUpview& popUp, GoogleSignInLayer& layer,
                GoogleConfig config, QObject* parent = nullptr);

    QString webClientId() const { return m_config.webClientId; }
    bool available() const { return !m_config.webClientId.isEmpty() && !m_config.authorizationUrl.isEmpty(); }
    QString statusText() const;
    // One line for the sign-in screens when the last Google sign-in failed or was
    // cancelled; empty once another starts or one succeeds.
    QString problemText() const { return m_problem; }
    const QStringList& messages() const { return m_messages; }

    bool waitingForBrowser() const { return m_waiting; }
    // Set by the app: the name the player gave Google, offered as their table name.
    std::function<void(const QString& name)> nameGiven;

    Q_INVOKABLE void OnSignIn();
    // The player gave up on the browser: the road closes, nothing comes back from it.
    Q_INVOKABLE void CancelSignIn();
    void OnSignOut();
    void OnDisconnect();
    void AddStatusText(const QString& line);
    void onResult(const GoogleResult& result);

signals:
    void statusChanged();

private:
    FrameLoop& m_loop;
    APIManager& m_api;
    UiServices& m_ui;
    VerificationPopUpview& m_popUp;
    GoogleSignInLayer& m_layer;
    GoogleConfig m_config;
    QStringList m_messages;
    QString m_problem;
    bool m_waiting = false;
};

} // namespace rummy
