import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QadaCounter

// What the application is, where its data lives, and that it stays there.
Dialog {
    id: dialog

    required property DataFileStatus status
    property bool _folderNotOpened: false

    font.capitalization: Font.MixedCase
    objectName: "aboutDialog"
    title: qsTr("About Qada Counter")
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(480, (parent ? parent.width : 480) - 48)
    height: Math.min(implicitHeight, (parent ? parent.height : implicitHeight) - 48)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 16

    onOpened: {
        dialog._folderNotOpened = false
        closeButton.forceActiveFocus(Qt.TabFocusReason)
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

    contentItem: Flickable {
        implicitHeight: about.implicitHeight
        contentHeight: about.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: about
            width: parent.width
            spacing: 12

            Label {
                objectName: "aboutVersion"
                Layout.fillWidth: true
                text: Theme.digits(qsTr("Version %1").arg(Qt.application.version))
                color: Theme.onSurface
                font.pixelSize: Theme.sp(14)
            }

            Label {
                objectName: "aboutPrivacy"
                Layout.fillWidth: true
                text: qsTr("Everything you record stays on this computer, in one file. Qada Counter sends nothing anywhere.")
                color: Theme.onSurfaceVariant
                font.pixelSize: Theme.sp(14)
                wrapMode: Text.Wrap
            }

            Label {
                objectName: "aboutDataFile"
                Layout.fillWidth: true
                visible: dialog.status.filePath.length > 0
                text: qsTr("Data file: %1").arg(Theme.isolated(dialog.status.filePath))
                color: Theme.onSurfaceVariant
                font.pixelSize: Theme.sp(13)
                wrapMode: Text.WrapAnywhere
            }

            Label {
                objectName: "aboutFolderNotOpened"
                Layout.fillWidth: true
                visible: dialog._folderNotOpened
                text: qsTr("The folder could not be opened here. Its path is %1").arg(Theme.isolated(dialog.status.folderPath))
                color: Theme.onSurfaceVariant
                font.pixelSize: Theme.sp(13)
                wrapMode: Text.WrapAnywhere
            }

            Label {
                objectName: "aboutLicence"
                Layout.fillWidth: true
                text: qsTr("Licence: proprietary. \u00A9 Qada Counter Project, all rights reserved.")
                color: Theme.onSurfaceVariant
                font.pixelSize: Theme.sp(13)
                wrapMode: Text.Wrap
            }
        }
    }

    footer: DialogButtons {

        TextButton {
            objectName: "aboutOpenFolder"
            text: qsTr("Open folder")
            visible: dialog.status.filePath.length > 0 && !dialog._folderNotOpened
            onClicked: dialog._folderNotOpened = !dialog.status.openFolder()
        }

        TextButton {
            objectName: "aboutCopyPath"
            text: qsTr("Copy path")
            visible: dialog._folderNotOpened
            onClicked: dialog.status.copyFolderPath()
        }

        TextButton {
            id: closeButton
            objectName: "aboutClose"
            text: qsTr("Close")
            onClicked: dialog.close()
        }
    }
}
