#pragma once
// The lobby's banner strip: the house's ads fetched once, each banner downloaded
// in turn 0.2 s apart, the strip advancing every few seconds; a tapped banner
// opens its link in the system browser.
#include "platform/FrameLoop.h"

#include <QObject>
#include <QStringList>

namespace rummy {

class APIManager;
class Device;
class PictureCache;

class AdsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList banners READ banners NOTIFY bannersChanged)
    Q_PROPERTY(int current READ current NOTIFY currentChanged)
    Q_PROPERTY(bool answered READ answered NOTIFY bannersChanged)

public:
    AdsManager(FrameLoop& loop, APIManager& api, PictureCache& pictures, Device* device, QObject* parent = nullptr);
    ~AdsManager() override;

    double AutoScrollTimeGap = 4.0;

    // The image sources of the banners loaded so far, in reply order.
    QStringList banners() const;
    const QStringList& AdImagespaths() const { return m_paths; }
    int current() const { return m_current; }
    // The house has answered the ads call (with banners or with none).
    bool answered() const { return m_answered; }

    // Fetches the ads (once; a later call fetches again).
    void Start();
    // The strip advances only while it is on screen.
    void setRunning(bool running)
    {
        m_running = running;
        m_loop.wake();
    }
    Q_INVOKABLE void MovetoNextSlide();
    Q_INVOKABLE void openBanner(int index);

signals:
    void bannersChanged();
    void currentChanged();

private:
    Task fetch();
    void tick(double dt);

    FrameLoop& m_loop;
    APIManager& m_api;
    PictureCache& m_pictures;
    Device* m_device;
    QStringList m_paths, m_links, m_loaded, m_loadedLinks;
    int m_current = 0;
    double m_scrollTimer = 0;
    double m_lastTick = 0;
    bool m_running = true;
    bool m_answered = false;
    FrameLoop::DutyId m_duty = 0;
    ScopedTask m_fetch;
};

} // namespace rummy
