import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Shows the messages posted through Snackbar at the bottom centre of the window.
// A window needs exactly one. It is a non-modal popup in the window's overlay
// with a very high z, so it stays above open dialogs and sheets without taking
// focus from them; a newer message replaces the current one.
Popup {
    id: host

    // How long a message stays, in milliseconds; one that offers "Undo" stays
    // longer, so that there is time to see the slip and take it back.
    property int timeout: 4000
    property int undoTimeout: 8000
    // Gap between the snackbar and the bottom edge of the window.
    property real bottomOffset: 16
    property real maximumWidth: 600

    readonly property string text: host._text
    readonly property bool success: host._success
    readonly property bool undoable: host._undoable

    property string _text
    property bool _success
    property bool _undoable

    // The keyboard reaches "Undo" with F6, the key that moves between a
    // window's parts (the message lives outside the window's own Tab chain,
    // and Tab goes on through the screen, so that Tab then Enter never takes
    // back what was just done); F6, Tab, Shift+Tab or Escape from there goes
    // back to where the user was. Ctrl+Z undoes from anywhere.
    property Item _returnFocus

    function _undo() {
        host.close()
        Snackbar.undoLatest()
        host._giveFocusBack()
    }

    function _giveFocusBack() {
        if (host._returnFocus && host._returnFocus.visible && host._returnFocus.enabled)
            host._returnFocus.forceActiveFocus(Qt.TabFocusReason)
        host._returnFocus = null
    }

    // Labels as given, not in the style's capitals: a popup takes its font
    // from the window only when that is a styled one, and this window is plain.
    font.capitalization: Font.MixedCase
    parent: Overlay.overlay
    z: 10000
    modal: false
    dim: false
    focus: false
    closePolicy: Popup.NoAutoClose

    readonly property real _hostWidth: host.parent ? host.parent.width : 0
    readonly property real _hostHeight: host.parent ? host.parent.height : 0

    width: Math.min(host.implicitWidth, host.maximumWidth, host._hostWidth - 32)
    x: Math.round((host._hostWidth - host.width) / 2)
    y: host._hostHeight - host.height - host.bottomOffset

    leftPadding: 16
    rightPadding: 16
    topPadding: 14
    bottomPadding: 14

    contentItem: RowLayout {
        spacing: 8

        Text {
            objectName: "snackbarText"
            Layout.fillWidth: true
            text: host._text
            color: host._success ? Theme.onSuccessContainer : Theme.inverseOnSurface
            font.pixelSize: Theme.sp(14)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter

            Accessible.role: Accessible.AlertMessage
            Accessible.name: host._text
            Accessible.description: host._undoable ? qsTr("Ctrl+Z undoes it; F6 reaches the Undo button") : ""
        }

        TextButton {
            id: undoButton
            objectName: "snackbarUndo"
            Keys.onTabPressed: host._giveFocusBack()
            Keys.onBacktabPressed: host._giveFocusBack()
            Keys.onEscapePressed: host._giveFocusBack()
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_F6) {
                    event.accepted = true
                    host._giveFocusBack()
                }
            }
            visible: host._undoable
            text: qsTr("Undo")
            tone: host._success ? Theme.onSuccessContainer : Theme.primaryContainer
            // On the message's light surface the theme's ring would hardly show.
            ringColor: tone
            Accessible.description: qsTr("Takes back: %1").arg(host._text)
            onClicked: host._undo()
        }
    }

    Shortcut {
        sequences: ["F6"]
        enabled: host.visible && host._undoable && !undoButton.activeFocus
        context: Qt.ApplicationShortcut
        onActivated: {
            host._returnFocus = host.parent && host.parent.Window.window
                ? host.parent.Window.window.activeFocusItem : null
            undoButton.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    // Ctrl+Z takes back the latest action while its message shows.
    Shortcut {
        sequences: [StandardKey.Undo]
        enabled: host.visible && host._undoable
        context: Qt.ApplicationShortcut
        onActivated: host._undo()
    }

    background: Rectangle {
        implicitHeight: 48
        radius: 4
        color: host._success ? Theme.successContainer : Theme.inverseSurface

        // A tap dismisses the message early, so it never hides a control for long.
        TapHandler {
            onTapped: host.close()
        }
    }

    // A screen reader meets the popup's own item, around the alert: named by
    // the message. (Its role stays a dialog: Qt 6.4 takes a popup's role
    // from its type, whatever the item is told.)
    Binding {
        target: host.contentItem ? host.contentItem.parent : null
        property: "Accessible.name"
        value: host.text
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 }
    }

    Binding {
        target: Snackbar
        property: "_occupiedHeight"
        value: host.visible ? host.height + host.bottomOffset + 8 : 0
    }

    Timer {
        id: hideTimer
        interval: host.timeout
        onTriggered: host.close()
    }

    Connections {
        target: Snackbar
        function onRequested(text, success, undoable) {
            host._show(text, success, undoable)
        }
    }

    function _show(text, success, undoable) {
        Snackbar._unshown = false
        host._text = text
        host._success = success
        host._undoable = undoable
        hideTimer.interval = undoable ? host.undoTimeout : host.timeout
        host.open()
        hideTimer.restart()
    }

    Component.onCompleted: {
        if (Snackbar._unshown)
            host._show(Snackbar.lastText, Snackbar.lastSuccess, Snackbar.lastUndoable)
    }
}
