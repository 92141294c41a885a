import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QadaCounter

// The goal and pace panel of the statistics dialog: progress towards the whole
// goal, the recent paces and their trend, how long the rest takes at each pace,
// and the daily paces that would finish in six months or a year. The figures
// come from PaceAnalytics; this file only lays them out.
SurfaceCard {
    id: panel

    required property PrayerAnalyticsService service
    // Fixed by the dialog when it opens.
    required property string totalRemaining
    required property string totalGoal

    objectName: "paceAnalyticsWidget"
    color: Theme.surfaceContainerHigh
    radius: 16

    PaceAnalytics {
        id: paceFigures
        service: panel.service
        totalRemaining: panel.totalRemaining
        totalGoal: panel.totalGoal
    }

    function _toneColor(tone) {
        switch (tone) {
        case PaceAnalytics.Green: return Theme.green
        case PaceAnalytics.Orange: return Theme.orange
        case PaceAnalytics.Red: return Theme.red
        default: return Theme.blue
        }
    }

    function _getTrendText(kind, trend) {
        switch (kind) {
        case PaceAnalytics.Rising:
            return Theme.digits(qsTr("You're speeding up! (+%1 prayers/day)").arg(Format.oneDecimal(trend)))
        case PaceAnalytics.Falling:
            return Theme.digits(qsTr("You're slowing down (%1 prayers/day)").arg(Format.oneDecimal(trend)))
        default:
            return qsTr("Your pace is steady")
        }
    }

    function _durationText(estimate) {
        return Theme.digits((estimate.inYears ? qsTr("%1 years") : qsTr("%1 months")).arg(Format.oneDecimal(estimate.value)))
    }

    function _dailyText(window) {
        return Theme.digits(qsTr("%1/day").arg(Format.oneDecimal(paceFigures.paces[window].daily)))
    }

    function _weeklyText(window) {
        return Theme.digits(qsTr("%1/week").arg(Format.oneDecimal(paceFigures.paces[window].weekly)))
    }

    ColumnLayout {
        width: parent.width
        spacing: 16

        SectionHeading {
            objectName: "paceHeading"
            text: qsTr("Goal Progress & Pace Analysis")
            iconName: "timeline"
            fontSize: 18
            maximumLineCount: 2
            Layout.fillWidth: true
        }

        // Progress towards the whole goal.
        ColumnLayout {
            objectName: "progressSection"
            spacing: 12
            Layout.fillWidth: true

            RowLayout {
                Layout.fillWidth: true

                Label {
                    text: qsTr("Current Progress")
                    color: Theme.onSurface
                    font.pixelSize: Theme.sp(16)
                    font.weight: Font.Medium
                    Layout.fillWidth: true
                }

                Pill {
                    objectName: "progressPercent"
                    text: Theme.digits(Format.oneDecimal(paceFigures.progressPercent)) + "%"
                    bold: true
                    fontSize: 14
                    color: Theme.tint(Theme.primary, 0.18)
                    textColor: Theme.primary
                }
            }

            ProgressBar {
                id: progressBar
                objectName: "progressBar"
                // Qt 6.4's accessibility bridge reads the range from these
                // two names, not from `from` and `to`.
                readonly property real minimumValue: progressBar.from
                readonly property real maximumValue: progressBar.to
                from: 0
                to: 100
                value: Math.min(paceFigures.progressPercent, 100)
                Layout.fillWidth: true
                Accessible.name: qsTr("Current Progress")
                Accessible.description: Theme.digits(Format.oneDecimal(paceFigures.progressPercent)) + "%"

                background: Rectangle {
                    implicitHeight: 8
                    radius: 4
                    color: Theme.surfaceContainerHighest
                }
                contentItem: Item {
                    implicitHeight: 8
                    Rectangle {
                        // Filled from the side the line starts at.
                        x: progressBar.mirrored ? parent.width - width : 0
                        width: progressBar.position * parent.width
                        height: parent.height
                        radius: 4
                        color: Theme.primary
                    }
                }
            }

            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                StatChip {
                    objectName: "completedChip"
                    iconName: "check"
                    value: Theme.digits(paceFigures.completed)
                    label: qsTr("Completed")
                    tone: Theme.green
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                StatChip {
                    objectName: "remainingChip"
                    iconName: "radio_button_unchecked"
                    value: Theme.digits(panel.totalRemaining)
                    label: qsTr("Remaining")
                    tone: Theme.primary
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                StatChip {
                    objectName: "totalGoalChip"
                    iconName: "flag"
                    value: Theme.digits(panel.totalGoal)
                    label: qsTr("Total Goal")
                    tone: Theme.tertiary
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }
        }

        SectionDivider {}

        // The paces and where they are heading.
        ColumnLayout {
            objectName: "paceSection"
            spacing: 12
            Layout.fillWidth: true

            SectionHeading {
                text: qsTr("Pace Analysis")
                iconName: "speed"
                Layout.fillWidth: true
            }

            // Three fixed cards rather than a Repeater: their figures change on
            // every notification, their number never.
            RowLayout {
                spacing: 8
                Layout.fillWidth: true

                PaceCard {
                    objectName: "paceCard_week"
                    label: Theme.digits(qsTr("Last 7 Days"))
                    tone: Theme.blue
                    dailyText: panel._dailyText(0)
                    weeklyText: panel._weeklyText(0)
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                PaceCard {
                    objectName: "paceCard_month"
                    label: Theme.digits(qsTr("Last 30 Days"))
                    tone: Theme.green
                    dailyText: panel._dailyText(1)
                    weeklyText: panel._weeklyText(1)
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
                PaceCard {
                    objectName: "paceCard_allTime"
                    label: qsTr("All Time")
                    tone: Theme.orange
                    dailyText: panel._dailyText(2)
                    weeklyText: panel._weeklyText(2)
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                }
            }

            // What the paces count, and the rate kept over every day, which
            // is the one to plan by.
            Label {
                objectName: "paceMeaning"
                visible: paceFigures.paces[2].activeDays > 0
                text: Theme.digits(qsTr("Each pace counts only the days on which prayers were made up: %1 of the last 7 days, %2 of the last 30, %3 in all.")
                                   .arg(paceFigures.paces[0].activeDays).arg(paceFigures.paces[1].activeDays)
                                   .arg(paceFigures.paces[2].activeDays)
                                   + " " + qsTr("Counting every day, the rate kept is %1/day over the last 7 days, %2/day over the last 30 and %3/day since your first prayer made up.")
                                   .arg(Format.oneDecimal(paceFigures.paces[0].kept))
                                   .arg(Format.oneDecimal(paceFigures.paces[1].kept))
                                   .arg(Format.oneDecimal(paceFigures.paces[2].kept)))
                color: Theme.onSurfaceVariant
                font.pixelSize: Theme.sp(13)
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            ToneBox {
                objectName: "trendBox"
                tone: paceFigures.trendKind === PaceAnalytics.Rising ? Theme.green
                    : paceFigures.trendKind === PaceAnalytics.Falling ? Theme.red : Theme.orange
                iconName: paceFigures.trendKind === PaceAnalytics.Rising ? "trending_up"
                        : paceFigures.trendKind === PaceAnalytics.Falling ? "trending_down" : "trending_flat"
                text: panel._getTrendText(paceFigures.trendKind, paceFigures.trend)
                Layout.fillWidth: true
            }
        }

        SectionDivider {}

        // How long the rest takes at each pace.
        ColumnLayout {
            objectName: "estimatesSection"
            spacing: 10
            Layout.fillWidth: true

            SectionHeading {
                text: qsTr("Completion Estimates")
                iconName: "timeline"
                Layout.fillWidth: true
            }

            EstimateRow {
                objectName: "estimateRow_0"
                visible: paceFigures.estimates[0].shown
                iconName: "calendar_month"
                label: qsTr("At last week's pace")
                duration: panel._durationText(paceFigures.estimates[0])
                Layout.fillWidth: true
            }
            EstimateRow {
                objectName: "estimateRow_1"
                visible: paceFigures.estimates[1].shown
                iconName: "calendar_today"
                label: qsTr("At last month's pace")
                duration: panel._durationText(paceFigures.estimates[1])
                Layout.fillWidth: true
            }
            EstimateRow {
                objectName: "estimateRow_2"
                visible: paceFigures.estimates[2].shown
                iconName: "trending_up"
                label: qsTr("At current average pace")
                duration: panel._durationText(paceFigures.estimates[2])
                Layout.fillWidth: true
            }
            EstimateRow {
                objectName: "estimateRow_kept"
                visible: paceFigures.estimates[3].shown
                iconName: "event_available"
                label: qsTr("At the rate kept since you began")
                duration: panel._durationText(paceFigures.estimates[3])
                Layout.fillWidth: true
            }

            ToneBox {
                objectName: "noEstimatesBox"
                visible: !paceFigures.hasEstimates
                tone: Theme.orange
                iconName: "info"
                text: qsTr("Start completing prayers to see completion estimates")
                Layout.fillWidth: true
            }
        }

        SectionDivider {}

        // Daily paces that would finish in six months or a year.
        ColumnLayout {
            objectName: "suggestionsSection"
            spacing: 12
            Layout.fillWidth: true

            SectionHeading {
                text: qsTr("Recommended Pace")
                iconName: "lightbulb"
                Layout.fillWidth: true
            }

            ToneBox {
                objectName: "congratulationBox"
                visible: paceFigures.goalReached
                tone: Theme.green
                iconName: "celebration"
                text: qsTr("🎉 Congratulations! You've reached your goal!")
                bold: true
                Layout.fillWidth: true
            }

            RowLayout {
                visible: !paceFigures.goalReached
                spacing: 8
                Layout.fillWidth: true

                SuggestionCard {
                    objectName: "suggestion_sixMonths"
                    label: Theme.digits(qsTr("To finish in 6 months"))
                    paceText: Theme.digits(qsTr("%1 prayers/day").arg(Format.oneDecimal(paceFigures.suggestions[0].pace)))
                    tone: panel._toneColor(paceFigures.suggestions[0].tone)
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                }
                SuggestionCard {
                    objectName: "suggestion_oneYear"
                    label: Theme.digits(qsTr("To finish in 1 year"))
                    paceText: Theme.digits(qsTr("%1 prayers/day").arg(Format.oneDecimal(paceFigures.suggestions[1].pace)))
                    tone: panel._toneColor(paceFigures.suggestions[1].tone)
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                }
            }
        }
    }
}
