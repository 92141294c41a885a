import QtQuick
import QtQuick.Controls

// Text-only button in the primary colour, for dialog actions.
// Enter/Return activate it as well as Space.
AbstractButton {
    id: button

    implicitHeight: 40
    implicitWidth: Math.max(64, button.implicitContentWidth + button.leftPadding + button.rightPadding)
    leftPadding: 12
    rightPadding: 12
    focusPolicy: Qt.StrongFocus
    font.pixelSize: 14
    font.weight: Font.Medium
    font.capitalization: Font.MixedCase

    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    Accessible.role: Accessible.Button
    Accessible.name: button.text

    contentItem: Text {
        text: button.text
        font: button.font
        color: button.enabled ? Theme.primary : Theme.tint(Theme.onSurface, 0.38)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: StateLayer {
        control: button
        radius: 20
        tone: Theme.primary
    }
}
