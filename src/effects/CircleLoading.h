#pragma once
// A ring that fills while a number counts up to 100 at `speed` per second; it
// stops at the first value not below 100, the ring full.
#include "effects/Decoration.h"

#include <QString>

namespace rummy {

class CircleLoading : public Decoration
{
    Q_OBJECT
    Q_PROPERTY(QString LoadingInt READ loadingText NOTIFY valueChanged)
    Q_PROPERTY(double fill READ fill NOTIFY valueChanged)

public:
    CircleLoading(FrameLoop& loop, double speed, QObject* parent = nullptr) : Decoration(loop, parent), speed(speed) {}

    double speed;
    double value() const { return m_value; }
    QString loadingText() const { return QString::number(int(m_value)); }
    double fill() const { return m_value >= 100.0 ? 1.0 : m_value / 100.0; }

signals:
    void valueChanged();

protected:
    void update(double time, double dt) override;

private:
    double m_value = 0.0;
};

} // namespace rummy
