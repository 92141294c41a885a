import QtQuick
import QtQuick.Templates as T

// Flat rounded card on one of the surface container tones; tone difference,
// not a shadow, separates it from the page. Children go inside the padding.
T.Pane {
    id: card

    implicitWidth: Math.max(card.implicitBackgroundWidth + card.leftInset + card.rightInset,
                            card.contentWidth + card.leftPadding + card.rightPadding)
    implicitHeight: Math.max(card.implicitBackgroundHeight + card.topInset + card.bottomInset,
                             card.contentHeight + card.topPadding + card.bottomPadding)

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
