#pragma once
// Device on Qt: reachability from QNetworkInformation (read as up when no
// backend is available, so a desktop without one is never locked out), the
// browser through QDesktopServices. A desktop has no vibrator and keeps its
// window as it is; both are logged.
#include "platform/device/Device.h"

namespace rummy {

class QtDevice final : public Device
{
    Q_OBJECT

public:
    explicit QtDevice(QObject* parent = nullptr);

    bool networkReachable() const override;
    void vibrate() override;
    bool openInBrowser(const QUrl& url) override;
    void setOrientation(Orientation orientation) override;

private:
    bool m_haveBackend = false;
};

} // namespace rummy
