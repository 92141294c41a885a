import QtQuick
import QtQuick.Controls
import QadaCounter

// A tab with its icon above its label, in the primary colour while selected.
TabButton {
    id: tab

    property string iconName

    // Taller where the label's face or size needs it (Arabic, large text).
    implicitHeight: Math.max(64, tab.implicitContentHeight + tab.topPadding + tab.bottomPadding)
    topPadding: 10
    bottomPadding: 10
    font.pixelSize: Theme.sp(14)
    font.weight: Font.Medium
    font.capitalization: Font.MixedCase

    Accessible.name: tab.text

    // Inside the tab: the tab bar clips what lies outside it.
    FocusRing {
        gap: -6
        parentRadius: 8
        visible: tab.visualFocus
    }

    contentItem: Column {
        spacing: 2

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: tab.iconName
            color: tab.checked ? Theme.primary : Theme.onSurfaceVariant
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tab.text
            font: tab.font
            color: tab.checked ? Theme.primary : Theme.onSurfaceVariant
        }
    }
}
