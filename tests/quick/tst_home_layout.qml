import QtQuick
import QtTest
import QadaCounter
import "LayoutCheck.js" as LayoutCheck

// What the home screen and its dialogs draw at the smallest window, the
// default one and a large screen: every text has a size, is whole, lies over
// no other text and can be brought into view.
QadaTestCase {
    id: testCase
    name: "HomeLayout"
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
        prayer_Fajr: 3, prayer_Dhuhr: 0, prayer_Asr: 40, prayer_Maghrib: 1, prayer_Isha: 200,
        analytics_Isha: "202512:11", analytics_Fajr: "202512:5", analytics_Maghrib: "202512:3",
        analytics_daily_totals: "2025-12-14:1,2025-12-06:10,2025-11-20:7"
    })

    // `textSize`: the person's text size in percent, as the data file keeps it.
    function makeWindow(size, entries, textSize) {
        testSupport.setNow(2025, 12, 14, 10, 0)
        let text = typeof entries === "string" ? entries : storeText(entries || {})
        if (textSize)
            text = text.replace("{", '{"qada_counter.text_size":' + textSize + (text === "{}" ? "" : ","))
        testSupport.freshStore(text)
        const window = createTemporaryObject(windowComponent, testCase, { width: size[0], height: size[1] })
        verify(window)
        testSupport.flushStore()
        waitForFrame(window.contentItem, "of window.contentItem in makeWindow()")
        compare(window.width, size[0])
        compare(window.height, size[1])
        return window
    }

    // Looks through the QObject tree of `root` and, for a window, through
    // its items too (a Repeater's items are not QObject children of the window).
    function find(root, name) {
        const item = findChild(root, name) || (root.contentItem ? findChild(root.contentItem, name) : null)
        verify(item, name)
        return item
    }

    function expectWellLaidOut(root, window, least) {
        const seen = LayoutCheck.texts(root, { iconFamily: Theme.iconFont }).length
        verify(seen >= least, "looked at " + seen + " texts")
        const problems = LayoutCheck.check(root, window.contentItem, { iconFamily: Theme.iconFont })
        verify(problems.length === 0, "\n" + problems.join("\n"))
    }

    // Each window size with the design's text size and with the largest
    // text size a person can choose.
    function sizes() {
        const rows = []
        for (const size of [[420, 480], [1000, 760], [1920, 1080]]) {
            const name = (size[0] === 420 ? "minimum " : size[0] === 1000 ? "default " : "large ") + size.join("x")
            rows.push({ tag: name, size: size, textSize: 100 })
            rows.push({ tag: name + " text 150%", size: size, textSize: 150 })
        }
        return rows
    }

    // The smallest window is the window's own minimum.
    function test_minimum_is_the_window_minimum() {
        const window = makeWindow([1000, 760])
        compare([window.minimumWidth, window.minimumHeight], [420, 480])
    }

    function test_home_data() { return sizes() }

    function test_home(data) {
        const window = makeWindow(data.size, testCase.withData, data.textSize)
        compare(Theme.textScale, data.textSize / 100)
        expectWellLaidOut(window.contentItem, window, 14)
        // The actions and the cards lie whole inside the window's width.
        for (const name of ["manualEntryButton", "smartCalculatorButton", "viewAnalyticsButton", "select_Fajr",
                            "select_Isha"]) {
            const item = find(window, name)
            const left = item.mapToItem(null, 0, 0).x
            verify(left >= 0 && left + item.width <= window.width, name + " spans " + left + " to "
                   + (left + item.width) + " of " + window.width)
        }
    }

    function test_home_with_a_message_data() { return sizes() }

    // The message a press brings lies over nothing: with the home screen
    // scrolled to its end, the last card's buttons are above the message.
    function test_home_with_a_message(data) {
        const window = makeWindow(data.size, testCase.withData, data.textSize)
        const select = find(window, "select_Isha")
        select.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        // The message's host is made in the background after the first frame.
        tryVerify(() => findChild(window.contentItem, "snackbarText") !== null, 5000, "the message host is made")
        const message = find(window, "snackbarText")
        tryCompare(message, "text", "Isha marked done")
        tryCompare(find(window, "snackbarUndo"), "visible", true)
        const bubble = message.parent.parent
        tryCompare(bubble, "opacity", 1)
        const scroll = find(window, "homeScroll")
        scroll.contentY = Math.max(0, scroll.contentHeight - scroll.height)
        waitForFrame(window.contentItem, "after scrolling the home screen to its end")
        const buttonBottom = select.mapToItem(null, 0, select.height).y
        const messageTop = bubble.mapToItem(null, 0, 0).y
        verify(buttonBottom <= messageTop, "the last button ends at " + buttonBottom + ", the message starts at "
               + messageTop)
        expectWellLaidOut(window.contentItem, window, 15)
    }

    function test_home_with_huge_counts_data() { return sizes() }

    // A 19-digit count stays whole and readable.
    function test_home_with_huge_counts(data) {
        // 64-bit counts are beyond what a JavaScript number holds exactly.
        const window = makeWindow(data.size, '{"qada_counter.prayer_Fajr":9223372036854775807,'
                                  + '"qada_counter.prayer_Isha":1234567890123456789,"qada_counter.prayer_Asr":1234}', data.textSize)
        expectWellLaidOut(window.contentItem, window, 14)
        for (const name of ["Fajr", "Isha"]) {
            const count = find(window, "count_" + name)
            verify(count.font.pixelSize >= Theme.sp(14), name + " at " + count.font.pixelSize + " px")
            verify(!count.truncated, name + " cut")
            verify(count.lineCount <= 2, name + " on " + count.lineCount + " lines")
            verify(count.contentHeight <= count.height + 1, name + " taller than its place")
        }
        // A short count keeps the card's large type (larger on a wide window).
        const card = find(window, "prayerCard_Asr")
        verify(card.cardWidth >= Theme.sp(120), "a card " + card.cardWidth + " px wide")
        compare(find(window, "count_Asr").font.pixelSize, Math.round(32 * card.cardWidth / 120))
    }

    function test_manual_entry_data() { return sizes() }

    function test_manual_entry(data) {
        const window = makeWindow(data.size, {}, data.textSize)
        mouseClick(find(window, "manualEntryButton"))
        const dialog = find(window, "manualEntryDialog")
        tryCompare(dialog, "opened", true)
        waitForFrame(dialog.contentItem, "of dialog.contentItem in test_manual_entry()")
        expectWellLaidOut(dialog.contentItem.parent, window, 4)
    }

    function openStatistics(window) {
        // By the keyboard: below the fold of a small window at a large text
        // size, a click at the button's centre can miss the window.
        const button = find(window, "viewAnalyticsButton")
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        const dialog = find(window, "prayerAnalyticsDialog")
        tryCompare(dialog, "opened", true)
        waitForFrame(dialog.contentItem, "of dialog.contentItem in openStatistics()")
        return dialog
    }

    function test_statistics_data() {
        const rows = []
        for (const size of sizes()) {
            rows.push({ tag: size.tag + " without data", size: size.size, textSize: size.textSize, entries: {} })
            rows.push({ tag: size.tag + " with data", size: size.size, textSize: size.textSize,
                        entries: testCase.withData })
        }
        return rows
    }

    function test_statistics(data) {
        const window = makeWindow(data.size, data.entries, data.textSize)
        const dialog = openStatistics(window)
        expectWellLaidOut(dialog.contentItem.parent, window, 40)
        // Label and value of a row stay close enough to read as one line.
        const row = find(dialog.contentItem, "totalPrayersRow")
        verify(row.width <= 960, "a row " + row.width + " px wide")
        verify(dialog.width <= 960, "the dialog is " + dialog.width + " px wide")
    }

    function test_clear_confirmation_data() { return sizes() }

    function test_clear_confirmation(data) {
        const window = makeWindow(data.size, testCase.withData, data.textSize)
        const dialog = openStatistics(window)
        const clearButton = find(dialog.contentItem, "clearAnalyticsButton")
        clearButton.forceActiveFocus()
        keyClick(Qt.Key_Space)
        const confirm = find(find(dialog.contentItem, "prayerAnalyticsWidget"), "clearAnalyticsDialog")
        tryCompare(confirm, "opened", true)
        waitForFrame(confirm.contentItem, "of confirm.contentItem in test_clear_confirmation()")
        expectWellLaidOut(confirm.contentItem.parent, window, 4)
        keyClick(Qt.Key_Escape)
        tryCompare(confirm, "visible", false)
    }

    // The application menu and what it opens.
    function test_menu_and_its_dialogs_data() {
        const rows = []
        for (const size of sizes()) {
            for (const what of ["menu", "about", "back up", "restore"])
                rows.push({ tag: size.tag + " " + what, size: size.size, textSize: size.textSize, what: what })
        }
        return rows
    }

    function test_menu_and_its_dialogs(data) {
        const window = makeWindow(data.size, testCase.withData, data.textSize)
        const page = find(window, "appMenuButton").parent.parent
        const menu = page._showAppMenu()
        tryVerify(() => menu.opened, 5000, "the menu opens")
        let popup = menu
        if (data.what !== "menu") {
            popup = data.what === "about" ? page._showAbout() : data.what === "back up" ? page._showBackUp()
                                                                : page._showRestore()
            menu.close()
            tryVerify(() => popup.opened, 5000, data.what + " opens")
        }
        waitForFrame(popup.contentItem, "with " + data.what + " open")
        expectWellLaidOut(popup.contentItem.parent, window, data.what === "menu" ? 5 : 3)
        const box = popup.contentItem.parent.mapToItem(null, 0, 0, popup.width, popup.height)
        verify(box.x >= 0 && box.y >= 0 && box.x + box.width <= window.width && box.y + box.height <= window.height,
               data.what + " lies at " + JSON.stringify(box))
    }
}
