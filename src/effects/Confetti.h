#pragma once
// A piece of confetti rising 100 units a second; it deletes itself 3 s after it first moved.
#include "effects/Decoration.h"

namespace rummy {

class Confetti : public Decoration
{
    Q_OBJECT
    Q_PROPERTY(double rise READ rise NOTIFY riseChanged)

public:
    static constexpr double speed = 100.0;
    static constexpr double lifetime = 3.0;

    explicit Confetti(FrameLoop& loop, QObject* parent = nullptr) : Decoration(loop, parent) {}
    double rise() const { return m_rise; }

signals:
    void riseChanged();

protected:
    void update(double time, double dt) override;

private:
    double m_rise = 0.0;
    double m_age = -1.0;  // -1 until the first move
};

} // namespace rummy
