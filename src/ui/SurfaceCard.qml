import QtQuick
import QtQuick.Controls

// Flat rounded card on one of the surface container tones; tone difference,
// not a shadow, separates it from the page. Children go inside the padding.
Pane {
    id: card

    property color color: Theme.surfaceContainer
    property real radius: 12
    property color borderColor: "transparent"

    padding: 16

    background: Rectangle {
        color: card.color
        radius: card.radius
        border.width: card.borderColor.a > 0 ? 1 : 0
        border.color: card.borderColor
    }
}
