pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QadaCounter

// The result of one calculation, in a draggable sheet over the calculator.
// "Use This Estimate" closes the sheet and then reports the estimate; every
// other way out only closes it.
BottomSheet {
    id: sheet

    accessibleName: qsTr("Your Qada Estimate")

    property qadaEstimate estimate
    // Set by the first press: a second one while the sheet slides away must
    // not deliver the estimate again.
    property bool _used: false
    // The control that gets the focus back when the sheet has closed.
    property Item returnFocusTo: null
    // Why the counts cannot be changed now (empty when they can).
    property string changesBlockedReason

    signal useEstimate(qadaEstimate estimate)

    objectName: "estimateSheet"
    // A short window gives the body too little room at 0.7: the sheet opens
    // raised instead.
    initialFraction: sheet._hostHeight > 0 && sheet._hostHeight < 640 ? sheet.maxFraction : 0.7
    minFraction: 0.5
    maxFraction: 0.9

    // The body takes the focus, so the arrows and the page keys scroll it at once.
    onOpened: scroll.forceActiveFocus(Qt.OtherFocusReason)

    function _useEstimate() {
        if (sheet._used || sheet.changesBlockedReason.length > 0)
            return
        sheet._used = true
        const chosen = sheet.estimate
        sheet.close()
        sheet.useEstimate(chosen)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        objectName: "sheetContent"

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            Layout.leftMargin: 24
            Layout.rightMargin: 12
            spacing: 12

            Icon {
                name: "bar_chart"
                color: Theme.primary
            }

            Label {
                objectName: "sheetTitle"
                Layout.fillWidth: true
                text: qsTr("Your Qada Estimate")
                color: Theme.onSurface
                font.pixelSize: Theme.sp(22)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(Theme.sp(22) * 0.75)
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            IconButton {
                objectName: "sheetCloseButton"
                text: qsTr("Close")
                iconName: "close"
                onClicked: sheet.close()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.outlineVariant
        }

        FocusScrollView {
            id: scroll
            objectName: "sheetBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Pane
            Accessible.name: qsTr("Estimate details")

            // 16 from the sheet's edges, as the buttons below, whether or not
            // the scroll bar's lanes take part of that room.
            Column {
                id: body
                width: scroll.availableWidth
                topPadding: 16
                bottomPadding: 16
                leftPadding: Math.max(0, 16 - scroll.leftPadding)
                rightPadding: Math.max(0, 16 - scroll.rightPadding)
                spacing: 12

                readonly property real innerWidth: width - leftPadding - rightPadding

                SurfaceCard {
                    objectName: "totalCard"
                    width: body.innerWidth
                    color: Theme.primaryContainer
                    padding: 20

                    Row {
                        width: parent.width
                        spacing: 16

                        Icon {
                            name: "mosque"
                            size: 48
                            color: Theme.onPrimaryContainer
                            anchors.verticalCenter: parent.verticalCenter
                        }

                        Column {
                            anchors.verticalCenter: parent.verticalCenter

                            // Each at the start of the line (mirrored right to left).
                            Label {
                                objectName: "totalText"
                                anchors.left: parent.left
                                text: Theme.digits(sheet.estimate.totalText)
                                color: Theme.onPrimaryContainer
                                font.pixelSize: Theme.sp(36)
                                font.bold: true
                            }

                            Label {
                                anchors.left: parent.left
                                text: qsTr("Total Missed Prayers")
                                color: Theme.onPrimaryContainer
                                font.pixelSize: Theme.sp(14)
                            }
                        }
                    }
                }

                Label {
                    width: parent.width
                    topPadding: 8
                    text: qsTr("Breakdown by Prayer")
                    color: Theme.onSurface
                    font.pixelSize: Theme.sp(16)
                    font.bold: true
                }

                Repeater {
                    objectName: "breakdown"
                    model: sheet.estimate.prayerNames

                    PrayerCountRow {
                        required property int index
                        required property string modelData
                        width: body.innerWidth
                        prayerName: modelData
                        countText: sheet.estimate.countTexts[index]
                    }
                }

                SurfaceCard {
                    objectName: "completionCard"
                    width: body.innerWidth
                    color: Theme.surfaceContainerHigh

                    Column {
                        width: parent.width
                        spacing: 8

                        Row {
                            width: parent.width
                            spacing: 8

                            Icon {
                                name: "schedule"
                                color: Theme.primary
                                anchors.verticalCenter: parent.verticalCenter
                            }

                            Label {
                                text: qsTr("Completion Estimate")
                                color: Theme.onSurface
                                font.pixelSize: Theme.sp(16)
                                font.bold: true
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }

                        Label {
                            objectName: "dailyPaceText"
                            width: parent.width
                            text: Theme.digits(Theme.places(qsTr("Daily pace: %1 prayers", "", Theme.pluralCount(sheet.estimate.dailyPaceText)),
                                                           [sheet.estimate.dailyPaceText]))
                            color: Theme.onSurface
                            font.pixelSize: Theme.sp(14)
                        }

                        Label {
                            objectName: "estimatedDaysText"
                            width: parent.width
                            text: Theme.digits(qsTr("Estimated days: %1").arg(sheet.estimate.estimatedDaysText))
                            color: Theme.onSurface
                            font.pixelSize: Theme.sp(14)
                        }

                        Label {
                            objectName: "targetDateText"
                            width: parent.width
                            text: Theme.digits(qsTr("Target date: %1").arg(sheet.estimate.targetDateText))
                            color: Theme.onSurface
                            font.pixelSize: Theme.sp(14)
                        }

                        Label {
                            objectName: "completionNote"
                            width: parent.width
                            wrapMode: Text.Wrap
                            topPadding: 4
                            text: qsTr("💡 Remember: This is an estimate. Adjust your pace as needed and stay consistent!")
                            color: Theme.onSurfaceVariant
                            font.pixelSize: Theme.sp(12)
                            font.italic: true
                        }
                    }
                }

                SurfaceCard {
                    objectName: "methodCard"
                    width: body.innerWidth
                    color: Theme.surfaceContainerHigh

                    Column {
                        width: parent.width
                        spacing: 6

                        Label {
                            width: parent.width
                            text: qsTr("Calculation Method")
                            color: Theme.onSurface
                            font.pixelSize: Theme.sp(16)
                            font.bold: true
                        }

                        Label {
                            objectName: "methodText"
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: sheet.estimate.calculationMethod === "quick_start"
                                  ? qsTr("Quick Start (Simple estimation)")
                                  : qsTr("Advanced Estimator (Detailed calculation)")
                            color: Theme.onSurface
                            font.pixelSize: Theme.sp(14)
                        }

                        Label {
                            objectName: "calculatedAtText"
                            width: parent.width
                            visible: sheet.estimate.hasMetadata
                            text: Theme.digits(qsTr("Calculated: %1").arg(sheet.estimate.calculatedAtText))
                            color: Theme.onSurfaceVariant
                            font.pixelSize: Theme.sp(12)
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.bottomMargin: 12
            spacing: 4

            FilledButton {
                objectName: "useEstimateButton"
                Layout.fillWidth: true
                implicitHeight: 48
                text: qsTr("Use This Estimate")
                iconName: "check"
                enabled: sheet.changesBlockedReason.length === 0
                disabledReason: sheet.changesBlockedReason
                onClicked: sheet._useEstimate()
            }

            TextButton {
                objectName: "recalculateButton"
                Layout.fillWidth: true
                text: qsTr("Recalculate")
                onClicked: sheet.close()
            }
        }
    }
}
