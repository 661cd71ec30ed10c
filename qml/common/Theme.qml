// The one theme of the app: colours, type scale, spacing, corner radii and the
// card-table palette. Screens use these names, never their own values.
pragma Singleton
import QtQuick

QtObject {
    // Felt and wood of the table, the app's backdrop.
    readonly property color feltDeep: "#07321f"
    readonly property color felt: "#0e5a38"
    readonly property color feltLight: "#1b7d50"
    readonly property color wood: "#5b3416"
    // Accents.
    readonly property color gold: "#f6c343"
    readonly property color goldDeep: "#c58a17"
    readonly property color ruby: "#c7363f"
    readonly property color rubyDeep: "#8e1f28"
    readonly property color sky: "#2f80c9"
    // Surfaces and text.
    readonly property color paper: "#fffaf0"
    readonly property color paperEdge: "#e8cf95"
    readonly property color paperDeep: "#f3e6c4" // a row on a paper card
    readonly property color ink: "#2a1a0e"
    readonly property color inkSoft: "#6b5a48"
    readonly property color textOnFelt: "#f7f3e8"
    readonly property color textOnFeltSoft: "#b9d8c5"
    readonly property color scrim: Qt.rgba(0, 0, 0, 0.6)
    readonly property color errorRed: "#e53935"
    readonly property color success: "#43a047"
    // Money states: arrived, did not arrive, on its way.
    readonly property color credited: "#2e7d32"
    readonly property color failed: "#c62828"
    readonly property color pending: "#e08e00"
    readonly property color successLight: "#81c784"
    // The track of a switch that is off.
    readonly property color toggleOff: "#8d9691"
    // The colour of a money state named as the C++ models name it ("credited",
    // "failed", "pending"); anything else is neutral.
    function statusColor(kind) {
        return kind === "credited" ? credited : kind === "failed" ? failed : kind === "pending" ? pending : inkSoft
    }

    // Type scale (pixels at the 360-wide phone column; screens scale with `unit`).
    readonly property int display: 44
    readonly property int title: 26
    readonly property int heading: 20
    readonly property int body: 16
    readonly property int caption: 13
    readonly property string family: "DejaVu Sans"

    // Spacing and shapes.
    readonly property int gap: 8
    readonly property int gapLarge: 16
    readonly property int margin: 24
    readonly property int radius: 14
    readonly property int radiusSmall: 8
    readonly property int controlHeight: 50

    // The scale a dialog is drawn at over a window: the landscape stage's own
    // (1280×720 scaled to fit), but never so small that its small print drops under
    // 10 px; portrait screens lay out in window pixels.
    function dialogScale(w, h) {
        return w > h ? Math.max(Math.min(w / 1280, h / 720), 10 / caption) : 1
    }

    // The width of a portrait screen's column on a wide window.
    function portraitWidth(w, h) { return Math.min(w, Math.max(360, Math.min(480, h * 0.62))) }
}
