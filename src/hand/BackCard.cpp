/*
 * Flies one pooled card back from its origin to a seat's target by blending offset, angle and
 * scale on the frame loop, or places it there at once when there is no loop. Starting a flight
 * leaves visibility alone, so the card has to be shown separately; reset stops the flight and
 * hides it.
 */
#include "hand/BackCard.h"

#include "platform/Easing.h"
#include "platform/FrameLoop.h"
#include "platform/Tween.h"

namespace rummy {

BackCard::BackCard(FrameLoop* loop, QPointF spawn, QObject* parent) : QObject(parent), m_loop(loop), m_origin(spawn) {}

void BackCard::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit moved();
}

void BackCard::setOrigin(QPointF origin)
{
    m_origin = origin;
    emit moved();
}

void BackCard::OnCardSpawn(const BackCardAnim& target, const QEasingCurve& ease)
{
    m_local = {};
    m_rotation = 0;
    // The flight works in offsets from the origin: origin (100, 50) and target (300, 250) give
    // (200, 200). Moving the origin mid-flight therefore shifts the landing point too.
    const QPointF toLocal = target.CardEndTarget - m_origin;
    const double startScale = m_scale;
    emit moved();
    FrameLoop* loop = m_loop;
    if (!loop) {
        m_local = toLocal;
        m_rotation = target.CardEndRotation;
        m_scale = target.CardEndSize;
        emit moved();
        return;
    }
    m_flight = loop->start(animate(animationTime, ease, [this, toLocal, target, startScale](double f) {
        m_local = lerp(QPointF(), toLocal, f);
        m_rotation = lerp(0.0, target.CardEndRotation, f);
        m_scale = lerp(startScale, target.CardEndSize, f);
        emit moved();
    }));
}

void BackCard::reset()
{
    m_flight.stop();
    m_local = {};
    m_rotation = 0;
    m_scale = 1;
    m_visible = false;
    emit moved();
}

} // namespace rummy
