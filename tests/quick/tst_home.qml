import QtQuick
import QtTest
import QadaCounter

QadaTestCase {
    id: testCase
    name: "HomeScreen"
    when: windowShown
    // Test cases are hidden by default; the screens under test must be shown to take clicks.
    visible: true
    width: 1000
    height: 760

    Component {
        id: pageComponent
        MyHomePage {
            width: 1000
            height: 760
            title: ""
            appState: MyAppState {}
        }
    }

    // A home screen on a store holding `fileText`, loaded.
    function makePage(fileText) {
        testSupport.freshStore(fileText === undefined ? "" : fileText)
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        testSupport.flushStore()
        waitForFrame(page, "of page in makePage()")
        return page
    }

    function find(page, name) {
        const item = findChild(page, name)
        verify(item, name)
        return item
    }

    function openManualEntry(page) {
        mouseClick(find(page, "manualEntryButton"))
        const dialog = find(page, "manualEntryDialog")
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function test_screen_texts() {
        const page = makePage()
        compare(find(page, "heading").text, "Remaining Prayers")
        compare(find(page, "manualEntryButton").text, "Manual Entry")
        compare(find(page, "smartCalculatorButton").text, "Smart Calculator")
        compare(find(page, "viewAnalyticsButton").text, "View Analytics")
        for (const name of ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"]) {
            compare(find(page, "count_" + name).text, "0")
            compare(find(page, "select_" + name).text, "Done")
            compare(find(page, "select_" + name).enabled, false)
        }
    }

    // A first start, nothing set and nothing recorded, says where to begin;
    // the hint goes once a count is set, and a start with history has none.
    function test_a_first_start_says_where_to_begin() {
        const page = makePage()
        const hint = find(page, "firstStartHint")
        compare(hint.text, "Start with Smart Calculator to estimate your missed prayers, or set them with Manual Entry.")
        verify(hint.visible && hint.width > 0 && hint.contentHeight > 0, "the hint is drawn")
        const heading = find(page, "heading")
        verify(hint.mapToItem(page, 0, 0).y >= heading.mapToItem(page, 0, heading.height).y, "under the heading")
        verify(page.appState.setDaysRemainingFromText("3"))
        verify(!hint.visible, "gone once counts are set")

        const withHistory = makePage('{"qada_counter.analytics_Fajr":"202512:2","qada_counter.analytics_daily_totals":"2025-12-14:2"}')
        verify(!find(withHistory, "firstStartHint").visible, "no hint once prayers were recorded")
    }

    // The heading is announced as one; an empty title bar label is left out
    // of the tree, a filled one is read.
    function test_heading_and_title_for_screen_readers() {
        const page = makePage()
        const heading = find(page, "heading")
        compare(heading.Accessible.role, Accessible.Heading)
        compare(heading.Accessible.name, "Remaining Prayers")
        const title = find(page, "pageTitle")
        verify(title.Accessible.ignored)
        verify(!title.visible)
        page.title = "Qada Counter"
        verify(!title.Accessible.ignored)
        verify(title.visible)
    }

    function test_cards_follow_the_counts_and_record_completions() {
        testSupport.setNow(2025, 12, 14, 10, 0)
        const page = makePage('{"qada_counter.prayer_Maghrib":1,"qada_counter.prayer_Asr":12}')
        const count = find(page, "count_Maghrib")
        const button = find(page, "select_Maghrib")
        compare(count.text, "1")
        compare(button.text, "Select")
        verify(button.enabled)
        compare(find(page, "count_Asr").text, "12")

        mouseClick(button)
        compare(count.text, "0")
        compare(button.text, "Done")
        verify(!button.enabled)
        mouseClick(button) // a disabled button does nothing
        compare(count.text, "0")

        const stored = JSON.parse(testSupport.storeFileText())
        compare(stored["qada_counter.prayer_Maghrib"], 0)
        compare(stored["qada_counter.analytics_Maghrib"], "202512:1")
        compare(stored["qada_counter.analytics_daily_totals"], "2025-12-14:1")
    }

    function test_select_by_keyboard() {
        const page = makePage('{"qada_counter.prayer_Fajr":2}')
        const button = find(page, "select_Fajr")
        button.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(find(page, "count_Fajr").text, "1")
        keyClick(Qt.Key_Return)
        compare(find(page, "count_Fajr").text, "0")
    }

    function test_manual_entry_data() {
        return [
            { tag: "letters", text: "abc", accepted: false },
            { tag: "zero", text: "0", accepted: false },
            { tag: "negative", text: "-5", accepted: false },
            { tag: "decimal", text: "2.5", accepted: false },
            { tag: "empty", text: "", accepted: false },
            { tag: "blanks around", text: " 40 ", accepted: true, count: "40" },
            { tag: "hex", text: "0x10", accepted: true, count: "16" },
            { tag: "largest", text: "9223372036854775807", accepted: true, count: "9223372036854775807" },
            { tag: "too large", text: "9223372036854775808", accepted: false },
            // Pasted text often carries Unicode white space.
            { tag: "pasted with a no-break space", text: "40\u00A0", accepted: true, count: "40" },
            { tag: "ideographic and em spaces", text: "\u3000 12\u2003", accepted: true, count: "12" },
            { tag: "zero-width space is no white space", text: "\u200B5", accepted: false },
            { tag: "no-break space inside", text: "4\u00A00", accepted: false },
        ]
    }

    function test_manual_entry(data) {
        const page = makePage('{"qada_counter.prayer_Isha":7}')
        const dialog = openManualEntry(page)
        const field = find(dialog, "daysField")
        field.text = data.text
        mouseClick(find(dialog, "manualEntrySet"))
        if (data.accepted) {
            tryCompare(dialog, "visible", false)
            compare(field.text, "")
            for (const name of ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"])
                compare(find(page, "count_" + name).text, data.count)
            compare(page.appState.daysRemainingText, data.count)
        } else {
            waitForFrame(dialog.contentItem, "after a refused entry")
            verify(dialog.visible)
            compare(field.text, data.text)
            compare(find(page, "count_Isha").text, "7")
            compare(find(page, "count_Fajr").text, "0")
        }
    }

    function test_cancel_keeps_the_typed_text() {
        const page = makePage()
        let dialog = openManualEntry(page)
        find(dialog, "daysField").text = "25"
        mouseClick(find(dialog, "manualEntryCancel"))
        tryCompare(dialog, "visible", false)
        compare(find(page, "count_Fajr").text, "0")

        dialog = openManualEntry(page)
        compare(find(dialog, "daysField").text, "25")
        keyClick(Qt.Key_Escape) // Escape is Cancel too
        tryCompare(dialog, "visible", false)
        compare(find(page, "count_Fajr").text, "0")
    }

    function test_enter_sets() {
        const page = makePage()
        const dialog = openManualEntry(page)
        keyClick(Qt.Key_3)
        keyClick(Qt.Key_0)
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false)
        compare(find(page, "count_Dhuhr").text, "30")
    }

    function test_restart_shows_the_saved_counts() {
        const page = makePage()
        page.appState.setDaysRemainingFromText("30")
        mouseClick(find(page, "select_Asr"))
        compare(find(page, "count_Asr").text, "29")
        testSupport.restartStore()
        const restarted = createTemporaryObject(pageComponent, testCase)
        testSupport.flushStore()
        waitForFrame(restarted, "of restarted in test_restart_shows_the_saved_counts()")
        tryCompare(find(restarted, "count_Asr"), "text", "29")
        compare(find(restarted, "count_Fajr").text, "30")
        compare(restarted.appState.daysRemainingText, "30")
    }

    // A keyboard user marking a card's last prayer keeps the focus on the
    // screen: the next card that still has prayers, else the first action.
    function test_focus_moves_on_after_the_last_prayer_data() {
        return [
            { tag: "to the next card", counts: { Fajr: 1, Dhuhr: 2 }, press: "Fajr", focus: "select_Dhuhr" },
            { tag: "past a card that is done", counts: { Dhuhr: 1, Asr: 0, Maghrib: 4 }, press: "Dhuhr",
              focus: "select_Maghrib" },
            { tag: "from the last card to the first action", counts: { Isha: 1 }, press: "Isha",
              focus: "manualEntryButton" },
        ]
    }

    function test_focus_moves_on_after_the_last_prayer(data) {
        const entries = {}
        for (const name in data.counts)
            entries["qada_counter.prayer_" + name] = data.counts[name]
        const page = makePage(JSON.stringify(entries))
        const button = find(page, "select_" + data.press)
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        verify(!button.enabled)
        const focused = page.Window.activeFocusItem
        compare(focused ? focused.objectName : "nothing", data.focus)
        verify(focused.visualFocus, "the ring shows")
    }

    function test_select_tells_how_many_are_left() {
        const page = makePage('{"qada_counter.prayer_Fajr":2}')
        const button = find(page, "select_Fajr")
        compare(button.Accessible.name, "Select Fajr, 2 left")
        compare(button.Accessible.description, "")
        mouseClick(button)
        compare(button.Accessible.name, "Select Fajr, 1 left")
        mouseClick(button)
        compare(button.Accessible.name, "Fajr done, 0 left")
        compare(button.Accessible.description, "Unavailable: no Fajr prayers left")
    }

    function test_cards_wrap_onto_centred_rows() {
        const page = makePage()
        page.width = 420
        waitForFrame(page, "of page in test_cards_wrap_onto_centred_rows()")
        const first = find(page, "prayerCard_Fajr")
        const last = find(page, "prayerCard_Isha")
        verify(last.mapToItem(page, 0, 0).y > first.mapToItem(page, 0, 0).y)
        // The last row is centred on its own.
        const lastCentre = last.mapToItem(page, last.width / 2, 0).x
        const maghrib = find(page, "prayerCard_Maghrib")
        if (maghrib.mapToItem(page, 0, 0).y === last.mapToItem(page, 0, 0).y) {
            const rowCentre = (maghrib.mapToItem(page, 0, 0).x + last.mapToItem(page, last.width, 0).x) / 2
            fuzzyCompare(rowCentre, page.width / 2, 20)
        } else {
            fuzzyCompare(lastCentre, page.width / 2, 20)
        }
    }
}
