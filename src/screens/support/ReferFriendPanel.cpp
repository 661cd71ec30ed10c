/*
 * Hands out the player's referral code by clipboard and the invitation text by share sheet.
 * Showing the panel starts the app's messageToSend task and reads the stored code; referFriend()
 * later shares whatever CacheMemory::ReferAFriend holds at that moment.
 */
#include "screens/support/ReferFriendPanel.h"

#include "foundation/CacheMemory.h"
#include "foundation/UiServices.h"
#include "platform/device/ShareSheet.h"
#include "foundation/StoredSettingsManager.h"

namespace rummy {

ReferFriendPanel::ReferFriendPanel(FrameLoop& loop, ShareSheet& share, QObject* parent)
    : Screen(loop, Screens::referFriendPanel, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Support/ReferFriendPanel.qml")),
             Orientation::Landscape, parent)
    , m_share(share)
    , m_shareMessage(loop, share, nullptr)
    , m_sliding(new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this))
    , m_notice(new ShortNotice(loop, this))
{
    addEffect(m_sliding);
    m_shareMessage.onShared = [this](bool shared) {
        // A false result is the copied outcome, the one case that gets a notice.
        if (!shared)
            m_notice->show(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Invitation copied")), 1.0);
    };
}

void ReferFriendPanel::onShown()
{
    if (messageToSend)
        m_fetch = loop().start(messageToSend());
    // Without a stored code m_code becomes empty, which CopyCodeIntoClipboard ignores, so no
    // "Copied Code!" appears for nothing.
    m_code = StoredSettingsManager::GetReferralCode().value_or(QString());
    emit changed();
}

void ReferFriendPanel::CopyCodeIntoClipboard(const QString& referralCode)
{
    if (!showing() || referralCode.isEmpty())
        return;
    m_share.copyText(referralCode);
    m_notice->show(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Copied Code!")), 1.0);
}

void ReferFriendPanel::referFriend()
{
    if (showing())
        m_shareMessage.OnAndroidTextSharingClick(CacheMemory::ReferAFriend);
}

void ReferFriendPanel::DisableReferFriend()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
