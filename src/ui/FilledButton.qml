import QtQuick
import QtQuick.Templates as T
import QadaCounter

// A filled button with an optional leading icon, in any pair of colour roles
// (tertiary, secondary, primary, ...). Space, Enter and Return press it.
T.AbstractButton {
    id: button

    property string iconName
    property color fill: Theme.primary
    property color onFill: Theme.onPrimary

    implicitHeight: 40
    implicitWidth: Math.max(64, button.implicitContentWidth + button.leftPadding + button.rightPadding)
    leftPadding: button.iconName.length > 0 ? 16 : 24
    rightPadding: 24
    focusPolicy: Qt.StrongFocus
    font.pixelSize: 14
    font.weight: Font.Medium
    font.capitalization: Font.MixedCase

    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    // Qt 6.4's accessibility bridge never reports a control as disabled, so
    // the description says it, with the reason when there is one.
    property string disabledReason

    Accessible.role: Accessible.Button
    // A screen reader's "Press" reaches the button as a click would; Qt 6.4
    // does not route it to a button built on AbstractButton by itself.
    Accessible.onPressAction: {
        if (button.enabled)
            button.clicked()
    }
    Accessible.name: button.text
    Accessible.description: button.enabled ? "" : "Unavailable" + (button.disabledReason.length > 0
                                                                     ? ": " + button.disabledReason : "")

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 8

            Icon {
                visible: button.iconName.length > 0
                name: button.iconName
                size: 18
                anchors.verticalCenter: parent.verticalCenter
                color: button.enabled ? button.onFill : Theme.tint(Theme.onSurface, 0.38)
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font: button.font
                color: button.enabled ? button.onFill : Theme.tint(Theme.onSurface, 0.38)
            }
        }
    }

    background: Rectangle {
        radius: height / 2
        color: button.enabled ? button.fill : Theme.tint(Theme.onSurface, 0.12)

        // The focus ring stands off the button over the surface behind it, so
        // it shows on light fills as well as dark ones.
        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: -4
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: Theme.focusRing
            visible: button.visualFocus
        }

        // Hover and press feedback as a translucent layer of the label colour.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.onFill
            opacity: !button.enabled ? 0 : button.pressed ? 0.12 : button.hovered || button.visualFocus ? 0.08 : 0
        }
    }
}
