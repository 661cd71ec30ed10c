#pragma once
// Feeds frames to a FrameLoop.
//
// On demand (the app): the loop is stepped only when it needs it. While something
// moves, at the window's own frames (asking the window for the next one, at most
// once per refresh of its screen) or, with no window on screen, at the timer's rate; while only a time is due, once, by a
// timer at that time; otherwise not at all, until outside work or input wakes it.
// A window frame drawn for any other reason (a QML animation, a property change)
// also steps the loop.
//
// Continuous (screenshots, which count frames): every timer tick steps the loop,
// and a followed window is asked for a frame after every frame.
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
    ~FrameDriver() override;

    // Step at the frames the window renders.
    void followWindow(QQuickWindow* window);
    // False on headless platforms (offscreen, minimal), whose windows render
    // unthrottled: there the timer alone drives the loop.
    static bool windowFramesPaced();

    // Continuous: a step at every tick of a `hz` timer, also the fallback while
    // the window produces no frames.
    void start(int hz = 60);
    // On demand: steps only when the loop needs them; `hz` paces motion without a window.
    void startOnDemand(int hz = 60);
    void stop();
    bool onDemand() const { return m_onDemand; }
    // Runs just before each step (a manual clock advances here).
    void setBeforeStep(std::function<void()> beforeStep) { m_beforeStep = std::move(beforeStep); }

signals:
    void stepped(quint64 frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onWindowFrame();
    void onTimer();
    void stepOnce();
    void schedule();
    void requestWindowFrame();
    void askWindowForFrame();
    bool windowOnScreen() const;

    FrameLoop& m_loop;
    QPointer<QQuickWindow> m_window;
    QTimer m_timer;
    QElapsedTimer m_sinceWindowFrame;
    QElapsedTimer m_sinceStep;
    std::function<void()> m_beforeStep;
    int m_intervalMs = 16;
    bool m_running = false;
    bool m_onDemand = false;
    bool m_frameWanted = false; // what the last step asked for
    bool m_updateDue = false;   // the timer asks the window for its next frame
    qint64 m_frameIntervalMs = 16; // the display's refresh
};

} // namespace rummy
