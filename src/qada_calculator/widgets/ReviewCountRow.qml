import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QadaCounter

// One prayer of the review: its name, and its count in a field that takes a
// typed number, with − and + beside it. A change goes out as `refined`; the
// count shown always comes back from the estimator, so a refusal shows the
// figure as it was.
RowLayout {
    id: row

    required property string prayerName
    // The name as the screens show it, in the chosen language.
    readonly property string shownName: qsTranslate("Prayer", row.prayerName)
    required property string countText
    // The count differs from the rules' figure by a refinement.
    required property bool adjusted

    // The count asked for: `text` as typed (a whole number, 0 or more) plus `delta`.
    signal refined(string text, int delta)

    spacing: 4

    Label {
        font.pixelSize: Theme.sp(14)
        Layout.fillWidth: true
        text: row.shownName
        color: Theme.onSurface
        elide: Text.ElideRight
    }

    IconButton {
        objectName: "reviewLess_" + row.prayerName
        iconName: "remove"
        text: qsTr("Decrease %1 count").arg(row.shownName)
        enabled: row.countText !== "0"
        disabledReason: Theme.digits(qsTr("the count is 0"))
        onClicked: row.refined(row.countText, -1)
    }

    TextField {
        id: field
        objectName: "reviewCount_" + row.prayerName
        // Wide enough for the whole figure, even 19 digits: the name gives way
        // (a layout short of room would squeeze the field first).
        readonly property real _wanted: Math.min(Math.max(72, field.contentWidth + field.leftPadding
                                                          + field.rightPadding + 2),
                                                 Math.max(72, row.width - 2 * 40 - 3 * row.spacing - 40))
        Layout.preferredWidth: field._wanted
        Layout.minimumWidth: field._wanted
        Layout.maximumWidth: field._wanted
        horizontalAlignment: TextInput.AlignHCenter
        text: row.countText
        color: row.adjusted ? Theme.onTertiaryContainer : Theme.onPrimaryContainer
        font.pixelSize: Theme.sp(14)
        font.bold: true
        selectByMouse: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        topPadding: 6
        bottomPadding: 6
        leftPadding: 10
        rightPadding: 10
        background: Rectangle {
            radius: height / 2
            color: row.adjusted ? Theme.tertiaryContainer : Theme.primaryContainer
            border.width: field.activeFocus ? 2 : 0
            border.color: Theme.primary
        }
        Accessible.name: qsTr("%1 count").arg(row.shownName)
        Accessible.description: row.adjusted ? qsTr("refined by hand") : ""

        // Enter or leaving the field commits; the figure is then the one the
        // estimator gives, whatever was typed.
        onEditingFinished: {
            if (field.text !== row.countText)
                row.refined(field.text, 0)
            field.text = Qt.binding(() => row.countText)
        }
        // Starting to type replaces the whole figure.
        onActiveFocusChanged: {
            if (field.activeFocus)
                field.selectAll()
        }
    }

    IconButton {
        objectName: "reviewMore_" + row.prayerName
        iconName: "add"
        text: qsTr("Increase %1 count").arg(row.shownName)
        onClicked: row.refined(row.countText, 1)
    }
}
