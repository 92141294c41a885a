import QtQuick
import QtTest
import QadaCounter
import "ContrastCheck.js" as ContrastCheck

// Every text and icon of the home screen, the statistics dialog, the clearing
// confirmation and the transient messages against the colour behind it:
// 4.5:1 for text, 3:1 for large text and icons. The real window is used, so
// the backgrounds are the ones people see.
QadaTestCase {
    id: testCase
    name: "Contrast"
    when: windowShown
    visible: true
    width: 200
    height: 200

    Component {
        id: windowComponent
        Main {
            width: 1000
            height: 760
            appState: MyAppState {}
        }
    }

    function storeText(entries) {
        const prefixed = {}
        for (const key in entries)
            prefixed["qada_counter." + key] = entries[key]
        return JSON.stringify(prefixed)
    }

    function makeWindow(entries) {
        testSupport.setNow(2025, 12, 14, 10, 0)
        testSupport.freshStore(storeText(entries || {}))
        const window = createTemporaryObject(windowComponent, testCase)
        verify(window)
        testSupport.flushStore()
        waitForFrame(window.contentItem, "of window.contentItem in makeWindow()")
        return window
    }

    // Looks through the QObject tree of `root` and, for a window, through
    // its items too (a Repeater's items are not QObject children of the window).
    function find(root, name) {
        const item = findChild(root, name) || (root.contentItem ? findChild(root.contentItem, name) : null)
        verify(item, name)
        return item
    }

    function expectReadable(root, window, least) {
        const seen = ContrastCheck.count(root, Theme.iconFont)
        verify(seen >= least, "looked at " + seen + " texts")
        const problems = ContrastCheck.check(root, window.color, Theme.iconFont)
        verify(problems.length === 0, "\n" + problems.join("\n"))
    }

    function openStatistics(window) {
        mouseClick(find(window, "viewAnalyticsButton"))
        const dialog = find(window, "prayerAnalyticsDialog")
        tryCompare(dialog, "opened", true)
        waitForFrame(dialog.contentItem, "of dialog.contentItem in openStatistics()")
        return dialog
    }

    readonly property var counts: ({ prayer_Fajr: 3, prayer_Dhuhr: 0, prayer_Asr: 40, prayer_Maghrib: 1, prayer_Isha: 200 })

    function test_home_screen() {
        const window = makeWindow(testCase.counts)
        expectReadable(window.contentItem, window, 15)
    }

    // Each state brings out other colours: blue without a pace, red for a
    // falling pace and steep suggestions, green for a rising one.
    function test_statistics_dialog_data() {
        return [
            { tag: "without data", entries: {} },
            { tag: "falling pace", entries: Object.assign({
                analytics_Isha: "202512:11", analytics_Fajr: "202512:5", analytics_Maghrib: "202512:3",
                analytics_daily_totals: "2025-12-14:1,2025-12-06:10" }, testCase.counts) },
            { tag: "rising pace", entries: Object.assign({
                analytics_Asr: "202512:30", analytics_daily_totals: "2025-12-14:20,2025-12-13:10" },
                testCase.counts) },
            { tag: "steady pace", entries: Object.assign({
                analytics_Dhuhr: "202512:4", analytics_daily_totals: "2025-12-14:2,2025-12-06:2" },
                testCase.counts) },
        ]
    }

    function test_statistics_dialog(data) {
        const window = makeWindow(data.entries)
        const dialog = openStatistics(window)
        expectReadable(dialog.contentItem.parent, window, 40)
    }

    function test_clear_confirmation() {
        const window = makeWindow(testCase.counts)
        const dialog = openStatistics(window)
        const clearButton = find(dialog.contentItem, "clearAnalyticsButton")
        clearButton.forceActiveFocus()
        keyClick(Qt.Key_Space)
        const confirm = find(find(dialog.contentItem, "prayerAnalyticsWidget"), "clearAnalyticsDialog")
        tryCompare(confirm, "opened", true)
        expectReadable(confirm.contentItem.parent, window, 4)
        keyClick(Qt.Key_Escape)
        tryCompare(confirm, "visible", false)
    }

    function test_transient_message_data() {
        return [
            { tag: "plain", success: false, text: "Analytics data cleared" },
            { tag: "success", success: true, text: "Qada estimate applied! Total: 1825 prayers" },
            { tag: "with undo", success: false, undo: true, text: "Fajr marked done" },
            { tag: "success with undo", success: true, undo: true, text: "Qada estimate applied! Total: 5 prayers" },
        ]
    }

    function test_transient_message(data) {
        const window = makeWindow({})
        if (data.undo)
            Snackbar.showWithUndo(data.text, () => {}, data.success)
        else if (data.success)
            Snackbar.showSuccess(data.text)
        else
            Snackbar.show(data.text)
        // The message host is made in the background after the first frame.
        let label = null
        tryVerify(() => (label = findChild(window, "snackbarText") || findChild(window.contentItem, "snackbarText")),
                  5000, "the message host was made and holds the message")
        // The message and its "Undo" sit in a row inside the fading popup.
        const popup = label.parent.parent
        tryCompare(popup, "opacity", 1)
        compare(label.text, data.text)
        expectReadable(popup, window, data.undo ? 2 : 1)
    }

    // The result sheet: each prayer's letter on a wash of its own colour, the
    // counts, the completion and method cards.
    function test_estimate_sheet() {
        const window = makeWindow(testCase.counts)
        mouseClick(find(window, "smartCalculatorButton"))
        const dialog = find(window, "qadaCalculatorDialog")
        tryCompare(dialog, "opened", true)
        dialog._onEstimateComplete(testSupport.makeEstimate(
            '{"Fajr":365,"Dhuhr":300,"Asr":1,"Maghrib":20,"Isha":2}', 5, "quick_start", "{}"))
        const sheet = dialog.resultSheet
        tryCompare(sheet, "opened", true)
        waitForFrame(sheet.contentItem, "of sheet.contentItem in test_estimate_sheet()")
        for (const name of ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"])
            verify(find(sheet.contentItem, "badgeLetter_" + name).visible, name)
        expectReadable(sheet.contentItem.parent, window, 15)
    }

    // The ring of a focused button must stand out from what surrounds it:
    // the pixels just outside the button change by at least 3:1.
    function test_focus_ring_is_visible_data() {
        return [
            { tag: "Manual Entry", name: "manualEntryButton" },
            { tag: "Smart Calculator", name: "smartCalculatorButton" },
            { tag: "View Analytics", name: "viewAnalyticsButton" },
            { tag: "Select", name: "select_Asr" },
        ]
    }

    function test_focus_ring_is_visible(data) {
        const window = makeWindow(testCase.counts)
        const button = find(window, data.name)
        const edge = button.mapToItem(window.contentItem, -3, button.height / 2)
        const before = grabImage(window.contentItem).pixel(Math.round(edge.x), Math.round(edge.y))
        button.forceActiveFocus(Qt.TabFocusReason)
        verify(button.visualFocus)
        waitForFrame(window.contentItem, "of window.contentItem in test_focus_ring_is_visible()")
        const after = grabImage(window.contentItem).pixel(Math.round(edge.x), Math.round(edge.y))
        const got = ContrastCheck.ratio(after, before)
        verify(got >= 3, "the ring changes the edge by " + got.toFixed(2) + ":1 (" + before + " to " + after + ")")
    }
}
