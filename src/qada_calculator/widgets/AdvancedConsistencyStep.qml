pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QadaCounter

// Step 3: on how many days a week each prayer was still prayed.
ColumnLayout {
    id: step

    required property var prayerNames
    required property var weekly
    signal answered(int index, int value)

    spacing: 12

    Label {
        Layout.fillWidth: true
        text: qsTr("On average per week, how many times did you still pray each prayer?")
        color: Theme.onSurface
        font.pixelSize: Theme.sp(16)
        wrapMode: Text.WordWrap
    }

    Label {
        Layout.fillWidth: true
        text: Theme.digits(qsTr("(0 = never, 7 = every day)"))
        color: Theme.onSurfaceVariant
        font.pixelSize: Theme.sp(13)
        font.italic: true
    }

    Repeater {
        model: step.prayerNames

        ColumnLayout {
            id: row
            required property int index
            required property string modelData
            Layout.fillWidth: true
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Label {
                    font.pixelSize: Theme.sp(14)
                    Layout.fillWidth: true
                    text: qsTranslate("Prayer", row.modelData)
                    color: Theme.onSurface
                    font.bold: true
                }
                Label {
                    font.pixelSize: Theme.sp(14)
                    objectName: "weeklyLabel_" + row.modelData
                    text: Theme.digits(qsTr("%1/7 days per week").arg(Math.round(step.weekly[row.index])))
                    color: Theme.onSurfaceVariant
                }
            }

            KeySlider {
                objectName: "weeklySlider_" + row.modelData
                Layout.fillWidth: true
                from: 0
                to: 7
                stepSize: 1
                snapMode: Slider.SnapAlways
                value: step.weekly[row.index]
                Accessible.name: qsTr("%1 days per week").arg(qsTranslate("Prayer", row.modelData))
                onMoved: step.answered(row.index, Math.round(value))
            }
        }
    }

    InfoBox {
        Layout.fillWidth: true
        tone: Theme.green
        iconName: "lightbulb"
        fontSize: 13
        text: qsTr("Be honest with your estimates. Even partial consistency significantly reduces your qada count!")
    }
}
