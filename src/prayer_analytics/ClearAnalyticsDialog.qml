import QtQuick
import QtQuick.Controls
import QadaCounter

// Asks before all statistics are erased. "Clear" only reports the choice;
// whoever opened the dialog does the clearing.
Dialog {
    id: dialog

    signal clearConfirmed()

    // Labels as given, not in the style's capitals: a popup takes its font
    // from the window only when that is a styled one, and this window is plain.
    font.capitalization: Font.MixedCase
    objectName: "clearAnalyticsDialog"
    title: qsTr("Clear Analytics Data")
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, (parent ? parent.width : 420) - 48)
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
            objectName: "clearAnalyticsText"
            width: parent.width
            text: qsTr("Are you sure you want to clear all prayer analytics data? You can undo this right after, from the message that follows.")
            color: Theme.onSurfaceVariant
            font.pixelSize: Theme.sp(14)
            wrapMode: Text.Wrap
        }
    }

    footer: DialogButtons {

        TextButton {
            objectName: "clearAnalyticsCancel"
            text: qsTr("Cancel")
            onClicked: dialog.close()
        }

        TextButton {
            objectName: "clearAnalyticsConfirm"
            Accessible.description: qsTr("Erases every recorded completion")
            text: qsTr("Clear")
            tone: Theme.red
            onClicked: dialog.clearConfirmed()
        }
    }
}
