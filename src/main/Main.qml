import QtQuick
import QtQuick.Templates as T
import QadaCounter

// The application window: dark Material, one home screen. Nothing drawn in
// the first frame needs the styled controls: the window and the home screen
// are built on the control templates, so that the style's types load after
// the first frame, with the dialogs and the message host that use them. The
// style's colours for those come from qtquickcontrols2.conf.
T.ApplicationWindow {
    id: root

    required property MyAppState appState

    width: 1000
    height: 760
    minimumWidth: 420
    minimumHeight: 480
    visible: true
    title: "Qada Counter"
    locale: Qt.locale("en_US")
    color: Theme.surface
    // Material 3 writes labels as given, not in capitals; every control in
    // the window, popups included, takes this from the window.
    font.capitalization: Font.MixedCase

    MyHomePage {
        anchors.fill: parent
        appState: root.appState
        title: ""
    }

    // Messages are posted only after something was done, so their host is
    // made in the background once the first frame is out (after the frame's
    // own work, which may run in this signal).
    Loader {
        id: snackbarHost
        active: false
        asynchronous: true
        source: "../ui/SnackbarHost.qml"
    }

    Connections {
        target: root
        enabled: !snackbarHost.active
        function onFrameSwapped() {
            Qt.callLater(() => snackbarHost.active = true)
        }
    }
}
