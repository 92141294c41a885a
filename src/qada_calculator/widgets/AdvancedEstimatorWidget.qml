import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QadaCounter

// The five-step questionnaire of the Advanced tab. The answers live here, in
// this screen's state, until the calculator dialog closes; every figure shown
// is computed in C++ from them.
Item {
    id: widget

    objectName: "advancedEstimator"

    // The dialog's calculator; a finished estimate goes out through estimateComplete.
    required property QadaCalculatorService service
    signal estimateComplete(qadaEstimate estimate)

    readonly property var _stepTitles: [qsTr("Baseline Duration"), qsTr("Jumu'ah Attendance"),
        qsTr("Partial Consistency"), qsTr("Ramadan Exceptions"), qsTr("Review & Calculate")]

    property int _currentStep: 0
    // Dates as local date-time text, exact to the microsecond.
    property string _startDate: widget.service.localMidnightText(2020, 1, 1)
    property string _endDate: widget.service.nowDateTimeText()
    property bool _attendedJumuah: true
    // Days a week each prayer was still prayed, in prayer order.
    property var _averageWeeklyPrayers: [0, 0, 0, 0, 0]
    readonly property var _prayerNames: ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"]
    // Selected years, in the order of selection, without repeats.
    property var _consistentRamadanYears: []
    property int _dailyPace: 5
    // The review's refinements, in prayer order: each the difference from the
    // rules' count (text: 64-bit), so they keep their meaning when an earlier
    // answer changes.
    property var _manualAdjustments: ["0", "0", "0", "0", "0"]

    // Wide windows keep the questions at a readable width.
    readonly property real _contentWidth: Math.min(widget.width - 32, 760)

    // The page keys scroll the questions also from the step buttons.
    Keys.onPressed: event => event.accepted = scroll.handleKey(event)

    // A step button that disappears with the step hands its focus on, so the
    // keyboard never rests on an invisible control.
    function _moveStep(delta) {
        const step = Math.max(0, Math.min(widget._stepTitles.length - 1, widget._currentStep + delta))
        if (step === widget._currentStep)
            return
        const focused = [previousButton, nextButton, calculateButton].find(b => b.activeFocus)
        widget._currentStep = step
        if (focused && !focused.visible) {
            const heir = nextButton.visible ? nextButton : calculateButton
            heir.takeFocus(focused.focusReason)
        }
    }

    function _nextStep() {
        widget._moveStep(1)
    }

    function _prevStep() {
        widget._moveStep(-1)
    }

    function _buildStepContent() {
        switch (widget._currentStep) {
        case 0: return baselineStep
        case 1: return jumuahStep
        case 2: return consistencyStep
        case 3: return ramadanStep
        case 4: return reviewStep
        }
        return null
    }

    // A date change may leave selected years outside the period: they leave the
    // selection, so that the note counts what the estimate subtracts.
    function _setPeriod(start, end) {
        widget._startDate = start
        widget._endDate = end
        const offered = widget.service.getRamadanYearsBetween(start, end)
        widget._consistentRamadanYears = widget._consistentRamadanYears.filter(y => offered.indexOf(y) >= 0)
    }

    function _setStartDate(year, month, day) {
        const start = widget.service.localMidnightText(year, month, day)
        if (!widget.service.isLater(widget._endDate, start)) {
            Snackbar.show(qsTr("Start date must be before end date"))
            return
        }
        widget._setPeriod(start, widget._endDate)
    }

    function _setEndDate(year, month, day) {
        const end = widget.service.localMidnightText(year, month, day)
        if (!widget.service.isLater(end, widget._startDate)) {
            Snackbar.show(qsTr("End date must be after start date"))
            return
        }
        widget._setPeriod(widget._startDate, end)
    }

    function _setWeekly(index, value) {
        const weekly = widget._averageWeeklyPrayers.slice()
        weekly[index] = value
        widget._averageWeeklyPrayers = weekly
    }

    function _toggleYear(year, selected) {
        const years = widget._consistentRamadanYears.filter(y => y !== year)
        if (selected)
            years.push(year)
        widget._consistentRamadanYears = years
    }

    // The review's row `index` set to `countText` + `step`; text that is no
    // whole number of 0 or more changes nothing.
    function _refineCount(index, countText, step) {
        const adjustment = widget.service.adjustmentFor(widget._startDate, widget._endDate, widget._attendedJumuah,
                                                        widget._averageWeeklyPrayers,
                                                        widget._consistentRamadanYears, index, countText, step)
        if (adjustment.length === 0 || adjustment === widget._manualAdjustments[index])
            return
        const adjustments = widget._manualAdjustments.slice()
        adjustments[index] = adjustment
        widget._manualAdjustments = adjustments
    }

    function _resetRefinements() {
        widget._manualAdjustments = ["0", "0", "0", "0", "0"]
    }

    function _calculateAdvancedEstimate() {
        const estimate = widget.service.calculateAdvanced(widget._startDate, widget._endDate, widget._attendedJumuah,
                                                          widget._averageWeeklyPrayers,
                                                          widget._consistentRamadanYears, widget._dailyPace,
                                                          widget._manualAdjustments)
        widget.estimateComplete(estimate)
    }

    // The questions scroll as one page over the whole height; the step
    // buttons stay below them, always in reach.
    FocusScrollView {
        id: scroll
        objectName: "advancedScroll"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: navigation.top

        Item {
            width: scroll.availableWidth
            implicitHeight: card.implicitHeight + 32

            Pane {
                id: card
                x: Math.round((parent.width - width) / 2)
                y: 16
                width: widget._contentWidth
                padding: 20
                background: Rectangle {
                    radius: 16
                    color: Theme.surfaceContainer
                }

                ColumnLayout {
                    width: parent.width
                    spacing: 12

                    RowLayout {
                        spacing: 8
                        Icon {
                            name: "precision_manufacturing"
                            size: 28
                            color: Theme.secondary
                        }
                        Label {
                            Layout.fillWidth: true
                            text: qsTr("Advanced Estimator")
                            color: Theme.secondary
                            font.pixelSize: Theme.sp(24)
                            font.bold: true
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Math.round(Theme.sp(24) * 0.75)
                            elide: Text.ElideRight
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                    }

                    Label {
                        Layout.fillWidth: true
                        text: Theme.digits(qsTr("Detailed 4-step calculation for accurate estimates"))
                        color: Theme.tint(Theme.onSurface, 0.7)
                        font.pixelSize: Theme.sp(14)
                        wrapMode: Text.WordWrap
                    }

                    // One segment per step: the current one in the secondary colour, those
                    // done at half strength, those ahead in the outline colour. Placed by
                    // hand: a layout left the first segment of the Repeater at width 0 on
                    // wider windows. A progress bar, so that a screen reader reads the step
                    // as a value in a range.
                    ProgressBar {
                        id: progress
                        objectName: "stepProgress"
                        readonly property int count: widget._stepTitles.length
                        readonly property real gap: 6
                        readonly property real segmentWidth: Math.max(0, (progress.width - progress.gap * (progress.count - 1))
                                                                         / progress.count)
                        // Qt 6.4's bridge reads the range from these two names.
                        readonly property real minimumValue: progress.from
                        readonly property real maximumValue: progress.to
                        from: 1
                        to: progress.count
                        value: widget._currentStep + 1
                        padding: 0
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        implicitHeight: 4
                        Accessible.name: Theme.digits(qsTr("Step %1 of %2").arg(widget._currentStep + 1)
                                                      .arg(widget._stepTitles.length))
                        background: null
                        contentItem: Item {
                            implicitHeight: 4
                            Repeater {
                                model: progress.count
                                Rectangle {
                                    required property int index
                                    objectName: "stepSegment_" + index
                                    x: index * (progress.segmentWidth + progress.gap)
                                    width: progress.segmentWidth
                                    height: 4
                                    radius: 2
                                    color: index === widget._currentStep ? Theme.secondary
                                         : index < widget._currentStep ? Theme.tint(Theme.secondary, 0.5)
                                         : Theme.tint(Theme.outline, 0.3)
                                }
                            }
                        }
                    }

                    Label {
                        objectName: "stepHeading"
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        text: Theme.digits(qsTr("Step %1 of %2: %3").arg(widget._currentStep + 1)
                                           .arg(widget._stepTitles.length).arg(widget._stepTitles[widget._currentStep]))
                        color: Theme.onSurface
                        font.pixelSize: Theme.sp(16)
                        font.bold: true
                        wrapMode: Text.WordWrap
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }

                    Loader {
                        id: stepLoader
                        objectName: "stepContent"
                        Layout.fillWidth: true
                        sourceComponent: widget._buildStepContent()
                        // Every step starts at its top.
                        onLoaded: scroll.scrollTo(0)
                    }
                }
            }
        }
    }

    Rectangle {
        id: navigation
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: navRow.implicitHeight + 24
        color: Theme.surface

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.outlineVariant
        }

        RowLayout {
            id: navRow
            x: Math.round((parent.width - width) / 2)
            y: 12
            width: widget._contentWidth

            TextButton {
                id: previousButton
                objectName: "previousButton"
                visible: widget._currentStep > 0
                text: qsTr("Previous")
                iconName: "arrow_back"
                onClicked: widget._prevStep()
            }

            Item { Layout.fillWidth: true }

            FilledButton {
                id: nextButton
                objectName: "nextButton"
                visible: widget._currentStep < widget._stepTitles.length - 1
                text: qsTr("Next Step")
                iconName: "arrow_forward"
                fill: Theme.primaryContainer
                onFill: Theme.onPrimaryContainer
                onClicked: widget._nextStep()
            }

            FilledButton {
                id: calculateButton
                objectName: "calculateButton"
                visible: widget._currentStep === widget._stepTitles.length - 1
                text: qsTr("Calculate")
                iconName: "calculate"
                fill: Theme.secondary
                onFill: Theme.onSecondary
                onClicked: widget._calculateAdvancedEstimate()
            }
        }
    }

    Component {
        id: baselineStep
        AdvancedBaselineStep {
            service: widget.service
            startDate: widget._startDate
            endDate: widget._endDate
            onStartPicked: (year, month, day) => widget._setStartDate(year, month, day)
            onEndPicked: (year, month, day) => widget._setEndDate(year, month, day)
        }
    }

    Component {
        id: jumuahStep
        AdvancedJumuahStep {
            attendedJumuah: widget._attendedJumuah
            onChosen: value => widget._attendedJumuah = value
        }
    }

    Component {
        id: consistencyStep
        AdvancedConsistencyStep {
            prayerNames: widget._prayerNames
            weekly: widget._averageWeeklyPrayers
            onAnswered: (index, value) => widget._setWeekly(index, value)
        }
    }

    Component {
        id: ramadanStep
        AdvancedRamadanStep {
            offeredYears: widget.service.getRamadanYearsBetween(widget._startDate, widget._endDate)
            selectedYears: widget._consistentRamadanYears
            summary: widget.service.ramadanSummary(widget._startDate, widget._endDate,
                                                   widget._averageWeeklyPrayers, widget._consistentRamadanYears)
            onToggled: (year, selected) => widget._toggleYear(year, selected)
        }
    }

    Component {
        id: reviewStep
        AdvancedReviewStep {
            prayerNames: widget._prayerNames
            attendedJumuah: widget._attendedJumuah
            ramadanYearCount: widget._consistentRamadanYears.length
            dailyPace: widget._dailyPace
            summary: widget.service.reviewSummary(widget._startDate, widget._endDate, widget._attendedJumuah,
                                                         widget._averageWeeklyPrayers,
                                                         widget._consistentRamadanYears, widget._dailyPace,
                                                         widget._manualAdjustments)
            onPaceMoved: pace => widget._dailyPace = pace
            onCountRefined: (index, text, step) => widget._refineCount(index, text, step)
            onRefinementsReset: widget._resetRefinements()
        }
    }
}
