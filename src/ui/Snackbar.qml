pragma Singleton
import QtQuick

// Entry point for transient messages from anywhere in the app; the window's
// SnackbarHost shows them. The last request is kept so tests can check it.
QtObject {
    id: snackbar

    readonly property string lastText: snackbar._lastText
    readonly property bool lastSuccess: snackbar._lastSuccess

    property string _lastText
    property bool _lastSuccess

    signal requested(string text, bool success)

    function show(text) {
        snackbar._post(text, false)
    }

    function showSuccess(text) {
        snackbar._post(text, true)
    }

    function _post(text, success) {
        snackbar._lastText = text
        snackbar._lastSuccess = success
        snackbar.requested(text, success)
    }
}
