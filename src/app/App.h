#pragma once
// Builds the concrete pieces of the client and runs it: the clock and frame
// loop, the window and its scene, or an offscreen screenshot run.
#include "app/AppOptions.h"

#include <memory>

class QQuickView;

namespace rummy {

class Clock;
class FrameLoop;
class FrameDriver;
class ManualClock;

class App
{
public:
    static constexpr int width = 1280;
    static constexpr int height = 720;
    static constexpr double screenshotFrameTime = 1.0 / 60.0;

    explicit App(AppOptions options);
    ~App();

    // Runs until the window closes (or the screenshot is written); the exit code.
    int run();
    // The window as every run sets it up.
    static void prepareWindow(QQuickView& view);

private:
    int fail(const QString& message);

    AppOptions m_options;
};

} // namespace rummy
