#pragma once
// Time sources for the frame loop. Everything that moves or counts down reads
// time through a Clock, so tests can drive it by hand.
#include <QElapsedTimer>

namespace rummy {

class Clock
{
public:
    virtual ~Clock() = default;
    // Monotonic time in seconds; only differences matter.
    virtual double now() const = 0;
};

// A clock that moves only when told to; tests step frames with it.
class ManualClock : public Clock
{
public:
    explicit ManualClock(double start = 0.0) : m_now(start) {}
    double now() const override { return m_now; }
    void advance(double seconds) { m_now += seconds; }
    void set(double seconds) { m_now = seconds; }

private:
    double m_now;
};

// Wall time since construction, from a monotonic source.
class RealClock : public Clock
{
public:
    RealClock();
    double now() const override;

private:
    QElapsedTimer m_timer;
};

} // namespace rummy
