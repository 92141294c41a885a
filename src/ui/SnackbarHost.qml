import QtQuick
import QtQuick.Controls

// Shows the messages posted through Snackbar at the bottom centre of the window.
// A window needs exactly one. It is a non-modal popup in the window's overlay
// with a very high z, so it stays above open dialogs and sheets without taking
// focus from them; a newer message replaces the current one.
Popup {
    id: host

    // How long a message stays, in milliseconds.
    property int timeout: 4000
    // Gap between the snackbar and the bottom edge of the window.
    property real bottomOffset: 16
    property real maximumWidth: 600

    readonly property string text: host._text
    readonly property bool success: host._success

    property string _text
    property bool _success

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

    contentItem: Text {
        objectName: "snackbarText"
        text: host._text
        color: host._success ? Theme.onSuccessContainer : Theme.inverseOnSurface
        font.pixelSize: 14
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter

        Accessible.role: Accessible.AlertMessage
        Accessible.name: host._text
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

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 }
    }

    Timer {
        id: hideTimer
        interval: host.timeout
        onTriggered: host.close()
    }

    Connections {
        target: Snackbar
        function onRequested(text, success) {
            host._text = text
            host._success = success
            host.open()
            hideTimer.restart()
        }
    }
}
