// The profile screen over the lobby: the avatar, user name and mobile badge on the
// left with the change buttons, the personal details on the right, save at the foot.
// Slides in from the right. Draws ProfilePanelView.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null
    // Fills the window: the shell draws nothing under it.
    readonly property bool opaque: true
    readonly property real unit: Math.min(width / 1280, height / 720)
    // The header reaches the window's edges and top on a window of another shape.
    readonly property real sideBand: Math.max(0, (width / unit - 1280) / 2)
    readonly property real topBand: Math.max(0, (height / unit - 720) / 2)

    FeltBackground { anchors.fill: parent }

    Item {
        id: stage
        width: 1280; height: 720
        scale: root.unit
        transformOrigin: Item.TopLeft
        x: (root.width - width * scale) / 2 + (root.screen && root.screen.panelEffect ? root.screen.panelEffect.x * scale : 0)
        y: (root.height - height * scale) / 2

        HeaderStrip {
            id: header
            objectName: "panelHeader"
            x: -root.sideBand
            y: -root.topBand
            width: parent.width + 2 * root.sideBand
            title: qsTr("My profile")
            leftItems: [
                Rectangle {
                    objectName: "backBtn"
                    width: 44; height: 44; radius: 22
                    color: Theme.felt
                    border.color: Theme.gold
                    border.width: 2
                    Text { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; text: "‹"; color: Theme.gold; font.pixelSize: 30; font.bold: true }
                    Accessible.role: Accessible.Button
                    Accessible.name: "Back"
                    activeFocusOnTab: true
                    Accessible.onPressAction: root.screen.DisableProfilePanelView()
                    Keys.onReturnPressed: root.screen.DisableProfilePanelView()
                    Keys.onSpacePressed: root.screen.DisableProfilePanelView()
                    FocusRing {}
                    MouseArea { anchors.fill: parent; onClicked: root.screen.DisableProfilePanelView() }
                }
            ]
        }

        Panel {
            id: card
            x: 80; y: header.height + (parent.height - header.height - height) / 2
            width: parent.width - 160
            height: 500

            Row {
                anchors.fill: parent
                spacing: Theme.margin * 2

                Column {
                    width: 300
                    spacing: Theme.gapLarge
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 150; height: 150; radius: Theme.radius
                        color: Theme.paperEdge
                        border.color: Theme.goldDeep
                        border.width: 3
                        Image {
                            anchors.fill: parent
                            anchors.margins: 6
                            source: root.screen ? root.screen.avatarSource : ""
                            cache: false
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                    Text {
                        objectName: "usernameText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: root.screen ? root.screen.usernameText : ""
                        color: Theme.ink
                        font.family: Theme.family
                        font.pixelSize: Theme.heading
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    PrimaryButton {
                        objectName: "updateAvatarBtn"
                        width: parent.width
                        kind: "secondary"
                        text: qsTr("Change avatar")
                        onClicked: root.screen.UpdateAvatar()
                    }
                    PrimaryButton {
                        objectName: "updateUserName"
                        width: parent.width
                        kind: "secondary"
                        text: qsTr("Change user name")
                        onClicked: root.screen.UpdateUserName()
                    }
                    TextLink {
                        objectName: "changePasswordLink"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: root.screen ? root.screen.canChangePassword : false
                        text: qsTr("Change password")
                        onClicked: root.screen.ChangePassword()
                    }
                }

                Column {
                    width: card.width - 300 - Theme.margin * 4
                    spacing: Theme.gapLarge
                    Row {
                        width: parent.width
                        spacing: Theme.gapLarge
                        AppTextField {
                            width: (parent.width - Theme.gapLarge) / 2
                            label: qsTr("First name")
                            inputObjectName: "firstName"
                            text: root.screen ? root.screen.firstName : ""
                            onEdited: (text) => root.screen.firstName = text
                        }
                        AppTextField {
                            width: (parent.width - Theme.gapLarge) / 2
                            label: qsTr("Last name")
                            inputObjectName: "lastName"
                            text: root.screen ? root.screen.lastName : ""
                            onEdited: (text) => root.screen.lastName = text
                        }
                    }
                    Row {
                        width: parent.width
                        spacing: Theme.gapLarge
                        AppTextField {
                            width: (parent.width - Theme.gapLarge) / 2
                            label: qsTr("Mobile number")
                            prefix: "+91"
                            inputObjectName: "mobileNumber"
                            maximumLength: 10
                            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,10}/ }
                            text: root.screen ? root.screen.mobileNumber : ""
                            onEdited: (text) => root.screen.mobileNumber = text
                        }
                        Rectangle {
                            objectName: "mobileNumberVerificationText"
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 10
                            width: badge.implicitWidth + 28; height: 30; radius: 15
                            readonly property bool verified: root.screen ? root.screen.mobileVerified : false
                            color: verified ? Qt.rgba(12 / 255, 1, 36 / 255, 0.18) : Qt.rgba(1, 12 / 255, 12 / 255, 0.14)
                            border.color: verified ? Qt.rgba(12 / 255, 0.6, 36 / 255, 1) : Qt.rgba(1, 12 / 255, 12 / 255, 1)
                            Text {
                                id: badge
                                anchors.centerIn: parent
                                text: parent.verified ? qsTr("✓ Verified") : qsTr("Verify")
                                color: parent.verified ? Qt.rgba(12 / 255, 0.55, 36 / 255, 1) : Qt.rgba(1, 12 / 255, 12 / 255, 1)
                                font.family: Theme.family
                                font.pixelSize: Theme.caption
                                font.bold: true
                            }
                        }
                    }
                    AppTextField {
                        width: parent.width
                        label: qsTr("E-mail")
                        inputObjectName: "emailAddress"
                        text: root.screen ? root.screen.emailAddress : ""
                        onEdited: (text) => root.screen.emailAddress = text
                    }
                    Row {
                        width: parent.width
                        spacing: Theme.gapLarge
                        AppTextField {
                            width: (parent.width - Theme.gapLarge) / 2
                            label: qsTr("Date of birth")
                            placeholderText: "YYYY-MM-DD"
                            inputObjectName: "dateOfBirth"
                            text: root.screen ? root.screen.dateOfBirth : ""
                            onEdited: (text) => root.screen.dateOfBirth = text
                        }
                        Column {
                            spacing: 4
                            Text {
                                text: qsTr("Gender")
                                color: Theme.inkSoft
                                font.family: Theme.family
                                font.pixelSize: Theme.caption
                                font.bold: true
                            }
                            Row {
                                spacing: Theme.gap
                                Repeater {
                                    model: ["Male", "Female", "Transgender"]
                                    Rectangle {
                                        required property string modelData
                                        objectName: modelData.toLowerCase() + "Toggle"
                                        readonly property bool on: root.screen && root.screen.gender === modelData
                                        width: choice.implicitWidth + 24; height: Theme.controlHeight; radius: Theme.radiusSmall
                                        color: on ? Theme.gold : "white"
                                        border.color: on ? Theme.goldDeep : Theme.paperEdge
                                        Text {
                                            id: choice
                                            anchors.centerIn: parent
                                            text: ({ Male: qsTr("Male"), Female: qsTr("Female"), Transgender: qsTr("Transgender") })[modelData]
                                            color: Theme.ink
                                            font.family: Theme.family
                                            font.pixelSize: Theme.caption + 1
                                            font.bold: parent.on
                                        }
                                        Accessible.role: Accessible.RadioButton
                                        Accessible.name: modelData
                                        activeFocusOnTab: true
                                        Accessible.onPressAction: root.screen.gender = modelData
                                        Keys.onReturnPressed: root.screen.gender = modelData
                                        Keys.onSpacePressed: root.screen.gender = modelData
                                        FocusRing {}
                                        Accessible.checked: on
                                        MouseArea { anchors.fill: parent; onClicked: root.screen.gender = modelData }
                                    }
                                }
                            }
                        }
                    }
                    PrimaryButton {
                        objectName: "profileUpdateBtn"
                        width: 260
                        text: qsTr("Save changes")
                        onClicked: root.screen.OnUpdateProfile()
                    }
                }
            }
        }
    }
}
