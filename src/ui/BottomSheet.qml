import QtQuick
import QtQuick.Controls

// Modal sheet rising from the bottom of the window. Its height is a fraction of
// the window height: it opens at initialFraction and the strip at its top (the
// handle plus the consumer's header, dragAreaHeight tall) drags it between
// minFraction and maxFraction. Dragging below the minimum does not dismiss it;
// an outside click or Escape does.
//
// Children are the sheet's content and get the area under the handle; they lay
// out their own header, scrolling body and buttons (e.g. a ColumnLayout with
// anchors.fill: parent).
Popup {
    id: sheet

    property real initialFraction: 0.7
    property real minFraction: 0.5
    property real maxFraction: 0.9
    // Wide windows get a centred sheet instead of a full-width one.
    property real maximumWidth: 640
    property real dragAreaHeight: sheet.topPadding + 56
    // What a screen reader calls the sheet.
    property string accessibleName

    readonly property real fraction: sheet._fraction
    readonly property real sheetHeight: Math.round(sheet._fraction * sheet._hostHeight)
    readonly property bool dragging: dragArea.pressed

    property real _fraction: sheet.initialFraction
    // 0 = hidden below the window, 1 = fully raised; animated on open/close.
    property real _reveal: 0
    property real _pressSceneY: 0
    property real _pressHeight: 0

    readonly property real _hostWidth: sheet.parent ? sheet.parent.width : 0
    readonly property real _hostHeight: sheet.parent ? sheet.parent.height : 0

    function _clampFraction(f) {
        return Math.max(sheet.minFraction, Math.min(sheet.maxFraction, f))
    }

    // Labels as given, not in the style's capitals: a popup takes its font
    // from the window only when that is a styled one, and this window is plain.
    font.capitalization: Font.MixedCase
    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    width: Math.min(sheet._hostWidth, sheet.maximumWidth)
    height: sheet.sheetHeight
    x: Math.round((sheet._hostWidth - sheet.width) / 2)
    y: sheet._hostHeight - sheet.sheetHeight * sheet._reveal

    topPadding: 28
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0

    // A screen reader meets the popup's own item: it carries the name.
    Binding {
        target: sheet.contentItem ? sheet.contentItem.parent : null
        property: "Accessible.name"
        value: sheet.accessibleName
    }

    onAboutToShow: sheet._fraction = sheet._clampFraction(sheet.initialFraction)

    Overlay.modal: Rectangle {
        color: Theme.tint("black", 0.32)
    }

    enter: Transition {
        NumberAnimation { property: "_reveal"; from: 0; to: 1; duration: 250; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "_reveal"; from: 1; to: 0; duration: 200; easing.type: Easing.InCubic }
    }

    background: Item {
        // Only the top corners are round: the rectangle runs past the bottom
        // edge of the window by its radius.
        Rectangle {
            width: parent.width
            height: parent.height + radius
            radius: 28
            color: Theme.surfaceContainerLow
        }

        Rectangle {
            objectName: "sheetHandle"
            width: 32
            height: 4
            radius: 2
            y: 12
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.tint(Theme.onSurfaceVariant, 0.4)
            // Only a pointer can drag it; the keyboard scrolls the content instead.
            Accessible.ignored: true
        }
    }

    MouseArea {
        id: dragArea
        objectName: "sheetDragArea"
        // Lives in the content item (the background never sees pointer events)
        // and reaches up over the handle; the consumer's own controls, declared
        // later, stay on top of it.
        y: -sheet.topPadding
        width: parent ? parent.width : 0
        height: sheet.dragAreaHeight
        preventStealing: true
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor

        // Scene coordinates: the sheet moves under the pointer while dragging.
        onPressed: mouse => {
            sheet._pressSceneY = dragArea.mapToItem(null, mouse.x, mouse.y).y
            sheet._pressHeight = sheet.sheetHeight
        }
        onPositionChanged: mouse => {
            if (!dragArea.pressed || sheet._hostHeight <= 0)
                return
            const dy = dragArea.mapToItem(null, mouse.x, mouse.y).y - sheet._pressSceneY
            sheet._fraction = sheet._clampFraction((sheet._pressHeight - dy) / sheet._hostHeight)
        }
    }
}
