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
    Accessible.description: button.enabled ? ""
                            : button.disabledReason.length > 0 ? qsTr("Unavailable: %1").arg(button.disabledReason)
                            : qsTr("Unavailable")

    // The icon alone does not say what the button does: hovering or
    // focusing it shows its text.
    ToolTip.text: button.text
    ToolTip.visible: button.text.length > 0 && (button.hovered || button.visualFocus)
    ToolTip.delay: button.visualFocus ? 0 : 500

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
