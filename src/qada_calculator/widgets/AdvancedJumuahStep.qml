pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QadaCounter

// Step 2: whether the Friday prayer was attended, which lowers the Dhuhr count.
ColumnLayout {
    id: step

    required property bool attendedJumuah
    signal chosen(bool value)

    spacing: 12

    Label {
        Layout.fillWidth: true
        text: qsTr("Did you usually attend Jumu'ah (Friday prayers) during this period?")
        color: Theme.onSurface
        font.pixelSize: Theme.sp(16)
        wrapMode: Text.WordWrap
    }

    ButtonGroup { id: choices }

    Repeater {
        model: [
            { value: true, title: qsTr("Yes, I attended Jumu'ah most weeks"),
              subtitle: qsTr("This will reduce your Dhuhr qada count") },
            { value: false, title: qsTr("No, I rarely/never attended Jumu'ah"),
              subtitle: qsTr("Full Dhuhr count will be maintained") }
        ]

        RadioButton {
            id: option
            font.pixelSize: Theme.sp(14)
            required property var modelData
            objectName: option.modelData.value ? "jumuahYes" : "jumuahNo"
            Layout.fillWidth: true
            ButtonGroup.group: choices
            checked: step.attendedJumuah === option.modelData.value
            text: option.modelData.title
            Accessible.name: option.modelData.title
            Accessible.description: option.modelData.subtitle
            onClicked: step.chosen(option.modelData.value)

            // Material's own halo round the indicator is too faint on these surfaces.
            FocusRing {
                parent: option.indicator
                parentRadius: width / 2
                visible: option.visualFocus
            }

            // Beside the indicator, which stands on the right when mirrored.
            contentItem: Column {
                leftPadding: option.mirrored ? 0 : option.indicator.width + option.spacing
                rightPadding: option.mirrored ? option.indicator.width + option.spacing : 0
                spacing: 2
                Label {
                    width: option.availableWidth - option.indicator.width - option.spacing
                    text: option.modelData.title
                    color: Theme.onSurface
                    font.pixelSize: Theme.sp(16)
                    wrapMode: Text.WordWrap
                }
                Label {
                    width: option.availableWidth - option.indicator.width - option.spacing
                    text: option.modelData.subtitle
                    color: Theme.onSurfaceVariant
                    font.pixelSize: Theme.sp(14)
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    InfoBox {
        objectName: "jumuahInfo"
        Layout.fillWidth: true
        tone: Theme.blue
        iconName: "info"
        fontSize: 13
        text: qsTr("Jumu'ah replaces Dhuhr prayer on Fridays. If you attended, those Dhuhr prayers won't count as missed."
                   + "\n\nNote: For estimation, we assume about 80% Friday attendance when you select Yes. "
                   + "You can always refine counts on the review screen.")
    }
}
