// A turn ring drawn as a radial fill: `fill` of 1 is a full circle, 0 none.
import QtQuick
import QtQuick.Shapes

Item {
    id: ring
    property real fill: 1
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
                sweepAngle: 360 * Math.max(0, Math.min(1, ring.fill))
            }
        }
    }
}
