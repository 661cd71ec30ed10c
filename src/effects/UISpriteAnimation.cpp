/*
 * Steps an index through a list of pictures in a coroutine on the frame loop, signalling
 * imageChanged at each step.
 */
#include "effects/UISpriteAnimation.h"

namespace rummy {

UISpriteAnimation::UISpriteAnimation(FrameLoop& loop, QStringList sprites, double fps, bool looping, QObject* parent)
    : QObject(parent)
    , IsLooping(looping)
    , fps(fps)
    , m_loop(loop)
    , m_sprites(std::move(sprites))
{
}

void UISpriteAnimation::StartAnimation()
{
    m_task = m_loop.start(run(this));
}

Task UISpriteAnimation::run(UISpriteAnimation* self)
{
    co_await nextFrame();
    if (!self->shown || self->m_sprites.isEmpty() || self->fps <= 0)
        co_return;
    do {
        for (int i = 0; i < self->m_sprites.size(); ++i) {
            self->m_frame = i;
            emit self->imageChanged();
            // fps is read again for each picture; at 20 each stays 0.05 s, the last one included.
            co_await seconds(1.0 / self->fps);
        }
    } while (self->IsLooping);
}

} // namespace rummy
