/*
 * Answers the app's device calls with Qt: the constructor loads a network backend once and
 * remembers whether it can tell reachability. The getter and the change signal both go through
 * networkReachable(), so they follow the same rule.
 */
#include "platform/device/QtDevice.h"

#include "platform/Logging.h"

#include <QDesktopServices>
#include <QNetworkInformation>

#ifdef Q_OS_ANDROID
#include "platform/android/AndroidOrientation.h"
#endif

namespace rummy {

QtDevice::QtDevice(QObject* parent)
    : Device(parent)
{
    // The order matters: instance() is null until a backend has loaded, and && keeps the second
    // call from running then.
    m_haveBackend = QNetworkInformation::loadDefaultBackend()
                    && QNetworkInformation::instance()->supports(QNetworkInformation::Feature::Reachability);
    if (!m_haveBackend) {
        qCInfo(lcPlatform) << "no network information backend: the network reads as reachable";
        return;
    }
    // The signal's own value is ignored and the rule asked again, so a change from Online to Site
    // emits true a second time.
    connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this, [this] {
        emit reachabilityChanged(networkReachable());
    });
}

bool QtDevice::networkReachable() const
{
    if (!m_haveBackend)
        return true;
    const auto r = QNetworkInformation::instance()->reachability();
    // Unknown is not down: some backends never learn more.
    return r != QNetworkInformation::Reachability::Disconnected;
}

void QtDevice::vibrate()
{
    qCDebug(lcPlatform) << "vibrate (no vibrator on this device)";
}

bool QtDevice::openInBrowser(const QUrl& url)
{
    // False means no handler accepted the address, and the caller gets that answer back.
    const bool opened = QDesktopServices::openUrl(url);
    if (!opened)
        qCWarning(lcPlatform) << "no browser took" << url.toDisplayString();
    return opened;
}

void QtDevice::setOrientation(Orientation orientation)
{
    qCDebug(lcPlatform) << "orientation" << (orientation == Orientation::Portrait ? "portrait" : "landscape");
#ifdef Q_OS_ANDROID
    AndroidOrientation::request(orientation == Orientation::Landscape);
#endif
    // A desktop window keeps its shape; the screens lay themselves out in it.
}

} // namespace rummy
