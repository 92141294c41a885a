import QtQuick
import QtTest
import QadaCounter

TestCase {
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
        waitForRendering(widget)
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
        waitForRendering(widget)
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

    function test_progress_segments_follow_the_step() {
        const widget = makeWidget()
        goToStep(widget, 2)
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
        compare(find(widget, "ramadanNote").text,
                "Great! This will subtract 30 days × 5 prayers (300 prayers) from your total.")
        mouseClick(find(widget, "yearChip_2023"))
        compare(widget._consistentRamadanYears, [2021])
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
            { tag: "all taken off", start: [2024, 1, 1], end: [2024, 1, 3], jumuah: false, pace: 5, years: [2024],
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
}
