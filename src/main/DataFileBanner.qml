import QtQuick
import QtQuick.Layouts
import QadaCounter

// A persistent notice while changes are not reaching the disk: what is wrong,
// where the file is, and the two ways out. It takes its own room in the page
// and goes away by itself after the next good write.
Rectangle {
    id: banner

    required property DataFileStatus status

    visible: banner.status.troubled
    implicitWidth: 560
    implicitHeight: visible ? content.implicitHeight + 32 : 0
    radius: 12
    color: Theme.surfaceContainerHighest
    border.width: 1
    border.color: Theme.error

    Accessible.role: Accessible.AlertMessage
    Accessible.name: banner.status.message
    Accessible.description: qsTr("Data file: %1").arg(Theme.isolated(banner.status.filePath))

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Icon {
                Layout.alignment: Qt.AlignTop
                name: "warning"
                size: 24
                color: Theme.error
            }

            Text {
                objectName: "dataFileMessage"
                Layout.fillWidth: true
                text: banner.status.message
                color: Theme.onSurface
                font.pixelSize: Theme.sp(15)
                wrapMode: Text.Wrap
            }
        }

        Text {
            objectName: "dataFilePath"
            Layout.fillWidth: true
            Layout.leftMargin: 36
            visible: banner.status.filePath.length > 0
            text: qsTr("File: %1").arg(Theme.isolated(banner.status.filePath))
            color: Theme.onSurfaceVariant
            font.pixelSize: Theme.sp(13)
            wrapMode: Text.WrapAnywhere
        }

        RowLayout {
            objectName: "folderNotOpened"
            Layout.fillWidth: true
            Layout.leftMargin: 36
            visible: banner._folderNotOpened
            spacing: 8

            Text {
                objectName: "folderNotOpenedText"
                Layout.fillWidth: true
                text: qsTr("The folder could not be opened here. Its path is %1").arg(Theme.isolated(banner.status.folderPath))
                color: Theme.onSurfaceVariant
                font.pixelSize: Theme.sp(13)
                wrapMode: Text.WrapAnywhere
            }

            TextButton {
                objectName: "copyFolderPathButton"
                text: qsTr("Copy")
                iconName: "content_copy"
                Accessible.description: qsTr("Copies the folder's path")
                onClicked: banner.status.copyFolderPath()
            }
        }

        // The ways out side by side, or one under the other when they do not fit.
        GridLayout {
            readonly property real _rowWidth: (openFolderButton.visible ? openFolderButton.implicitWidth + 8 : 0)
                                              + retryButton.implicitWidth
                                              + (startOverButton.visible ? startOverButton.implicitWidth + 8 : 0)
            Layout.alignment: Qt.AlignRight
            columns: _rowWidth > content.width ? 1 : 3
            columnSpacing: 8
            rowSpacing: 0

            TextButton {
                id: openFolderButton
                Layout.alignment: Qt.AlignRight
                objectName: "openDataFolderButton"
                text: qsTr("Open folder")
                iconName: "folder_open"
                visible: banner.status.filePath.length > 0
                onClicked: banner._folderNotOpened = !banner.status.openFolder()
            }

            TextButton {
                id: retryButton
                Layout.alignment: Qt.AlignRight
                objectName: "retryDataFileButton"
                text: qsTr("Try again")
                iconName: "refresh"
                onClicked: banner.status.retry()
            }

            // The way out of a file that stays unreadable; asks first.
            TextButton {
                id: startOverButton
                Layout.alignment: Qt.AlignRight
                objectName: "startOverButton"
                text: qsTr("Start over")
                iconName: "replay"
                visible: banner.status.unreadable
                onClicked: banner._confirmStartOver()
            }
        }
    }

    // The desktop could not show the folder: say so, with its path to copy.
    property bool _folderNotOpened: false

    // Made on first use: most banners never need it.
    property QtObject _startOverDialog: null

    function _confirmStartOver() {
        if (!banner._startOverDialog) {
            const component = Qt.createComponent("StartOverDialog.qml")
            if (component.status !== Component.Ready) {
                console.warn(component.errorString())
                return
            }
            const path = banner.status.filePath
            banner._startOverDialog = component.createObject(banner, {
                fileName: path.substring(Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\")) + 1)
            })
            banner._startOverDialog.startOverConfirmed.connect(() => {
                banner._startOverDialog.close()
                const keptAs = banner.status.startOver()
                if (keptAs.length > 0)
                    Snackbar.show(qsTr("Started over. The unreadable file is kept as %1").arg(Theme.isolated(keptAs)))
            })
        }
        banner._startOverDialog.open()
        return banner._startOverDialog
    }
}
