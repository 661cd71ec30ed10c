#pragma once
// A backdrop fading from transparent black to the colour it was made with
// (ChangeColor) and back (SetInitialColor), 0.25 s after `startDelay`. Each run
// ends on the exact end colour; a backdrop never faded in stays transparent.
#include "effects/TimedEffect.h"

#include <QColor>

namespace rummy {

class FadingColorEffect : public TimedEffect
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)

public:
    static constexpr double duration = 0.25;

    FadingColorEffect(FrameLoop& loop, QColor imageColor, QObject* parent = nullptr);

    QEasingCurve colorCurve{QEasingCurve::Linear};
    double startDelay = 0;

    QColor color() const { return m_color; }
    QColor finalColor() const { return m_final; }
    static QColor initialColor() { return QColor(0, 0, 0, 0); }

    void ChangeColor();
    void SetInitialColor();
    void playEntry() override { ChangeColor(); }
    void playExit() override { SetInitialColor(); }

signals:
    void colorChanged();

private:
    void fade(QColor from, QColor to);
    void setColor(const QColor& c);

    QColor m_final;
    QColor m_color;
};

} // namespace rummy
