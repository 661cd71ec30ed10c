#pragma once
// The Android Google sign-in: the platform's credential manager asked for a Google ID
// token through the Java bridge app.rummy.client.GoogleSignInBridge, which answers
// through a native method on its own thread; the answer is handed to the Qt thread
// that asked. Built only for Android.
#include "platform/google/GoogleSignInLayer.h"

#include <QObject>
#include <QPointer>

namespace rummy {

class AndroidGoogleSignIn : public QObject, public GoogleSignInLayer
{
public:
    explicit AndroidGoogleSignIn(QObject* parent = nullptr);
    ~AndroidGoogleSignIn() override;

    void signIn(const GoogleConfig& config, std::function<void(const GoogleResult&)> done) override;
    void signOut() override;
    void disconnect() override;

    // From the bridge (any thread): the answer to the sign-in of `request`.
    static void deliver(qint64 request, const GoogleResult& result);

private:
    std::function<void(const GoogleResult&)> m_done;
    qint64 m_request = 0; // the sign-in waiting for its answer; 0 when none
};

} // namespace rummy
