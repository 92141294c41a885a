import QtQuick
import QtQuick.Controls

// Text-only button in the primary colour, for dialog actions.
// Enter/Return activate it as well as Space.
AbstractButton {
    id: button

    property string iconName
    // The label colour: primary, or e.g. the error red of a destructive action.
    property color tone: Theme.primary
    // The focus ring; the tone where the button stands on another surface.
    property color ringColor: Theme.primary

    implicitHeight: 40
    implicitWidth: Math.max(64, button.implicitContentWidth + button.leftPadding + button.rightPadding)
    leftPadding: 12
    rightPadding: 12
    focusPolicy: Qt.StrongFocus
    font.pixelSize: Theme.sp(14)
    font.weight: Font.Medium
    font.capitalization: Font.MixedCase

    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    // Qt 6.4's accessibility bridge never reports a control as disabled, so
    // the description says it, with the reason when there is one.
    property string disabledReason

    Accessible.role: Accessible.Button
    // A hidden button (the message's Undo when there is nothing to undo, the
    // other answer of a dialog) is no stop for a screen reader either.
    Accessible.ignored: !button.visible
    // A screen reader's "Press" reaches the button as a click would; Qt 6.4
    // does not route it to a button built on AbstractButton by itself.
    Accessible.onPressAction: {
        if (button.enabled)
            button.clicked()
    }
    Accessible.name: button.text
    Accessible.description: button.enabled ? ""
                            : button.disabledReason.length > 0 ? qsTr("Unavailable: %1").arg(button.disabledReason)
                            : qsTr("Unavailable")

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
                color: label.color
            }

            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font: button.font
                color: !button.enabled ? Theme.tint(Theme.onSurface, 0.38) : button.tone
            }
        }
    }

    background: StateLayer {
        control: button
        radius: 20
        tone: button.tone
        ringColor: button.ringColor
    }
}
