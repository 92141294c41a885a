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
    Accessible.description: "Data file: " + banner.status.filePath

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
                font.pixelSize: 15
                wrapMode: Text.Wrap
            }
        }

        Text {
            objectName: "dataFilePath"
            Layout.fillWidth: true
            Layout.leftMargin: 36
            visible: banner.status.filePath.length > 0
            text: "File: " + banner.status.filePath
            color: Theme.onSurfaceVariant
            font.pixelSize: 13
            wrapMode: Text.WrapAnywhere
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            TextButton {
                objectName: "openDataFolderButton"
                text: "Open folder"
                iconName: "folder_open"
                visible: banner.status.filePath.length > 0
                onClicked: banner.status.openFolder()
            }

            TextButton {
                objectName: "retryDataFileButton"
                text: "Try again"
                iconName: "refresh"
                onClicked: banner.status.retry()
            }
        }
    }
}
