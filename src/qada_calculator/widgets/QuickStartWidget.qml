import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QadaCounter

// The quick form: a period in days or years and an optional daily pace, with a
// live preview. The figures come from QuickStartForm; this file only lays out.
Item {
    id: root

    // The calculator of the dialog that holds this form.
    property QadaCalculatorService service
    readonly property QuickStartForm form: quickForm

    // A finished estimate; the form neither closes anything nor clears its input.
    signal estimateComplete(qadaEstimate estimate)

    implicitHeight: content.implicitHeight + 2 * content.y

    function _calculateEstimate() {
        if (!quickForm.hasDays) {
            Snackbar.show(qsTr("Please enter a valid number of days"))
            return
        }
        const estimate = quickForm.calculate(root.service)
        if (estimate.valid)
            root.estimateComplete(estimate)
    }

    QuickStartForm {
        id: quickForm
        numberText: numberField.text
        paceText: paceField.text
        selectedUnit: Math.max(0, unitBox.currentIndex)
    }

    Column {
        id: content
        y: 24
        width: Math.min(root.width - 32, 720)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16

        Column {
            width: parent.width
            spacing: 4

            Row {
                width: parent.width
                spacing: 8

                Icon {
                    name: "bolt"
                    size: 28
                    color: Theme.primary
                    anchors.verticalCenter: parent.verticalCenter
                }

                Label {
                    objectName: "quickStartTitle"
                    text: qsTr("Quick Start")
                    color: Theme.onSurface
                    font.pixelSize: Theme.sp(24)
                    font.bold: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Label {
                objectName: "quickStartSubtitle"
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Simple & fast estimation for getting started")
                color: Theme.onSurfaceVariant
                font.pixelSize: Theme.sp(14)
            }
        }

        Label {
            objectName: "periodTitle"
            width: parent.width
            topPadding: 8
            text: qsTr("Period of Inconsistency")
            color: Theme.onSurface
            font.pixelSize: Theme.sp(16)
            font.weight: Font.Medium
        }

        Row {
            id: periodRow
            width: parent.width
            spacing: 12

            OutlinedTextField {
                id: numberField
                objectName: "numberField"
                // Two thirds, less what the unit box needs at a large text size.
                width: Math.min(Math.round((periodRow.width - periodRow.spacing) * 2 / 3),
                                periodRow.width - periodRow.spacing - unitBox.widthForLongest)
                label: qsTr("Enter number")
                iconName: "calendar_today"
                digitsOnly: true
                labelBackground: Theme.surface
                onAccepted: root._calculateEstimate()
            }

            ComboBox {
                id: unitBox
                font.pixelSize: Theme.sp(14)
                objectName: "unitBox"
                width: periodRow.width - numberField.width - periodRow.spacing
                height: 56
                topInset: 0
                bottomInset: 0
                model: [qsTr("Days"), qsTr("Years")]
                currentIndex: 0
                Accessible.name: qsTr("Unit")

                // The list of the drop-down, named for a screen reader.
                popup.contentItem: ListView {
                    clip: true
                    implicitHeight: contentHeight
                    model: unitBox.delegateModel
                    currentIndex: unitBox.highlightedIndex
                    highlightMoveDuration: 0
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("Unit")
                }

                // What the longest unit needs, with the box's and the label's padding.
                readonly property real widthForLongest: Math.ceil(longestUnit.advanceWidth) + unitBox.leftPadding
                                                        + unitBox.rightPadding + unitLabel.leftPadding
                                                        + unitLabel.rightPadding + 2

                TextMetrics {
                    id: longestUnit
                    font.pixelSize: Theme.sp(16)
                    text: unitBox.model.reduce((longest, unit) => unit.length > longest.length ? unit : longest, "")
                }

                contentItem: Label {
                    id: unitLabel
                    leftPadding: Theme.rightToLeft ? unitBox.indicator.width + 8 : 16
                    rightPadding: Theme.rightToLeft ? 16 : unitBox.indicator.width + 8
                    text: unitBox.displayText
                    color: Theme.onSurface
                    font.pixelSize: Theme.sp(16)
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }

                indicator: Icon {
                    x: Theme.rightToLeft ? 12 : unitBox.width - width - 12
                    y: (unitBox.height - height) / 2
                    name: unitBox.popup.visible ? "arrow_drop_up" : "arrow_drop_down"
                    color: Theme.onSurfaceVariant
                }

                background: Rectangle {
                    implicitHeight: 56
                    radius: 4
                    color: "transparent"
                    border.width: unitBox.activeFocus ? 2 : 1
                    border.color: unitBox.activeFocus ? Theme.primary : Theme.outline
                }
            }
        }

        InfoBox {
            objectName: "totalDaysBox"
            width: parent.width
            visible: quickForm.hasDays
            tone: Theme.primary
            iconName: "info"
            text: Theme.digits(Theme.places(qsTr("≈ %1 days total", "", Theme.pluralCount(quickForm.totalDaysText)),
                                             [quickForm.totalDaysText]))
        }

        Label {
            objectName: "paceTitle"
            width: parent.width
            topPadding: 8
            text: qsTr("Daily Pace (Optional)")
            color: Theme.onSurface
            font.pixelSize: Theme.sp(16)
            font.weight: Font.Medium
        }

        Row {
            id: paceRow
            width: parent.width
            spacing: 12

            OutlinedTextField {
                id: paceField
                objectName: "paceField"
                // Two thirds, less what the pace beside it needs at a large text size.
                width: Math.min(Math.round((paceRow.width - paceRow.spacing) * 2 / 3),
                                paceRow.width - paceRow.spacing - Math.ceil(chipLabel.implicitWidth) - 12)
                label: qsTr("Prayers per day")
                supportingText: qsTr("How many qada prayers daily?")
                iconName: "speed"
                digitsOnly: true
                labelBackground: Theme.surface
                text: "5"
                onAccepted: root._calculateEstimate()
            }

            // The effective pace, clamped, beside what was typed.
            Rectangle {
                objectName: "paceChip"
                readonly property string text: chipLabel.text
                y: (56 - height) / 2
                // Narrower padding rather than past the form's edge on a small window.
                width: Math.min(chipLabel.implicitWidth + 32,
                                Math.max(chipLabel.implicitWidth + 12, paceRow.width - paceField.width - paceRow.spacing))
                height: 32
                radius: 8
                color: Theme.secondaryContainer
                Accessible.role: Accessible.StaticText
                Accessible.name: chipLabel.text

                Label {
                    id: chipLabel
                    anchors.centerIn: parent
                    text: Theme.digits(Theme.places(qsTr("%1 prayers/day", "", Theme.pluralCount(quickForm.dailyPace)), [quickForm.dailyPace]))
                    color: Theme.onSecondaryContainer
                    font.pixelSize: Theme.sp(14)
                    font.weight: Font.Medium
                }
            }
        }

        SurfaceCard {
            objectName: "previewBox"
            width: parent.width
            visible: quickForm.hasDays
            color: Theme.surfaceContainerHigh

            Column {
                width: parent.width
                spacing: 8

                Label {
                    width: parent.width
                    text: qsTr("Quick Estimate Preview")
                    color: Theme.onSurface
                    font.pixelSize: Theme.sp(16)
                    font.bold: true
                }

                Label {
                    objectName: "previewTotal"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: Theme.digits(qsTr("Total missed prayers: %1").arg(quickForm.totalPrayersText))
                    color: Theme.onSurface
                    font.pixelSize: Theme.sp(14)
                }

                Label {
                    objectName: "previewEach"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: Theme.digits(qsTr("Each prayer type: %1").arg(quickForm.totalDaysText))
                    color: Theme.onSurface
                    font.pixelSize: Theme.sp(14)
                }

                Label {
                    objectName: "previewCompletion"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: Theme.digits(Theme.places(qsTr("Estimated completion: %1 days", "",
                                                             Theme.pluralCount(quickForm.completionDaysText)),
                                                        [quickForm.completionDaysText]))
                    color: Theme.onSurface
                    font.pixelSize: Theme.sp(14)
                }

                Label {
                    objectName: "previewNote"
                    width: parent.width
                    wrapMode: Text.Wrap
                    topPadding: 4
                    text: qsTr("💡 You can refine individual counts after calculation")
                    color: Theme.onSurfaceVariant
                    font.pixelSize: Theme.sp(12)
                    font.italic: true
                }
            }
        }

        FilledButton {
            objectName: "calculateQuickButton"
            width: parent.width
            implicitHeight: 48
            text: qsTr("Calculate Quick Estimate")
            iconName: "calculate"
            enabled: quickForm.hasDays
            // Qt 6.4 does not report a disabled control as such.
            Accessible.description: enabled ? "" : qsTr("Unavailable until a number is entered")
            onClicked: root._calculateEstimate()
        }
    }
}
