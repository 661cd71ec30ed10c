// The alert pop-up (Ok, or two buttons such as Yes and No) and the loader with
// its caption, drawn from the C++ UI services over whatever screen shows.
import QtQuick

Item {
    id: overlay
    property QtObject ui: null
    anchors.fill: parent

    // Loader: a dimmed screen, a spinner and the caption.
    Rectangle {
        anchors.fill: parent
        visible: overlay.ui ? overlay.ui.loaderShowing && !overlay.ui.alertShowing : false
        color: Qt.rgba(0, 0, 0, 0.55)
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            spacing: 18
            Rectangle {
                id: spinner
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56; height: 56; radius: 28
                color: "transparent"
                border.color: "#ffd54f"
                border.width: 6
                Rectangle { width: 14; height: 14; radius: 7; color: "#ffd54f"; x: 21; y: -4 }
                RotationAnimation on rotation {
                    from: 0; to: 360; duration: 1000; loops: Animation.Infinite
                    running: spinner.visible
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: overlay.ui ? overlay.ui.loaderCaption : ""
                color: "white"
                font.pixelSize: 22
            }
        }
    }

    // Alert pop-up.
    Rectangle {
        anchors.fill: parent
        visible: overlay.ui ? overlay.ui.alertShowing : false
        color: Qt.rgba(0, 0, 0, 0.6)
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: 560
            height: message.implicitHeight + 150
            radius: 18
            color: "#fbf6ea"
            border.color: "#8d6e63"
            border.width: 3
            Text {
                id: message
                anchors.top: parent.top
                anchors.topMargin: 36
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 64
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: overlay.ui ? overlay.ui.alertMessage : ""
                color: "#3e2723"
                font.pixelSize: 22
            }
            Row {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 28
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
                AppButton {
                    text: overlay.ui ? overlay.ui.acceptTitle : "Ok"
                    onPressed: if (overlay.ui) overlay.ui.accept()
                }
                AppButton {
                    visible: overlay.ui ? overlay.ui.hasReject : false
                    text: overlay.ui ? overlay.ui.rejectTitle : ""
                    tint: "#78909c"
                    onPressed: if (overlay.ui) overlay.ui.reject()
                }
            }
        }
    }
}
