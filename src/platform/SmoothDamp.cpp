/*
 * Steps a critically damped spring one frame per call: both overloads take stiffness and decay
 * from dampStep() and hand the speed back through velocity for the next call.
 */
#include "platform/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace rummy {

namespace {

struct DampStep
{
    double omega;
    double decay;
};

DampStep dampStep(double smoothTime, double dt)
{
    // The floor keeps a zero smoothTime from dividing by zero; omega then peaks at 20000.
    const double omega = 2.0 / std::max(0.0001, smoothTime);
    const double x = omega * dt;
    // Cheap, accurate stand-in for exp(-x) over the useful range.
    return {omega, 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x)};
}

} // namespace

double smoothDamp(double current, double target, double& velocity, double smoothTime, double dt)
{
    if (!(dt > 0.0))
        return current;
    const auto [omega, decay] = dampStep(smoothTime, dt);
    const double change = current - target;
    // From 0 at rest toward 10, with smoothTime 1 and dt 0.1: omega 2, decay about 0.819, temp -2,
    // so velocity becomes about 3.28 and output about 0.17.
    const double temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    double output = target + (change + temp) * decay;
    // Never pass the target.
    if ((target - current > 0.0) == (output > target)) {
        output = target;
        velocity = 0.0;
    }
    return output;
}

QPointF smoothDamp(QPointF current, QPointF target, QPointF& velocity, double smoothTime, double dt)
{
    if (!(dt > 0.0))
        return current;
    const auto [omega, decay] = dampStep(smoothTime, dt);
    const QPointF change = current - target;
    const QPointF temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    QPointF output = target + (change + temp) * decay;
    // Past the target means the new offset points along the old direction to it; a purely sideways
    // offset is kept.
    if (QPointF::dotProduct(target - current, output - target) > 0.0) {
        output = target;
        velocity = QPointF();
    }
    return output;
}

} // namespace rummy
