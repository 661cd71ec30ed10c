#pragma once
// A panel sliding between the position it had when made and `finalPosition`,
// 0.275 s each way. Every start of a slide goes through the slide-sound hook,
// which the shell points at the panel-slide sound.
#include "effects/TimedEffect.h"

#include <QPointF>

namespace rummy {

class SlidingEffect : public TimedEffect
{
    Q_OBJECT
    Q_PROPERTY(QPointF position READ position NOTIFY positionChanged)
    Q_PROPERTY(double x READ x NOTIFY positionChanged)
    Q_PROPERTY(double y READ y NOTIFY positionChanged)

public:
    static constexpr double duration = 0.275;
    using SlideHook = std::function<void(const SlidingEffect&)>;

    SlidingEffect(FrameLoop& loop, QPointF initialPosition, QPointF finalPosition, QObject* parent = nullptr);

    QEasingCurve slideCurve{QEasingCurve::OutCubic};
    double startDelay = 0;
    double exitDelay = 0;
    bool onAccountMenu = false; // the account menu slides without the sound

    QPointF initialPosition() const { return m_initial; }
    QPointF finalPosition() const { return m_final; }
    QPointF position() const { return m_position; }
    double x() const { return m_position.x(); }
    double y() const { return m_position.y(); }

    void EntryEffect();
    void ExitEffect();
    void playEntry() override { EntryEffect(); }
    void playExit() override { ExitEffect(); }

    static void setSlideHook(SlideHook hook);

signals:
    void positionChanged();

private:
    void slide(QPointF from, QPointF to, double delay);

    QPointF m_initial;
    QPointF m_final;
    QPointF m_position;
};

} // namespace rummy
