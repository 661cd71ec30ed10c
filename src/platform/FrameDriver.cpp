#include "platform/FrameDriver.h"

#include "platform/FrameLoop.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <cmath>

namespace rummy {

namespace {
// A window that has not rendered for this long is treated as off screen.
constexpr qint64 windowSilenceMs = 50;
// What a window takes from an update request to its frame where nothing waits for
// the display (the platform's default delay, as under Xvfb).
constexpr qint64 updateDelayMs = 5;

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::Expose:
    case QEvent::Resize:
        return true;
    default:
        return false;
    }
}
} // namespace

FrameDriver::FrameDriver(FrameLoop& loop, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FrameDriver::onTimer);
}

FrameDriver::~FrameDriver()
{
    if (m_onDemand)
        m_loop.setWakeListener({});
}

bool FrameDriver::windowFramesPaced()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void FrameDriver::followWindow(QQuickWindow* window)
{
    if (m_window) {
        disconnect(m_window, nullptr, this, nullptr);
        m_window->removeEventFilter(this);
    }
    m_window = window;
    m_sinceWindowFrame.invalidate();
    if (!window)
        return;
    if (QScreen* screen = window->screen(); screen && screen->refreshRate() >= 1)
        m_frameIntervalMs = qint64(std::floor(1000.0 / screen->refreshRate()));
    // Emitted on the GUI thread with every render loop, before the scene syncs.
    connect(window, &QQuickWindow::afterAnimating, this, &FrameDriver::onWindowFrame);
    window->installEventFilter(this);
    window->update();
}

void FrameDriver::start(int hz)
{
    m_onDemand = false;
    m_running = true;
    m_intervalMs = 1000 / qMax(1, hz);
    m_loop.setWakeListener({});
    m_timer.setSingleShot(false);
    m_timer.start(m_intervalMs);
}

void FrameDriver::startOnDemand(int hz)
{
    m_onDemand = true;
    m_running = true;
    m_intervalMs = 1000 / qMax(1, hz);
    m_timer.setSingleShot(true);
    m_loop.setWakeListener([this] { schedule(); });
    m_loop.wake(); // the first step: whatever starts with the app asks for what it needs
}

void FrameDriver::stop()
{
    m_running = false;
    m_updateDue = false;
    m_timer.stop();
    if (m_onDemand)
        m_loop.setWakeListener({});
}

bool FrameDriver::eventFilter(QObject* watched, QEvent* event)
{
    // Input under way: a step follows every input event, frames follow what it moves.
    if (m_onDemand && m_running && watched == m_window && isInput(event->type()))
        m_loop.wake();
    return QObject::eventFilter(watched, event);
}

bool FrameDriver::windowOnScreen() const
{
    return m_window && m_window->isExposed();
}

void FrameDriver::onWindowFrame()
{
    m_sinceWindowFrame.start();
    // A window that presents without waiting for the display draws a frame for what
    // the last step changed at once: motion steps at the display's refresh, not at
    // every such frame (each step would make the next one).
    if (m_onDemand && m_frameWanted && m_sinceStep.isValid()
        && m_sinceStep.elapsed() < m_frameIntervalMs - updateDelayMs) {
        schedule();
        return;
    }
    stepOnce();
    if (m_window && !m_onDemand)
        m_window->update(); // ask for the next frame: the loop runs continuously
}

void FrameDriver::onTimer()
{
    if (m_updateDue) {
        m_updateDue = false;
        if (windowOnScreen()) {
            askWindowForFrame();
            return;
        }
    }
    if (!m_onDemand) {
        if (m_window && m_sinceWindowFrame.isValid() && m_sinceWindowFrame.elapsed() < windowSilenceMs)
            return;
        stepOnce();
        return;
    }
    stepOnce();
}

void FrameDriver::stepOnce()
{
    if (m_onDemand && !m_frameWanted)
        m_loop.limitNextTimeStep(m_intervalMs / 1000.0); // after a sleep motion starts with one frame
    if (m_beforeStep)
        m_beforeStep();
    m_sinceStep.start();
    m_loop.step();
    emit stepped(m_loop.frameCount());
    if (m_onDemand)
        schedule();
}

void FrameDriver::schedule()
{
    if (!m_running || !m_onDemand)
        return;
    m_updateDue = false;
    m_frameWanted = m_loop.frameWanted();
    if (m_loop.wakePending()) {
        m_timer.start(0);
    } else if (m_frameWanted) {
        if (windowOnScreen()) {
            requestWindowFrame();
        } else {
            m_timer.start(m_intervalMs);
        }
    } else if (const auto due = m_loop.nextWakeTime()) {
        const double ms = std::ceil((*due - m_loop.timeNow()) * 1000.0);
        m_timer.start(int(std::clamp(ms, 0.0, 3.6e6)));
    } else {
        m_timer.stop();
    }
}

void FrameDriver::requestWindowFrame()
{
    // At most one step per refresh of the display. A window that presents without
    // waiting for it (no vsync, as under Xvfb) would otherwise draw every frame it is
    // asked for, some 170 a second; one that waits is asked no later than now.
    const qint64 since = m_sinceStep.isValid() ? m_sinceStep.elapsed() : m_frameIntervalMs;
    const qint64 wait = m_frameIntervalMs - updateDelayMs - since;
    if (wait <= 0) {
        askWindowForFrame();
        return;
    }
    m_updateDue = true;
    m_timer.start(int(wait));
}

void FrameDriver::askWindowForFrame()
{
    m_window->update();
    m_timer.start(windowSilenceMs); // the window may draw nothing (covered, hidden)
}

} // namespace rummy
