#pragma once
// The drag probe. While active QML hit-tests the probe point once per frame and
// reports the top-most element; the callback set with it receives each report.
#include "hand/HitTarget.h"

#include <QObject>
#include <functional>

namespace rummy {

class RayCastUI : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool inputActive READ inputActive NOTIFY changed)
    Q_PROPERTY(int probePoint READ probePoint NOTIFY changed)

public:
    enum Probe { LeftCollider = 0, CenterCollider = 1, RightCollider = 2 };
    Q_ENUM(Probe)
    using OnHit = std::function<void(const HitTarget&)>;

    explicit RayCastUI(QObject* parent = nullptr) : QObject(parent) {}

    bool inputActive() const { return m_active; }
    int probePoint() const { return m_probe; }
    double begTime = 0;

    void enableRayCast(bool active, OnHit onHit, Probe probe);
    void disableRayCast();
    // One hit test's result at `probe`, reported to `onHit` when something was found.
    static void RaycastOneFrame(const OnHit& onHit, const HitTarget& found);
    // The per-frame report while active.
    void report(const HitTarget& found, double now);

signals:
    void changed();

private:
    bool m_active = false;
    int m_probe = LeftCollider;
    OnHit m_onHit;
};

} // namespace rummy
