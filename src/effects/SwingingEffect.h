#pragma once
// A swing about the depth axis: rotation = curve(time) * speed degrees, the curve looping.
#include "effects/Decoration.h"

#include <QEasingCurve>

namespace rummy {

class SwingingEffect : public Decoration
{
    Q_OBJECT
    Q_PROPERTY(double rotation READ rotation NOTIFY rotationChanged)

public:
    SwingingEffect(FrameLoop& loop, double speed, QObject* parent = nullptr) : Decoration(loop, parent), speed(speed) {}

    QEasingCurve animationCurve{QEasingCurve::InOutSine};
    double speed;
    double rotation() const { return m_rotation; }

signals:
    void rotationChanged();

protected:
    void update(double time, double dt) override;

private:
    double m_rotation = 0.0;
};

} // namespace rummy
