import QtQuick
import QtTest
import QadaCounter
import "LayoutCheck.js" as LayoutCheck

// The review's rows refine each prayer's count: typed, or one less or more.
// A refinement is kept as the difference from the rules' figure, so the
// total, the completion line and the estimate "Calculate" hands on follow it,
// and it survives going back to change an answer; "Reset" takes every row
// back to the rules.
QadaTestCase {
    id: testCase
    name: "ReviewRefine"
    when: windowShown
    visible: true
    width: 900
    height: 800

    property var delivered: []
    readonly property var prayers: ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"]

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

    function find(root, name) {
        const item = findChild(root, name)
        verify(item, name)
        return item
    }

    function frame(item, what) {
        waitForFrame(item, "after " + what)
    }

    // The whole of 2020 without Friday prayer: 366 of every prayer, 1830 in all.
    function makeReview() {
        const widget = createTemporaryObject(widgetComponent, testCase)
        verify(widget)
        widget._setEndDate(2020, 12, 31)
        widget._attendedJumuah = false
        widget._currentStep = 4
        tryCompare(find(widget, "stepHeading"), "text", "Step 5 of 5: Review & Calculate")
        frame(widget, "the review")
        return widget
    }

    function rows(widget) {
        return testCase.prayers.map(name => find(widget, "reviewCount_" + name).text)
    }

    function typeInto(widget, name, text) {
        const field = find(widget, "reviewCount_" + name)
        field.forceActiveFocus(Qt.TabFocusReason)
        field.selectAll()
        field.text = text
        keyClick(Qt.Key_Return)
    }

    // One row changed: the row, the total and the completion line follow,
    // and "Calculate" hands on exactly what the review shows.
    function test_a_refined_row_data() {
        return [
            { tag: "typed lower", name: "Fajr", how: "type", text: "300",
              rows: ["300", "366", "366", "366", "366"], total: "1764 prayers",
              completion: "Estimated completion: 353 days (11.8 months)", days: "353" },
            { tag: "typed with blanks, in hex", name: "Asr", how: "type", text: " 0x10 ",
              rows: ["366", "366", "16", "366", "366"], total: "1480 prayers",
              completion: "Estimated completion: 296 days (9.9 months)", days: "296" },
            { tag: "typed 0", name: "Isha", how: "type", text: "0",
              rows: ["366", "366", "366", "366", "0"], total: "1464 prayers",
              completion: "Estimated completion: 293 days (9.8 months)", days: "293" },
            { tag: "one more", name: "Dhuhr", how: "more",
              rows: ["366", "367", "366", "366", "366"], total: "1831 prayers",
              completion: "Estimated completion: 367 days (12.2 months)", days: "367" },
            { tag: "one less", name: "Maghrib", how: "less",
              rows: ["366", "366", "366", "365", "366"], total: "1829 prayers",
              completion: "Estimated completion: 366 days (12.2 months)", days: "366" },
            // Refused: the row shows the rules' figure again, nothing changes.
            { tag: "letters refused", name: "Fajr", how: "type", text: "abc",
              rows: ["366", "366", "366", "366", "366"], total: "1830 prayers",
              completion: "Estimated completion: 366 days (12.2 months)", days: "366" },
            { tag: "negative refused", name: "Fajr", how: "type", text: "-5",
              rows: ["366", "366", "366", "366", "366"], total: "1830 prayers",
              completion: "Estimated completion: 366 days (12.2 months)", days: "366" },
            { tag: "decimal refused", name: "Fajr", how: "type", text: "12.5",
              rows: ["366", "366", "366", "366", "366"], total: "1830 prayers",
              completion: "Estimated completion: 366 days (12.2 months)", days: "366" },
        ]
    }

    function test_a_refined_row(data) {
        const widget = makeReview()
        if (data.how === "type")
            typeInto(widget, data.name, data.text)
        else
            mouseClick(find(widget, (data.how === "more" ? "reviewMore_" : "reviewLess_") + data.name))
        compare(rows(widget), data.rows)
        compare(find(widget, "reviewTotal").text, data.total)
        compare(find(widget, "completionLine").text, data.completion)
        const refined = JSON.stringify(data.rows) !== JSON.stringify(["366", "366", "366", "366", "366"])
        compare(find(widget, "reviewReset").enabled, refined)

        mouseClick(find(widget, "calculateButton"))
        compare(testCase.delivered.length, 1)
        const estimate = testCase.delivered[0]
        compare(estimate.countTexts, data.rows)
        compare(estimate.totalText + " prayers", data.total)
        compare(estimate.estimatedDaysText, data.days)
    }

    // The refinement is a difference from the rules: going back and changing
    // an answer moves the row by what the answer changes; going back and
    // forth without a change keeps the row as it was.
    function test_a_refinement_survives_going_back() {
        const widget = makeReview()
        typeInto(widget, "Fajr", "300")      // 66 below the rules' 366
        mouseClick(find(widget, "reviewMore_Asr"))
        compare(rows(widget), ["300", "366", "367", "366", "366"])

        mouseClick(find(widget, "previousButton"))
        mouseClick(find(widget, "previousButton"))
        compare(find(widget, "stepHeading").text, "Step 3 of 5: Partial Consistency")
        mouseClick(find(widget, "nextButton"))
        mouseClick(find(widget, "nextButton"))
        compare(rows(widget), ["300", "366", "367", "366", "366"])

        // Fajr prayed 3 days a week: the rules give 366 - 3 x 53 = 207, less 66.
        widget._currentStep = 2
        widget._setWeekly(0, 3)
        widget._currentStep = 4
        tryCompare(find(widget, "stepHeading"), "text", "Step 5 of 5: Review & Calculate")
        compare(rows(widget), ["141", "366", "367", "366", "366"])
        compare(find(widget, "reviewTotal").text, "1606 prayers")

        // And the rules' figure floored at 0 keeps the difference underneath:
        // Fajr every day gives 366 - 371 = -5, less 66.
        widget._setWeekly(0, 7)
        compare(rows(widget), ["0", "366", "367", "366", "366"])
        verify(!find(widget, "reviewLess_Fajr").enabled, "nothing below 0")
        mouseClick(find(widget, "reviewMore_Fajr"))
        compare(rows(widget), ["1", "366", "367", "366", "366"])
    }

    function test_reset_returns_every_row_to_the_rules() {
        const widget = makeReview()
        const reset = find(widget, "reviewReset")
        compare(reset.text, "Reset")
        verify(!reset.enabled, "nothing to reset yet")
        typeInto(widget, "Dhuhr", "1000")
        mouseClick(find(widget, "reviewLess_Isha"))
        compare(rows(widget), ["366", "1000", "366", "366", "365"])
        verify(reset.enabled)
        mouseClick(reset)
        compare(rows(widget), ["366", "366", "366", "366", "366"])
        compare(find(widget, "reviewTotal").text, "1830 prayers")
        verify(!reset.enabled)
        mouseClick(find(widget, "calculateButton"))
        compare(testCase.delivered[0].countTexts, ["366", "366", "366", "366", "366"])
    }

    // By keyboard: Tab goes through each row's −, field and +; typing
    // replaces the figure, Return commits, Space on + adds one, and the
    // keyboard stays where it was while the figures change.
    function test_rows_by_keyboard() {
        const widget = makeReview()
        find(widget, "calculateButton").forceActiveFocus(Qt.TabFocusReason)
        const field = find(widget, "reviewCount_Fajr")
        const reached = []
        for (let i = 0; i < 20 && !field.activeFocus; ++i) {
            keyClick(Qt.Key_Tab)
            reached.push(testCase.Window.window.activeFocusItem.objectName)
        }
        verify(field.activeFocus, "Tab reaches the Fajr field; reached: " + reached.join(", "))
        compare(reached.slice(-2), ["reviewLess_Fajr", "reviewCount_Fajr"])
        compare(field.selectedText, "366", "the figure is selected")
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_0)
        keyClick(Qt.Key_Return)
        compare(rows(widget)[0], "120")
        verify(field.activeFocus, "still on the field")
        keyClick(Qt.Key_Tab)
        const more = find(widget, "reviewMore_Fajr")
        verify(more.activeFocus, "on to +")
        keyClick(Qt.Key_Space)
        compare(rows(widget)[0], "121")
        verify(more.activeFocus, "still on +")
        // Leaving a field commits what was typed, as Return does.
        typeInto(widget, "Asr", "5")
        compare(rows(widget)[2], "5")
        const asr = find(widget, "reviewCount_Asr")
        asr.forceActiveFocus(Qt.TabFocusReason)
        asr.selectAll()
        keyClick(Qt.Key_7)
        keyClick(Qt.Key_Tab)
        compare(rows(widget)[2], "7")
    }

    // What a screen reader hears for a row's controls.
    function test_row_controls_for_screen_readers() {
        const widget = makeReview()
        for (const name of testCase.prayers) {
            compare(find(widget, "reviewLess_" + name).Accessible.name, "Decrease " + name + " count")
            compare(find(widget, "reviewCount_" + name).Accessible.name, name + " count")
            compare(find(widget, "reviewMore_" + name).Accessible.name, "Increase " + name + " count")
        }
        compare(find(widget, "reviewCount_Fajr").Accessible.description, "")
        mouseClick(find(widget, "reviewMore_Fajr"))
        compare(find(widget, "reviewCount_Fajr").Accessible.description, "refined by hand")
    }

    // At the window's smallest width the refined review is whole: no text
    // cut or over another, the rows' controls inside the card. Even a 19-digit
    // figure shows whole in its field (the prayer's name then gives way).
    function test_readable_at_the_minimum_width() {
        const widget = makeReview()
        widget.width = 420
        widget.height = 480
        widget._setWeekly(1, 3)
        typeInto(widget, "Maghrib", "123456789")
        frame(widget, "the narrow review")
        compare(rows(widget), ["366", "207", "366", "123456789", "366"])
        const content = find(widget, "stepContent")
        const seen = LayoutCheck.texts(content, { iconFamily: Theme.iconFont }).length
        verify(seen >= 15, "looked at " + seen + " texts")
        const problems = LayoutCheck.check(content, widget, { iconFamily: Theme.iconFont })
        verify(problems.length === 0, "\n" + problems.join("\n"))

        typeInto(widget, "Maghrib", "9223372036854775807")
        frame(widget, "the largest figure")
        const huge = find(widget, "reviewCount_Maghrib")
        compare(huge.text, "9223372036854775807")
        verify(huge.contentWidth <= huge.width - huge.leftPadding - huge.rightPadding + 1,
               "the whole figure shows: " + huge.contentWidth + " in " + huge.width)
        for (const name of testCase.prayers) {
            const more = find(widget, "reviewMore_" + name)
            const right = more.mapToItem(content, more.width, 0).x
            verify(right <= content.width + 1, name + "'s + ends at " + right + " of " + content.width)
        }
    }
}
