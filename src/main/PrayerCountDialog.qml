import QtQuick
import QadaCounter
import QtQuick.Controls

// Sets one prayer's count, from its card. Reads and refuses a number as the
// manual entry does; it opens with the current count filled in and selected.
Dialog {
    id: dialog

    required property MyAppState appState
    // The prayer of the card that opened it.
    property string prayerName
    // The name as the screens show it, in the chosen language.
    readonly property string shownName: qsTranslate("Prayer", dialog.prayerName)

    // Opens for `name` with its count in the field.
    function openFor(name) {
        dialog.prayerName = name
        countField.text = dialog.appState.countText(name)
        dialog.open()
    }

    // Invalid input leaves the dialog open, unchanged and without a message.
    function submit() {
        if (!dialog.appState.setPrayerCountFromText(dialog.prayerName, countField.text))
            return
        dialog.close()
    }

    font.capitalization: Font.MixedCase
    objectName: "prayerCountDialog"
    title: qsTr("Edit %1 count").arg(dialog.shownName)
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
        wrapMode: Text.WordWrap
        background: null
        Accessible.role: Accessible.Heading
        Accessible.name: dialog.title
    }

    Overlay.modal: Rectangle { color: Theme.scrim }

    onOpened: {
        countField.forceActiveFocus()
        countField.input.selectAll()
    }

    contentItem: Column {
        spacing: 16

        Label {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Enter the number of %1 prayers you still have to make up.").arg(dialog.shownName)
            color: Theme.grey
            font.pixelSize: Theme.sp(14)
        }

        OutlinedTextField {
            id: countField
            objectName: "prayerCountField"
            width: parent.width
            label: qsTr("Number of prayers")
            supportingText: qsTr("This will set the count for %1 only").arg(dialog.shownName)
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            labelBackground: Theme.surfaceContainerHigh
            onAccepted: dialog.submit()
        }
    }

    footer: DialogButtons {

        TextButton {
            objectName: "prayerCountCancel"
            text: qsTr("Cancel")
            onClicked: dialog.close()
        }

        TextButton {
            objectName: "prayerCountSet"
            text: qsTr("Set")
            onClicked: dialog.submit()
        }
    }
}
