import QtQuick
import QadaCounter
import QtQuick.Controls

// Sets all five counters to one number of days. The typed text stays for the
// next opening until a successful "Set" clears it.
Dialog {
    id: dialog

    required property MyAppState appState

    // Labels as given, not in the style's capitals: a popup takes its font
    // from the window only when that is a styled one, and this window is plain.
    font.capitalization: Font.MixedCase
    objectName: "manualEntryDialog"
    title: qsTr("Manual Entry")
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Overlay.overlay
    width: Math.min(420, (parent ? parent.width : 420) - 48)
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

    // Invalid input leaves the dialog open, unchanged and without a message.
    function submit() {
        if (!dialog.appState.setDaysRemainingFromText(daysField.text))
            return
        dialog.close()
        daysField.text = ""
    }

    onOpened: daysField.forceActiveFocus()

    contentItem: Column {
        spacing: 16

        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Enter the number of days you want to set for all prayers.")
            color: Theme.grey
            font.pixelSize: Theme.sp(14)
        }

        OutlinedTextField {
            id: daysField
            objectName: "daysField"
            width: parent.width
            label: qsTr("Number of days")
            supportingText: Theme.digits(qsTr("This will set the same count for all 5 prayers"))
            // A number is expected, but any text may be typed.
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            labelBackground: Theme.surfaceContainerHigh
            onAccepted: dialog.submit()
        }
    }

    footer: DialogButtons {

        TextButton {
            objectName: "manualEntryCancel"
            text: qsTr("Cancel")
            onClicked: dialog.close()
        }

        TextButton {
            objectName: "manualEntrySet"
            text: qsTr("Set")
            onClicked: dialog.submit()
        }
    }
}
