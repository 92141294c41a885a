import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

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
    // Material 3 writes labels as given, not in capitals.
    font.capitalization: Font.MixedCase

    Material.theme: Material.Dark
    Material.primary: "#D3BCFD"
    Material.accent: "#D3BCFD"
    Material.background: "#151218"
    Material.foreground: "#E7E0E8"

    MyHomePage {
        anchors.fill: parent
        appState: root.appState
        title: ""
    }
}
