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
    font.pixelSize: Theme.sp(14)
    font.weight: Font.Medium
    font.capitalization: Font.MixedCase

    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    Accessible.role: Accessible.Button
    // A screen reader's "Press" reaches the button as a click would; Qt 6.4
    // does not route it to a button built on AbstractButton by itself.
    Accessible.onPressAction: {
        if (button.enabled)
            button.clicked()
    }
    Accessible.name: button.text
    Accessible.description: button.enabled ? "" : qsTr("Unavailable")

    // Icon and label are placed by hand: a Row sized from the label, with a
    // label sized from the row, settles at width 0.
    contentItem: Item {
        id: content

        readonly property real iconSpace: icon.visible ? icon.width + 8 : 0
        readonly property real labelWidth: Math.max(0, Math.min(label.implicitWidth, content.width - content.iconSpace))

        implicitWidth: content.iconSpace + label.implicitWidth
        implicitHeight: Math.max(icon.visible ? icon.height : 0, label.implicitHeight)

        Icon {
            id: icon
            x: Math.round((content.width - content.iconSpace - content.labelWidth) / 2)
            anchors.verticalCenter: parent.verticalCenter
            visible: button.iconName.length > 0
            name: button.iconName
            size: 18
            color: Theme.primary
        }

        Text {
            id: label
            objectName: "outlinedButtonLabel"
            x: icon.x + content.iconSpace
            anchors.verticalCenter: parent.verticalCenter
            width: content.labelWidth
            elide: Text.ElideRight
            text: button.text
            font: button.font
            color: button.enabled ? Theme.primary : Theme.tint(Theme.onSurface, 0.38)
            Accessible.ignored: true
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
