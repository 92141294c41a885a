import QtQuick
import QadaCounter
import QtQuick.Controls

// An outlined text field with a floating label, an optional leading icon and a
// supporting line under it. `digitsOnly` refuses anything but digits (0-9, or the Arabic and Urdu ones).
Column {
    id: field

    property alias text: input.text
    property alias input: input
    property string label
    property string supportingText
    property string iconName
    property bool digitsOnly: false
    // Whatever lies behind the field, so the floating label can cut the outline.
    property color labelBackground: Theme.surfaceContainerHigh
    property int inputMethodHints: Qt.ImhNone

    signal accepted()

    spacing: 4

    function forceActiveFocus() {
        input.forceActiveFocus()
    }

    Item {
        width: field.width
        height: 56

        Rectangle {
            id: outline
            anchors.fill: parent
            anchors.topMargin: 0
            radius: 4
            color: "transparent"
            border.width: input.activeFocus ? 2 : 1
            border.color: input.activeFocus ? Theme.primary : Theme.outline
        }

        Icon {
            id: leading
            visible: field.iconName.length > 0
            name: field.iconName
            size: 24
            color: Theme.onSurfaceVariant
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
        }

        TextField {
            id: input
            objectName: field.objectName.length > 0 ? field.objectName + "Input" : ""
            anchors.left: leading.visible ? leading.right : parent.left
            anchors.leftMargin: leading.visible ? 12 : 16
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.onSurface
            font.pixelSize: Theme.sp(16)
            selectByMouse: true
            // Typed from the side the language starts at (mirrored right to
            // left), whatever the text: digits and paths too.
            horizontalAlignment: TextInput.AlignLeft
            inputMethodHints: field.digitsOnly ? Qt.ImhDigitsOnly : field.inputMethodHints
            validator: field.digitsOnly ? digits : null
            background: null
            leftPadding: 0
            rightPadding: 0
            topPadding: 8
            bottomPadding: 8
            Accessible.name: field.label
            Accessible.description: field.supportingText
            onAccepted: field.accepted()

            RegularExpressionValidator {
                id: digits
                regularExpression: /[0-9٠-٩۰-۹]*/
            }
        }

        // The label rests inside the field while it is empty and unfocused,
        // and sits on the outline otherwise.
        Rectangle {
            readonly property bool floating: input.activeFocus || input.text.length > 0

            // At the start of the line (the right, right to left), within
            // the outline.
            x: floating ? (Theme.rightToLeft ? parent.width - 12 - width : 12)
                        : (Theme.rightToLeft ? input.x + input.width + 4 - width : input.x - 4)
            y: floating ? -labelText.height / 2 : (parent.height - labelText.height) / 2
            width: Math.min(labelText.implicitWidth + 8, floating ? parent.width - 24 : input.width + 8)
            height: labelText.height
            color: floating ? field.labelBackground : "transparent"

            Text {
                id: labelText
                x: 4
                width: parent.width - 8
                // A long label shrinks (to the floating size at the least)
                // before it is cut short.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.sp(12)
                elide: Text.ElideRight
                text: field.label
                color: input.activeFocus ? Theme.primary : Theme.onSurfaceVariant
                font.pixelSize: Theme.sp(parent.floating ? 12 : 16)
            }

            Behavior on y { NumberAnimation { duration: 120 } }
        }
    }

    Text {
        visible: field.supportingText.length > 0
        leftPadding: 16
        width: field.width
        wrapMode: Text.WordWrap
        text: field.supportingText
        color: Theme.onSurfaceVariant
        font.pixelSize: Theme.sp(12)
    }
}
