import QtQuick
import QtQuick.Controls
import QadaCounter

// The application menu, opened from its button at the end of the home
// screen's top bar. Each entry only reports the choice.
Menu {
    id: menu

    signal backUpRequested()
    signal restoreRequested()
    signal exportRequested()
    signal aboutRequested()

    font.capitalization: Font.MixedCase
    objectName: "appMenu"
    modal: true
    dim: false

    background: Rectangle {
        implicitWidth: Theme.sp(240)
        radius: 4
        color: Theme.surfaceContainer
    }

    // The text sizes offered, the one in use, and the person's choice of another.
    property var textSizes: []
    property int textSize: 100
    signal textSizeChosen(int percent)

    delegate: MenuItem {
        id: entry
        implicitHeight: Math.max(48, Theme.sp(14) * 2 + 8)
        contentItem: Text {
            leftPadding: entry.checkable ? entry.indicator.width + 12 : 4
            rightPadding: entry.subMenu ? entry.arrow.width + 4 : 0
            text: entry.text
            color: Theme.onSurface
            font.pixelSize: Theme.sp(14)
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        // A chosen entry of a group is marked; an entry that opens more has an arrow.
        indicator: Icon {
            x: entry.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            size: 20
            color: Theme.primary
            visible: entry.checkable && entry.checked
        }
        arrow: Icon {
            x: entry.width - width - entry.rightPadding
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            size: 20
            visible: entry.subMenu !== null
        }
        background: Rectangle {
            color: entry.highlighted ? Theme.surfaceContainerHighest : "transparent"
        }
    }

    Action {
        objectName: "backUpAction"
        text: qsTr("Back up\u2026")
        onTriggered: menu.backUpRequested()
    }

    Action {
        objectName: "restoreAction"
        text: qsTr("Restore\u2026")
        onTriggered: menu.restoreRequested()
    }

    Action {
        objectName: "exportAction"
        text: qsTr("Export history as CSV\u2026")
        onTriggered: menu.exportRequested()
    }

    Menu {
        id: textSizes
        objectName: "textSizeMenu"
        title: qsTr("Text size")
        font.capitalization: Font.MixedCase
        modal: true
        dim: false
        delegate: menu.delegate
        background: Rectangle {
            implicitWidth: Theme.sp(160)
            radius: 4
            color: Theme.surfaceContainer
        }

        Instantiator {
            model: menu.textSizes
            delegate: Action {
                required property int modelData
                objectName: "textSize" + modelData
                text: modelData + "\u00A0%"
                checkable: true
                checked: menu.textSize === modelData
                onTriggered: {
                    // Triggering flips the check; the size in use decides it.
                    checked = Qt.binding(() => menu.textSize === modelData)
                    menu.textSizeChosen(modelData)
                }
            }
            onObjectAdded: (index, action) => textSizes.insertAction(index, action)
            onObjectRemoved: (index, action) => textSizes.removeAction(action)
        }
    }

    MenuSeparator {
        contentItem: Rectangle {
            implicitHeight: 1
            color: Theme.outlineVariant
        }
    }

    Action {
        objectName: "aboutAction"
        text: qsTr("About Qada Counter")
        onTriggered: menu.aboutRequested()
    }
}
