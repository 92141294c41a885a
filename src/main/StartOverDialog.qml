import QtQuick
import QtQuick.Controls
import QadaCounter

// Asks before an unreadable data file is set aside for an empty one, and says
// what becomes of it. "Start over" only reports the choice.
Dialog {
    id: dialog

    // The data file's name, as the banner shows it.
    property string fileName: "preferences.json"

    signal startOverConfirmed()

    font.capitalization: Font.MixedCase
    objectName: "startOverDialog"
    title: qsTr("Start over?")
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(460, (parent ? parent.width : 460) - 48)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 16

    background: Rectangle {
        radius: 28
        color: Theme.surfaceContainerHigh
    }

    header: Label {
        text: dialog.title
        padding: 24
        bottomPadding: 0
        color: Theme.onSurface
        font.pixelSize: Theme.sp(24)
        background: null
        Accessible.role: Accessible.Heading
        Accessible.name: dialog.title
    }

    Overlay.modal: Rectangle { color: Theme.scrim }

    contentItem: Column {
        Label {
            objectName: "startOverText"
            width: parent.width
            text: qsTr("The counts and the history begin again from nothing. The file that could not be read is not "
                       + "deleted: it stays in the same folder, renamed to %1.")
                  .arg(dialog.fileName.replace(/\.json$/, "") + ".unreadable-<date>-<time>.json")
            color: Theme.onSurfaceVariant
            font.pixelSize: Theme.sp(14)
            wrapMode: Text.Wrap
        }
    }

    footer: DialogButtons {

        TextButton {
            objectName: "startOverCancel"
            text: qsTr("Cancel")
            onClicked: dialog.close()
        }

        TextButton {
            objectName: "startOverConfirm"
            Accessible.description: qsTr("Keeps the unreadable file under a new name and begins an empty one")
            text: qsTr("Start over")
            tone: Theme.red
            onClicked: dialog.startOverConfirmed()
        }
    }
}
