#pragma once
// Refer a friend: the player's referral code, Copy (with "Copied Code!" for a
// second) and Share, which hands the invitation text the server wrote to the
// share sheet. Each showing asks the server for that text again.
#include "effects/SlidingEffect.h"
#include "shell/Screen.h"
#include "shell/ShareMessage.h"
#include "shell/ShortNotice.h"

#include <functional>

namespace rummy {

class ShareSheet;

class ReferFriendPanel : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QString refferalCode READ refferalCode NOTIFY changed)
    Q_PROPERTY(QObject* notice READ notice CONSTANT)

public:
    ReferFriendPanel(FrameLoop& loop, ShareSheet& share, QObject* parent = nullptr);

    // Set by the app: the refer-friend call that fills the invitation text.
    std::function<Task()> messageToSend;

    QObject* slidingEffect() const { return m_sliding; }
    QString refferalCode() const { return m_code; }
    ShortNotice* notice() const { return m_notice; }

    Q_INVOKABLE void copyReferCodeBtn() { CopyCodeIntoClipboard(m_code); }
    void CopyCodeIntoClipboard(const QString& referralCode);
    Q_INVOKABLE void referFriend();
    Q_INVOKABLE void DisableReferFriend();
    Q_INVOKABLE void backBtn() { DisableReferFriend(); }

signals:
    void changed();

protected:
    void onShown() override;

private:
    ShareSheet& m_share;
    ShareMessage m_shareMessage;
    SlidingEffect* m_sliding;
    ShortNotice* m_notice;
    QString m_code;
    ScopedTask m_fetch;
};

} // namespace rummy
