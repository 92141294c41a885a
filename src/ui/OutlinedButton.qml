import QtQuick
import QtQuick.Controls
import QadaCounter

// An outlined button with an optional leading icon. Space, Enter and Return press it.
AbstractButton {
    id: button

    property string iconName

    implicitHeight: 40
    implicitWidth: Math.max(64, button.implicitContentWidth + button.leftPadding + button.rightPadding)
    leftPadding: button.iconName.length > 0 ? 16 : 24
    rightPadding: 24
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    font.pixelSize: 14
    font.weight: Font.Medium
    font.capitalization: Font.MixedCase

    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    Accessible.role: Accessible.Button
    Accessible.name: button.text

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight

        Row {
            id: content
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 8

            Icon {
                id: icon
                visible: button.iconName.length > 0
                name: button.iconName
                size: 18
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.primary
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, content.width - (icon.visible ? icon.width + 8 : 0))
                elide: Text.ElideRight
                text: button.text
                font: button.font
                color: button.enabled ? Theme.primary : Theme.tint(Theme.onSurface, 0.38)
            }
        }
    }

    background: Rectangle {
        radius: height / 2
        color: "transparent"
        border.width: button.visualFocus ? 2 : 1
        border.color: button.visualFocus ? Theme.primary : Theme.outline

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.primary
            opacity: button.pressed ? 0.12 : button.hovered || button.visualFocus ? 0.08 : 0
        }
    }
}
