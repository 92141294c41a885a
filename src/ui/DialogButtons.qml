import QtQuick

// The row of a dialog's buttons, at its bottom right, for a dialog's footer.
// A plain row rather than the style's button box, which a screen reader is
// told is a list of page tabs; the buttons report their own choices.
Item {
    default property alias content: row.data

    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 32

    Row {
        id: row
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}
