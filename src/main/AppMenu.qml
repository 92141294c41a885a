import QtQuick
import QtQuick.Controls
import QadaCounter

// The application menu, opened from its button at the end of the home
// screen's top bar. Each entry only reports the choice.
Menu {
    id: menu

    signal backUpRequested()
    signal restoreRequested()
    signal exportRequested()
    signal aboutRequested()

    font.capitalization: Font.MixedCase
    objectName: "appMenu"
    modal: true
    dim: false

    background: Rectangle {
        implicitWidth: 240
        radius: 4
        color: Theme.surfaceContainer
    }

    delegate: MenuItem {
        id: entry
        implicitHeight: 48
        contentItem: Text {
            leftPadding: 4
            text: entry.text
            color: Theme.onSurface
            font.pixelSize: 14
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            color: entry.highlighted ? Theme.surfaceContainerHighest : "transparent"
        }
    }

    Action {
        objectName: "backUpAction"
        text: "Back up\u2026"
        onTriggered: menu.backUpRequested()
    }

    Action {
        objectName: "restoreAction"
        text: "Restore\u2026"
        onTriggered: menu.restoreRequested()
    }

    Action {
        objectName: "exportAction"
        text: "Export history as CSV\u2026"
        onTriggered: menu.exportRequested()
    }

    MenuSeparator {
        contentItem: Rectangle {
            implicitHeight: 1
            color: Theme.outlineVariant
        }
    }

    Action {
        objectName: "aboutAction"
        text: "About Qada Counter"
        onTriggered: menu.aboutRequested()
    }
}
