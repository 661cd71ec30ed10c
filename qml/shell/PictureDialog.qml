// The gallery: the picture dialog, open while the picker waits for a choice. Made only
// when a picture is first asked for, so the dialogs module loads with it.
import QtQuick
import QtQuick.Dialogs

FileDialog {
    id: dialog
    property QtObject picker: null // DialogImagePicker
    objectName: "pictureDialog"
    title: qsTr("Choose a picture")
    fileMode: FileDialog.OpenFile
    nameFilters: [qsTr("Pictures (*.jpg *.jpeg *.png)")]
    readonly property bool wanted: picker ? picker.open : false
    onWantedChanged: if (wanted) open()
    onAccepted: picker.chosen([selectedFile])
    onRejected: picker.cancelled()
}
