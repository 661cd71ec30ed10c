#pragma once
// The desktop Google sign-in: the OAuth 2.0 authorization-code flow with PKCE in the
// system browser, the code caught by a listener on a loopback port, the token endpoint
// reached over TLS that trusts the configured CA. `openBrowser` opens the sign-in page
// (the system browser by default; a test plays the browser instead) and says whether
// one opened: when none does, the sign-in fails at once. When the browser hands the
// sign-in back, the app's window comes to the front and the tab says it can be closed.
#include "platform/google/GoogleSignInLayer.h"

#include <QObject>
#include <QUrl>
#include <memory>

class QOAuth2AuthorizationCodeFlow;

namespace rummy {

class DesktopGoogleSignIn : public QObject, public GoogleSignInLayer
{
public:
    explicit DesktopGoogleSignIn(QObject* parent = nullptr);
    ~DesktopGoogleSignIn() override;

    void signIn(const GoogleConfig& config, std::function<void(const GoogleResult&)> done) override;
    void signOut() override;
    void disconnect() override;

    std::function<bool(const QUrl&)> openBrowser;

    static inline const QString callbackPage = QStringLiteral(
        "The sign-in went back to the Rummy app. You can close this tab and return to the app.");

private:
    void finish(const GoogleResult& result);

    QOAuth2AuthorizationCodeFlow* m_flow = nullptr;
    std::function<void(const GoogleResult&)> m_done;
};

} // namespace rummy
