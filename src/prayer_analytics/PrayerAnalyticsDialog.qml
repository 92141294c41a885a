import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QadaCounter

// The statistics dialog: the goal and pace panel, then the monthly card, in one
// scrolling column under a bar with the title and a close button. The two
// totals are fixed by whoever opens it; both panels read the same service.
Dialog {
    id: dialog

    required property PrayerAnalyticsService service
    // The remaining prayers when the dialog opened, and those plus every
    // completion recorded by then. Decimal text: counts are 64-bit.
    required property string totalRemaining
    required property string totalGoal

    // Lines of figures stay readable on wide screens.
    readonly property real maximumWidth: 960

    // Labels as given, not in the style's capitals: a popup takes its font
    // from the window only when that is a styled one, and this window is plain.
    font.capitalization: Font.MixedCase
    objectName: "prayerAnalyticsDialog"
    // Also the dialog's accessible name.
    title: qsTr("Prayer Analytics")
    parent: Overlay.overlay
    readonly property real _hostWidth: parent ? parent.width : 1000
    readonly property real _hostHeight: parent ? parent.height : 760
    width: Math.min(Math.round(dialog._hostWidth * 0.9), dialog.maximumWidth)
    height: Math.round(Math.min(dialog._hostHeight * 0.8, dialog._hostHeight - Snackbar.occupiedHeight))
    // Centred, and above a message at the window's bottom (the one that says
    // the history was cleared comes while this is open).
    x: Math.round((dialog._hostWidth - dialog.width) / 2)
    y: Math.max(0, Math.min(Math.round((dialog._hostHeight - dialog.height) / 2),
                            dialog._hostHeight - Snackbar.occupiedHeight - dialog.height))
    // Not modal, though it acts so: Qt 6.4.2 drops wheel events aimed at a
    // popup opened over a modal one (QTBUG-110023), and the month picker
    // opens over this dialog. The dimmer below takes the presses and the
    // wheel outside it instead, and a popup keeps Tab within itself.
    modal: false
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    bottomPadding: 20

    background: Rectangle {
        radius: 28
        color: Theme.surfaceContainerLow
    }

    Overlay.modeless: Rectangle {
        color: Theme.scrim

        // Nothing behind the dialog reacts while it is open.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    header: Item {
        implicitHeight: 64

        Label {
            objectName: "analyticsTitle"
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.right: closeButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: dialog.title
            color: Theme.onSurface
            font.pixelSize: Theme.sp(22)
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
        }

        IconButton {
            id: closeButton
            objectName: "analyticsCloseButton"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            iconName: "close"
            text: qsTr("Close")
            tone: Theme.onSurface
            onClicked: dialog.close()
        }

        // Marks the edge once the column has scrolled under the bar.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.outlineVariant
            visible: scroll.ScrollBar.vertical.position > 0
        }
    }

    // Made for one opening (see MyHomePage._showAnalytics): it goes with its
    // cards when it closes.
    onClosed: dialog.destroy()
    // The column takes the keys first, so that PageUp/PageDown/Home/End and
    // the arrows scroll it before anything inside has focus.
    onOpened: scroll.forceActiveFocus()

    // Scrolls the column by `dy` pixels, within its bounds.
    function _scrollBy(dy) {
        const flick = scroll.contentItem
        const most = Math.max(0, flick.contentHeight - flick.height)
        flick.contentY = Math.max(0, Math.min(most, flick.contentY + dy))
    }

    // Brings a focused control inside the column fully into view.
    function _reveal(item) {
        const flick = scroll.contentItem
        if (!item || item === scroll || !flick.contentItem || !dialog._inside(item, flick.contentItem))
            return
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        const margin = 16
        if (top - margin < flick.contentY)
            dialog._scrollBy(top - margin - flick.contentY)
        else if (top + item.height + margin > flick.contentY + flick.height)
            dialog._scrollBy(top + item.height + margin - flick.contentY - flick.height)
    }

    function _inside(item, ancestor) {
        for (let at = item; at; at = at.parent) {
            if (at === ancestor)
                return true
        }
        return false
    }

    Connections {
        target: scroll.Window.window
        function onActiveFocusItemChanged() {
            if (dialog.opened)
                dialog._reveal(scroll.Window.activeFocusItem)
        }
    }

    ScrollView {
        id: scroll
        objectName: "analyticsScroll"
        anchors.fill: parent
        contentWidth: scroll.availableWidth
        clip: true
        focus: true
        Accessible.role: Accessible.Pane
        Accessible.name: dialog.title
        // Placed as the style places its own.
        ScrollBar.vertical: NamedScrollBar {
            parent: scroll
            x: scroll.mirrored ? 0 : scroll.width - width
            y: scroll.topPadding
            height: scroll.availableHeight
            active: scroll.ScrollBar.horizontal.active
        }
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        Keys.onPressed: event => {
            const page = scroll.height - 48
            switch (event.key) {
            case Qt.Key_PageDown: dialog._scrollBy(page); break
            case Qt.Key_PageUp: dialog._scrollBy(-page); break
            case Qt.Key_Down: dialog._scrollBy(40); break
            case Qt.Key_Up: dialog._scrollBy(-40); break
            case Qt.Key_Home: dialog._scrollBy(-scroll.contentItem.contentHeight); break
            case Qt.Key_End: dialog._scrollBy(scroll.contentItem.contentHeight); break
            default: return
            }
            event.accepted = true
        }

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 16

            PaceAnalyticsWidget {
                service: dialog.service
                totalRemaining: dialog.totalRemaining
                totalGoal: dialog.totalGoal
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
            }

            PrayerAnalyticsWidget {
                service: dialog.service
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
            }
        }
    }
}
