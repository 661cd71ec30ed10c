#pragma once
// What the app needs of a Google sign-in: configure it, sign in (cancelled, failed with
// a status and a message, or an account with its display name, e-mail and ID token),
// sign out, disconnect. Desktop builds sign in through the system browser; an Android
// build would put the platform's sign-in behind the same calls.
#include <QString>
#include <functional>

namespace rummy {

struct GoogleConfig
{
    QString webClientId;
    QString authorizationUrl;
    QString tokenUrl;
    QString caFile; // a PEM to trust for the token endpoint, empty for none
};

struct GoogleResult
{
    enum class Kind { Cancelled, Failed, Account };
    Kind kind = Kind::Failed;
    QString statusCode; // Failed: the status's name
    QString message;    // Failed: what went wrong
    QString displayName;
    QString email;
    QString idToken;
};

class GoogleSignInLayer
{
public:
    virtual ~GoogleSignInLayer() = default;
    // The result comes once, on the thread that asked.
    virtual void signIn(const GoogleConfig& config, std::function<void(const GoogleResult&)> done) = 0;
    virtual void signOut() = 0;
    virtual void disconnect() = 0;
};

} // namespace rummy
