/*
 * Hands a text to the share sheet one frame after the request and opens the configured rate-us
 * page in the browser.
 */
#include "shell/ShareMessage.h"

#include "foundation/DeploymentSettings.h"
#include "platform/FrameLoop.h"
#include "platform/Logging.h"
#include "platform/device/Device.h"
#include "platform/device/ShareSheet.h"
#include "platform/http/QtHttpClient.h"

#include <QUrl>

namespace rummy {

ShareMessage::ShareMessage(FrameLoop& loop, ShareSheet& sheet, Device* device)
    : m_loop(loop)
    , m_sheet(sheet)
    , m_device(device)
{
}

void ShareMessage::OnAndroidTextSharingClick(const QString& message) { m_share = m_loop.start(ShareAndroidText(message)); }

// The message is taken by value because the caller's string may be gone when the task resumes on
// the next frame.
Task ShareMessage::ShareAndroidText(QString message)
{
    co_await nextFrame();
    const bool shared = m_sheet.shareText(message, subject, chooserTitle);
    if (onShared)
        onShared(shared);
}

bool ShareMessage::rateUsOffered()
{
    const QUrl page(DeploymentSettings::current().rateUsUrl);
    return !page.isEmpty() && QtHttpClient::isAllowedAddress(page);
}

bool ShareMessage::RateUs()
{
    // Checked again here, so a call without an offered page or without a device returns false.
    if (!rateUsOffered() || !m_device) {
        qCInfo(lcShell) << "no rate-us page to open";
        return false;
    }
    return m_device->openInBrowser(QUrl(DeploymentSettings::current().rateUsUrl));
}

} // namespace rummy
