pragma Singleton
import QtQuick

// Entry point for transient messages from anywhere in the app; the window's
// SnackbarHost shows them. The last request is kept so tests can check it.
QtObject {
    id: snackbar

    readonly property string lastText: snackbar._lastText
    // How much of the window's bottom the message showing takes (0 when none):
    // screens keep that much room under their content, so that nothing they
    // hold stays behind it.
    readonly property real occupiedHeight: snackbar._occupiedHeight
    property real _occupiedHeight: 0
    readonly property bool lastSuccess: snackbar._lastSuccess
    // Whether the latest message offers "Undo".
    readonly property bool lastUndoable: snackbar._undo !== null

    property string _lastText
    property bool _lastSuccess
    property var _undo: null
    // The latest message has not reached a host yet (the host is made after
    // the window's first frame); the host shows it when it comes.
    property bool _unshown

    signal requested(string text, bool success, bool undoable)

    function show(text) {
        snackbar._post(text, false, null)
    }

    function showSuccess(text) {
        snackbar._post(text, true, null)
    }

    // A message whose "Undo" (or Ctrl+Z while it shows) runs `undo` once.
    function showWithUndo(text, undo, success) {
        snackbar._post(text, success === true, undo)
    }

    // Runs the latest message's undo, at most once.
    function undoLatest() {
        const undo = snackbar._undo
        snackbar._undo = null
        if (undo)
            undo()
        return undo !== null
    }

    function _post(text, success, undo) {
        snackbar._lastText = text
        snackbar._lastSuccess = success
        // A newer message replaces the older one, and with it its undo.
        snackbar._undo = undo
        snackbar._unshown = true
        snackbar.requested(text, success, undo !== null)
    }
}
