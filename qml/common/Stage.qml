// How the landscape screens (lobby, panels, game room) fill a window: they lay out on
// a stage in stage pixels, scaled by one `unit` to the window. A window wider than tall
// gets the 1280×720 stage, a taller one the 720×1280 portrait stage; the stage then
// grows along the window's spare side so that headers reach its edges. `px` keeps a
// text painted at 10 px or more when a small window scales the stage down.
pragma Singleton
import QtQuick

QtObject {
    // The window the screens fill; the shell keeps it current.
    property real windowWidth: 1280
    property real windowHeight: 720
    readonly property bool portrait: isPortrait(windowWidth, windowHeight)
    readonly property real unit: unitFor(windowWidth, windowHeight)
    // Font sizes are whole pixels: the least one that paints at 10 px or more.
    readonly property int least: Math.ceil(10 / unit - 0.001)

    function isPortrait(w, h) { return h > w }
    function designWidth(w, h) { return isPortrait(w, h) ? 720 : 1280 }
    function designHeight(w, h) { return isPortrait(w, h) ? 1280 : 720 }
    function unitFor(w, h) {
        if (w <= 0 || h <= 0)
            return 1
        return Math.min(w / designWidth(w, h), h / designHeight(w, h))
    }
    // A font size that paints at 10 px or more on the stage of the shell's window.
    function px(size) { return Math.max(size, least) }
}
