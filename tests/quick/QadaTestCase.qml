import QtQuick
import QtTest

// The screen tests' TestCase: waits that fail, naming what did not happen.
TestCase {
    // Until the window showing `item` has drawn what the test just changed:
    // asks for a frame and fails when none is presented in time.
    function waitForFrame(item, what, timeout) {
        verify(item && frameCounter.requestFrame(item, timeout || 5000), "no frame was drawn " + what)
    }

    // A path as the screens show it: with the system's own separators.
    function shownPath(path) {
        return Qt.platform.os === "windows" ? path.replace(/\//g, "\\") : path
    }

    // Until `window` has drawn nothing for `quietMs` in a row (fades and
    // scroll bars that hide a moment after the content settles are over).
    function waitUntilAtRest(window, quietMs, timeout) {
        for (let spent = 0; ; spent += quietMs) {
            frameCounter.start(window)
            wait(quietMs)
            const frames = frameCounter.count()
            frameCounter.stop()
            if (frames === 0)
                return
            verify(spent < (timeout || 10000), "the window kept drawing (" + frames + " frames in the last " + quietMs + " ms)")
        }
    }
}
