// A turn ring drawn as a radial fill: `fill` of 1 is a full circle, 0 none.
// Given `secondsLeft` (and the wall-clock `startedAtMs` it counts from), it
// moves by itself from `fill` to `target` (none, or full for an offer's ring)
// over that time, redrawn only when the arc moves by one of its steps
// (3 degrees), not at every frame.
import QtQuick
import QtQuick.Shapes

Item {
    id: ring
    property real fill: 1
    property real secondsLeft: 0
    property real startedAtMs: 0
    property real target: 0
    // Where cards fly over it (the seats), drawn from a cached picture.
    property bool cached: true
    readonly property int steps: 120
    // What is drawn: `fill`, moved towards `target` by the time gone since `startedAtMs`.
    property real shown: fill

    function follow() {
        if (secondsLeft <= 0 || fill === target) {
            shown = fill
            return
        }
        const gone = Math.min(1, Math.max(0, Date.now() - startedAtMs) / (secondsLeft * 1000))
        shown = fill + (target - fill) * gone
    }
    onFillChanged: follow()
    onTargetChanged: follow()
    onSecondsLeftChanged: follow()
    onStartedAtMsChanged: follow()
    Component.onCompleted: follow()

    Timer {
        running: ring.visible && ring.secondsLeft > 0 && ring.shown !== ring.target
        repeat: true
        // One arc step of the whole ring's time.
        interval: Math.max(16, ring.secondsLeft * 1000 / Math.max(1, Math.abs(ring.target - ring.fill) * ring.steps))
        onTriggered: ring.follow()
    }
    property color color: "#4caf50"
    property real thickness: 7
    implicitWidth: 96
    implicitHeight: 96

    Shape {
        anchors.fill: parent
        // Stroked once per change into a cached layer: a card flying over the seat
        // repaints a picture, not the two arcs.
        layer.enabled: ring.cached
        ShapePath {
            strokeColor: Qt.rgba(0, 0, 0, 0.35)
            strokeWidth: ring.thickness
            fillColor: "transparent"
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.width / 2 - ring.thickness / 2
                radiusY: ring.height / 2 - ring.thickness / 2
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: ring.color
            strokeWidth: ring.thickness
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.width / 2 - ring.thickness / 2
                radiusY: ring.height / 2 - ring.thickness / 2
                startAngle: -90
                sweepAngle: 360 * Math.ceil(Math.max(0, Math.min(1, ring.shown)) * ring.steps) / ring.steps
            }
        }
    }
}
