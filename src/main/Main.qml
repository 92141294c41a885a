import QtQuick
import QadaCounter
import QtQuick.Controls
import QtQuick.Controls.Material

// The application window: dark Material, one home screen.
ApplicationWindow {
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
    // Material 3 writes labels as given, not in capitals.
    font.capitalization: Font.MixedCase

    Material.theme: Material.Dark
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.surface
    Material.foreground: Theme.onSurface

    MyHomePage {
        anchors.fill: parent
        appState: root.appState
        title: ""
    }

    SnackbarHost {}
}
