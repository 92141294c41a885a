import QtQuick
import QtQuick.Layouts
import QadaCounter

// The thin line between the sections of a statistics card.
Rectangle {
    implicitHeight: 1
    color: Theme.outlineVariant
    Layout.fillWidth: true
    Layout.topMargin: 4
    Layout.bottomMargin: 4
}
