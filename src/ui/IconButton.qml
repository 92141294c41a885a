import QtQuick
import QtQuick.Controls

// A round button showing one icon, for bars and headers. The icon says
// nothing to assistive tools, so `text` carries the accessible name.
AbstractButton {
    id: button

    property string iconName
    property color tone: Theme.onSurfaceVariant
    property real iconSize: 24

    implicitWidth: 40
    implicitHeight: 40
    padding: 0
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    display: AbstractButton.IconOnly

    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    Accessible.role: Accessible.Button
    Accessible.name: button.text

    contentItem: Icon {
        name: button.iconName
        size: button.iconSize
        color: button.enabled ? button.tone : Theme.tint(Theme.onSurface, 0.38)
    }

    background: StateLayer {
        control: button
        radius: button.height / 2
        tone: button.tone
    }
}
