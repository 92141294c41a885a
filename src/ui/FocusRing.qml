import QtQuick

// The keyboard focus, drawn as a 2 px ring in the theme's focus colour (at
// least 3:1 against every surface of the theme) around its parent: just
// outside it, or just inside with a negative `gap` where the parent is clipped.
Rectangle {
    // Room between the parent's edge and the ring's.
    property real gap: 2
    // The parent's corner radius, followed by the ring.
    property real parentRadius: 0

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -(gap + border.width)
    radius: parentRadius > 0 ? Math.max(0, parentRadius + gap + border.width) : 0
    color: "transparent"
    border.width: 2
    border.color: Theme.focusRing
    z: 10
}
