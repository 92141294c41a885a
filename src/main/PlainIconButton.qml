import QtQuick
import QadaCounter

// A small round button showing one icon (a prayer card's "edit", the
// application menu). Plain items, like the card: the home screen draws these
// in its first frame, before the controls module has loaded. Tab reaches it;
// Space, Enter and Return press it; its tool tip (made only while it shows)
// says what it does, as its accessible name does.
Item {
    id: button

    property string text
    property string iconName: "edit"
    property int iconSize: 16
    // Why it cannot be pressed now, for screen readers (with enabled: false).
    property string disabledReason

    readonly property bool hovered: pointer.containsMouse
    readonly property bool visualFocus: button.activeFocus && !button._focusByPointer
    property bool _focusByPointer: false

    signal clicked()

    implicitWidth: 32
    implicitHeight: 32
    activeFocusOnTab: true

    onFocusChanged: {
        if (!button.focus)
            button._focusByPointer = false
    }

    Keys.onPressed: event => {
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            button.clicked()
        }
    }

    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.focusable: true
    Accessible.description: button.enabled ? ""
                            : button.disabledReason.length > 0 ? qsTr("Unavailable: %1").arg(button.disabledReason)
                            : qsTr("Unavailable")
    Accessible.onPressAction: {
        if (button.enabled)
            button.clicked()
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.onSurfaceVariant
        opacity: pointer.containsPress ? 0.12 : button.hovered || button.visualFocus ? 0.08 : 0
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: Theme.focusRing
        visible: button.visualFocus
    }

    Icon {
        anchors.centerIn: parent
        name: button.iconName
        size: button.iconSize
        color: Theme.onSurfaceVariant
        opacity: button.enabled ? 1 : 0.38
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            button._focusByPointer = true
            button.forceActiveFocus(Qt.MouseFocusReason)
        }
        onClicked: button.clicked()
    }

    Loader {
        objectName: "toolTipLoader"
        anchors.fill: parent
        active: button.hovered || button.visualFocus
        source: "CountToolTip.qml"
        onLoaded: item.text = Qt.binding(() => button.text)
    }
}
