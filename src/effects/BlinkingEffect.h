#pragma once
// A text whose alpha follows its curve back and forth over time.
#include "effects/Decoration.h"

#include <QEasingCurve>

namespace rummy {

class BlinkingEffect : public Decoration
{
    Q_OBJECT
    Q_PROPERTY(double alpha READ alpha NOTIFY alphaChanged)

public:
    explicit BlinkingEffect(FrameLoop& loop, QObject* parent = nullptr) : Decoration(loop, parent) {}

    QEasingCurve colorAlphaCurve{QEasingCurve::InOutSine};
    double alpha() const { return m_alpha; }

signals:
    void alphaChanged();

protected:
    void update(double time, double dt) override;

private:
    double m_alpha = 1.0;
};

} // namespace rummy
