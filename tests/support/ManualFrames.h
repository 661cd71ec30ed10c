#pragma once
// Test helper: a frame loop on a manual clock, stepped by hand.
//
//   rummy::test::ManualFrames frames;          // the first loop becomes FrameLoop::instance()
//   frames.loop.start(countdown());
//   frames.advance(3.0);                       // 60 Hz steps, the last one landing on exactly +3 s
//   frames.stepUntil([&] { return done; });
//
// Header-only, so any test can include it as "tests/support/ManualFrames.h".
#include "platform/Clock.h"
#include "platform/FrameLoop.h"

#include <algorithm>
#include <functional>

namespace rummy::test {

class ManualFrames
{
public:
    static constexpr double frameTime = 1.0 / 60.0;

    ManualClock clock;
    FrameLoop loop{clock};

    // `frames` steps of `dt` seconds each.
    void step(int frames = 1, double dt = frameTime)
    {
        for (int i = 0; i < frames; ++i) {
            clock.advance(dt);
            loop.step();
        }
    }

    // Steps of `dt` until `seconds` have passed; the last step is cut short so
    // the clock lands exactly on the end time.
    void advance(double seconds, double dt = frameTime)
    {
        const double end = clock.now() + seconds;
        while (clock.now() < end) {
            clock.set(std::min(clock.now() + dt, end));
            loop.step();
        }
    }

    // Steps until `done` holds; false when it still does not after `maxFrames`.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 6000, double dt = frameTime)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            step(1, dt);
        }
        return done();
    }
};

} // namespace rummy::test
