import QtQuick
import QtQuick.Controls

// The style's vertical scroll bar for a ScrollView or a list, with a name a
// screen reader says and a value it reads: how far down the view is, in
// percent. Qt 6.4's bridge takes a control's value and range from properties
// of these three names.
ScrollBar {
    id: bar

    readonly property real value: bar.size >= 1 ? 0 : Math.round(bar.position / (1 - bar.size) * 100)
    readonly property real minimumValue: 0
    readonly property real maximumValue: 100

    Accessible.name: qsTr("Scroll position")
}
