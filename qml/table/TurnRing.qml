// A turn ring drawn as a radial fill: `fill` of 1 is a full circle, 0 none.
// Given `secondsLeft` (and the wall-clock `startedAtMs` it counts from), it
// empties by itself from `fill` to none over that time, redrawn only when the
// arc moves by one of its steps (3 degrees), not at every frame.
import QtQuick
import QtQuick.Shapes

Item {
    id: ring
    property real fill: 1
    property real secondsLeft: 0
    property real startedAtMs: 0
    readonly property int steps: 120
    // What is drawn: `fill`, less what has run out since `startedAtMs`.
    property real shown: fill

    function follow() {
        if (secondsLeft <= 0 || fill <= 0) {
            shown = fill
            return
        }
        const gone = Math.max(0, Date.now() - startedAtMs) / (secondsLeft * 1000)
        shown = Math.max(0, fill * (1 - gone))
    }
    onFillChanged: follow()
    onSecondsLeftChanged: follow()
    onStartedAtMsChanged: follow()
    Component.onCompleted: follow()

    Timer {
        running: ring.visible && ring.secondsLeft > 0 && ring.shown > 0
        repeat: true
        // One arc step of the whole ring's time.
        interval: Math.max(16, ring.secondsLeft * 1000 / Math.max(1, ring.fill * ring.steps))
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
        layer.enabled: true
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
