#pragma once
// How the app sets up drawing before its application object, by renderer.
//
// The desktop web engine needs one GL context that every other shares. Under GL
// the scene graph's own contexts must share it, so it comes with the application
// (shared GL contexts; the GL driver is loaded anyway). Under the software renderer
// no scene context uses GL: there it is made only when the first web page opens,
// and a session that opens none never loads the driver (with Mesa some 58 MB and
// 45 ms at start). The phone's system web view needs none of it.
//
// The software renderer splits each fill of more than about a hundred lines across
// the global thread pool. A table repaints small regions (a card in flight) many
// times a second, where waking the pool's threads costs more than it saves: there
// the pool gets one thread.
namespace rummy {

class GraphicsSetup
{
public:
    // Before the application object is made.
    static void beforeApplication();
    // Before a web page loads; after the first call it does nothing.
    static void beforeFirstWebPage();
    // True when the scene graph draws without GL (QT_QUICK_BACKEND=software).
    static bool softwareScene();
};

} // namespace rummy
