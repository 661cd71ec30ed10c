#include "platform/FrameDriver.h"

#include "platform/FrameLoop.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace rummy {

namespace {
// A window that has not rendered for this long is treated as off screen.
constexpr qint64 windowSilenceMs = 50;
} // namespace

FrameDriver::FrameDriver(FrameLoop& loop, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FrameDriver::onTimer);
}

bool FrameDriver::windowFramesPaced()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void FrameDriver::followWindow(QQuickWindow* window)
{
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    m_sinceWindowFrame.invalidate();
    if (!window)
        return;
    // Emitted on the GUI thread with every render loop, before the scene syncs.
    connect(window, &QQuickWindow::afterAnimating, this, &FrameDriver::onWindowFrame);
    window->update();
}

void FrameDriver::start(int hz)
{
    m_timer.start(1000 / qMax(1, hz));
}

void FrameDriver::stop()
{
    m_timer.stop();
}

void FrameDriver::onWindowFrame()
{
    m_sinceWindowFrame.start();
    stepOnce();
    if (m_window)
        m_window->update(); // ask for the next frame: the loop runs continuously
}

void FrameDriver::onTimer()
{
    if (m_window && m_sinceWindowFrame.isValid() && m_sinceWindowFrame.elapsed() < windowSilenceMs)
        return;
    stepOnce();
}

void FrameDriver::stepOnce()
{
    if (m_beforeStep)
        m_beforeStep();
    m_loop.step();
    emit stepped(m_loop.frameCount());
}

} // namespace rummy
