import QtQuick
import QtQuick.Controls
import QadaCounter

// A vertical scroll area for the keyboard as well as the wheel: a control
// inside it that takes the focus is scrolled into view, PageUp/PageDown and
// Home/End scroll it (also when they reach it from a control inside), and the
// arrows scroll it while it holds the focus itself (give it a focusPolicy
// when nothing inside it can take the focus).
ScrollView {
    id: area

    readonly property Flickable flickable: area.contentItem
    readonly property real maxContentY: area.flickable
                                        ? Math.max(0, area.flickable.contentHeight - area.flickable.height) : 0
    // Room kept around a control scrolled into view.
    property real focusMargin: 16
    property real arrowStep: 48

    function scrollTo(y) {
        if (area.flickable)
            area.flickable.contentY = Math.max(0, Math.min(area.maxContentY, y))
    }

    function scrollBy(dy) {
        if (area.flickable)
            area.scrollTo(area.flickable.contentY + dy)
    }

    // Whether `item` lies inside the scrolled content.
    function holds(item) {
        const content = area.flickable ? area.flickable.contentItem : null
        for (let it = item; it; it = it.parent) {
            if (it === content)
                return true
        }
        return false
    }

    // Scrolls a control inside the area into view (not a focus scope such
    // as a Loader, which may be left holding the focus of a removed control),
    // with what it names as `revealAlso` below it (what it changes).
    function ensureVisible(item) {
        if (!area.flickable || !item || !item.activeFocusOnTab || !area.holds(item))
            return
        const content = area.flickable.contentItem
        const top = item.mapToItem(content, 0, 0).y - area.focusMargin
        const also = item.revealAlso instanceof Item && item.revealAlso.visible ? item.revealAlso : null
        const lowest = also ? Math.max(item.mapToItem(content, 0, item.height).y,
                                       also.mapToItem(content, 0, also.height).y)
                            : item.mapToItem(content, 0, item.height).y
        const bottom = lowest + area.focusMargin
        const view = area.flickable.height
        if (top < area.flickable.contentY)
            area.scrollTo(top)
        else if (bottom > area.flickable.contentY + view)
            area.scrollTo(Math.min(top, bottom - view))
    }

    // Page and end keys; the arrows only while the area itself has the focus.
    // Returns whether the key was used.
    function handleKey(event) {
        if (!area.flickable || event.modifiers & (Qt.ControlModifier | Qt.AltModifier))
            return false
        const page = Math.max(area.arrowStep, area.flickable.height - area.arrowStep)
        switch (event.key) {
        case Qt.Key_PageUp: area.scrollBy(-page); return true
        case Qt.Key_PageDown: area.scrollBy(page); return true
        case Qt.Key_Home: area.scrollTo(0); return true
        case Qt.Key_End: area.scrollTo(area.maxContentY); return true
        }
        if (!area.activeFocus)
            return false
        switch (event.key) {
        case Qt.Key_Up: area.scrollBy(-area.arrowStep); return true
        case Qt.Key_Down: area.scrollBy(area.arrowStep); return true
        }
        return false
    }

    contentWidth: area.availableWidth
    clip: true
    // Placed as the style places its own.
    ScrollBar.vertical: NamedScrollBar {
        parent: area
        x: area.mirrored ? 0 : area.width - width
        y: area.topPadding
        height: area.availableHeight
        active: area.ScrollBar.horizontal.active
    }
    // Nothing scrolls sideways: no bar for it, for the eye or a screen reader.
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
    // The scroll bar gets a lane of its own instead of lying over the content's
    // right edge.
    rightPadding: area.flickable && area.flickable.contentHeight > area.flickable.height
                  && area.ScrollBar.vertical ? area.ScrollBar.vertical.width : 0
    // The same on the left, so that the content keeps its centre (and its
    // place) when the bar comes and goes.
    leftPadding: area.rightPadding

    Keys.onPressed: event => event.accepted = area.handleKey(event)

    background: Rectangle {
        color: "transparent"
        radius: 4
        border.width: area.visualFocus ? 2 : 0
        border.color: Theme.primary
    }

    function _showFocused() {
        const window = area.Window.window
        if (window)
            area.ensureVisible(window.activeFocusItem)
    }

    Connections {
        target: area.Window.window
        function onActiveFocusItemChanged() {
            area._showFocused()
        }
    }

    // Content that grows or shrinks may move the focused control away.
    Connections {
        target: area.flickable
        function onContentHeightChanged() {
            area._showFocused()
        }
    }
}
