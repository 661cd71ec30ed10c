#pragma once
// Running lights: a radial fill that starts full and moves by Multipler * dt a
// step, `fps` steps a second, down first, turning at 0 (the fill direction
// flips) and at 1. A run has as many steps as the lights have children; it
// starts over when looping. Started whenever it is shown.
#include "platform/FrameLoop.h"

#include <QObject>

namespace rummy {

class LightsAnimation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double fill READ fill NOTIFY fillChanged)
    Q_PROPERTY(bool clockwise READ clockwise NOTIFY fillChanged)

public:
    LightsAnimation(FrameLoop& loop, int children, double fps, double multiplier, bool looping,
                    QObject* parent = nullptr);

    bool IsLooping;
    double fps;
    double Multipler;

    void setShown(bool shown);
    bool playing() const { return m_task.running(); }
    double fill() const { return m_fill; }
    bool clockwise() const { return m_clockwise; }
    int steps() const { return m_steps; }

signals:
    void fillChanged();

private:
    static Task run(LightsAnimation* self);
    void stepOnce(double dt);

    FrameLoop& m_loop;
    int m_children;
    bool m_shown = false;
    double m_fill = 1.0;
    bool m_down = true;
    bool m_clockwise = true;
    int m_steps = 0;
    ScopedTask m_task;
};

} // namespace rummy
