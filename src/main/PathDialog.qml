import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QadaCounter

// Asks for a file: a path field with a proposal (and, for a restore, the
// copies the application keeps, to pick from), then the answer of whoever
// acts on it: a refusal shown here, or a question to confirm.
Dialog {
    id: dialog

    property string explanation
    property string fieldLabel: qsTr("File")
    property string actionText
    property string proposal
    // Files to pick from (full paths), newest first.
    property var choices: []

    // What whoever acted on the path answered.
    property string _said
    property bool _saidIsError: false
    // A question to confirm before anything is done.
    property string _question
    property string _confirmText

    signal chosen(string path)
    signal confirmed()

    font.capitalization: Font.MixedCase
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(560, (parent ? parent.width : 560) - 48)
    height: Math.min(implicitHeight, (parent ? parent.height : implicitHeight) - 48)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 24
    topPadding: 16

    function begin() {
        dialog._said = ""
        dialog._question = ""
        pathField.text = dialog.proposal
        dialog.open()
    }

    function showRefusal(text) {
        dialog._question = ""
        dialog._said = text
        dialog._saidIsError = true
        pathField.input.forceActiveFocus(Qt.TabFocusReason)
    }

    function ask(question, confirmText) {
        dialog._said = ""
        dialog._question = question
        dialog._confirmText = confirmText
        cancelButton.forceActiveFocus(Qt.TabFocusReason)
    }

    onOpened: pathField.input.forceActiveFocus(Qt.TabFocusReason)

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
        wrapMode: Text.Wrap
        background: null
        Accessible.role: Accessible.Heading
        Accessible.name: dialog.title
    }

    Overlay.modal: Rectangle { color: Theme.scrim }

    contentItem: Flickable {
        implicitHeight: column.implicitHeight
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 12

            Label {
                objectName: "pathExplanation"
                Layout.fillWidth: true
                visible: dialog.explanation.length > 0 && dialog._question.length === 0
                text: dialog.explanation
                color: Theme.onSurfaceVariant
                font.pixelSize: Theme.sp(14)
                wrapMode: Text.Wrap
            }

            OutlinedTextField {
                id: pathField
                objectName: "pathField"
                Layout.fillWidth: true
                visible: dialog._question.length === 0
                label: dialog.fieldLabel
                labelBackground: Theme.surfaceContainerHigh
                onAccepted: dialog.chosen(pathField.text)
            }

            Repeater {
                model: dialog._question.length === 0 ? dialog.choices.slice(0, 5) : []

                TextButton {
                    required property string modelData
                    objectName: "pathChoice"
                    Layout.fillWidth: true
                    text: modelData.substring(Math.max(modelData.lastIndexOf("/"), modelData.lastIndexOf("\\")) + 1)
                    Accessible.description: qsTr("Puts this file in the field")
                    onClicked: {
                        pathField.text = modelData
                        pathField.input.forceActiveFocus(Qt.TabFocusReason)
                    }
                }
            }

            Label {
                objectName: "pathQuestion"
                Layout.fillWidth: true
                visible: dialog._question.length > 0
                text: dialog._question
                color: Theme.onSurface
                font.pixelSize: Theme.sp(15)
                wrapMode: Text.Wrap
            }

            Label {
                objectName: "pathSaid"
                Layout.fillWidth: true
                visible: dialog._said.length > 0
                text: dialog._said
                color: dialog._saidIsError ? Theme.error : Theme.onSurface
                font.pixelSize: Theme.sp(14)
                wrapMode: Text.Wrap // at words; a path too long for a line breaks anywhere
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
    }

    footer: DialogButtons {

        TextButton {
            id: cancelButton
            objectName: "pathCancel"
            text: qsTr("Cancel")
            onClicked: dialog.close()
        }

        TextButton {
            objectName: "pathAction"
            visible: dialog._question.length === 0
            text: dialog.actionText
            onClicked: dialog.chosen(pathField.text)
        }

        TextButton {
            objectName: "pathConfirm"
            visible: dialog._question.length > 0
            text: dialog._confirmText
            tone: Theme.red
            onClicked: dialog.confirmed()
        }
    }
}
