// The user-name and avatar pop-up: the name field, the strip of default avatars with
// its arrows (the strip's position is the screen's horizontalScroll), save and, from
// the profile screen only, cancel. Draws UpdateUsernamePopUp.
import QtQuick
import Rummy.Common

PopUpFrame {
    id: root
    title: root.screen && !root.screen.userNamePartVisible ? qsTr("Choose your avatar")
         : root.screen && !root.screen.avatarChooserVisible ? qsTr("Change your user name")
         : qsTr("Pick your table name")
    closeObjectName: "CancelBtn"
    closable: root.screen ? root.screen.cancelVisible : false
    onClosed: root.screen.CloseUsernamePanel()

    Text {
        width: root.innerWidth
        visible: root.screen ? root.screen.userNamePartVisible : true
        wrapMode: Text.Wrap
        text: qsTr("Other players see this name and avatar at the table.")
        color: Theme.inkSoft
        font.family: Theme.family
        font.pixelSize: Theme.body
    }
    AppTextField {
        width: root.innerWidth
        visible: root.screen ? root.screen.userNamePartVisible : true
        label: qsTr("User name")
        placeholderText: qsTr("3 to 20 letters or digits")
        inputObjectName: "UsernameText"
        text: root.screen ? root.screen.username : ""
        errorText: root.screen ? root.screen.usernameError : ""
        onEdited: (text) => root.screen.username = text
    }

    Item {
        width: root.innerWidth
        height: 96
        visible: root.screen ? root.screen.avatarChooserVisible : true

        ArrowButton {
            id: left
            objectName: "LeftArrowBtn"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            glyph: "‹"
            onClicked: root.screen.LeftArrow()
        }
        Flickable {
            id: strip
            // Whole avatars only: the window shows as many as fit between the arrows,
            // and the strip stops on an avatar's edge.
            readonly property real pitch: 84 + Theme.gap
            readonly property real room: right.x - left.x - left.width - 2 * Theme.gap
            readonly property int fits: Math.max(1, Math.floor((room + Theme.gap) / pitch))
            objectName: "avatarStrip"
            x: left.x + left.width + Theme.gap + (room - width) / 2
            width: fits * pitch - Theme.gap
            height: parent.height
            clip: true
            interactive: false
            contentWidth: avatars.implicitWidth
            contentX: Math.round(Math.max(0, contentWidth - width) * (root.screen ? root.screen.horizontalScroll : 0) / pitch) * pitch
            Behavior on contentX { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
            Row {
                id: avatars
                height: strip.height
                spacing: Theme.gap
                Repeater {
                    model: root.screen ? root.screen.avatarPictures : []
                    Rectangle {
                        required property string modelData
                        required property int index
                        objectName: "avatar" + index
                        width: 84; height: 84
                        anchors.verticalCenter: parent.verticalCenter
                        radius: Theme.radiusSmall
                        color: Theme.paperEdge
                        border.width: root.screen && root.screen.selectedAvatar === index ? 4 : 1
                        border.color: root.screen && root.screen.selectedAvatar === index ? Theme.goldDeep : Theme.paperEdge
                        Image {
                            anchors.fill: parent
                            anchors.margins: 4
                            source: modelData
                            cache: false
                            fillMode: Image.PreserveAspectFit
                            sourceSize: Qt.size(160, 160)
                        }
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: "Avatar " + (index + 1)
                        activeFocusOnTab: true
                        Accessible.onPressAction: root.screen.selectedAvatar = index
                        Keys.onReturnPressed: root.screen.selectedAvatar = index
                        Keys.onSpacePressed: root.screen.selectedAvatar = index
                        FocusRing {}
                        Accessible.checked: root.screen && root.screen.selectedAvatar === index
                        MouseArea { anchors.fill: parent; onClicked: root.screen.selectedAvatar = index }
                    }
                }
            }
        }
        ArrowButton {
            id: right
            objectName: "RightArrowbtn"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            glyph: "›"
            onClicked: root.screen.RightArrow()
        }
    }

    PrimaryButton {
        objectName: "usernameSubmitBtn"
        width: root.innerWidth
        text: qsTr("Save")
        onClicked: root.screen.Submit()
    }
}
