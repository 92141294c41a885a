import QtQuick
import QtQuick.Controls
import QtTest
import QadaCounter

// The statistics dialog as a keyboard, wheel and screen-reader user meets it,
// in the real window.
QadaTestCase {
    id: testCase
    name: "AnalyticsKeys"
    when: windowShown
    visible: true
    width: 200
    height: 200

    Component {
        id: windowComponent
        Main {
            appState: MyAppState {}
        }
    }

    function storeText(entries) {
        const prefixed = {}
        for (const key in entries)
            prefixed["qada_counter." + key] = entries[key]
        return JSON.stringify(prefixed)
    }

    readonly property var withData: ({
        prayer_Fajr: 300, prayer_Dhuhr: 100, prayer_Asr: 40, prayer_Maghrib: 1, prayer_Isha: 200,
        analytics_Isha: "202512:11", analytics_Fajr: "202512:5",
        analytics_daily_totals: "2025-12-14:6,2025-12-06:10"
    })

    function openStatistics(size, entries, year) {
        testSupport.setNow(year || 2025, 12, 14, 10, 0)
        testSupport.freshStore(storeText(entries || testCase.withData))
        const window = createTemporaryObject(windowComponent, testCase,
                                             { width: size ? size[0] : 1000, height: size ? size[1] : 760 })
        verify(window)
        testSupport.flushStore()
        window.requestActivate()
        tryCompare(window, "active", true)
        waitForFrame(window.contentItem, "of window.contentItem in openStatistics()")
        mouseClick(find(window, "viewAnalyticsButton"))
        const dialog = find(window, "prayerAnalyticsDialog")
        tryCompare(dialog, "opened", true)
        waitForFrame(dialog.contentItem, "of dialog.contentItem in openStatistics()")
        return dialog
    }

    // Looks through the QObject tree of `root` and, for a window, through
    // its items too (a Repeater's items are not QObject children of the window).
    function find(root, name) {
        const item = findChild(root, name) || (root.contentItem ? findChild(root.contentItem, name) : null)
        verify(item, name)
        return item
    }

    function flickOf(dialog) {
        return find(dialog.contentItem, "analyticsScroll").contentItem
    }

    // The part of `item` that the dialog's scrolling column shows, in pixels of height.
    function shownHeight(item, flick) {
        const top = item.mapToItem(flick, 0, 0).y
        return Math.min(top + item.height, flick.height) - Math.max(top, 0)
    }

    // ---- Scrolling ----

    function test_keys_scroll_the_column_data() {
        return [
            { tag: "default window", size: [1000, 760] },
            { tag: "smallest window", size: [420, 480] },
        ]
    }

    function test_keys_scroll_the_column(data) {
        const dialog = openStatistics(data.size)
        const flick = flickOf(dialog)
        const bottom = flick.contentHeight - flick.height
        verify(bottom > 100, "the column is taller than the dialog")
        compare(flick.contentY, 0)

        keyClick(Qt.Key_PageDown)
        verify(flick.contentY > flick.height / 2, "PageDown moved " + flick.contentY)
        const afterPage = flick.contentY
        keyClick(Qt.Key_Down)
        verify(flick.contentY > afterPage, "Down moved on")
        keyClick(Qt.Key_End)
        fuzzyCompare(flick.contentY, bottom, 1)
        verify(shownHeight(find(dialog.contentItem, "clearAnalyticsButton"), flick) > 0, "the last button shows")
        keyClick(Qt.Key_PageUp)
        verify(flick.contentY < bottom, "PageUp moved back")
        keyClick(Qt.Key_Home)
        compare(flick.contentY, 0)
    }

    function test_wheel_scrolls_the_column() {
        const dialog = openStatistics()
        const flick = flickOf(dialog)
        mouseWheel(flick, flick.width / 2, flick.height / 2, 0, -360)
        tryVerify(() => flick.contentY > 50, 2000, "the wheel scrolled to " + flick.contentY)
    }

    // The month picker opens as a second modal popup over the dialog, where
    // Qt 6.4.2 used to drop wheel events.
    function test_wheel_reaches_the_month_picker() {
        // Twenty-six years from 2020 on: more than the year grid shows at once.
        const dialog = openStatistics(null, null, 2045)
        const flick = flickOf(dialog)
        keyClick(Qt.Key_End)
        mouseClick(find(dialog.contentItem, "monthPickerButton"))
        const picker = find(find(dialog.contentItem, "prayerAnalyticsWidget"), "monthPicker")
        tryCompare(picker, "opened", true)
        const years = find(picker.contentItem.parent, "datePickerYearGrid")
        tryVerify(() => years.visible && years.height > 0)
        waitForFrame(picker.contentItem, "of picker.contentItem in test_wheel_reaches_the_month_picker()")
        verify(years.contentHeight > years.height + 100, "the grid can scroll")
        const before = years.contentY
        mouseWheel(years, years.width / 2, years.height / 2, 0, 360)
        tryVerify(() => Math.abs(years.contentY - before) > 20, 2000,
                  "the year grid stayed at " + years.contentY + " (from " + before + ")")
        keyClick(Qt.Key_Escape)
        tryCompare(picker, "visible", false)
    }

    // The dialog acts as a modal one: the wheel outside it moves nothing
    // behind it, and a press outside closes it without reaching the screen.
    function test_nothing_behind_the_dialog_reacts() {
        const dialog = openStatistics([420, 480])
        const window = dialog.parent.Window.window
        const home = find(window, "heading")
        let homeFlick = home.parent
        while (homeFlick && homeFlick.contentY === undefined)
            homeFlick = homeFlick.parent
        verify(homeFlick && homeFlick.contentHeight > homeFlick.height, "the home screen could scroll")
        const outside = Qt.point(5, window.height / 2)
        verify(outside.x < dialog.x)
        mouseWheel(window.contentItem, outside.x, outside.y, 0, -360)
        waitForFrame(window.contentItem, "after the wheel outside the dialog")
        compare(homeFlick.contentY, 0)
        compare(flickOf(dialog).contentY, 0)
        verify(dialog.opened)
        mouseClick(window.contentItem, outside.x, outside.y)
        // A closed dialog goes away.
        tryVerify(() => dialog.visible !== true)
        const manual = findChild(window, "manualEntryDialog")
        verify(!manual || !manual.visible, "the press reached no button of the screen")
    }

    // ---- Focus ----

    // Tab walks every control of the dialog; each one it lands on is in view.
    function test_tab_brings_each_control_into_view_data() {
        return [
            { tag: "default window", size: [1000, 760] },
            { tag: "smallest window", size: [420, 480] },
        ]
    }

    function test_tab_brings_each_control_into_view(data) {
        const dialog = openStatistics(data.size)
        const flick = flickOf(dialog)
        const visited = []
        for (let i = 0; i < 12; ++i) {
            keyClick(Qt.Key_Tab)
            const item = dialog.contentItem.Window.activeFocusItem
            verify(item, "something has focus")
            if (visited.indexOf(item) >= 0)
                break
            visited.push(item)
            if (!flick.contentItem || !isInside(item, flick.contentItem))
                continue
            tryVerify(() => shownHeight(item, flick) === item.height, 1000,
                      (item.objectName || item.text) + " is fully in view")
        }
        const names = visited.map(item => item.objectName)
        for (const name of ["previousMonthButton", "monthPickerButton", "nextMonthButton", "clearAnalyticsButton"])
            verify(names.indexOf(name) >= 0, name + " reached by Tab: " + names)
    }

    function isInside(item, ancestor) {
        for (let at = item; at; at = at.parent) {
            if (at === ancestor)
                return true
        }
        return false
    }

    function test_focus_moves_back_when_next_month_disables() {
        const dialog = openStatistics()
        const next = find(dialog.contentItem, "nextMonthButton")
        next.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        verify(!next.enabled, "the coming month is the last one")
        const focused = dialog.contentItem.Window.activeFocusItem
        compare(focused ? focused.objectName : "nothing", "previousMonthButton")
        verify(focused.visualFocus, "the ring shows")
        // And on from there, back to the current month with the keyboard.
        keyClick(Qt.Key_Space)
        verify(next.enabled)
    }

    // ---- Tooltips ----

    function test_month_arrows_have_tooltips_data() {
        return [
            { tag: "previous", name: "previousMonthButton", text: "Previous Month" },
            { tag: "next", name: "nextMonthButton", text: "Next Month" },
        ]
    }

    function test_month_arrows_have_tooltips(data) {
        const dialog = openStatistics()
        const button = find(dialog.contentItem, data.name)
        // The column shows the buttons first.
        button.forceActiveFocus(Qt.TabFocusReason)
        button.focus = false
        mouseMove(button, button.width / 2, button.height / 2)
        tryVerify(() => button.hovered, 2000, "hovered")
        const tip = button.ToolTip.toolTip
        tryVerify(() => tip.visible && tip.opened, 3000, "the tooltip opens on hover")
        compare(tip.text, data.text)
        verify(tip.contentItem.width > 0 && tip.contentItem.height > 0, "the tooltip has a size")
        mouseMove(dialog.contentItem, 2, 2)
        tryCompare(tip, "visible", false)
        // Keyboard focus shows it too.
        button.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(() => tip.visible, 3000, "the tooltip opens on focus")
        compare(tip.text, data.text)
    }

    // ---- Large windows ----

    function test_content_keeps_a_readable_width() {
        const dialog = openStatistics([1920, 1080])
        verify(dialog.width <= 960, "the dialog is " + dialog.width + " px wide")
        const row = find(dialog.contentItem, "totalPrayersRow")
        const value = find(row, "value")
        const gap = value.mapToItem(row, 0, 0).x
        verify(gap < 900, "label and value " + gap + " px apart")
    }

    function test_monthly_heading_is_whole_at_the_smallest_window() {
        const dialog = openStatistics([420, 480])
        const heading = find(dialog.contentItem, "monthlyHeading")
        verify(!heading.truncated, "the heading is cut")
        verify(heading.width >= heading.implicitWidth - 1 || heading.lineCount > 1,
               heading.width + " px for " + heading.implicitWidth)
        // The month controls keep their size beside or below it.
        const picker = find(dialog.contentItem, "monthPickerButton")
        verify(picker.width >= picker.implicitWidth - 1)
    }

    // ---- What a screen reader is told ----

    function test_accessible_names_and_states() {
        const dialog = openStatistics()
        compare(dialog.title, "Prayer Analytics")
        const scroll = find(dialog.contentItem, "analyticsScroll")
        compare(scroll.Accessible.name, "Prayer Analytics")

        const bar = find(dialog.contentItem, "progressBar")
        // 16 completed of a goal of 657.
        compare(bar.minimumValue, 0)
        compare(bar.maximumValue, 100)
        fuzzyCompare(bar.value, 16 / 657 * 100, 1e-9)
        compare(bar.Accessible.name, "Current Progress")
        compare(bar.Accessible.description, "2.4%")

        compare(find(dialog.contentItem, "monthlyHeading").Accessible.role, Accessible.Heading)

        const next = find(dialog.contentItem, "nextMonthButton")
        compare(next.Accessible.description, "")
        next.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        verify(!next.enabled)
        compare(next.Accessible.description, "Unavailable: no later month to show")

        // Boxes that are not shown are not told either.
        const none = find(dialog.contentItem, "noEstimatesBox")
        verify(!none.visible)
        verify(none.Accessible.ignored)
        const congratulation = find(dialog.contentItem, "congratulationBox")
        verify(!congratulation.visible)
        verify(congratulation.Accessible.ignored)
        verify(!find(dialog.contentItem, "estimateRow_0").Accessible.ignored)
    }

    // Each dialog gives the keyboard back to the button that opened it when it
    // closes, so that Tab goes on from there; the focus ring shows again only
    // when the keyboard had opened it.
    function test_focus_comes_back_to_the_opener_data() {
        const dialogs = [
            { tag: "Manual Entry", button: "manualEntryButton", dialog: "manualEntryDialog" },
            { tag: "Smart Calculator", button: "smartCalculatorButton", dialog: "qadaCalculatorDialog" },
            { tag: "View Analytics", button: "viewAnalyticsButton", dialog: "prayerAnalyticsDialog" },
        ]
        const rows = []
        for (const d of dialogs) {
            rows.push(Object.assign({}, d, { tag: d.tag + ", by keyboard", keyboard: true }))
            rows.push(Object.assign({}, d, { tag: d.tag + ", by click", keyboard: false }))
        }
        return rows
    }

    function test_focus_comes_back_to_the_opener(data) {
        testSupport.freshStore(storeText(testCase.withData))
        const window = createTemporaryObject(windowComponent, testCase, { width: 1000, height: 760 })
        testSupport.flushStore()
        window.requestActivate()
        tryCompare(window, "active", true)
        waitForFrame(window.contentItem, "of window.contentItem in test_focus_comes_back_to_the_opener()")
        const button = find(window, data.button)
        if (data.keyboard) {
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
        } else {
            mouseClick(button)
        }
        const dialog = find(window, data.dialog)
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Escape)
        // The calculator and the statistics end when they close.
        tryVerify(() => !dialog || !dialog.visible)
        tryCompare(window, "activeFocusItem", button)
        compare(button.visualFocus, data.keyboard, "the ring shows after the keyboard only")
        keyClick(Qt.Key_Tab)
        verify(window.activeFocusItem !== button && window.activeFocusItem.activeFocusOnTab,
               "Tab goes on from the button, to " + window.activeFocusItem)
    }
}
