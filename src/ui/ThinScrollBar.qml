import QtQuick
import QtQuick.Templates as T

// A slim vertical scroll bar for plain Flickables: shown while the view moves
// or the pointer is on it, and only when there is more than fits. It draws
// nothing new while the view rests.
T.ScrollBar {
    id: bar

    orientation: Qt.Vertical
    policy: T.ScrollBar.AsNeeded
    minimumSize: 0.1
    padding: 2
    implicitWidth: 12
    visible: bar.size < 1
    opacity: bar.active || bar.hovered ? 1 : 0

    contentItem: Rectangle {
        implicitWidth: 6
        radius: 3
        color: bar.pressed ? Theme.onSurface : Theme.onSurfaceVariant
        opacity: 0.6
    }
}
