/*
 * Runs a Google sign-in and passes its account on to the e-mail sign-in. OnSignIn() starts the
 * layer, and onResult() receives the outcome, including the cancel that CancelSignIn() makes
 * itself. The waiting flag, the problem line and the status lines share one change signal, sent by
 * AddStatusText(), so the first two must be set before it is called.
 */
#include "screens/account/GoogleLogin.h"

#include "foundation/UiServices.h"
#include "platform/FrameLoop.h"
#include "platform/Logging.h"
#include "screens/account/VerificationPopUpview.h"
#include "webapi/APIManager.h"

#include <QCoreApplication>

namespace rummy {

GoogleLogin::GoogleLogin(FrameLoop& loop, APIManager& api, UiServices& ui, VerificationPopUpview& popUp,
                         GoogleSignInLayer& layer, GoogleConfig config, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_api(api)
    , m_ui(ui)
    , m_popUp(popUp)
    , m_layer(layer)
    , m_config(std::move(config))
{
}

QString GoogleLogin::statusText() const
{
    QString text;
    for (const QString& line : m_messages)
        text += QLatin1Char('\n') + line;
    return text;
}

void GoogleLogin::AddStatusText(const QString& line)
{
    m_messages.append(line);
    // A sixth line pushes out the oldest.
    while (m_messages.size() > kLines)
        m_messages.removeFirst();
    emit statusChanged();
}

void GoogleLogin::OnSignIn()
{
    if (!available()) {
        m_ui.showAlert(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Google sign-in is unavailable.")));
        return;
    }
    m_problem.clear();
    m_waiting = true;
    AddStatusText(QStringLiteral("Calling SignIn"));
    m_layer.signIn(m_config, [this](const GoogleResult& r) { onResult(r); });
}

void GoogleLogin::CancelSignIn()
{
    // Without a sign-in under way there is nothing to cancel, and a false "cancelled" line would
    // appear.
    if (!m_waiting)
        return;
    m_layer.signOut();
    // The result is made by hand so that this cancel takes the same path as one reported by the
    // layer.
    onResult(GoogleResult{GoogleResult::Kind::Cancelled, {}, {}, {}, {}, {}});
}

void GoogleLogin::onResult(const GoogleResult& r)
{
    m_waiting = false;
    switch (r.kind) {
    case GoogleResult::Kind::Failed:
        qCInfo(lcScreens) << "Google sign-in failed:" << r.statusCode << r.message;
        m_problem = r.message.isEmpty() ? QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Google sign-in failed. Please try again."))
                                        : QCoreApplication::translate("Texts", "Google sign-in failed: %1").arg(r.message);
        // The status code decides the wording of the status line; the player's line above depends
        // on the message alone.
        if (!r.statusCode.isEmpty())
            AddStatusText(QStringLiteral("Got Error: ") + r.statusCode + QLatin1Char(' ') + r.message);
        else
            AddStatusText(QStringLiteral("Got Unexpected Exception?!?") + r.message);
        return;
    case GoogleResult::Kind::Cancelled:
        qCInfo(lcScreens) << "Google sign-in cancelled";
        m_problem = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Google sign-in was cancelled."));
        AddStatusText(QStringLiteral("Canceled"));
        return;
    case GoogleResult::Kind::Account:
        break;
    }
    m_problem.clear();
    AddStatusText(QStringLiteral("Welcome: ") + r.displayName + QStringLiteral("!"));
    if (nameGiven && !r.displayName.isEmpty())
        nameGiven(r.displayName);
    // The lambda captures these two objects instead of this. A reference captured by reference
    // stays bound to its object after the function returns, so the pop-up and the services must
    // outlive the login task.
    VerificationPopUpview& popUp = m_popUp;
    UiServices& ui = m_ui;
    m_loop.start(m_api.EmailLogin(r.email, r.idToken, [&popUp, &ui] {
        // The pop-up is switched to its Google mode before it is shown.
        popUp.setGoogleSignIn();
        ui.showScreen(Screens::verificationPopUpView);
    }));
}

void GoogleLogin::OnSignOut() { m_layer.signOut(); }

void GoogleLogin::OnDisconnect() { m_layer.disconnect(); }

} // namespace rummy
