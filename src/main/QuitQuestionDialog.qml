import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QadaCounter

// Asked when the window is closed while changes are not on disk: try the
// write again, keep a copy of everything somewhere else, or quit anyway.
Dialog {
    id: dialog

    required property DataFileStatus status

    // The copy's path field is shown once "Save a copy elsewhere…" is chosen.
    property bool _choosingCopy: false
    property string _copyResult
    property bool _copySaved: false
    // A file is at the chosen place: asked before it is replaced.
    property string _replaceQuestion

    signal quitChosen()

    font.capitalization: Font.MixedCase
    objectName: "quitQuestionDialog"
    title: qsTr("Your changes are not saved")
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(520, (parent ? parent.width : 520) - 48)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 24
    topPadding: 16

    // Closed without a way out chosen (Escape): the window stays.
    property bool _chosen: false
    onClosed: {
        if (!dialog._chosen && dialog.status)
            dialog.status.stayOpen()
    }

    onOpened: {
        dialog._chosen = false
        dialog._choosingCopy = false
        dialog._copyResult = ""
        dialog._replaceQuestion = ""
        tryAgainButton.forceActiveFocus(Qt.TabFocusReason)
    }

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

    Connections {
        target: dialog.status
        function onCopySaved(ok, message) {
            dialog._copyResult = message
            dialog._copySaved = ok
            dialog._replaceQuestion = ""
            if (ok) {
                dialog._choosingCopy = false
                quitButton.forceActiveFocus(Qt.TabFocusReason)
            }
        }
        function onCopyReplaceAsked(question) {
            dialog._copyResult = ""
            dialog._replaceQuestion = question
            copyCancelButton.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    contentItem: ColumnLayout {
        spacing: 16

        Label {
            objectName: "quitQuestionText"
            Layout.fillWidth: true
            text: dialog.status ? dialog.status.unsavedQuestion : ""
            color: Theme.onSurfaceVariant
            font.pixelSize: Theme.sp(14)
            wrapMode: Text.Wrap
        }

        OutlinedTextField {
            id: copyPathField
            objectName: "copyPathField"
            Layout.fillWidth: true
            visible: dialog._choosingCopy
            label: qsTr("Save the copy as")
            supportingText: qsTr("Everything you have recorded, in one file")
            labelBackground: Theme.surfaceContainerHigh
            onAccepted: dialog.status.saveCopy(copyPathField.text, false)
            onTextChanged: dialog._replaceQuestion = ""
        }

        Label {
            objectName: "copyReplaceQuestion"
            Layout.fillWidth: true
            visible: dialog._replaceQuestion.length > 0
            text: dialog._replaceQuestion
            color: Theme.onSurface
            font.pixelSize: Theme.sp(14)
            wrapMode: Text.Wrap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        Label {
            objectName: "copyResultText"
            Layout.fillWidth: true
            visible: dialog._copyResult.length > 0
            text: dialog._copyResult
            color: dialog._copySaved ? Theme.onSurface : Theme.error
            font.pixelSize: Theme.sp(14)
            wrapMode: Text.Wrap // at words; a path too long for a line breaks anywhere
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        // Side by side, or one under the other when they do not fit.
        GridLayout {
            readonly property real _rowWidth: tryAgainButton.implicitWidth + copyButton.implicitWidth
                                              + quitButton.implicitWidth + 16
            Layout.alignment: Qt.AlignRight
            visible: !dialog._choosingCopy
            columns: _rowWidth > dialog.availableWidth ? 1 : 3
            columnSpacing: 8
            rowSpacing: 0

            TextButton {
                id: tryAgainButton
                objectName: "quitTryAgainButton"
                Layout.alignment: Qt.AlignRight
                text: qsTr("Try again")
                Accessible.description: qsTr("Writes your changes again, and closes once they are saved")
                onClicked: {
                    dialog._chosen = true
                    dialog.close()
                    dialog.status.retryAndQuit()
                }
            }

            TextButton {
                id: copyButton
                objectName: "saveCopyElsewhereButton"
                Layout.alignment: Qt.AlignRight
                text: qsTr("Save a copy elsewhere…")
                Accessible.description: qsTr("Saves everything you have recorded to a file you choose")
                onClicked: {
                    copyPathField.text = dialog.status.suggestedCopyPath()
                    dialog._copyResult = ""
                    dialog._choosingCopy = true
                    copyPathField.input.forceActiveFocus(Qt.TabFocusReason)
                }
            }

            TextButton {
                id: quitButton
                objectName: "quitWithoutSavingButton"
                Layout.alignment: Qt.AlignRight
                text: qsTr("Quit without saving")
                tone: Theme.red
                onClicked: {
                    dialog._chosen = true
                    dialog.status.quitWithoutSaving()
                    dialog.close()
                    dialog.quitChosen()
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            visible: dialog._choosingCopy
            spacing: 8

            TextButton {
                id: copyCancelButton
                objectName: "copyCancelButton"
                text: qsTr("Cancel")
                onClicked: {
                    if (dialog._replaceQuestion.length > 0) {
                        // back to the place, to choose another
                        dialog._replaceQuestion = ""
                        copyPathField.input.forceActiveFocus(Qt.TabFocusReason)
                        return
                    }
                    dialog._choosingCopy = false
                    copyButton.forceActiveFocus(Qt.TabFocusReason)
                }
            }

            TextButton {
                objectName: "copySaveButton"
                readonly property bool _replacing: dialog._replaceQuestion.length > 0
                text: _replacing ? qsTr("Replace") : qsTr("Save copy")
                tone: _replacing ? Theme.red : Theme.primary
                onClicked: dialog.status.saveCopy(copyPathField.text, _replacing)
            }
        }
    }
}
