import QtQuick
import QtQuick.Controls

// Checkable filter chip: outlined when off, filled with a leading check when on.
// Click and Space toggle (standard button behaviour); Enter/Return do as well.
AbstractButton {
    id: chip

    checkable: true
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    implicitHeight: 32
    implicitWidth: chip.implicitContentWidth + chip.leftPadding + chip.rightPadding
    leftPadding: chip.checked ? 8 : 16
    rightPadding: 16
    font.pixelSize: Theme.sp(14)
    font.weight: Font.Medium
    font.capitalization: Font.MixedCase

    Keys.onReturnPressed: chip._toggleByKey()
    Keys.onEnterPressed: chip._toggleByKey()

    function _toggleByKey() {
        chip.toggle()
        chip.toggled()
        chip.clicked()
    }

    Accessible.role: Accessible.Button
    Accessible.name: chip.text
    Accessible.checkable: true
    Accessible.checked: chip.checked

    contentItem: Row {
        spacing: 8

        Icon {
            name: "check"
            size: 18
            color: Theme.onSecondaryContainer
            visible: chip.checked
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            text: chip.text
            font: chip.font
            color: chip.checked ? Theme.onSecondaryContainer : Theme.onSurfaceVariant
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    background: Rectangle {
        radius: 8
        color: chip.checked ? Theme.secondaryContainer : "transparent"
        border.width: chip.checked ? 0 : 1
        border.color: Theme.outline

        StateLayer {
            anchors.fill: parent
            radius: parent.radius
            control: chip
            tone: chip.checked ? Theme.onSecondaryContainer : Theme.onSurfaceVariant
        }

        FocusRing {
            parentRadius: 8
            visible: chip.visualFocus
        }
    }
}
