import QtQuick
import QadaCounter

// One prayer: its name and remaining count on a fixed-size card with a small
// button in its corner that sets the count, and under it the button that
// marks one made-up prayer done.
Column {
    id: card

    required property string prayerName
    // The name as the screens show it, in the chosen language.
    readonly property string shownName: qsTranslate("Prayer", card.prayerName)
    required property string countText
    required property bool selectable
    // False while the data file cannot be read: the count shown would be a
    // stand-in, so the card says that it is unknown.
    property bool countKnown: true
    // Why no count can be changed now (empty when they can).
    property string blockedReason
    // The card's width; everything on it is drawn in proportion (120 is the
    // design's size, at which the count is 32 px high).
    property int cardWidth: 120
    readonly property real _k: card.cardWidth / 120

    signal selected()
    // The corner button: the count is to be set by hand.
    signal editRequested()

    objectName: "prayerCard_" + card.prayerName
    spacing: 8

    // The card as a plain rectangle (the surface card's look without its
    // control type, which would load the controls module before the first frame).
    Rectangle {
        width: card.cardWidth
        height: Math.round(100 * card._k)
        radius: 12
        color: Theme.surfaceContainerHigh

        // A little below the centre, so that the name (even "Maghrib",
        // 65 px wide) passes under and beside the corner button.
        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 3
            width: parent.width - 16
            spacing: 4

            Text {
                objectName: "name_" + card.prayerName
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                Accessible.ignored: true
                text: card.shownName
                color: Theme.onSurface
                font.pixelSize: Math.round(14 * card._k)
                font.bold: true
            }

            Text {
                id: count
                objectName: "count_" + card.prayerName
                // A count too wide for the large type takes a smaller fixed
                // size and wraps onto a second line: even 19 digits stay readable.
                readonly property bool overLong: largeCount.advanceWidth > count.width
                width: parent.width
                height: Math.round(40 * card._k)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: card.countKnown ? Theme.digits(card.countText) : "\u2014"
                color: Theme.primary
                font.pixelSize: Math.round((count.overLong ? 14 : 32) * card._k)
                font.bold: true
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 2
                // Two lines of the smaller size within the card's height,
                // whatever the face's own line height (Arabic's is taller).
                lineHeightMode: count.overLong ? Text.FixedHeight : Text.ProportionalHeight
                lineHeight: count.overLong ? Math.round(19 * card._k) : 1
                elide: Text.ElideRight
                Accessible.ignored: true

                TextMetrics {
                    id: largeCount
                    font.pixelSize: Math.round(32 * card._k)
                    font.bold: true
                    font.family: count.font.family
                    text: Theme.digits(card.countText)
                }

                HoverHandler { id: countHover }

                // The whole count when it is cut; the tool tip's type loads
                // only when one is shown.
                Loader {
                    anchors.fill: parent
                    active: countHover.hovered && count.overLong
                    source: "CountToolTip.qml"
                    onLoaded: item.text = Qt.binding(() => Theme.digits(card.countText))
                }
            }
        }

        PlainIconButton {
            id: editButton
            objectName: "edit_" + card.prayerName
            // In the corner at the end of the line.
            x: Theme.rightToLeft ? 2 : parent.width - width - 2
            y: 2
            width: 24
            height: 24
            text: qsTr("Edit %1 count").arg(card.shownName)
            enabled: card.blockedReason.length === 0
            disabledReason: card.blockedReason
            onClicked: card.editRequested()
        }
    }

    FilledButton {
        id: button
        objectName: "select_" + card.prayerName
        anchors.horizontalCenter: parent.horizontalCenter
        width: card.cardWidth
        // "Done" only when the count is known to be 0.
        text: card.selectable || !card.countKnown ? qsTr("Select") : qsTr("Done")
        enabled: card.selectable && card.blockedReason.length === 0
        fill: Theme.primaryContainer
        onFill: Theme.onPrimaryContainer
        // The name says how many are left, as the card shows it.
        Accessible.name: !card.countKnown ? qsTr("Select %1, count unknown").arg(card.shownName)
                         : (card.selectable ? qsTr("Select %1, %2 left") : qsTr("%1 done, %2 left"))
                           .arg(card.shownName).arg(Theme.digits(card.countText))
        disabledReason: card.blockedReason.length > 0 ? card.blockedReason
                                                      : qsTr("no %1 prayers left").arg(card.shownName)
        onClicked: {
            // The press that marks the last prayer disables the button and
            // would drop the keyboard focus: it moves on to the next control
            // that takes it (the next card's button, or round to the first
            // action of the screen).
            let next = button.activeFocus ? button.nextItemInFocusChain(true) : null
            // Past the corner buttons and the application menu: on to a
            // card's own "Select", or round to the first action.
            for (let i = 0; i < 20 && next && (next.objectName.startsWith("edit_")
                                               || next.objectName === "appMenuButton"); ++i)
                next = next.nextItemInFocusChain(true)
            card.selected()
            if (next && !button.enabled && next !== button)
                next.forceActiveFocus(Qt.TabFocusReason)
        }
    }
}
