import QtQuick
import QtQuick.Controls
import QtTest
import QadaCounter
import "ContrastCheck.js" as ContrastCheck

// Where the keyboard is must show on every kind of control: the ring changes
// the pixels it covers by at least 3:1 against what was there.
QadaTestCase {
    id: testCase
    name: "FocusRings"
    when: windowShown
    visible: true
    width: 600
    height: 400

    Component {
        id: sceneComponent
        Rectangle {
            width: testCase.width
            height: testCase.height
            color: Theme.surface

            Column {
                x: 40
                y: 30
                spacing: 24

                FilterChip {
                    objectName: "chip"
                    text: "Ramadan 2020"
                }

                KeySlider {
                    objectName: "slider"
                    width: 300
                    from: 0
                    to: 7
                    stepSize: 1
                    value: 3
                }

                TabBar {
                    width: 300
                    background: Rectangle { color: Theme.surface }
                    CalculatorTab {
                        objectName: "tab"
                        text: "Quick"
                        iconName: "bolt"
                    }
                    CalculatorTab {
                        text: "Advanced"
                        iconName: "tune"
                    }
                }

                AdvancedJumuahStep {
                    width: 500
                    attendedJumuah: false
                }
            }
        }
    }

    // Where on each control the ring lies: just outside its target's top
    // edge (the slider's handle, the radio button's indicator), or inside the
    // tab, whose bar clips what lies outside.
    function test_the_ring_stands_out_data() {
        return [
            { tag: "chip", name: "chip", target: item => item, at: box => [box.x - 3, box.y + box.height / 2] },
            { tag: "slider", name: "slider", target: item => item.handle,
              at: box => [box.x + box.width / 2, box.y - 3] },
            { tag: "tab", name: "tab", target: item => item, at: box => [box.x + 5, box.y + box.height / 2] },
            { tag: "radio button", name: "jumuahYes", target: item => item.indicator,
              at: box => [box.x + box.width / 2, box.y - 3] },
        ]
    }

    Component {
        id: snackbarComponent
        SnackbarHost {}
    }

    // The message's Undo, reached with F6, on the message's own surfaces
    // (light for most messages, green for a success).
    function test_the_undo_ring_stands_out_on_the_message_data() {
        return [{ tag: "message", success: false }, { tag: "success", success: true }]
    }

    function test_the_undo_ring_stands_out_on_the_message(data) {
        const scene = createTemporaryObject(sceneComponent, testCase)
        const host = createTemporaryObject(snackbarComponent, testCase, { timeout: 60000 })
        verify(scene && host)
        Snackbar.showWithUndo("Fajr marked done", () => {}, data.success)
        tryCompare(host, "opened", true)
        const undo = findChild(host.contentItem, "snackbarUndo")
        verify(undo && undo.visible, "Undo")
        waitForFrame(scene, "with the message")
        // The message lies in the window's overlay, beside the test's item.
        const root = testCase.Window.window.contentItem
        const box = undo.mapToItem(root, 0, 0, undo.width, undo.height)
        const [x, y] = [Math.round(box.x + box.width / 2), Math.round(box.y - 1)]
        const before = grabImage(root).pixel(x, y)
        keyClick(Qt.Key_F6)
        verify(undo.visualFocus, "F6 gives Undo the keyboard")
        waitForFrame(scene, "with the focus shown")
        const after = grabImage(root).pixel(x, y)
        const got = ContrastCheck.ratio(after, before)
        verify(got >= 3, "the ring changes its pixels by " + got.toFixed(2) + ":1 (" + before + " to " + after + ")")
        keyClick(Qt.Key_Escape)
    }

    function test_the_ring_stands_out(data) {
        const scene = createTemporaryObject(sceneComponent, testCase)
        verify(scene)
        const control = findChild(scene, data.name)
        verify(control, data.name)
        waitForFrame(scene, "of the scene")
        const target = data.target(control)
        const box = target.mapToItem(scene, 0, 0, target.width, target.height)
        const [x, y] = data.at(box).map(Math.round)
        const before = grabImage(scene).pixel(x, y)
        control.forceActiveFocus(Qt.TabFocusReason)
        verify(control.visualFocus, "focus by keyboard")
        waitForFrame(scene, "with the focus shown")
        const after = grabImage(scene).pixel(x, y)
        const got = ContrastCheck.ratio(after, before)
        verify(got >= 3, "the ring changes its pixels by " + got.toFixed(2) + ":1 (" + before + " to " + after + ")")
    }
}
