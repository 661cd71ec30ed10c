#pragma once
// The Android share sheet: a text sent through the system's chooser (ACTION_SEND with
// the subject and the chooser's title), and the clipboard for copying. Built only for
// Android.
#include "platform/device/ShareSheet.h"

namespace rummy {

class AndroidShareSheet : public ShareSheet
{
public:
    void copyText(const QString& text) override;
    bool shareText(const QString& text) override;
    bool shareText(const QString& text, const QString& subject, const QString& chooserTitle) override;
};

} // namespace rummy
