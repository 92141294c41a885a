import QtQuick
import QadaCounter

// The application window: one home screen, dark. Nothing drawn in the first
// frame needs a controls module: the window and the home screen are plain
// items, so that the style's types load after the first frame, with the
// dialogs and the message host that use them. The style's colours for those
// come from qtquickcontrols2.conf; each popup writes its labels as given.
Window {
    id: root

    required property MyAppState appState
    // Where the window opens (main.cpp): its size, its position (left to the
    // window manager when undefined) and whether it is maximised.
    property size openingSize: Qt.size(1000, 760)
    property var openingPosition
    property bool openingMaximized: false

    width: root.openingSize.width
    height: root.openingSize.height
    minimumWidth: Math.min(420, Screen.desktopAvailableWidth)
    minimumHeight: Math.min(480, Screen.desktopAvailableHeight)
    title: qsTr("Qada Counter")

    Component.onCompleted: {
        if (root.openingPosition !== undefined) {
            root.x = root.openingPosition.x
            root.y = root.openingPosition.y
        }
        root._normal = Qt.rect(root.x, root.y, root.width, root.height)
        root.visibility = root.openingMaximized ? Window.Maximized : Window.Windowed
    }

    // The place and size while not maximised, kept for the next start.
    property rect _normal
    function _trackNormal() {
        if (root.visibility === Window.Windowed)
            root._normal = Qt.rect(root.x, root.y, root.width, root.height)
    }
    onXChanged: Qt.callLater(root._trackNormal)
    onYChanged: Qt.callLater(root._trackNormal)
    onWidthChanged: Qt.callLater(root._trackNormal)
    onHeightChanged: Qt.callLater(root._trackNormal)
    color: Theme.surface

    // The screen is a focus scope: it keeps which of its controls had the
    // keyboard while a popup has it.
    FocusScope {
        id: screen
        anchors.fill: parent
        focus: true

        MyHomePage {
            anchors.fill: parent
            appState: root.appState
            title: ""
        }
    }

    // A popup that closes hands the keyboard back to the window's root item,
    // where nothing takes keys: it goes back to the screen, to the control
    // that had it before the popup opened.
    onActiveFocusItemChanged: {
        if (root.activeFocusItem === root.contentItem)
            screen.forceActiveFocus()
    }

    // Closing while changes are not on disk waits for them, or asks.
    onClosing: (close) => {
        root._trackNormal()
        root.appState.rememberWindowPlacement(root._normal.x, root._normal.y, root._normal.width,
                                              root._normal.height, root.visibility === Window.Maximized)
        if (!root.appState.dataFile.mayQuit())
            close.accepted = false
    }

    // Made on first use: almost every quit is answered by mayQuit() at once.
    property QtObject _quitQuestion: null

    function _askAtQuit() {
        if (!root._quitQuestion) {
            const component = Qt.createComponent("QuitQuestionDialog.qml")
            if (component.status !== Component.Ready) {
                console.warn(component.errorString())
                return null
            }
            root._quitQuestion = component.createObject(root.contentItem, {status: root.appState.dataFile})
            root._quitQuestion.quitChosen.connect(() => root.close())
        }
        root._quitQuestion.open()
        return root._quitQuestion
    }

    Connections {
        target: root.appState.dataFile
        function onQuitReady() { root.close() }
        function onQuitQuestionNeeded() { root._askAtQuit() }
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
