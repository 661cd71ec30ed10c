#pragma once
// A value animated over a duration with an ease, as a task on the frame loop.
//
//   ScopedTask fold = loop.start(animate(0.5, QEasingCurve::OutQuad, [this](double f) {
//       setSpacing(lerp(from, to, f));
//   }));
//
// `apply` gets the eased fraction once per frame, starting on the frame after
// the start; the last call, on the frame where the duration is reached, gets
// the curve's value at 1. Stopping the task leaves the value where it is.
#include "platform/Task.h"

#include <QEasingCurve>
#include <functional>

namespace rummy {

Task animate(double duration, QEasingCurve curve, std::function<void(double fraction)> apply);

} // namespace rummy
