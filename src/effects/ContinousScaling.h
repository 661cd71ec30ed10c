/*
 * Declares a decoration whose scale pulses for as long as it is shown.
 */
#pragma once
// A pulse: scale = curve(time) * scalingMultiplier, the curve going back and forth.
#include "effects/Decoration.h"

#include <QEasingCurve>

namespace rummy {

class ContinousScaling : public Decoration
{
    Q_OBJECT
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)

public:
    ContinousScaling(FrameLoop& loop, double scalingMultiplier, QObject* parent = nullptr)
        : Decoration(loop, parent), scalingMultiplier(scalingMultiplier) {}

    QEasingCurve animationCurve{QEasingCurve::InOutSine};
    // The peak of the pulse: with the default curve and a value of 1.2, the scale swings between 0
    // and 1.2.
    double scalingMultiplier;
    double scale() const { return m_scale; }

signals:
    void scaleChanged();

protected:
    void update(double time, double dt) override;

private:
    // Full size until the first update; hiding keeps the last value.
    double m_scale = 1.0;
};

} // namespace rummy
