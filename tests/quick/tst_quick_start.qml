import QtQuick
import QtTest
import QadaCounter

// The quick form on its own: what it shows for the typed input, and the
// estimate it hands on.
QadaTestCase {
    id: testCase
    name: "QuickStartForm"
    when: windowShown
    visible: true
    width: 800
    height: 900

    property var delivered: []

    Component {
        id: formComponent
        QuickStartWidget {
            width: 800
            service: QadaCalculatorService {}
            onEstimateComplete: estimate => testCase.delivered.push(estimate)
        }
    }

    SignalSpy {
        id: messages
        target: Snackbar
        signalName: "requested"
    }

    function init() {
        testSupport.setNow(2025, 12, 14, 10, 0)
        testCase.delivered = []
        messages.clear()
    }

    function makeForm() {
        const form = createTemporaryObject(formComponent, testCase)
        verify(form)
        waitForFrame(form, "of form in makeForm()")
        return form
    }

    function find(form, name) {
        const item = findChild(form, name)
        verify(item, name)
        return item
    }

    // Chooses "Days" (0) or "Years" (1) in the drop-down as a user would, by keyboard.
    function chooseUnit(form, unit) {
        const box = find(form, "unitBox")
        box.forceActiveFocus()
        while (box.currentIndex < unit)
            keyClick(Qt.Key_Down)
        while (box.currentIndex > unit)
            keyClick(Qt.Key_Up)
        compare(box.currentIndex, unit)
    }

    function enter(form, number, unit, pace) {
        find(form, "numberFieldInput").text = number
        chooseUnit(form, unit)
        if (pace !== undefined)
            find(form, "paceFieldInput").text = pace
    }

    function test_fresh_form() {
        const form = makeForm()
        compare(find(form, "quickStartTitle").text, "Quick Start")
        compare(find(form, "quickStartSubtitle").text, "Simple & fast estimation for getting started")
        compare(find(form, "periodTitle").text, "Period of Inconsistency")
        compare(find(form, "paceTitle").text, "Daily Pace (Optional)")
        compare(find(form, "numberField").label, "Enter number")
        compare(find(form, "numberFieldInput").text, "")
        compare(find(form, "unitBox").displayText, "Days")
        compare(find(form, "paceField").label, "Prayers per day")
        compare(find(form, "paceField").supportingText, "How many qada prayers daily?")
        compare(find(form, "paceFieldInput").text, "5")
        compare(find(form, "paceChip").text, "5 prayers/day")
        verify(!find(form, "totalDaysBox").visible)
        verify(!find(form, "previewBox").visible)
        const button = find(form, "calculateQuickButton")
        compare(button.text, "Calculate Quick Estimate")
        verify(!button.enabled)
    }

    function test_preview_data() {
        return [
            { tag: "365 days", number: "365", unit: 0, pace: "5", days: "365", total: "1825", finish: "365" },
            { tag: "2 years", number: "2", unit: 1, pace: "5", days: "731", total: "3655", finish: "731" },
            { tag: "1 year", number: "1", unit: 1, pace: "5", days: "365", total: "1825", finish: "365" },
            { tag: "3 years", number: "3", unit: 1, pace: "5", days: "1096", total: "5480", finish: "1096" },
            { tag: "4 years", number: "4", unit: 1, pace: "5", days: "1461", total: "7305", finish: "1461" },
            { tag: "5 years", number: "5", unit: 1, pace: "5", days: "1826", total: "9130", finish: "1826" },
            { tag: "10 years", number: "10", unit: 1, pace: "5", days: "3653", total: "18265", finish: "3653" },
            { tag: "leading zeros", number: "007", unit: 0, pace: "5", days: "7", total: "35", finish: "7" },
            { tag: "10 days at 3", number: "10", unit: 0, pace: "3", days: "10", total: "50", finish: "17" },
            { tag: "2 years at 20", number: "2", unit: 1, pace: "20", days: "731", total: "3655", finish: "183" },
            { tag: "1 day at 20", number: "1", unit: 0, pace: "20", days: "1", total: "5", finish: "1" },
            // The total saturates; the days to finish are the double quotient rounded up.
            { tag: "largest number of days", number: "9223372036854775807", unit: 0, pace: "5",
              days: "9223372036854775807", total: "9223372036854775807", finish: "1844674407370955264" },
            { tag: "years past the 64-bit range", number: "99999999999999999", unit: 1, pace: "5",
              days: "9223372036854775807", total: "9223372036854775807", finish: "1844674407370955264" },
        ]
    }

    function test_preview(data) {
        const form = makeForm()
        enter(form, data.number, data.unit, data.pace)
        const box = find(form, "totalDaysBox")
        verify(box.visible)
        compare(box.text, "≈ " + data.days + (data.days === "1" ? " day total" : " days total"))
        verify(find(form, "previewBox").visible)
        compare(find(form, "previewTotal").text, "Total missed prayers: " + data.total)
        compare(find(form, "previewEach").text, "Each prayer type: " + data.days)
        compare(find(form, "previewCompletion").text,
                "Estimated completion: " + data.finish + (data.finish === "1" ? " day" : " days"))
        compare(find(form, "previewNote").text, "💡 You can refine individual counts after calculation")
        verify(find(form, "calculateQuickButton").enabled)
        compare(find(form, "numberFieldInput").text, data.number)
    }

    function test_unit_choice_recomputes_without_retyping() {
        const form = makeForm()
        enter(form, "2", 0)
        const box = find(form, "totalDaysBox")
        compare(box.text, "≈ 2 days total")
        chooseUnit(form, 1)
        compare(find(form, "unitBox").displayText, "Years")
        compare(box.text, "≈ 731 days total")
        compare(find(form, "previewCompletion").text, "Estimated completion: 731 days")
        compare(find(form, "numberFieldInput").text, "2")
        chooseUnit(form, 0)
        compare(box.text, "≈ 2 days total")
    }

    function test_no_days_data() {
        return [
            { tag: "zero", number: "0", unit: 0 },
            { tag: "zero years", number: "0", unit: 1 },
            { tag: "emptied", number: "", unit: 0 },
            { tag: "only zeros", number: "000", unit: 1 },
            { tag: "25 digits", number: "1234567890123456789012345", unit: 0 },
            { tag: "just past 64 bits", number: "9223372036854775808", unit: 1 },
        ]
    }

    // No period hides both boxes and disables the button; Enter in the field
    // asks for a number of days instead of calculating.
    function test_no_days(data) {
        const form = makeForm()
        enter(form, "12", data.unit)
        verify(find(form, "previewBox").visible)
        const input = find(form, "numberFieldInput")
        input.text = data.number
        verify(!find(form, "totalDaysBox").visible)
        verify(!find(form, "previewBox").visible)
        verify(!find(form, "calculateQuickButton").enabled)
        compare(input.text, data.number)

        input.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(messages.count, 1)
        compare(Snackbar.lastText, "Please enter a valid number of days")
        verify(!Snackbar.lastSuccess)
        compare(testCase.delivered.length, 0)
        verify(!form.service.currentEstimate.valid)
    }

    function test_pace_data() {
        return [
            { tag: "zero", pace: "0", effective: 1, finish: "50" },
            { tag: "fifty", pace: "50", effective: 20, finish: "3" },
            { tag: "emptied", pace: "", effective: 5, finish: "10" },
            { tag: "three", pace: "3", effective: 3, finish: "17" },
            { tag: "twenty", pace: "20", effective: 20, finish: "3" },
            { tag: "twenty-one", pace: "21", effective: 20, finish: "3" },
            { tag: "leading zeros", pace: "007", effective: 7, finish: "8" },
            { tag: "too long to read", pace: "99999999999999999999", effective: 5, finish: "10" },
        ]
    }

    // The chip and the preview use the clamped pace; the field keeps the text.
    function test_pace(data) {
        const form = makeForm()
        enter(form, "10", 0, data.pace)
        compare(find(form, "paceChip").text, data.effective + (data.effective === 1 ? " prayer/day" : " prayers/day"))
        compare(find(form, "previewCompletion").text, "Estimated completion: " + data.finish + " days")
        compare(find(form, "paceFieldInput").text, data.pace)

        mouseClick(find(form, "calculateQuickButton"))
        compare(testCase.delivered.length, 1)
        compare(testCase.delivered[0].dailyPaceText, String(data.effective))
        compare(find(form, "paceFieldInput").text, data.pace)
    }

    function test_fields_take_digits_only() {
        const form = makeForm()
        const input = find(form, "numberFieldInput")
        mouseClick(input)
        for (const key of [Qt.Key_3, Qt.Key_A, Qt.Key_Minus, Qt.Key_6, Qt.Key_Period, Qt.Key_5])
            keyClick(key)
        compare(input.text, "365")
        compare(find(form, "totalDaysBox").text, "≈ 365 days total")

        const pace = find(form, "paceFieldInput")
        mouseClick(pace)
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_Backspace)
        for (const key of [Qt.Key_Plus, Qt.Key_1, Qt.Key_Comma, Qt.Key_2])
            keyClick(key)
        compare(pace.text, "12")
        compare(find(form, "paceChip").text, "12 prayers/day")
    }

    function test_calculate_data() {
        return [
            { tag: "365 days", number: "365", unit: 0, pace: "5", count: "365", total: "1825", paceText: "5",
              days: "365", target: "14/12/2026" },
            { tag: "2 years at 50", number: "2", unit: 1, pace: "50", count: "731", total: "3655", paceText: "20",
              days: "183", target: "15/6/2026" },
            { tag: "10 days at 3", number: "10", unit: 0, pace: "3", count: "10", total: "50", paceText: "3",
              days: "17", target: "31/12/2025" },
        ]
    }

    // The button hands over one quick-start estimate of the service and leaves
    // the input as it was; Enter in either field does the same.
    function test_calculate(data) {
        for (const how of ["button", "enter in number", "enter in pace"]) {
            testCase.delivered = []
            const form = makeForm()
            enter(form, data.number, data.unit, data.pace)
            if (how === "button") {
                mouseClick(find(form, "calculateQuickButton"))
            } else {
                find(form, how === "enter in number" ? "numberFieldInput" : "paceFieldInput").forceActiveFocus()
                keyClick(Qt.Key_Enter)
            }
            compare(testCase.delivered.length, 1, how)
            const estimate = testCase.delivered[0]
            verify(estimate.valid)
            compare(estimate.calculationMethod, "quick_start")
            compare(estimate.prayerNames, ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"])
            compare(estimate.countTexts, [data.count, data.count, data.count, data.count, data.count])
            compare(estimate.totalText, data.total)
            compare(estimate.dailyPaceText, data.paceText)
            compare(estimate.estimatedDaysText, data.days)
            compare(estimate.targetDateText, data.target)
            compare(estimate.calculatedAtText, "2025-12-14 10:00:00")
            compare(form.service.currentEstimate.jsonText, estimate.jsonText)
            compare(find(form, "numberFieldInput").text, data.number)
            compare(find(form, "unitBox").currentIndex, data.unit)
            compare(find(form, "paceFieldInput").text, data.pace)
            compare(messages.count, 0)
        }
    }
}
