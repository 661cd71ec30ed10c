#pragma once
// Common shape of the four timed panel effects: a progress i from 0 to 1,
// advanced each frame by dt / time after the effect's delay; the value applied
// is start + (end - start) * fraction(i). The frame after i reaches 1 the run
// finishes. A new run never cancels an earlier one: both go on to their end.
#include "platform/FrameLoop.h"
#include "platform/Task.h"

#include <QEasingCurve>
#include <QObject>
#include <functional>
#include <vector>

namespace rummy {

class TimedEffect : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    TimedEffect(FrameLoop& loop, double time, QObject* parent);
    ~TimedEffect() override;

    double time() const { return m_time; }
    bool running() const;
    int runsUnderWay() const;

    // What a screen plays when it shows and before it hides.
    virtual void playEntry() = 0;
    virtual void playExit() = 0;

signals:
    void runningChanged();

protected:
    struct Run
    {
        double delay = 0;
        bool firstStepAtOnce = false;   // no wait before the first step
        std::function<double(double i)> fraction;
        std::function<void(double fraction)> apply;
        std::function<void()> finish;   // the frame after the last step
    };
    void start(Run run);
    // The curve's value at i, clamped to 0..1.
    static double curved(const QEasingCurve& curve, double i);

private:
    static Task step(FrameLoop* loop, double time, Run run, TimedEffect* owner);
    void ended();

    FrameLoop& m_loop;
    double m_time;
    std::vector<ScopedTask> m_runs;
    int m_underWay = 0;
};

} // namespace rummy
