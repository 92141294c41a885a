import QtQuick
import QtTest
import QadaCounter

// DatePickerDialog: range clamping, month/year views and how it reports a choice.
// Every date, including "today", is fixed here; nothing reads the clock.
TestCase {
    id: testCase
    name: "UiDatePicker"
    width: 480
    height: 800
    visible: true
    when: windowShown

    readonly property var today: ({ year: 2024, month: 3, day: 16 })

    Component {
        id: pickerComponent
        DatePickerDialog {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function date(y, m, d) {
        return { year: y, month: m, day: d }
    }

    function openPicker(props) {
        const picker = createTemporaryObject(pickerComponent, testCase, props)
        verify(picker, "picker created")
        picker.open()
        tryCompare(picker, "opened", true)
        return picker
    }

    // Searches the popup's own item, which holds header, footer and content
    // (delegates of the day and year views are only reachable that way).
    function part(picker, name) {
        const item = findChild(picker.contentItem.parent, name)
        verify(item, "found " + name)
        return item
    }

    function spy(picker, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: picker, signalName: signalName })
    }

    function compareDate(actual, expected, what) {
        compare([actual.year, actual.month, actual.day], [expected.year, expected.month, expected.day], what)
    }

    function test_startMode_data() {
        return [
            { tag: "month view", startInYearMode: false },
            { tag: "year view", startInYearMode: true }
        ]
    }

    function test_startMode(data) {
        const picker = openPicker({ firstDate: date(1990, 1, 1), lastDate: today,
                                    initialDate: date(2001, 5, 20), startInYearMode: data.startInYearMode })
        compare(picker.yearMode, data.startInYearMode)
        compare(part(picker, "datePickerYearGrid").visible, data.startInYearMode)
        compare(part(picker, "datePickerMonthView").visible, !data.startInYearMode)
        if (data.startInYearMode) {
            // The selected year is scrolled into view and marked.
            const year = part(picker, "year_2001")
            verify(year.visible)
            verify(year.Accessible.checked)
        }
    }

    function test_initialDateClamped_data() {
        return [
            { tag: "before range", initial: date(2019, 6, 1), expected: date(2020, 1, 1),
              headline: "Wed, Jan 1", title: "January 2020" },
            { tag: "after range", initial: date(2025, 1, 10), expected: date(2024, 3, 16),
              headline: "Sat, Mar 16", title: "March 2024" },
            { tag: "inside range", initial: date(2022, 7, 4), expected: date(2022, 7, 4),
              headline: "Mon, Jul 4", title: "July 2022" },
            { tag: "not given", initial: null, expected: date(2024, 3, 16),
              headline: "Sat, Mar 16", title: "March 2024" }
        ]
    }

    function test_initialDateClamped(data) {
        const picker = openPicker({ firstDate: date(2020, 1, 1), lastDate: today, initialDate: data.initial })
        compareDate(picker.selectedDate, data.expected, "selected date")
        compare(part(picker, "datePickerHeadline").text, data.headline)
        compare(part(picker, "datePickerTitle").text, data.title)
        verify(part(picker, "day_" + data.expected.day).Accessible.checked)
    }

    function test_daysOutsideRangeDisabled() {
        const picker = openPicker({ firstDate: date(2024, 3, 10), lastDate: date(2024, 4, 5),
                                    initialDate: date(2024, 3, 15) })
        for (let day = 1; day <= 31; ++day)
            compare(part(picker, "day_" + day).enabled, day >= 10, "March " + day)
        compare(findChild(picker.contentItem.parent, "day_32"), null)

        // A click on a disabled day changes nothing.
        mouseClick(part(picker, "day_5"))
        compareDate(picker.selectedDate, date(2024, 3, 15), "after clicking a disabled day")

        mouseClick(part(picker, "datePickerNext"))
        compare(picker.viewMonth, 4)
        for (let day = 1; day <= 30; ++day)
            compare(part(picker, "day_" + day).enabled, day <= 5, "April " + day)
        compare(findChild(picker.contentItem.parent, "day_31"), null)
    }

    function test_monthChevronsStopAtRange() {
        const picker = openPicker({ firstDate: date(2023, 12, 20), lastDate: date(2024, 2, 3),
                                    initialDate: date(2024, 1, 10) })
        const prev = part(picker, "datePickerPrev")
        const next = part(picker, "datePickerNext")
        verify(prev.enabled && next.enabled)

        mouseClick(prev)
        compare([picker.viewYear, picker.viewMonth], [2023, 12])
        verify(!prev.enabled)
        mouseClick(prev)
        compare([picker.viewYear, picker.viewMonth], [2023, 12])

        mouseClick(next)
        mouseClick(next)
        compare([picker.viewYear, picker.viewMonth], [2024, 2])
        verify(!next.enabled)
        // Browsing months does not move the selection.
        compareDate(picker.selectedDate, date(2024, 1, 10), "selection")
    }

    function test_pickSeventeenth_data() {
        return [
            { tag: "leap February", initial: date(2024, 2, 29) },
            { tag: "December", initial: date(2023, 12, 31) },
            { tag: "first month of range", initial: date(2020, 1, 2) }
        ]
    }

    function test_pickSeventeenth(data) {
        const picker = openPicker({ firstDate: date(2020, 1, 1), lastDate: today, initialDate: data.initial })
        const picked = spy(picker, "picked")
        const cancelled = spy(picker, "cancelled")

        mouseClick(part(picker, "day_17"))
        compareDate(picker.selectedDate, date(data.initial.year, data.initial.month, 17), "selection")
        compare(picked.count, 0, "choosing a day alone does not confirm")
        verify(picker.opened)

        mouseClick(part(picker, "datePickerOk"))
        compare(picked.count, 1)
        compare(picked.signalArguments[0][0], data.initial.year)
        compare(picked.signalArguments[0][1], data.initial.month)
        compare(picked.signalArguments[0][2], 17)
        tryCompare(picker, "visible", false)
        compare(cancelled.count, 0)
    }

    function test_cancel_data() {
        return [
            { tag: "Cancel button", how: "button" },
            { tag: "Escape", how: "escape" },
            { tag: "click outside", how: "outside" }
        ]
    }

    function test_cancel(data) {
        const picker = openPicker({ firstDate: date(2020, 1, 1), lastDate: today, initialDate: date(2023, 5, 5) })
        const picked = spy(picker, "picked")
        const cancelled = spy(picker, "cancelled")
        mouseClick(part(picker, "day_17"))

        if (data.how === "button")
            mouseClick(part(picker, "datePickerCancel"))
        else if (data.how === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(testCase, 5, 5)

        tryCompare(picker, "visible", false)
        compare(cancelled.count, 1)
        compare(picked.count, 0)
    }

    function test_yearsFromFirstToToday() {
        const picker = openPicker({ firstDate: date(2020, 1, 1), lastDate: today, today: today,
                                    initialDate: today, startInYearMode: true })
        for (let year = 2020; year <= 2024; ++year)
            verify(part(picker, "year_" + year).visible, String(year))
        compare(findChild(picker.contentItem.parent, "year_2019"), null)
        compare(findChild(picker.contentItem.parent, "year_2025"), null)
    }

    function test_chooseYear_data() {
        return [
            { tag: "same day in another year", initial: date(2023, 11, 20), year: 2021,
              expected: date(2021, 11, 20), title: "November 2021" },
            { tag: "clamped to the last date", initial: date(2023, 11, 20), year: 2024,
              expected: date(2024, 3, 16), title: "March 2024" },
            { tag: "clamped to the first date", initial: date(2022, 3, 5), year: 2020,
              expected: date(2020, 5, 10), title: "May 2020" },
            { tag: "29 February into a common year", initial: date(2024, 2, 29), year: 2021,
              expected: date(2021, 2, 28), title: "February 2021" }
        ]
    }

    function test_chooseYear(data) {
        const picker = openPicker({ firstDate: date(2020, 5, 10), lastDate: today,
                                    initialDate: data.initial, startInYearMode: true })
        mouseClick(part(picker, "year_" + data.year))
        compare(picker.yearMode, false)
        verify(part(picker, "datePickerMonthView").visible)
        compareDate(picker.selectedDate, data.expected, "selection")
        compare([picker.viewYear, picker.viewMonth], [data.expected.year, data.expected.month])
        compare(part(picker, "datePickerTitle").text, data.title)
    }

    function test_titleTogglesYearMode() {
        const picker = openPicker({ firstDate: date(2020, 1, 1), lastDate: today, initialDate: date(2022, 8, 8) })
        const title = part(picker, "datePickerTitle")
        const height = picker.height
        mouseClick(title)
        compare(picker.yearMode, true)
        verify(part(picker, "datePickerYearGrid").visible)
        compare(picker.height, height, "same size in both views")
        mouseClick(title)
        compare(picker.yearMode, false)
        compareDate(picker.selectedDate, date(2022, 8, 8), "selection unchanged")
    }

    function test_arrowKeys_data() {
        return [
            { tag: "right into leap day", initial: date(2024, 2, 28), key: Qt.Key_Right, expected: date(2024, 2, 29) },
            { tag: "left across a month", initial: date(2024, 3, 1), key: Qt.Key_Left, expected: date(2024, 2, 29) },
            { tag: "down a week across a year", initial: date(2022, 12, 28), key: Qt.Key_Down, expected: date(2023, 1, 4) },
            { tag: "up a week", initial: date(2024, 3, 16), key: Qt.Key_Up, expected: date(2024, 3, 9) },
            { tag: "stops at the last date", initial: date(2024, 3, 16), key: Qt.Key_Right, expected: date(2024, 3, 16) },
            { tag: "stops at the first date", initial: date(2020, 1, 3), key: Qt.Key_Up, expected: date(2020, 1, 1) }
        ]
    }

    function test_arrowKeys(data) {
        const picker = openPicker({ firstDate: date(2020, 1, 1), lastDate: today, initialDate: data.initial })
        tryVerify(() => part(picker, "day_" + data.initial.day).activeFocus, 1000, "selected day has focus")
        keyClick(data.key)
        compareDate(picker.selectedDate, data.expected, "selection")
        compare([picker.viewYear, picker.viewMonth], [data.expected.year, data.expected.month])
        verify(part(picker, "day_" + data.expected.day).activeFocus, "focus follows the selection")
    }

    function test_yearArrowKeys_data() {
        return [
            { tag: "right", key: Qt.Key_Right, year: 2023 },
            { tag: "left", key: Qt.Key_Left, year: 2021 },
            { tag: "down, stops at the last year", key: Qt.Key_Down, year: 2024 },
            { tag: "up, stops at the first year", key: Qt.Key_Up, year: 2020 }
        ]
    }

    function test_yearArrowKeys(data) {
        const picker = openPicker({ firstDate: date(2020, 1, 1), lastDate: today,
                                    initialDate: date(2022, 1, 20), startInYearMode: true })
        tryVerify(() => part(picker, "year_2022").activeFocus, 1000, "selected year has focus")
        keyClick(data.key)
        verify(part(picker, "year_" + data.year).activeFocus)
        keyClick(Qt.Key_Return)
        compare(picker.yearMode, false)
        compareDate(picker.selectedDate, date(data.year, 1, 20), "selection")
    }

    // The grid is one Tab stop: from the focused day, Tab goes on to the
    // buttons; arrows choose the day and Enter confirms it.
    function test_keyboardOnly_data() {
        return [
            { tag: "Return on the day", confirm: "day", key: Qt.Key_Return },
            { tag: "Enter on the day", confirm: "day", key: Qt.Key_Enter },
            { tag: "Space on OK", confirm: "ok", key: Qt.Key_Space },
            { tag: "Return on OK", confirm: "ok", key: Qt.Key_Return },
        ]
    }

    function test_keyboardOnly(data) {
        const picker = openPicker({ firstDate: date(2020, 1, 1), lastDate: today, initialDate: date(2023, 6, 10) })
        const picked = spy(picker, "picked")
        tryVerify(() => part(picker, "day_10").activeFocus, 1000)
        keyClick(Qt.Key_Right)
        verify(part(picker, "day_11").activeFocus)
        compareDate(picker.selectedDate, date(2023, 6, 11), "selection")

        if (data.confirm === "ok") {
            keyClick(Qt.Key_Tab)
            verify(part(picker, "datePickerCancel").activeFocus, "Cancel follows the grid")
            keyClick(Qt.Key_Tab)
            verify(part(picker, "datePickerOk").activeFocus, "then OK")
        }
        keyClick(data.key)
        compare(picked.count, 1)
        compare(picked.signalArguments[0][0], 2023)
        compare(picked.signalArguments[0][1], 6)
        compare(picked.signalArguments[0][2], 11)
        tryCompare(picker, "visible", false)
    }

    // Backwards, the grid is one stop too: from OK, two Shift+Tabs reach the day.
    function test_gridIsOneTabStop() {
        const picker = openPicker({ firstDate: date(2020, 1, 1), lastDate: today, initialDate: date(2023, 6, 10) })
        part(picker, "datePickerOk").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Backtab)
        keyClick(Qt.Key_Backtab)
        verify(part(picker, "day_10").activeFocus, "the selected day is the grid's stop")
        keyClick(Qt.Key_Backtab)
        verify(part(picker, "datePickerNext").activeFocus, "then the month buttons")
    }

    // The day with the keyboard focus carries a ring from the moment the picker opens.
    function test_focusRingOnOpening() {
        const picker = openPicker({ firstDate: date(2020, 1, 1), lastDate: today, initialDate: date(2023, 6, 10) })
        const day = part(picker, "day_10")
        tryVerify(() => day.activeFocus, 1000)
        const ring = findChild(day, "dayFocusRing")
        verify(ring && ring.visible, "ring shown")
        verify(ring.width > day.background.width && ring.border.width >= 2)
        keyClick(Qt.Key_Right)
        verify(!ring.visible, "only the focused day has it")
        verify(findChild(part(picker, "day_11"), "dayFocusRing").visible)
    }

    function test_pageKeysChangeTheMonth_data() {
        return [
            { tag: "PageDown", initial: date(2023, 6, 10), key: Qt.Key_PageDown, expected: date(2023, 7, 10) },
            { tag: "PageUp", initial: date(2023, 6, 10), key: Qt.Key_PageUp, expected: date(2023, 5, 10) },
            { tag: "PageUp into a short month", initial: date(2023, 3, 31), key: Qt.Key_PageUp,
              expected: date(2023, 2, 28) },
            { tag: "PageDown across a year", initial: date(2023, 12, 5), key: Qt.Key_PageDown,
              expected: date(2024, 1, 5) },
            { tag: "PageDown stops at the last date", initial: date(2024, 3, 1), key: Qt.Key_PageDown,
              expected: date(2024, 3, 16) },
            { tag: "PageUp stops at the first date", initial: date(2020, 1, 20), key: Qt.Key_PageUp,
              expected: date(2020, 1, 1) },
        ]
    }

    function test_pageKeysChangeTheMonth(data) {
        const picker = openPicker({ firstDate: date(2020, 1, 1), lastDate: today, initialDate: data.initial })
        tryVerify(() => part(picker, "day_" + data.initial.day).activeFocus, 1000)
        keyClick(data.key)
        compareDate(picker.selectedDate, data.expected, "selection")
        compare([picker.viewYear, picker.viewMonth], [data.expected.year, data.expected.month])
        verify(part(picker, "day_" + data.expected.day).activeFocus, "focus follows")
        verify(picker.opened)
    }

    // When the shown month does not hold the selection, its first day that can
    // be chosen is the grid's Tab stop.
    function test_tabStopInAnotherMonth() {
        const picker = openPicker({ firstDate: date(2024, 2, 10), lastDate: today, initialDate: date(2024, 3, 5) })
        mouseClick(part(picker, "datePickerPrev"))
        compare(picker.viewMonth, 2)
        part(picker, "datePickerCancel").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Backtab)
        verify(part(picker, "day_10").activeFocus)
    }

    // Its name and the disabled days' state reach a screen reader.
    function test_accessibleTexts() {
        const picker = openPicker({ firstDate: date(2024, 3, 10), lastDate: today, initialDate: date(2024, 3, 12),
                                    headerText: "Select start date" })
        compare(picker.title, "Select start date")
        compare(part(picker, "day_5").Accessible.description, "Unavailable")
        compare(part(picker, "day_12").Accessible.description, "")
        compare(part(picker, "datePickerNext").Accessible.description, "Unavailable")
    }

    function test_calendarArithmetic_data() {
        return [
            { tag: "February 2024", year: 2024, month: 2, days: 29, firstWeekday: 4 },
            { tag: "February 2023", year: 2023, month: 2, days: 28, firstWeekday: 3 },
            { tag: "February 1900", year: 1900, month: 2, days: 28, firstWeekday: 4 },
            { tag: "February 2000", year: 2000, month: 2, days: 29, firstWeekday: 2 },
            { tag: "March 2024", year: 2024, month: 3, days: 31, firstWeekday: 5 },
            { tag: "April 2024", year: 2024, month: 4, days: 30, firstWeekday: 1 },
            { tag: "January 2023", year: 2023, month: 1, days: 31, firstWeekday: 0 },
            { tag: "December 1969", year: 1969, month: 12, days: 31, firstWeekday: 1 }
        ]
    }

    function test_calendarArithmetic(data) {
        const picker = createTemporaryObject(pickerComponent, testCase)
        compare(picker.daysInMonth(data.year, data.month), data.days)
        compare(picker.weekdayOfFirst(data.year, data.month), data.firstWeekday)
    }

    function test_monthGridLayout() {
        // March 2024 starts on a Friday: day 1 sits in the sixth column.
        const picker = openPicker({ firstDate: date(2020, 1, 1), lastDate: today, initialDate: date(2024, 3, 5) })
        const first = part(picker, "day_1")
        const second = part(picker, "day_2")
        const third = part(picker, "day_3")
        compare(first.x, 5 * first.width)
        compare(second.x, 6 * first.width)
        compare(third.x, 0)
        compare(third.y, first.y + first.height)
    }
}
