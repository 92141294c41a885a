pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QadaCounter

// The monthly statistics card: one month's completions in all and per prayer,
// how they compare with five prayers a day, and the best prayer. The month is
// stepped with the chevrons or picked from a calendar; the statistics can be
// erased after a confirmation. The figures come from MonthlyAnalytics.
SurfaceCard {
    id: card

    required property PrayerAnalyticsService service

    objectName: "prayerAnalyticsWidget"
    color: Theme.surfaceContainerHigh
    radius: 16

    readonly property MonthlyAnalytics stats: monthStats

    MonthlyAnalytics {
        id: monthStats
        service: card.service
    }

    function _showMonthPicker() {
        const today = monthStats.today()
        monthPicker.lastDate = today
        monthPicker.today = today
        // The picker clamps a month outside its range to the nearest end.
        monthPicker.initialDate = monthStats.selectedDate()
        monthPicker.open()
    }

    function _showClearDataDialog() {
        clearDialog.open()
    }

    function _clearData() {
        const cleared = card.service.clearAllData()
        clearDialog.close()
        if (!cleared)
            return
        const service = card.service
        Snackbar.showWithUndo(qsTr("Analytics data cleared"), () => service.undoClear())
    }

    ColumnLayout {
        width: parent.width
        spacing: 12

        // The month controls move under the heading when both do not fit
        // side by side, so that neither is cut.
        GridLayout {
            readonly property bool _stacked: heading.implicitWidth + monthControls.implicitWidth + 8 > card.availableWidth
            columns: _stacked ? 1 : 2
            columnSpacing: 8
            rowSpacing: 4
            Layout.fillWidth: true

            Label {
                id: heading
                objectName: "monthlyHeading"
                text: qsTr("Prayer Analytics")
                color: Theme.onSurface
                font.pixelSize: Theme.sp(18)
                font.bold: true
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
                Accessible.name: heading.text
            }

            RowLayout {
                id: monthControls
                spacing: 0
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

                IconButton {
                    id: previousButton
                    objectName: "previousMonthButton"
                    iconName: "chevron_left"
                    text: qsTr("Previous Month")
                    onClicked: monthStats.showPreviousMonth()
                }

                TextButton {
                    objectName: "monthPickerButton"
                    text: Theme.digits(monthStats.shortTitle)
                    leftPadding: 8
                    rightPadding: 8
                    Accessible.name: Theme.digits(qsTr("%1, choose a month").arg(monthStats.shortTitle))
                    onClicked: card._showMonthPicker()
                }

                IconButton {
                    id: nextButton
                    objectName: "nextMonthButton"
                    iconName: "chevron_right"
                    text: qsTr("Next Month")
                    enabled: monthStats.nextEnabled
                    disabledReason: qsTr("no later month to show")
                    onClicked: {
                        const hadFocus = nextButton.activeFocus
                        monthStats.showNextMonth()
                        // A disabled button drops the focus; hand it to its neighbour.
                        if (hadFocus && !nextButton.enabled)
                            previousButton.forceActiveFocus(Qt.TabFocusReason)
                    }
                }
            }
        }

        Label {
            objectName: "monthTitle"
            text: Theme.digits(monthStats.title)
            color: Theme.primary
            font.pixelSize: Theme.sp(16)
            font.weight: Font.Medium
        }

        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true

            SummaryRow {
                objectName: "totalPrayersRow"
                label: qsTr("Total Prayers")
                value: Theme.digits(Theme.places(qsTr("%1 prayers", "", Theme.pluralCount(monthStats.totalText)), [monthStats.totalText]))
                Layout.fillWidth: true
            }
            SummaryRow {
                objectName: "completionRow"
                label: qsTr("Completion")
                value: Theme.digits(Format.oneDecimal(monthStats.completionPercent)) + "%"
                Layout.fillWidth: true
            }
            SummaryRow {
                objectName: "bestPrayerRow"
                label: qsTr("Best Prayer")
                value: monthStats.bestPrayer
                Layout.fillWidth: true
            }
        }

        SectionDivider {}

        Label {
            text: qsTr("Individual Prayer Stats")
            color: Theme.onSurface
            font.pixelSize: Theme.sp(16)
            font.bold: true
            Accessible.role: Accessible.Heading
        }

        ColumnLayout {
            spacing: 10
            Layout.fillWidth: true

            Repeater {
                model: monthStats.prayerNames

                PrayerStatRow {
                    required property string modelData
                    required property int index
                    objectName: "prayerStat_" + modelData
                    prayerName: modelData
                    countText: monthStats.countTexts[index]
                    prayerColor: PrayerPalette.colorOf(modelData)
                    Layout.fillWidth: true
                }
            }
        }

        TextButton {
            objectName: "clearAnalyticsButton"
            text: qsTr("Clear Analytics Data")
            iconName: "delete"
            tone: Theme.red
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            enabled: card.service.dataFile.canChange
            disabledReason: card.service.dataFile.changesBlockedReason
            onClicked: card._showClearDataDialog()
        }
    }

    DatePickerDialog {
        id: monthPicker
        objectName: "monthPicker"
        firstDate: monthStats.earliestPickableDate()
        startInYearMode: true
        onPicked: (year, month, day) => monthStats.selectMonth(year, month)
    }

    ClearAnalyticsDialog {
        id: clearDialog
        onClearConfirmed: card._clearData()
    }
}
