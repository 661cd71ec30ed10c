// KYC: the verification badge, the Aadhaar number and PAN, the three card pictures
// and Submit; a verified KYC shows everything locked. Draws KYCPanelView.
import QtQuick
import Rummy.Common

PanelPage {
    id: root
    title: qsTr("KYC Verification")
    onBackClicked: root.screen.DisableKYCPanelView()
    readonly property bool locked: root.screen ? root.screen.verified || root.screen.pending || root.screen.busy : true
    readonly property var sources: root.screen ? root.screen.pictureSources : ["", "", ""]

    Panel {
        id: card
        x: root.portrait ? 20 : 100; y: Math.max(24, (parent.height - height) / 2)
        width: root.bodyWidth - 2 * x; height: fields.y + fields.height + submit.height + 2 * padding + Theme.margin

        Row {
            id: top
            width: parent.width
            spacing: Theme.gapLarge
            Text {
                text: qsTr("Verify your identity to withdraw winnings")
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Stage.px(Theme.heading)
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
            }
            Rectangle {
                objectName: root.screen && root.screen.verified ? "verifyObject" : "notVerifyObject"
                visible: root.screen ? root.screen.stateKnown : false
                anchors.verticalCenter: parent.verticalCenter
                width: verifyText.implicitWidth + 32; height: 32; radius: 16
                readonly property bool ok: root.screen ? root.screen.verified : false
                readonly property bool waiting: root.screen ? root.screen.pending : false
                color: ok ? Qt.rgba(0.26, 0.63, 0.28, 0.18) : waiting ? Qt.rgba(0.96, 0.65, 0.14, 0.18) : Qt.rgba(0.9, 0.22, 0.21, 0.14)
                border.color: ok ? Theme.success : waiting ? Theme.goldDeep : Theme.errorRed
                Text {
                    id: verifyText
                    objectName: "verifyText"
                    anchors.centerIn: parent
                    text: (parent.ok ? "✓ " : "") + qsTranslate("Texts", root.screen ? root.screen.verifyText : "")
                    color: parent.ok ? "#2e7d32" : parent.waiting ? "#8a5a00" : Theme.errorRed
                    font.family: Theme.family
                    font.pixelSize: Stage.px(Theme.caption + 1)
                    font.bold: true
                }
            }
        }

        Grid {
            id: fields
            columns: root.portrait ? 1 : 3
            rowSpacing: Theme.gapLarge
            y: top.height + 28
            spacing: Theme.margin * 2
            Column {
                width: 340
                spacing: Theme.gapLarge
                AppTextField {
                    width: parent.width
                    label: qsTr("Aadhaar number")
                    inputObjectName: "aadharField"
                    placeholderText: qsTr("12-digit number")
                    inputMethodHints: Qt.ImhDigitsOnly
                    maximumLength: 14
                    enabled: !root.locked
                    text: root.screen ? root.screen.aadharField : ""
                    onEdited: (text) => root.screen.aadharField = text
                    // A saved number shows masked and stays as saved until a new one is typed.
                }
                AppTextField {
                    width: parent.width
                    label: qsTr("PAN")
                    inputObjectName: "panField"
                    placeholderText: "ABCDE1234F"
                    maximumLength: 10
                    enabled: !root.locked
                    text: root.screen ? root.screen.panField : ""
                    onEdited: (text) => root.screen.panField = text.toUpperCase()
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: root.screen && root.screen.verified
                          ? qsTr("Your documents are verified. Contact support to change them.")
                          : qsTr("Add clear pictures of both sides of your Aadhaar card and of your PAN card. JPEG or PNG.")
                    color: Theme.inkSoft
                    font.family: Theme.family
                    font.pixelSize: Stage.px(Theme.caption + 1)
                }
            }
            Column {
                spacing: Theme.gapLarge
                Row {
                    spacing: Theme.gapLarge
                    PictureSlot { objectName: "aadharFrontBtn"; label: qsTr("Aadhaar front"); source: root.sources[0]; locked: root.locked; onClicked: root.screen.aadharFrontBtn() }
                    PictureSlot { objectName: "aadharBackBtn"; label: qsTr("Aadhaar back"); source: root.sources[1]; locked: root.locked; onClicked: root.screen.aadharBackBtn() }
                    PictureSlot { objectName: "panCardBtn"; label: qsTr("PAN card"); source: root.sources[2]; locked: root.locked; onClicked: root.screen.panCardBtn() }
                }
            }
        }
        PrimaryButton {
            id: submit
            objectName: "submitBtn"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
            visible: root.screen ? !root.screen.verified : true
            enabled: !root.locked
            text: qsTr("Submit")
            onClicked: root.screen.submitBtn()
        }
    }
}
