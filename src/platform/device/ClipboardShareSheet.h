#pragma once
// The desktop's share sheet: the system clipboard for both copying and sharing.
#include "platform/device/ShareSheet.h"

namespace rummy {

class ClipboardShareSheet : public ShareSheet
{
public:
    void copyText(const QString& text) override;
    bool shareText(const QString& text) override;
};

} // namespace rummy
