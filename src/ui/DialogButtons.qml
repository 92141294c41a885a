import QtQuick
import QtQuick.Controls

// The row of a dialog's buttons, at its bottom right. For screen readers it
// is a plain group: the style's box would present it as a list of page tabs.
DialogButtonBox {
    alignment: Qt.AlignRight
    background: null
    padding: 16
    spacing: 8
    Accessible.role: Accessible.Grouping
}
