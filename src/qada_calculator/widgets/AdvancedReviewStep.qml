pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QadaCounter

// Step 5: what the answers amount to, and the daily pace. The figures come
// from the same record the estimate is computed from.
ColumnLayout {
    id: step

    required property var summary
    // The rows, in prayer order; fixed, so that a new summary refreshes the
    // rows instead of making them again (the keyboard stays where it was).
    required property var prayerNames
    required property bool attendedJumuah
    required property int ramadanYearCount
    required property int dailyPace
    signal paceMoved(int pace)
    // Row `index` asked for the count `text` + `step`.
    signal countRefined(int index, string text, int step)
    signal refinementsReset()

    spacing: 12

    Label {
        objectName: "reviewHeading"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Review Your Advanced Estimate")
        color: Theme.onSurface
        font.pixelSize: Theme.sp(18)
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Rectangle {
        objectName: "calculationSummary"
        Layout.fillWidth: true
        implicitHeight: summaryColumn.implicitHeight + 32
        radius: 12
        color: Theme.tint(Theme.surfaceVariant, 0.5)

        Column {
            id: summaryColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 6

            Label {
                width: parent.width
                font.pixelSize: Theme.sp(14)
                text: qsTr("Calculation Summary:")
                color: Theme.onSurface
                font.bold: true
            }
            Label {
                width: parent.width
                font.pixelSize: Theme.sp(14)
                objectName: "periodLine"
                color: Theme.onSurface
                text: Theme.digits(qsTr("Period: %1 days (%2 years)").arg(step.summary.totalDaysText)
                                   .arg(step.summary.totalYearsText))
            }
            Label {
                width: parent.width
                font.pixelSize: Theme.sp(14)
                objectName: "jumuahLine"
                color: Theme.onSurface
                text: step.attendedJumuah ? qsTr("Jumu'ah attendance: Yes") : qsTr("Jumu'ah attendance: No")
            }
            Label {
                objectName: "jumuahNote"
                visible: step.attendedJumuah
                width: parent.width
                wrapMode: Text.WordWrap
                color: Theme.onSurfaceVariant
                font.italic: true
                font.pixelSize: Theme.sp(12)
                text: Theme.digits(qsTr("Note: For estimation, we assume about 80% Friday attendance. You can refine counts below."))
            }
            Label {
                width: parent.width
                font.pixelSize: Theme.sp(14)
                objectName: "ramadanLine"
                color: Theme.onSurface
                text: Theme.digits(qsTr("Consistent Ramadan years: %1").arg(step.ramadanYearCount))
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Label {
            font.pixelSize: Theme.sp(14)
            Layout.fillWidth: true
            text: qsTr("Estimated Missed Prayers:")
            color: Theme.onSurface
            font.bold: true
            wrapMode: Text.WordWrap
        }
        // Every row back to the rules' figure.
        TextButton {
            objectName: "reviewReset"
            text: qsTr("Reset")
            iconName: "refresh"
            enabled: step.summary.anyAdjusted
            disabledReason: qsTr("no count refined")
            onClicked: step.refinementsReset()
        }
    }

    Repeater {
        model: step.prayerNames

        ReviewCountRow {
            required property int index
            required property string modelData
            Layout.fillWidth: true
            prayerName: modelData
            countText: step.summary.countTexts[index]
            adjusted: step.summary.adjusted[index]
            onRefined: (text, delta) => step.countRefined(index, text, delta)
        }
    }

    Rectangle {
        Layout.fillWidth: true
        height: 1
        color: Theme.outlineVariant
    }

    RowLayout {
        Layout.fillWidth: true
        Label {
            Layout.fillWidth: true
            text: qsTr("Total:")
            color: Theme.onSurface
            font.pixelSize: Theme.sp(16)
            font.bold: true
        }
        Pill {
            objectName: "reviewTotal"
            text: Theme.digits(Theme.places(qsTr("%1 prayers", "", Theme.pluralCount(step.summary.totalText)), [step.summary.totalText]))
            color: Theme.primary
            textColor: Theme.onPrimary
            bold: true
            fontSize: 16
        }
    }

    Label {
        font.pixelSize: Theme.sp(14)
        Layout.topMargin: 8
        text: qsTr("Daily Pace (Optional):")
        color: Theme.onSurface
        font.bold: true
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        KeySlider {
            id: paceSlider
            objectName: "paceSlider"
            revealAlso: completionLine
            Layout.fillWidth: true
            from: 1
            to: 15
            stepSize: 1
            snapMode: Slider.SnapAlways
            value: step.dailyPace
            Accessible.name: qsTr("Daily pace")
            onMoved: step.paceMoved(Math.round(paceSlider.value))

            ToolTip {
                font.pixelSize: Theme.sp(14)
                parent: paceSlider.handle
                visible: paceSlider.pressed
                text: Theme.digits(Theme.places(qsTr("%1 prayers/day", "", Math.round(paceSlider.value)), [Math.round(paceSlider.value)]))
            }
        }

        Rectangle {
            implicitWidth: paceBox.implicitWidth + 24
            implicitHeight: paceBox.implicitHeight + 12
            radius: 8
            color: Theme.surfaceVariant
            Label {
                id: paceBox
                font.pixelSize: Theme.sp(14)
                objectName: "paceBox"
                anchors.centerIn: parent
                text: Theme.digits(qsTr("%1/day").arg(step.dailyPace))
                color: Theme.onSurfaceVariant
                font.bold: true
            }
        }
    }

    Label {
        id: completionLine
        font.pixelSize: Theme.sp(14)
        objectName: "completionLine"
        visible: step.summary.hasCompletion
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        color: Theme.tint(Theme.onSurface, 0.7)
        font.italic: true
        text: Theme.digits(qsTr("Estimated completion: %1 days (%2 months)").arg(step.summary.completionDaysText)
                           .arg(step.summary.completionMonthsText))
    }
}
