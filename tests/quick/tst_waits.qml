import QtQuick
import QtQuick.Window
import QtTest

// The screen tests' own wait for a frame: it passes when the window draws and
// fails when no frame can come, so that a wait that timed out never reads as
// one that was met.
QadaTestCase {
    id: testCase
    name: "Waits"
    when: windowShown
    visible: true
    width: 100
    height: 100

    Rectangle {
        id: shown
        width: 20
        height: 20
        color: "teal"
    }

    Window {
        id: hidden
        visible: false
        width: 50
        height: 50

        Rectangle {
            id: inHiddenWindow
            anchors.fill: parent
        }
    }

    Component {
        id: looseComponent
        Rectangle {}
    }

    function test_a_change_is_drawn() {
        shown.color = "orange"
        waitForFrame(shown, "after the colour changed")
        // A second request is a second frame, not the one already presented.
        waitForFrame(shown, "for a second request")
    }

    function test_no_frame_fails_data() {
        return [
            { tag: "a hidden window", item: () => inHiddenWindow },
            { tag: "an item in no window", item: () => looseComponent.createObject(null) },
        ]
    }

    function test_no_frame_fails(data) {
        const item = data.item()
        verify(!frameCounter.requestFrame(item, 300), "no frame can be drawn of " + data.tag)
        expectFail("", "the wait fails when no frame comes")
        waitForFrame(item, "of " + data.tag, 300)
    }
}
