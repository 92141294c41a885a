import QtQuick
import QadaCounter

// A filled button with an optional leading icon, in any pair of colour roles
// (tertiary, secondary, primary, ...). The pointer presses it (a release off
// the button cancels), Tab reaches it, and Space, Enter and Return press it.
// Built on a plain item rather than the control templates: the home screen
// shows three of these in its first frame, and importing the templates
// registers the whole controls module before anything is drawn.
Item {
    id: button

    property string text
    property string iconName
    property color fill: Theme.primary
    property color onFill: Theme.onPrimary
    property real leftPadding: button.iconName.length > 0 ? 16 : 24
    property real rightPadding: 24
    // Qt 6.4's accessibility bridge never reports a control as disabled, so
    // the description says it, with the reason when there is one.
    property string disabledReason

    // Held down by the pointer or by Space.
    readonly property bool pressed: pointer.containsPress || button._spaceDown
    readonly property bool hovered: pointer.containsMouse
    // The focus ring shows when the keyboard (or a move made for it) brought
    // the focus, not when a click did; the button keeps that while a dialog
    // or another window has the keyboard and it gets the focus back.
    readonly property bool visualFocus: button.activeFocus && !button._focusByPointer
    // How the focus came, as a control reports it: to hand it on alike.
    readonly property int focusReason: button._focusByPointer ? Qt.MouseFocusReason : Qt.TabFocusReason

    signal clicked()

    // Takes the keyboard focus as if `reason` had brought it: with the ring
    // unless a click did.
    function takeFocus(reason) {
        button._focusByPointer = reason === Qt.MouseFocusReason
        button.forceActiveFocus(reason)
    }

    property bool _spaceDown: false
    property bool _focusByPointer: false

    implicitHeight: 40
    implicitWidth: Math.max(64, content.implicitWidth + button.leftPadding + button.rightPadding)
    activeFocusOnTab: true

    onActiveFocusChanged: {
        if (!button.activeFocus)
            button._spaceDown = false
    }
    // Another item of the screen took the focus.
    onFocusChanged: {
        if (!button.focus)
            button._focusByPointer = false
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space && !event.isAutoRepeat) {
            button._spaceDown = true
            event.accepted = true
        }
    }
    Keys.onReleased: event => {
        if (event.key === Qt.Key_Space && !event.isAutoRepeat && button._spaceDown) {
            button._spaceDown = false
            event.accepted = true
            button.clicked()
        }
    }
    // A held key presses once.
    Keys.onReturnPressed: event => {
        if (!event.isAutoRepeat)
            button.clicked()
    }
    Keys.onEnterPressed: event => {
        if (!event.isAutoRepeat)
            button.clicked()
    }

    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.description: button.enabled ? ""
                            : button.disabledReason.length > 0 ? qsTr("Unavailable: %1").arg(button.disabledReason)
                            : qsTr("Unavailable")
    Accessible.focusable: true
    // A screen reader's "Press" reaches the button as a click would.
    Accessible.onPressAction: {
        if (button.enabled)
            button.clicked()
    }

    Rectangle {
        id: background
        anchors.fill: parent
        radius: height / 2
        color: button.enabled ? button.fill : Theme.tint(Theme.onSurface, 0.12)

        // The focus ring stands off the button over the surface behind it, so
        // it shows on light fills as well as dark ones.
        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: -4
            radius: height / 2
            color: "transparent"
            border.width: 2
            border.color: Theme.focusRing
            visible: button.visualFocus
        }

        // Hover and press feedback as a translucent layer of the label colour.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.onFill
            opacity: !button.enabled ? 0 : button.pressed ? 0.12 : button.hovered || button.visualFocus ? 0.08 : 0
        }

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 8

            Icon {
                visible: button.iconName.length > 0
                name: button.iconName
                size: 18
                anchors.verticalCenter: parent.verticalCenter
                color: label.color
            }

            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font.pixelSize: Theme.sp(14)
                font.weight: Font.Medium
                color: button.enabled ? button.onFill : Theme.tint(Theme.onSurface, 0.38)
            }
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            // A click takes the focus, without the ring.
            button._focusByPointer = true
            button.forceActiveFocus(Qt.MouseFocusReason)
        }
        onClicked: button.clicked()
    }
}
