// A card picture (face, back or empty deck) rendered from its SVG at the size it is
// drawn on the device: the stages scale a 1280 × 720 layout by the window, so the
// pixels a card covers are its size times that scale and the screen's pixel ratio.
// Cards of one size share one rendered picture per face.
import QtQuick
import QtQuick.Window

Image {
    // Window pixels per layout pixel, in quarter steps so a resize re-renders rarely.
    readonly property real pixelScale: {
        const w = Window.width, h = Window.height
        const stage = w > 0 && h > 0 ? Math.min(w / 1280, h / 720) : 1
        return Math.max(0.5, Math.ceil(stage * Screen.devicePixelRatio * 4) / 4)
    }
    sourceSize.width: Math.max(1, Math.ceil(width * pixelScale))
    sourceSize.height: Math.max(1, Math.ceil(height * pixelScale))
    smooth: true
}
