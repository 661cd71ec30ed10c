#include "platform/Tween.h"

#include "platform/Easing.h"

namespace rummy {

Task animate(double duration, QEasingCurve curve, std::function<void(double fraction)> apply)
{
    // Slack so that summed frame steps (30 x 1/60) count as the full 0.5 s.
    constexpr double slack = 1e-9;
    double elapsed = 0.0;
    do {
        elapsed += co_await nextFrame();
        const double progress = duration > 0.0 && elapsed + slack < duration ? elapsed / duration : 1.0;
        apply(ease(curve, progress));
    } while (elapsed + slack < duration);
}

} // namespace rummy
