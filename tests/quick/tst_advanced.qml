import QtQuick
import QtTest
import QadaCounter

QadaTestCase {
    id: testCase
    name: "AdvancedEstimator"
    when: windowShown
    visible: true
    width: 900
    height: 800

    property var delivered: []

    Component {
        id: widgetComponent
        AdvancedEstimatorWidget {
            width: 900
            height: 800
            service: QadaCalculatorService {}
            onEstimateComplete: estimate => testCase.delivered.push(estimate)
        }
    }

    function init() {
        testSupport.setNow(2025, 12, 14, 10, 0)
        testCase.delivered = []
    }

    function makeWidget() {
        const widget = createTemporaryObject(widgetComponent, testCase)
        verify(widget)
        waitForFrame(widget, "of widget in makeWidget()")
        return widget
    }

    function find(root, name) {
        const item = findChild(root, name)
        verify(item, name)
        return item
    }

    function goToStep(widget, step) {
        while (widget._currentStep < step)
            mouseClick(find(widget, "nextButton"))
        waitForFrame(widget, "of widget in goToStep()")
    }

    function test_period_with_the_defaults() {
        const widget = makeWidget()
        compare(find(widget, "stepHeading").text, "Step 1 of 5: Baseline Duration")
        compare(find(widget, "startDateButton").text, "From: 2020/1/1")
        compare(find(widget, "endDateButton").text, "To: 2025/12/14")
        compare(find(widget, "durationLine").text, "• Duration: 2175 days (6.0 years)")
        compare(find(widget, "potentialLine").text, "• Potential missed prayers: 10875 (if completely inconsistent)")
    }

    function test_a_leap_year_period() {
        const widget = makeWidget()
        widget._setEndDate(2020, 12, 31)
        compare(find(widget, "endDateButton").text, "To: 2020/12/31")
        compare(find(widget, "durationLine").text, "• Duration: 366 days (1.0 years)")
        compare(find(widget, "potentialLine").text, "• Potential missed prayers: 1830 (if completely inconsistent)")
    }

    function test_end_date_picker_refuses_the_start_day() {
        const widget = makeWidget()
        mouseClick(find(widget, "endDateButton"))
        const picker = find(widget, "periodPicker")
        tryCompare(picker, "opened", true)
        compare(picker.firstDate.year, 2020)
        compare(picker.lastDate.year, 2025)
        compare(picker.lastDate.day, 14)
        picker.picked(2020, 1, 1)
        picker.close()
        compare(Snackbar.lastText, "End date must be after start date")
        compare(find(widget, "endDateButton").text, "To: 2025/12/14")
    }

    function test_start_date_after_the_end_date_is_refused() {
        const widget = makeWidget()
        widget._setEndDate(2022, 12, 1)
        widget._setStartDate(2023, 1, 1)
        compare(Snackbar.lastText, "Start date must be before end date")
        compare(find(widget, "startDateButton").text, "From: 2020/1/1")
        // The end-date picker still opens on a date inside its range.
        mouseClick(find(widget, "endDateButton"))
        const picker = find(widget, "periodPicker")
        tryCompare(picker, "opened", true)
        compare(picker.initialDate.year, 2022)
        picker.close()
    }

    function test_navigation_keeps_the_answers() {
        const widget = makeWidget()
        verify(!find(widget, "previousButton").visible)
        verify(find(widget, "nextButton").visible)
        goToStep(widget, 1)
        compare(find(widget, "stepHeading").text, "Step 2 of 5: Jumu'ah Attendance")
        verify(find(widget, "jumuahYes").checked)
        mouseClick(find(widget, "jumuahNo"))
        compare(widget._attendedJumuah, false)
        goToStep(widget, 2)
        compare(find(widget, "stepHeading").text, "Step 3 of 5: Partial Consistency")
        for (const name of ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"])
            compare(find(widget, "weeklyLabel_" + name).text, "0/7 days per week")
        const slider = find(widget, "weeklySlider_Asr")
        slider.value = 3
        slider.moved()
        compare(find(widget, "weeklyLabel_Asr").text, "3/7 days per week")
        goToStep(widget, 4)
        compare(find(widget, "stepHeading").text, "Step 5 of 5: Review & Calculate")
        verify(!find(widget, "nextButton").visible)
        verify(find(widget, "calculateButton").visible)
        mouseClick(find(widget, "previousButton"))
        mouseClick(find(widget, "previousButton"))
        compare(find(widget, "weeklyLabel_Asr").text, "3/7 days per week")
        mouseClick(find(widget, "previousButton"))
        verify(find(widget, "jumuahNo").checked)
    }

    function test_progress_segments_follow_the_step_data() {
        return [
            { tag: "narrow", width: 420 },
            { tag: "default", width: 900 },
            { tag: "wide", width: 1900 },
        ]
    }

    // Five segments of one width side by side, each drawn, at every width.
    function test_progress_segments_follow_the_step(data) {
        const widget = makeWidget()
        widget.width = data.width
        waitForFrame(widget, "of widget in test_progress_segments_follow_the_step()")
        const bar = find(widget, "stepProgress")
        const first = find(widget, "stepSegment_0")
        verify(first.width > 20, "first segment " + first.width + " px wide")
        for (let i = 1; i < 5; ++i) {
            const segment = find(widget, "stepSegment_" + i)
            compare(segment.width, first.width, "segment " + i)
            verify(segment.x > find(widget, "stepSegment_" + (i - 1)).x + first.width, "segment " + i + " after the one before")
        }
        const last = find(widget, "stepSegment_4")
        verify(Math.abs(last.x + last.width - bar.width) <= 1, "the segments fill the bar")
        goToStep(widget, 2)
        // Read by a screen reader as step 3 in 1..5.
        compare([bar.minimumValue, bar.value, bar.maximumValue], [1, 3, 5])
        compare(find(widget, "stepSegment_2").color, Theme.secondary)
        compare(find(widget, "stepSegment_1").color, Theme.tint(Theme.secondary, 0.5))
        compare(find(widget, "stepSegment_3").color, Theme.tint(Theme.outline, 0.3))
    }

    function test_ramadan_years_offered_and_selected() {
        const widget = makeWidget()
        goToStep(widget, 3)
        for (let year = 2020; year <= 2025; ++year)
            verify(findChild(widget, "yearChip_" + year), "chip " + year)
        verify(!findChild(widget, "yearChip_2019"))
        verify(!findChild(widget, "yearChip_2026"))
        verify(!find(widget, "ramadanNote").visible)
        mouseClick(find(widget, "yearChip_2023"))
        mouseClick(find(widget, "yearChip_2021"))
        compare(widget._consistentRamadanYears, [2023, 2021])
        // Two whole Ramadans, nothing prayed on other days: 60 days of 5 prayers.
        compare(find(widget, "ramadanNote").text, "Great! Ramadan days in your period: 60. Prayers this takes off "
                + "your total, beyond what your weekly answers already count: 300.")
        // Fajr every day, Dhuhr on 3 days a week: Fajr loses nothing more,
        // Dhuhr 60 x 4 / 7 = 34, the other three 60 each.
        widget._averageWeeklyPrayers = [7, 3, 0, 0, 0]
        compare(find(widget, "ramadanNote").text, "Great! Ramadan days in your period: 60. Prayers this takes off "
                + "your total, beyond what your weekly answers already count: 214.")
        mouseClick(find(widget, "yearChip_2023"))
        compare(widget._consistentRamadanYears, [2021])
    }

    // Only the years whose Ramadan has days in the period are offered: from
    // 18 December 2020, 2020's Ramadan (April and May) is over.
    function test_a_ramadan_before_the_period_is_not_offered() {
        const widget = makeWidget()
        widget._setStartDate(2020, 12, 18)
        goToStep(widget, 3)
        verify(!findChild(widget, "yearChip_2020"))
        for (let year = 2021; year <= 2025; ++year)
            verify(findChild(widget, "yearChip_" + year), "chip " + year)
    }

    function test_one_year_period_offers_one_chip_and_drops_years_outside() {
        const widget = makeWidget()
        widget._toggleYear(2020, true)
        widget._toggleYear(2024, true)
        widget._setStartDate(2024, 1, 1)
        compare(widget._consistentRamadanYears, [2024])
        widget._setEndDate(2024, 6, 30)
        goToStep(widget, 3)
        compare(find(widget, "yearChips").children.length - 1, 1) // one chip and its repeater
        verify(findChild(widget, "yearChip_2024"))
    }

    function test_review_data() {
        return [
            { tag: "defaults", end: null, jumuah: true, pace: 5, period: "Period: 2175 days (6 years)" },
            { tag: "leap year, nothing prayed", end: [2020, 12, 31], jumuah: false, pace: 5,
              period: "Period: 366 days (1 years)", each: "366", total: "1830 prayers",
              completion: "Estimated completion: 366 days (12.2 months)" },
            { tag: "three days at two a day", start: [2024, 1, 1], end: [2024, 1, 3], jumuah: false, pace: 2,
              period: "Period: 3 days (0 years)", each: "3", total: "15 prayers",
              completion: "Estimated completion: 8 days (0.3 months)" },
            { tag: "all taken off", start: [2024, 3, 15], end: [2024, 3, 17], jumuah: false, pace: 5, years: [2024],
              period: "Period: 3 days (0 years)", each: "0", total: "0 prayers", completion: "" },
        ]
    }

    function test_review(data) {
        const widget = makeWidget()
        if (data.start)
            widget._setStartDate(data.start[0], data.start[1], data.start[2])
        if (data.end)
            widget._setEndDate(data.end[0], data.end[1], data.end[2])
        widget._attendedJumuah = data.jumuah
        for (const year of (data.years || []))
            widget._toggleYear(year, true)
        widget._dailyPace = data.pace
        goToStep(widget, 4)
        compare(find(widget, "periodLine").text, data.period)
        compare(find(widget, "jumuahLine").text, "Jumu'ah attendance: " + (data.jumuah ? "Yes" : "No"))
        compare(find(widget, "jumuahNote").visible, data.jumuah)
        compare(find(widget, "ramadanLine").text, "Consistent Ramadan years: " + (data.years || []).length)
        if (data.each !== undefined) {
            for (const name of ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"])
                compare(find(widget, "reviewCount_" + name).text, data.each)
            compare(find(widget, "reviewTotal").text, data.total)
            compare(find(widget, "completionLine").visible, data.completion.length > 0)
            if (data.completion.length > 0)
                compare(find(widget, "completionLine").text, data.completion)
        }
    }

    function test_pace_and_calculate() {
        const widget = makeWidget()
        widget._setEndDate(2020, 12, 31)
        goToStep(widget, 4)
        const slider = find(widget, "paceSlider")
        slider.value = 15
        slider.moved()
        compare(find(widget, "paceBox").text, "15/day")
        mouseClick(find(widget, "calculateButton"))
        compare(testCase.delivered.length, 1)
        const estimate = testCase.delivered[0]
        compare(estimate.calculationMethod, "advanced")
        compare(estimate.dailyPaceText, "15")
        // What the review showed is what the estimate holds.
        compare(estimate.prayerNames, ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"])
        compare(estimate.countTexts, ["366", "324", "366", "366", "366"])
        compare(estimate.countTexts, estimate.prayerNames.map(name => find(widget, "reviewCount_" + name).text))
        compare(estimate.totalText, find(widget, "reviewTotal").text.replace(" prayers", ""))
        compare(widget._currentStep, 4)
        mouseClick(find(widget, "calculateButton"))
        compare(testCase.delivered.length, 2)
    }

    // The date buttons show their date: the label is drawn, not squeezed to nothing.
    function test_date_buttons_draw_their_date_data() {
        return [
            { tag: "From", name: "startDateButton", text: "From: 2020/1/1" },
            { tag: "To", name: "endDateButton", text: "To: 2025/12/14" },
        ]
    }

    function test_date_buttons_draw_their_date(data) {
        const widget = makeWidget()
        const button = find(widget, data.name)
        const label = find(button, "outlinedButtonLabel")
        compare(label.text, data.text)
        verify(label.width > 0 && label.height > 0, "drawn size " + label.width + "x" + label.height)
        compare(label.width, label.implicitWidth, "not elided")
        verify(!label.truncated)
        const left = label.mapToItem(button, 0, 0).x
        verify(left >= 0 && left + label.width <= button.width, "inside its button")
    }

    // What Tab reaches from the step buttons: every question of the step,
    // "Previous" from step 2 on, and the step's forward button.
    function test_forward_tab_reaches_the_questions_data() {
        return [
            { tag: "step 1", step: 0, reach: ["startDateButton", "endDateButton", "nextButton"] },
            { tag: "step 2", step: 1, reach: ["jumuahYes", "jumuahNo", "previousButton", "nextButton"] },
            { tag: "step 3", step: 2, reach: ["weeklySlider_Fajr", "weeklySlider_Dhuhr", "weeklySlider_Asr",
                                              "weeklySlider_Maghrib", "weeklySlider_Isha", "previousButton",
                                              "nextButton"] },
            { tag: "step 4", step: 3, reach: ["yearChip_2020", "yearChip_2023", "yearChip_2025", "previousButton",
                                              "nextButton"] },
            { tag: "step 5", step: 4, reach: ["paceSlider", "previousButton", "calculateButton"] },
        ]
    }

    function test_forward_tab_reaches_the_questions(data) {
        const widget = makeWidget()
        widget._currentStep = data.step
        waitForFrame(widget, "of widget in test_forward_tab_reaches_the_questions()")
        find(widget, data.step < 4 ? "nextButton" : "calculateButton").forceActiveFocus(Qt.TabFocusReason)
        const reached = []
        for (let i = 0; i < 30; ++i) {
            keyClick(Qt.Key_Tab)
            const item = testCase.Window.window.activeFocusItem
            verify(item && item.visible, "focus on a visible control")
            reached.push(item.objectName)
        }
        for (const name of data.reach)
            verify(reached.indexOf(name) >= 0, name + " reached by Tab; reached: " + reached.join(", "))
    }

    // Clicked through to the last step, "Calculate" takes the focus from the
    // vanished "Next Step" without the keyboard's ring.
    function test_focus_follows_the_step_buttons_without_a_ring_after_clicks() {
        const widget = makeWidget()
        const next = find(widget, "nextButton")
        for (let i = 0; i < 4; ++i)
            mouseClick(next)
        compare(widget._currentStep, 4)
        const calculate = find(widget, "calculateButton")
        verify(calculate.activeFocus, "Calculate takes the focus")
        verify(!calculate.visualFocus, "without the ring")
    }

    // Pressing the step buttons by keyboard: the focus moves to "Calculate"
    // when "Next Step" goes away, and to "Next Step" when "Previous" does.
    function test_focus_follows_the_step_buttons() {
        const widget = makeWidget()
        const next = find(widget, "nextButton")
        next.forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < 4; ++i)
            keyClick(Qt.Key_Space)
        compare(widget._currentStep, 4)
        verify(!next.visible)
        const calculate = find(widget, "calculateButton")
        verify(calculate.activeFocus, "Calculate takes the focus")
        verify(calculate.visualFocus, "with its ring")
        const previous = find(widget, "previousButton")
        previous.forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < 4; ++i)
            keyClick(Qt.Key_Space)
        compare(widget._currentStep, 0)
        verify(!previous.visible)
        verify(next.activeFocus, "Next Step takes the focus")
    }

    // In a short window the focused slider is scrolled into view, and every
    // step starts at its top.
    function test_focused_slider_scrolled_into_view_data() {
        return [
            { tag: "step 3, Isha", step: 2, name: "weeklySlider_Isha" },
            { tag: "step 5, pace", step: 4, name: "paceSlider" },
        ]
    }

    function test_focused_slider_scrolled_into_view(data) {
        const widget = makeWidget()
        widget.height = 360
        widget._currentStep = data.step
        waitForFrame(widget, "of widget in test_focused_slider_scrolled_into_view()")
        const scroll = find(widget, "advancedScroll")
        compare(scroll.flickable.contentY, 0)
        const slider = find(widget, data.name)
        let y = slider.mapToItem(scroll, 0, 0).y
        verify(y + slider.height > scroll.height, "starts below the visible part")
        for (let i = 0; i < 30 && !slider.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(slider.activeFocus)
        y = slider.mapToItem(scroll, 0, 0).y
        verify(y >= 0 && y + slider.height <= scroll.height, "in view at " + y)
        // The next step starts at its top again.
        if (data.step < 4) {
            widget._nextStep()
            compare(scroll.flickable.contentY, 0)
        }
    }

    // Page keys scroll the step from a control inside it and from the step buttons.
    function test_page_keys_scroll_the_step() {
        const widget = makeWidget()
        widget.height = 360
        widget._currentStep = 4
        waitForFrame(widget, "of widget in test_page_keys_scroll_the_step()")
        const scroll = find(widget, "advancedScroll")
        verify(scroll.maxContentY > 0)
        find(widget, "calculateButton").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_End)
        compare(scroll.flickable.contentY, scroll.maxContentY)
        keyClick(Qt.Key_Home)
        compare(scroll.flickable.contentY, 0)
        keyClick(Qt.Key_PageDown)
        verify(scroll.flickable.contentY > 0)
    }

    // A wide window keeps the questions at a readable width.
    function test_readable_width_on_a_wide_window() {
        const widget = makeWidget()
        widget.width = 1920
        widget._currentStep = 2
        waitForFrame(widget, "of widget in test_readable_width_on_a_wide_window()")
        const slider = find(widget, "weeklySlider_Fajr")
        verify(slider.width > 200 && slider.width <= 760, "slider width " + slider.width)
        verify(find(widget, "nextButton").mapToItem(widget, 0, 0).x < 1400, "Next Step near the questions")
    }

    // What a screen reader is given for the sliders: Qt 6.4 reads the range
    // from minimumValue/maximumValue.
    // Each step's title is a heading for a screen reader; the review step's
    // own title as well.
    function test_step_headings_for_screen_readers_data() {
        return [
            { tag: "step 1", step: 0, text: "Step 1 of 5: Baseline Duration" },
            { tag: "step 2", step: 1, text: "Step 2 of 5: Jumu'ah Attendance" },
            { tag: "step 3", step: 2, text: "Step 3 of 5: Partial Consistency" },
            { tag: "step 4", step: 3, text: "Step 4 of 5: Ramadan Exceptions" },
            { tag: "step 5", step: 4, text: "Step 5 of 5: Review & Calculate", inner: "reviewHeading" },
        ]
    }

    function test_step_headings_for_screen_readers(data) {
        const widget = makeWidget()
        goToStep(widget, data.step)
        const heading = find(widget, "stepHeading")
        compare(heading.text, data.text)
        compare(heading.Accessible.role, Accessible.Heading)
        compare(heading.Accessible.name, data.text)
        if (data.inner) {
            const inner = find(widget, data.inner)
            compare(inner.Accessible.role, Accessible.Heading)
            compare(inner.Accessible.name, inner.text)
        }
    }

    function test_slider_ranges_for_screen_readers_data() {
        return [
            { tag: "weekly", step: 2, name: "weeklySlider_Asr", min: 0, max: 7, label: "Asr days per week" },
            { tag: "pace", step: 4, name: "paceSlider", min: 1, max: 15, label: "Daily pace" },
        ]
    }

    function test_slider_ranges_for_screen_readers(data) {
        const widget = makeWidget()
        widget._currentStep = data.step
        waitForFrame(widget, "of widget in test_slider_ranges_for_screen_readers()")
        const slider = find(widget, data.name)
        compare([slider.minimumValue, slider.maximumValue], [data.min, data.max])
        compare(slider.Accessible.name, data.label)
    }

    // The keyboard reaches the ends and moves in large steps, and every move
    // by key is taken as an answer, as a drag is.
    function test_slider_keys_data() {
        return [
            { tag: "weekly", step: 2, name: "weeklySlider_Asr", label: "weeklyLabel_Asr",
              shown: ["0/7 days per week", "7/7 days per week", "6/7 days per week", "7/7 days per week"] },
            { tag: "pace", step: 4, name: "paceSlider", label: "paceBox",
              shown: ["1/day", "15/day", "12/day", "15/day"] },
        ]
    }

    function test_slider_keys(data) {
        const widget = makeWidget()
        goToStep(widget, data.step)
        const slider = find(widget, data.name)
        slider.forceActiveFocus(Qt.TabFocusReason)
        const keys = [Qt.Key_Home, Qt.Key_End, Qt.Key_PageDown, Qt.Key_PageUp]
        for (let i = 0; i < keys.length; ++i) {
            keyClick(keys[i])
            compare(find(widget, data.label).text, data.shown[i], "after key " + i)
        }
        verify(slider.activeFocus, "the keys stay with the slider")
    }

    // The pace slider brought into view by the keyboard brings the line it
    // changes with it, clear of the step buttons, on a window too short for both.
    function test_the_completion_line_shows_with_the_pace_slider() {
        const widget = makeWidget()
        widget.height = 480
        widget._setEndDate(2020, 12, 31)
        goToStep(widget, 4)
        const scroll = find(widget, "advancedScroll")
        scroll.flickable.contentY = 0
        const slider = find(widget, "paceSlider")
        slider.forceActiveFocus(Qt.TabFocusReason)
        waitForFrame(widget, "with the slider focused")
        const line = find(widget, "completionLine")
        verify(line.visible && line.text.length > 0)
        const box = line.mapToItem(scroll, 0, 0, line.width, line.height)
        verify(box.y >= 0 && box.y + box.height <= scroll.height, "the line lies at " + JSON.stringify(box)
               + " in a view " + scroll.height + " high")
        const sliderBox = slider.mapToItem(scroll, 0, 0, slider.width, slider.height)
        verify(sliderBox.y >= 0, "the slider stays in view: " + JSON.stringify(sliderBox))
    }
}
