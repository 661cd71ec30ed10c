// A card picture (face, back or empty deck) rendered from its SVG at the size it is
// drawn on the device: the screens lay out on a stage scaled by `Stage.unit` to the
// window, so the pixels a card covers are its size times that unit and the screen's
// pixel ratio. Cards of one size share one rendered picture per face.
import QtQuick
import QtQuick.Window

Image {
    // Device pixels per stage pixel, in eighth steps so a resize re-renders rarely.
    readonly property real pixelScale: Math.max(0.5, Math.ceil(Stage.unit * Screen.devicePixelRatio * 8) / 8)
    sourceSize.width: Math.max(1, Math.ceil(width * pixelScale))
    sourceSize.height: Math.max(1, Math.ceil(height * pixelScale))
    smooth: true
}
