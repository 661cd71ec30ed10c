/*
 * Steps a radial fill up and down from a coroutine that starts when the lights are shown and is
 * stopped when they are hidden.
 */
#include "effects/LightsAnimation.h"

namespace rummy {

LightsAnimation::LightsAnimation(FrameLoop& loop, int children, double fps, double multiplier, bool looping,
                                 QObject* parent)
    : QObject(parent)
    , IsLooping(looping)
    , fps(fps)
    , Multipler(multiplier)
    , m_loop(loop)
    , m_children(children)
{
}

void LightsAnimation::setShown(bool shown)
{
    m_shown = shown;
    if (shown)
        m_task = m_loop.start(run(this));
    else
        m_task.stop();
}

void LightsAnimation::stepOnce(double dt)
{
    // The fill is not clamped. With a step of 0.1, going down from 0.05 gives -0.05, which turns
    // the direction, and the next step brings it back to 0.05.
    m_fill += (m_down ? -1.0 : 1.0) * Multipler * dt;
    if (m_fill < 0.0) {
        m_down = false;
        m_clockwise = !m_clockwise;
    } else if (m_fill > 1.0) {
        m_down = true;
    }
    ++m_steps;
    emit fillChanged();
}

Task LightsAnimation::run(LightsAnimation* self)
{
    co_await nextFrame();
    // Checked ahead of the loop because the wait between steps divides by fps.
    if (!self->m_shown || self->fps <= 0)
        co_return;
    // The test on m_children matters when looping: with no children the body never waits, and the
    // loop would spin without giving the frame back.
    do {
        for (int i = 0; i < self->m_children; ++i) {
            // Uses the current frame's time, not the 1/fps wait: at 60 frames a second each step
            // moves Multipler/60, whatever fps is.
            self->stepOnce(self->m_loop.deltaTime());
            co_await seconds(1.0 / self->fps);
        }
    } while (self->IsLooping && self->m_children > 0);
}

} // namespace rummy
