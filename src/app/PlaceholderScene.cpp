/*
 * Keeps three card offsets and a status line moving on the frame loop for QML to draw. The loop
 * calls onFrame(), which eases the offsets, rebuilds the text, emits changed() and asks for the
 * next frame.
 */
#include "app/PlaceholderScene.h"

#include "platform/SmoothDamp.h"

#include <cmath>

namespace rummy {

PlaceholderScene::PlaceholderScene(FrameLoop& loop, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_duty(loop.addDuty([this](double dt) { onFrame(dt); }))
{
}

PlaceholderScene::~PlaceholderScene()
{
    m_loop.removeDuty(m_duty);
}

QVariantList PlaceholderScene::cardOffsets() const
{
    return {m_offsets[0], m_offsets[1], m_offsets[2]};
}

void PlaceholderScene::onFrame(double dt)
{
    // The lifted card moves one place to the right every second.
    const int lifted = static_cast<int>(std::floor(m_loop.timeSinceStart())) % int(m_offsets.size());
    // At 4.2 s the lifted index is 4 % 3 = 1, so the middle card eases toward -40 while its
    // neighbours return to 0.
    for (std::size_t i = 0; i < m_offsets.size(); ++i) {
        const double target = int(i) == lifted ? lift : 0.0;
        m_offsets[i] = smoothDamp(m_offsets[i], target, m_velocities[i], smoothTime, dt);
    }
    m_status = QStringLiteral("frame %1  ·  %2 s").arg(m_loop.frameCount()).arg(m_loop.timeSinceStart(), 0, 'f', 2);
    emit changed();
    m_loop.requestFrame(); // the preview moves all the time
}

} // namespace rummy
