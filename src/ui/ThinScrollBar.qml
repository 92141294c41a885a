import QtQuick

// A slim vertical scroll bar for a plain Flickable, placed along its right
// edge: shown while the view moves or the pointer is on it, and only when
// there is more than fits. The handle drags the view; a press on the track
// brings the handle there. It draws nothing new while the view rests.
Item {
    id: bar

    required property Flickable flickable

    readonly property real padding: 2
    // The share of the content in view, and how far down the view is (0 to 1).
    readonly property real size: Math.min(1, bar.flickable.visibleArea.heightRatio)
    readonly property real position: bar.size >= 1 ? 0
        : Math.max(0, Math.min(1, bar.flickable.visibleArea.yPosition / (1 - bar.size)))
    readonly property bool active: bar.flickable.moving || pointer.pressed
    readonly property bool hovered: pointer.containsMouse
    readonly property real _track: bar.height - 2 * bar.padding

    // Left out for screen readers: Qt 6.4 gives a plain item no value to
    // read, and the screen's keys and its focus scroll it.
    Accessible.ignored: true

    implicitWidth: 12
    visible: bar.size < 1
    opacity: bar.active || bar.hovered ? 1 : 0

    Rectangle {
        id: handle
        x: (bar.width - handle.width) / 2
        y: bar.padding + bar.position * (bar._track - handle.height)
        width: 6
        height: Math.max(0.1, bar.size) * bar._track
        radius: 3
        color: pointer.pressed ? Theme.onSurface : Theme.onSurfaceVariant
        opacity: 0.6
    }

    MouseArea {
        id: pointer

        // Where on the handle the pointer holds it.
        property real grip: 0

        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true

        function moveTo(mouseY) {
            const room = bar._track - handle.height
            const position = room > 0 ? Math.max(0, Math.min(1, (mouseY - pointer.grip - bar.padding) / room)) : 0
            const view = bar.flickable
            view.contentY = view.originY + position * Math.max(0, view.contentHeight - view.height)
        }

        onPressed: mouse => {
            const onHandle = mouse.y >= handle.y && mouse.y <= handle.y + handle.height
            pointer.grip = onHandle ? mouse.y - handle.y : handle.height / 2
            if (!onHandle)
                pointer.moveTo(mouse.y)
        }
        onPositionChanged: mouse => {
            if (pointer.pressed)
                pointer.moveTo(mouse.y)
        }
    }
}
