pragma ComponentBehavior: Bound
import QtQuick
import QadaCounter
import QtQuick.Controls

// The home screen: the five remaining counts and the three actions.
Page {
    id: page

    required property MyAppState appState
    // The application's one analytics service, created with the screen.
    readonly property PrayerAnalyticsService analyticsService: service
    // The order of the cards.
    readonly property var prayerNames: ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"]

    background: Rectangle { color: Theme.surface }

    function _showDaysInput() {
        manualEntry.open()
    }

    // A new calculator each time: its service and form input end when it
    // closes. Only an accepted estimate reaches the counters.
    function _showQadaCalculator() {
        const dialog = calculatorDialog.createObject(page)
        dialog.closed.connect(dialog.destroy)
        dialog.open()
        return dialog
    }

    // A new statistics dialog each time, open from the start, so that its cards
    // start afresh; it ends when it closes. The two totals are taken once, here.
    function _showAnalytics() {
        const remaining = page.appState.totalRemainingText
        return analyticsDialog.createObject(page, {
            service: page.analyticsService,
            totalRemaining: remaining,
            totalGoal: page.analyticsService.totalGoalText(remaining),
            visible: true
        })
    }

    PrayerAnalyticsService {
        id: service
        Component.onCompleted: service.loadStats()
    }

    header: ToolBar {
        height: 64
        background: Rectangle { color: Theme.surface }

        Label {
            anchors.centerIn: parent
            text: page.title
            font.pixelSize: 22
            color: Theme.onSurface
        }
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth

        Column {
            id: body
            width: scroll.availableWidth
            topPadding: 16
            bottomPadding: 32
            spacing: 24

            DataFileBanner {
                objectName: "dataFileBanner"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(body.width - 32, 720)
                status: page.appState.dataFile
            }

            Label {
                objectName: "heading"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Remaining Prayers"
                color: Theme.onSurface
                font.pixelSize: 32
                font.bold: true
            }

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12

                    FilledButton {
                        objectName: "manualEntryButton"
                        text: "Manual Entry"
                        iconName: "edit"
                        fill: Theme.tertiary
                        onFill: Theme.onTertiary
                        onClicked: page._showDaysInput()
                    }

                    FilledButton {
                        objectName: "smartCalculatorButton"
                        text: "Smart Calculator"
                        iconName: "calculate"
                        fill: Theme.secondary
                        onFill: Theme.onSecondary
                        onClicked: page._showQadaCalculator()
                    }
                }

                FilledButton {
                    objectName: "viewAnalyticsButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "View Analytics"
                    iconName: "analytics"
                    fill: Theme.primary
                    onFill: Theme.onPrimary
                    onClicked: page._showAnalytics()
                }
            }

            // Cards side by side with gaps of 16, wrapping onto further centred rows.
            Column {
                id: cards
                readonly property int perRow: Math.max(1, Math.min(page.prayerNames.length,
                                                                    Math.floor((body.width - 32 + 16) / (120 + 16))))
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16

                Repeater {
                    model: Math.ceil(page.prayerNames.length / cards.perRow)

                    Row {
                        id: cardRow
                        required property int index
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 16

                        Repeater {
                            model: page.prayerNames.slice(cardRow.index * cards.perRow,
                                                          (cardRow.index + 1) * cards.perRow)

                            PrayerCard {
                                required property string modelData
                                readonly property int at: page.prayerNames.indexOf(modelData)
                                prayerName: modelData
                                countText: page.appState.countTexts[at]
                                selectable: page.appState.markable[at]
                                onSelected: page.appState.markPrayerDone(modelData, page.analyticsService)
                            }
                        }
                    }
                }
            }
        }
    }

    ManualEntryDialog {
        id: manualEntry
        appState: page.appState
    }

    Component {
        id: calculatorDialog
        QadaCalculatorDialog {
            onEstimateAccepted: estimate => {
                page.appState.applyQadaEstimate(estimate)
                Snackbar.showSuccess("Qada estimate applied! Total: " + estimate.totalText + " prayers")
            }
        }
    }

    Component {
        id: analyticsDialog
        PrayerAnalyticsDialog {}
    }
}
