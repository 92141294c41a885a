import QtQuick

// Small rounded label, e.g. a count or a status next to a title.
Rectangle {
    id: pill

    property string text
    property color textColor: Theme.onSecondaryContainer
    property bool bold: false
    property real fontSize: 12

    color: Theme.secondaryContainer
    implicitWidth: Math.max(label.implicitWidth + 2 * pill._hPadding, pill.implicitHeight)
    implicitHeight: Math.ceil(label.implicitHeight) + 2 * pill._vPadding
    radius: pill.height / 2

    readonly property real _hPadding: Math.round(Theme.sp(pill.fontSize) * 0.85)
    readonly property real _vPadding: Math.round(Theme.sp(pill.fontSize) / 3)

    Accessible.role: Accessible.StaticText
    Accessible.name: pill.text

    Text {
        id: label
        anchors.centerIn: parent
        text: pill.text
        color: pill.textColor
        font.pixelSize: Theme.sp(pill.fontSize)
        font.bold: pill.bold
        textFormat: Text.PlainText
        Accessible.ignored: true
    }
}
