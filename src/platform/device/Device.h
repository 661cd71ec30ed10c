#pragma once
// The phone services the shell needs: network reachability, vibration, the
// system browser and the screen orientation. QtDevice is the real one.
#include <QObject>
#include <QUrl>

namespace rummy {

class Device : public QObject
{
    Q_OBJECT

public:
    enum class Orientation { Portrait, Landscape };

    using QObject::QObject;
    virtual bool networkReachable() const = 0;
    virtual void vibrate() = 0;
    // Opens `url` outside the app; false when nothing could take it.
    virtual bool openInBrowser(const QUrl& url) = 0;
    virtual void setOrientation(Orientation orientation) = 0;

signals:
    void reachabilityChanged(bool reachable);
};

} // namespace rummy
