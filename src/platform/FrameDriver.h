#pragma once
// Feeds frames to a FrameLoop: from a window's own frames while it is on screen,
// from a 60 Hz timer otherwise (headless, or while the window is hidden), so the
// watchdog and timers keep running either way.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QQuickWindow;

namespace rummy {

class FrameLoop;

class FrameDriver : public QObject
{
    Q_OBJECT

public:
    explicit FrameDriver(FrameLoop& loop, QObject* parent = nullptr);

    // Step once per frame the window renders and keep it rendering.
    void followWindow(QQuickWindow* window);
    // False on headless platforms (offscreen, minimal), whose windows render
    // unthrottled: there the timer alone drives the loop.
    static bool windowFramesPaced();

    // Timer frames, also the fallback while the window produces none.
    void start(int hz = 60);
    void stop();
    // Runs just before each step (a manual clock advances here).
    void setBeforeStep(std::function<void()> beforeStep) { m_beforeStep = std::move(beforeStep); }

signals:
    void stepped(quint64 frame);

private:
    void onWindowFrame();
    void onTimer();
    void stepOnce();

    FrameLoop& m_loop;
    QPointer<QQuickWindow> m_window;
    QTimer m_timer;
    QElapsedTimer m_sinceWindowFrame;
    std::function<void()> m_beforeStep;
};

} // namespace rummy
