pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QadaCounter

// Step 4: the years whose Ramadan lies in the period, and which were kept.
ColumnLayout {
    id: step

    required property var offeredYears
    required property var selectedYears
    // What the selected years take off ({daysText, prayersText}).
    required property var summary
    signal toggled(int year, bool selected)

    spacing: 12

    Label {
        text: qsTr("Consistent Ramadan Years")
        color: Theme.onSurface
        font.pixelSize: Theme.sp(16)
        font.bold: true
    }

    Label {
        font.pixelSize: Theme.sp(14)
        Layout.fillWidth: true
        text: qsTr("Were you consistent during Ramadan in any of these years?")
        color: Theme.onSurface
        wrapMode: Text.WordWrap
    }

    Flow {
        objectName: "yearChips"
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: step.offeredYears

            FilterChip {
                id: chip
                required property int modelData
                objectName: "yearChip_" + chip.modelData
                text: Theme.digits(chip.modelData)
                checked: step.selectedYears.indexOf(chip.modelData) >= 0
                onToggled: step.toggled(chip.modelData, chip.checked)
            }
        }
    }

    InfoBox {
        objectName: "ramadanNote"
        Layout.fillWidth: true
        visible: step.selectedYears.length > 0
        // Purple, in a tone that reads on the dark card.
        tone: Theme.ink(Theme.tint("#9C27B0", 1))
        iconName: "check_circle"
        fontSize: 13
        text: Theme.digits(qsTr("Great! Ramadan days in your period: %1. Prayers this takes off your total, beyond what your weekly answers already count: %2.")
                           .arg(step.summary.daysText).arg(step.summary.prayersText))
    }
}
