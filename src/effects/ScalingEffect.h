#pragma once
// A pop-up growing from nothing to `scaleMultiplier` through its curve, and
// shrinking back along a straight line, 0.25 s each way. Invisible (scale 0)
// from the moment it is made until its entry runs.
#include "effects/TimedEffect.h"

namespace rummy {

class ScalingEffect : public TimedEffect
{
    Q_OBJECT
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)

public:
    static constexpr double duration = 0.25;

    explicit ScalingEffect(FrameLoop& loop, double scaleMultiplier = 1.0, QObject* parent = nullptr);

    QEasingCurve scalingCurve{QEasingCurve::OutCubic};
    double startDelay = 0;
    double endDelay = 0;

    double scale() const { return m_scale; }
    double finalScale() const { return m_final; }

    void EntryEffect();
    void ExitEffect();
    void playEntry() override { EntryEffect(); }
    void playExit() override { ExitEffect(); }

signals:
    void scaleChanged();

private:
    void setScale(double s);

    double m_final;
    double m_scale = 0.0;
};

} // namespace rummy
