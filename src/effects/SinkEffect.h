#pragma once
// A panel sinking in from `scaleFactor` to full size and back out, 0.25 s each
// way, with no delay: the first step runs in the frame it is started. Closing
// hides the panel when it ends.
#include "effects/TimedEffect.h"

namespace rummy {

class SinkEffect : public TimedEffect
{
    Q_OBJECT
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)

public:
    static constexpr double duration = 0.25;

    SinkEffect(FrameLoop& loop, double scaleFactor, QObject* parent = nullptr);

    QEasingCurve scaleCurve{QEasingCurve::OutQuad};

    double scale() const { return m_scale; }
    bool visible() const { return m_visible; }

    void OpeningAction();
    void ClosingAction();
    void playEntry() override { OpeningAction(); }
    void playExit() override { ClosingAction(); }

signals:
    void scaleChanged();
    void visibleChanged();

private:
    void setScale(double s);
    void setVisible(bool v);

    double m_initial;
    double m_scale;
    bool m_visible = true;
};

} // namespace rummy
