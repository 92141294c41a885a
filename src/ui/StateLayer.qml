import QtQuick
import QtQuick.Templates as T

// Interaction feedback for custom buttons: a translucent wash of `tone` on
// hover/press, and a ring while `control` has keyboard focus.
Item {
    id: layer

    property T.AbstractButton control
    property color tone: Theme.onSurface
    // The focus ring's colour, to be seen on what lies behind the control.
    property color ringColor: Theme.primary
    property real radius: 0
    // Draws the layer this far inside the item (buttons larger than their shape).
    property real inset: 0

    readonly property bool _active: layer.control !== null && layer.control.enabled

    Rectangle {
        anchors.fill: parent
        anchors.margins: layer.inset
        radius: layer.radius
        color: layer.tone
        opacity: !layer._active ? 0
               : layer.control.down ? 0.12
               : layer.control.visualFocus ? 0.12
               : layer.control.hovered ? 0.08 : 0
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: layer.inset - 2
        radius: layer.radius + 2
        color: "transparent"
        border.width: 2
        border.color: layer.ringColor
        visible: layer._active && layer.control.visualFocus
    }
}
