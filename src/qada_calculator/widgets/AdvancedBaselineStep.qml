import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QadaCounter

// Step 1: the period of inconsistency, picked as two calendar days.
ColumnLayout {
    id: step

    required property QadaCalculatorService service
    required property string startDate
    required property string endDate

    signal startPicked(int year, int month, int day)
    signal endPicked(int year, int month, int day)

    readonly property var _start: step.service.dateFields(step.startDate)
    readonly property var _end: step.service.dateFields(step.endDate)
    readonly property var _summary: step.service.periodSummary(step.startDate, step.endDate)

    spacing: 16

    function _dateText(fields) {
        return fields.year + "/" + fields.month + "/" + fields.day
    }

    function _openPicker(first, initial, forStart) {
        picker.forStart = forStart
        picker.today = step.service.dateFields(step.service.nowDateTimeText())
        picker.firstDate = first
        picker.lastDate = picker.today
        picker.initialDate = initial
        picker.open()
    }

    Label {
        Layout.fillWidth: true
        text: qsTr("From when to when were you inconsistent with prayers?")
        color: Theme.onSurface
        font.pixelSize: Theme.sp(16)
        wrapMode: Text.WordWrap
    }

    // Side by side while both dates fit whole in equal halves, one above the
    // other on a narrow window.
    GridLayout {
        id: dateButtons
        objectName: "dateButtons"
        Layout.fillWidth: true
        columnSpacing: 12
        rowSpacing: 12
        columns: dateButtons.width >= 2 * Math.max(startButton.implicitWidth, endButton.implicitWidth)
                 + dateButtons.columnSpacing ? 2 : 1

        OutlinedButton {
            id: startButton
            objectName: "startDateButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            iconName: "calendar_today"
            text: Theme.digits(qsTr("From: %1").arg(step._dateText(step._start)))
            onClicked: step._openPicker({ year: 1950, month: 1, day: 1 }, step._start, true)
        }

        OutlinedButton {
            id: endButton
            objectName: "endDateButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            iconName: "calendar_today"
            text: Theme.digits(qsTr("To: %1").arg(step._dateText(step._end)))
            onClicked: step._openPicker(step._start, step._end, false)
        }
    }

    Rectangle {
        objectName: "periodSummary"
        Layout.fillWidth: true
        implicitHeight: summaryColumn.implicitHeight + 32
        radius: 12
        color: Theme.tint(Theme.primaryContainer, 0.3)

        Column {
            id: summaryColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 6

            Label {
                width: parent.width
                font.pixelSize: Theme.sp(14)
                text: qsTr("Period Summary:")
                color: Theme.onSurface
                font.bold: true
            }
            Label {
                font.pixelSize: Theme.sp(14)
                objectName: "durationLine"
                width: parent.width
                wrapMode: Text.WordWrap
                color: Theme.onSurface
                text: Theme.digits(qsTr("• Duration: %1 days (%2 years)").arg(step._summary.daysText)
                                   .arg(step._summary.yearsText))
            }
            Label {
                font.pixelSize: Theme.sp(14)
                objectName: "potentialLine"
                width: parent.width
                wrapMode: Text.WordWrap
                color: Theme.onSurface
                text: Theme.digits(qsTr("• Potential missed prayers: %1 (if completely inconsistent)")
                                   .arg(step._summary.potentialMissedText))
            }
        }
    }

    DatePickerDialog {
        id: picker
        objectName: "periodPicker"
        property bool forStart: true
        parent: Overlay.overlay
        onPicked: (year, month, day) => picker.forStart ? step.startPicked(year, month, day)
                                                        : step.endPicked(year, month, day)
    }
}
