#pragma once
// Sharing a text (an invitation, a table code) through the device's share sheet
// with the app's subject and chooser title, one frame after the tap; and the
// rate-us page in the system browser.
#include "platform/Task.h"

#include <QString>
#include <functional>

namespace rummy {

class Device;
class FrameLoop;
class ShareSheet;

class ShareMessage
{
public:
    static inline const QString subject = QStringLiteral("Tavrenko");
    static inline const QString chooserTitle = QStringLiteral("Share Via");

    ShareMessage(FrameLoop& loop, ShareSheet& sheet, Device* device);

    // Told after each share: true when a chooser took the text, false when it was copied.
    std::function<void(bool shared)> onShared;

    void OnAndroidTextSharingClick(const QString& message);
    void OniOSTextSharingClick() {}
    // False when no rate-us page is configured or it cannot be opened.
    bool RateUs();
    static bool rateUsOffered();

private:
    Task ShareAndroidText(QString message);

    FrameLoop& m_loop;
    ShareSheet& m_sheet;
    Device* m_device;
    ScopedTask m_share;
};

} // namespace rummy
