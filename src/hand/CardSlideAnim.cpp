/*
 * Moves one card picture frame by frame, either out to a target or back to its home.
 * TakeOpenCard() and DiscardAnimation() only set up a flight; step() then advances it until
 * hasLanded() says it has arrived. The place is kept as an offset from home, and publish() passes
 * on just the changes that can be seen.
 */
#include "hand/CardSlideAnim.h"

#include "platform/Rounding.h"
#include "platform/SmoothDamp.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace rummy {

CardSlideAnim::CardSlideAnim(QString defaultSprite, bool isFinishCard, QObject* parent)
    : QObject(parent), DefaultSprite(std::move(defaultSprite)), IsFinishCard(isFinishCard), m_sprite(DefaultSprite)
{
}

bool CardSlideAnim::hasLanded(double distance)
{
    return roundHalfToEven(distance) <= 0;
}

void CardSlideAnim::setFinish(bool finish)
{
    if (setAnimationFinish)
        setAnimationFinish(finish);
}

void CardSlideAnim::TakeOpenCard(QPointF target)
{
    // A running discard is not interrupted: the take request is dropped.
    if (DiscardAnim)
        return;
    TargetPos = target;
    velocity = {};
    TakingAnim = true;
    setFinish(false);
}

void CardSlideAnim::DiscardAnimation(QPointF source)
{
    // A running take keeps its course, but the grouping is reported below in either case.
    if (!TakingAnim) {
        setWorldPosition(source);
        velocity = {};
        DiscardAnim = true;
        setFinish(false);
    }
    if (reportGrouping)
        reportGrouping();
}

void CardSlideAnim::CheckForDiscardAnimStatus()
{
    if (!hideOnLanding || !DiscardAnim)
        return;
    m_local = {};
    publish();
    setFinish(true);
    // Cleared before setVisible(false), which calls back into this method; the guard at the top
    // then ends the recursion.
    DiscardAnim = false;
    setVisible(false);
}

void CardSlideAnim::publish()
{
    const QPointF drawn(std::round(position().x()), std::round(position().y()));
    const double scale = std::round(m_scale * 100.0) / 100.0;
    if (drawn == m_drawnPosition && scale == m_drawnScale)
        return;
    m_drawnPosition = drawn;
    m_drawnScale = scale;
    emit moved();
}

void CardSlideAnim::SetOpenCardSprite(const QString& sprite)
{
    if (m_sprite == sprite)
        return;
    m_sprite = sprite;
    emit changed();
}

void CardSlideAnim::setHome(QPointF home)
{
    const QPointF world = position();
    m_home = home;
    // In flight it keeps its place on screen; at rest it moves with its home.
    if (inFlight())
        m_local = world - m_home;
    publish();
}

void CardSlideAnim::setWorldPosition(QPointF world)
{
    m_local = world - m_home;
    publish();
}

void CardSlideAnim::setVisible(bool visible)
{
    // A finish card coming out of hiding gets its default picture back, so a caller must set the
    // face after showing it.
    if (visible && IsFinishCard && !m_visible)
        m_sprite = DefaultSprite;
    if (m_visible != visible) {
        m_visible = visible;
        emit changed();
    }
    if (!visible)
        CheckForDiscardAnimStatus();
}

void CardSlideAnim::step(double dt)
{
    if (TakingAnim) {
        const QPointF goal = TargetPos + offset;
        const QPointF world = smoothDamp(position(), goal, velocity, time, dt);
        m_local = world - m_home;
        // Closes a share dt of the gap each step: from 1.0 towards 1.4 with dt 0.02 gives 1.008.
        // The cap at 1 prevents overshoot after a long frame.
        m_scale += (EndingScale - m_scale) * std::min(1.0, dt);
        publish();
        if (hasLanded(QLineF(world, goal).length())) {
            m_local = {};
            m_scale = 1.0;
            publish();
            // The flight is marked as over before the hooks run, so onTakeLanded finds this card
            // no longer taking.
            TakingAnim = false;
            if (hideOnLanding)
                setVisible(false);
            setFinish(true);
            if (onTakeLanded)
                onTakeLanded();
        }
        return;
    }
    if (DiscardAnim) {
        m_local = smoothDamp(m_local, QPointF(), velocity, time, dt);
        // Much quicker than while taking: dt 0.02 closes 0.32 of the gap, and from 0.0625 up the
        // whole of it.
        m_scale += (1.0 - m_scale) * std::min(1.0, 16.0 * dt);
        publish();
        if (hasLanded(QLineF(m_local, QPointF()).length())) {
            setFinish(true);
            DiscardAnim = false;
            if (hideOnLanding)
                setVisible(false);
        }
    }
}

} // namespace rummy
