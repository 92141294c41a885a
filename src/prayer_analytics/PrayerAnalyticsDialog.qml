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

    objectName: "prayerAnalyticsDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.round((parent ? parent.width : 1000) * 0.9)
    height: Math.round((parent ? parent.height : 760) * 0.8)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    bottomPadding: 20

    background: Rectangle {
        radius: 28
        color: Theme.surfaceContainerLow
    }

    Overlay.modal: Rectangle { color: Theme.scrim }

    header: Item {
        implicitHeight: 64

        Label {
            objectName: "analyticsTitle"
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.right: closeButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: "Prayer Analytics"
            color: Theme.onSurface
            font.pixelSize: 22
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
            text: "Close"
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

    ScrollView {
        id: scroll
        objectName: "analyticsScroll"
        anchors.fill: parent
        contentWidth: scroll.availableWidth
        clip: true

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
