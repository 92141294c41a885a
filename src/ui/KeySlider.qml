import QtQuick
import QtQuick.Controls

// A slider whose keyboard reaches its ends and moves in large steps, as a
// desktop slider's does: Home, End, Page Up and Page Down beside the arrows.
// Moves by key are reported through moved(), as the arrows' are.
Slider {
    id: slider

    // Qt 6.4's accessibility bridge reads the range under these names.
    readonly property real minimumValue: from
    readonly property real maximumValue: to
    // How far Page Up and Page Down move.
    property real pageStep: Math.max(stepSize, Math.round((to - from) / 5))
    // What the slider changes, shown with it when a scroll area brings it into view.
    property Item revealAlso: null

    // Through increase() and decrease(), which keep a bound value bound.
    function _moveBy(distance) {
        const steps = Math.round(Math.abs(distance) / (stepSize > 0 ? stepSize : 1))
        const before = slider.value
        for (let i = 0; i < steps; ++i) {
            if (distance > 0)
                slider.increase()
            else
                slider.decrease()
        }
        if (slider.value !== before)
            slider.moved()
    }

    // Material's own halo round the handle is too faint on these surfaces.
    FocusRing {
        parent: slider.handle
        parentRadius: width / 2
        visible: slider.visualFocus
    }

    Keys.onPressed: (event) => {
        switch (event.key) {
        case Qt.Key_Home:
            slider._moveBy(slider.from - slider.value)
            break
        case Qt.Key_End:
            slider._moveBy(slider.to - slider.value)
            break
        case Qt.Key_PageUp:
            slider._moveBy(slider.pageStep)
            break
        case Qt.Key_PageDown:
            slider._moveBy(-slider.pageStep)
            break
        default:
            return
        }
        event.accepted = true
    }
}
