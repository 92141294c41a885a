import QtQuick
import QtQuick.Controls
import QadaCounter

// A tool tip over the item that holds it, shown as long as it exists.
ToolTip {
    font.pixelSize: Theme.sp(14)
    visible: true
}
