#pragma once
// Critically damped smoothing toward a target, the game-engine smooth-damp:
// reaches the target in about `smoothTime` seconds without overshooting it, with
// no speed limit. `velocity` carries state between frames (start it at zero).
#include <QPointF>

namespace rummy {

double smoothDamp(double current, double target, double& velocity, double smoothTime, double dt);
QPointF smoothDamp(QPointF current, QPointF target, QPointF& velocity, double smoothTime, double dt);

} // namespace rummy
