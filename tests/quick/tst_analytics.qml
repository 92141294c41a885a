import QtQuick
import QtTest
import QadaCounter
import "ContrastCheck.js" as ContrastCheck

// The statistics dialog and its monthly card, on a temporary store and a fixed
// clock. The pace panel has its own file, tst_analytics_pace.qml.
QadaTestCase {
    id: testCase
    name: "Analytics"
    when: windowShown
    visible: true
    width: 1000
    height: 760

    Component {
        id: serviceComponent
        PrayerAnalyticsService {}
    }

    Component {
        id: cardComponent
        PrayerAnalyticsWidget {
            width: 640
        }
    }

    Component {
        id: pageComponent
        MyHomePage {
            width: 1000
            height: 760
            title: ""
            appState: MyAppState {}
        }
    }

    // The stored file of a test: the given entries under the store's prefix.
    function storeText(entries) {
        const prefixed = {}
        for (const key in entries)
            prefixed["qada_counter." + key] = entries[key]
        return JSON.stringify(prefixed)
    }

    Component {
        id: stateComponent
        MyAppState {}
    }

    // A loaded service on a store holding `entries`.
    function makeService(entries) {
        testSupport.freshStore(storeText(entries || {}))
        const service = createTemporaryObject(serviceComponent, testCase)
        service.loadStats()
        testSupport.flushStore()
        verify(service.revision > 0, "loaded")
        return service
    }

    function makeCard(entries) {
        const card = createTemporaryObject(cardComponent, testCase, { service: makeService(entries) })
        verify(card)
        waitForFrame(card, "of card in makeCard()")
        return card
    }

    function find(root, name) {
        const item = findChild(root, name)
        verify(item, name)
        return item
    }

    function valueOf(card, rowName) {
        return find(find(card, rowName), "value").text
    }

    function countsOf(card) {
        return ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"].map(name => find(find(card, "prayerStat_" + name),
                                                                           "count").text)
    }

    // ---- The month's figures ----

    function test_best_prayer_data() {
        return [
            { tag: "tie goes to Fajr", counts: { Fajr: 10, Dhuhr: 3, Asr: 10, Maghrib: 2, Isha: 9 },
              best: "Fajr", total: "34 prayers" },
            { tag: "Isha alone", counts: { Isha: 1 }, best: "Isha", total: "1 prayer" },
            { tag: "none", counts: {}, best: "None", total: "0 prayers" },
        ]
    }

    function test_best_prayer(data) {
        testSupport.setNow(2024, 2, 10, 12, 0)
        const entries = {}
        for (const name in data.counts)
            entries["analytics_" + name] = "202401:99,202402:" + data.counts[name]
        const card = makeCard(entries)
        compare(find(card, "monthTitle").text, "February 2024")
        compare(valueOf(card, "bestPrayerRow"), data.best)
        compare(valueOf(card, "totalPrayersRow"), data.total)
        compare(countsOf(card), ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"].map(
                    name => String(data.counts[name] || 0)))
    }

    function test_completion_data() {
        return [
            { tag: "29 in a leap February", now: [2024, 2, 29], key: "202402",
              counts: { Fajr: 29 }, total: "29 prayers", completion: "20.0%" },
            { tag: "300 in a 30-day month", now: [2024, 4, 1], key: "202404",
              counts: { Fajr: 100, Asr: 150, Isha: 50 }, total: "300 prayers", completion: "200.0%" },
            { tag: "1 in a 31-day month", now: [2024, 3, 31], key: "202403",
              counts: { Maghrib: 1 }, total: "1 prayer", completion: "0.6%" },
            { tag: "nothing", now: [2024, 3, 31], key: "202403", counts: {}, total: "0 prayers", completion: "0.0%" },
        ]
    }

    function test_completion(data) {
        testSupport.setNow(data.now[0], data.now[1], data.now[2], 9, 0)
        const entries = {}
        for (const name in data.counts)
            entries["analytics_" + name] = data.key + ":" + data.counts[name]
        const card = makeCard(entries)
        compare(valueOf(card, "totalPrayersRow"), data.total)
        compare(valueOf(card, "completionRow"), data.completion)
    }

    // Each dot shows its prayer's colour (the same hue, in a tone light enough
    // to stand out from the card at 3:1).
    function test_prayer_rows_are_coloured_data() {
        return [
            { tag: "Fajr", colour: Qt.rgba(0x21 / 255, 0x96 / 255, 0xf3 / 255, 1) },
            { tag: "Dhuhr", colour: Qt.rgba(0xff / 255, 0x98 / 255, 0x00 / 255, 1) },
            { tag: "Asr", colour: Qt.rgba(0x4c / 255, 0xaf / 255, 0x50 / 255, 1) },
            { tag: "Maghrib", colour: Qt.rgba(0x9c / 255, 0x27 / 255, 0xb0 / 255, 1) },
            { tag: "Isha", colour: Qt.rgba(0x3f / 255, 0x51 / 255, 0xb5 / 255, 1) },
        ]
    }

    function test_prayer_rows_are_coloured(data) {
        const card = makeCard()
        compare(PrayerPalette.colorOf(data.tag), data.colour)
        const dot = find(find(card, "prayerStat_" + data.tag), "dot")
        fuzzyCompare(dot.color.hslHue, data.colour.hslHue, 0.01)
        const contrast = ContrastCheck.ratio(dot.color, card.color)
        verify(contrast >= 3, data.tag + " dot at " + contrast.toFixed(2) + ":1")
    }

    // ---- Moving between months ----

    function test_steps_cross_the_year_data() {
        return [
            { tag: "back from January", now: [2024, 1, 20], button: "previousMonthButton",
              title: "December 2023", short: "Dec 2023", selected: "2023-12-01T00:00:00.000", total: "7 prayers" },
            { tag: "on from December", now: [2023, 12, 20], button: "nextMonthButton",
              title: "January 2024", short: "Jan 2024", selected: "2024-01-01T00:00:00.000", total: "4 prayers" },
        ]
    }

    function test_steps_cross_the_year(data) {
        testSupport.setNow(data.now[0], data.now[1], data.now[2], 15, 30)
        const card = makeCard({ analytics_Asr: "202312:7,202401:4" })
        mouseClick(find(card, data.button))
        compare(find(card, "monthTitle").text, data.title)
        compare(find(card, "monthPickerButton").text, data.short)
        compare(card.stats.selectedMonth, data.selected)
        compare(valueOf(card, "totalPrayersRow"), data.total)
    }

    function test_steps_back_and_forth() {
        testSupport.setNow(2024, 1, 20, 15, 30)
        const card = makeCard({ analytics_Asr: "202312:7,202401:4" })
        mouseClick(find(card, "previousMonthButton"))
        compare(find(card, "monthTitle").text, "December 2023")
        mouseClick(find(card, "nextMonthButton"))
        compare(find(card, "monthTitle").text, "January 2024")
        compare(valueOf(card, "totalPrayersRow"), "4 prayers")
    }

    function test_next_reaches_one_month_ahead() {
        testSupport.setNow(2025, 12, 14, 10, 0)
        const card = makeCard({ analytics_Fajr: "202512:3" })
        const next = find(card, "nextMonthButton")
        compare(find(card, "monthTitle").text, "December 2025")
        verify(next.enabled, "enabled on the current month")

        mouseClick(next)
        compare(find(card, "monthTitle").text, "January 2026")
        compare(valueOf(card, "totalPrayersRow"), "0 prayers")
        verify(!next.enabled, "disabled one month ahead")
        mouseClick(next)
        compare(find(card, "monthTitle").text, "January 2026")

        mouseClick(find(card, "previousMonthButton"))
        compare(find(card, "monthTitle").text, "December 2025")
        compare(valueOf(card, "totalPrayersRow"), "3 prayers")
        verify(next.enabled, "enabled again on the current month")
    }

    function test_steps_back_past_2020() {
        testSupport.setNow(2020, 2, 3, 8, 0)
        const card = makeCard({ analytics_Dhuhr: "201912:6" })
        const previous = find(card, "previousMonthButton")
        mouseClick(previous)
        mouseClick(previous)
        compare(find(card, "monthTitle").text, "December 2019")
        compare(valueOf(card, "totalPrayersRow"), "6 prayers")
        mouseClick(previous)
        compare(find(card, "monthTitle").text, "November 2019")
        verify(previous.enabled)
    }

    function test_buttons_have_tooltips_and_names() {
        const card = makeCard()
        // An icon button's text is its tooltip and its accessible name.
        for (const [name, text, icon] of [["previousMonthButton", "Previous Month", "chevron_left"],
                                          ["nextMonthButton", "Next Month", "chevron_right"]]) {
            const button = find(card, name)
            compare(button.text, text)
            compare(button.Accessible.name, text)
            compare(button.iconName, icon)
        }
        compare(find(card, "monthlyHeading").text, "Prayer Analytics")
        compare(find(card, "clearAnalyticsButton").text, "Clear Analytics Data")
    }

    // ---- The month picker ----

    function pickerPart(picker, name) {
        return find(picker.contentItem.parent, name)
    }

    function openPicker(card) {
        mouseClick(find(card, "monthPickerButton"))
        const picker = find(card, "monthPicker")
        tryCompare(picker, "opened", true)
        return picker
    }

    function test_picker_offers_2020_to_today_in_year_mode_data() {
        return [
            { tag: "from the current month", steps: 0, start: [2025, 12, 14] },
            { tag: "from a month back", steps: -3, start: [2025, 9, 1] },
            // Outside the range the picker starts at its nearer end.
            { tag: "from the coming month", steps: 1, start: [2025, 12, 14] },
            { tag: "from before 2020", steps: -72, start: [2020, 1, 1] },
        ]
    }

    function test_picker_offers_2020_to_today_in_year_mode(data) {
        testSupport.setNow(2025, 12, 14, 10, 0)
        const card = makeCard()
        for (let i = 0; i < Math.abs(data.steps); ++i)
            mouseClick(find(card, data.steps < 0 ? "previousMonthButton" : "nextMonthButton"))
        const picker = openPicker(card)
        verify(picker.yearMode, "opens on the years")
        compare([picker.firstDate.year, picker.firstDate.month, picker.firstDate.day], [2020, 1, 1])
        compare([picker.lastDate.year, picker.lastDate.month, picker.lastDate.day], [2025, 12, 14])
        compare([picker.selectedDate.year, picker.selectedDate.month, picker.selectedDate.day], data.start)
        keyClick(Qt.Key_Escape)
        tryCompare(picker, "visible", false)
    }

    function test_picking_a_day_selects_its_month() {
        testSupport.setNow(2025, 12, 14, 10, 0)
        const card = makeCard({ analytics_Isha: "202306:11" })
        const picker = openPicker(card)
        mouseClick(pickerPart(picker, "year_2023"))
        verify(!picker.yearMode)
        // The picker keeps the month and day and moves to 2023: December.
        for (let i = 0; i < 6; ++i)
            mouseClick(pickerPart(picker, "datePickerPrev"))
        compare(picker.viewMonth, 6)
        mouseClick(pickerPart(picker, "day_17"))
        mouseClick(pickerPart(picker, "datePickerOk"))
        tryCompare(picker, "visible", false)
        compare(find(card, "monthTitle").text, "June 2023")
        compare(card.stats.selectedMonth, "2023-06-01T00:00:00.000")
        compare(valueOf(card, "totalPrayersRow"), "11 prayers")
        verify(find(card, "nextMonthButton").enabled)
    }

    function test_dismissing_the_picker_keeps_the_month_data() {
        return [
            { tag: "Cancel", how: "cancel" },
            { tag: "Escape", how: "escape" },
        ]
    }

    function test_dismissing_the_picker_keeps_the_month(data) {
        testSupport.setNow(2025, 12, 14, 10, 0)
        const card = makeCard()
        mouseClick(find(card, "previousMonthButton"))
        const picker = openPicker(card)
        mouseClick(pickerPart(picker, "year_2022"))
        if (data.how === "cancel")
            mouseClick(pickerPart(picker, "datePickerCancel"))
        else
            keyClick(Qt.Key_Escape)
        tryCompare(picker, "visible", false)
        compare(find(card, "monthTitle").text, "November 2025")
        compare(card.stats.selectedMonth, "2025-11-01T00:00:00.000")
    }

    // ---- Clearing ----

    function openClearDialog(card) {
        mouseClick(find(card, "clearAnalyticsButton"))
        const dialog = find(card, "clearAnalyticsDialog")
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function test_clear_dialog_texts() {
        const card = makeCard()
        const dialog = openClearDialog(card)
        compare(dialog.title, "Clear Analytics Data")
        compare(find(dialog.contentItem.parent, "clearAnalyticsText").text,
                "Are you sure you want to clear all prayer analytics data? You can undo this right after, from the message that follows.")
        compare(find(dialog.contentItem.parent, "clearAnalyticsCancel").text, "Cancel")
        const clear = find(dialog.contentItem.parent, "clearAnalyticsConfirm")
        compare(clear.text, "Clear")
        verify(Qt.colorEqual(clear.tone, Theme.red))
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
    }

    readonly property var seeded: ({ analytics_Fajr: "202512:4", analytics_Asr: "202511:2,202512:1",
                                     analytics_daily_totals: "2025-11-30:2,2025-12-14:5" })

    function test_cancel_changes_nothing() {
        testSupport.setNow(2025, 12, 14, 10, 0)
        const card = makeCard(seeded)
        const before = testSupport.storeFileText()
        const snackbarBefore = Snackbar.lastText
        const dialog = openClearDialog(card)
        mouseClick(find(dialog.contentItem.parent, "clearAnalyticsCancel"))
        tryCompare(dialog, "visible", false)
        testSupport.flushStore()
        compare(valueOf(card, "totalPrayersRow"), "5 prayers")
        compare(valueOf(card, "bestPrayerRow"), "Fajr")
        compare(countsOf(card), ["4", "0", "1", "0", "0"])
        compare(testSupport.storeFileText(), before)
        compare(Snackbar.lastText, snackbarBefore)
    }

    // The counters and the statistics share one state of the data file: once
    // the counters learn that another window holds the data, Clear is
    // unavailable and says why.
    function test_clear_is_unavailable_while_another_window_holds_the_data() {
        testSupport.setNow(2025, 12, 14, 10, 0)
        const card = makeCard(seeded)
        const clear = find(card, "clearAnalyticsButton")
        verify(clear.enabled)
        const state = createTemporaryObject(stateComponent, testCase)
        verify(state.dataFile === card.service.dataFile, "one state of the data file")
        const before = testSupport.storeFileText()
        testSupport.holdDataElsewhere(state.dataFile)
        verify(!clear.enabled)
        compare(clear.Accessible.description, "Unavailable: Qada Counter has your data open in another window")
        mouseClick(clear)
        verify(!find(card, "clearAnalyticsDialog").visible, "nothing opens")
        verify(!card.service.clearAllData(), "the service refuses as well")
        testSupport.flushStore()
        compare(testSupport.storeFileText(), before)
        compare(countsOf(card), ["4", "0", "1", "0", "0"])
    }

    function test_clear_empties_every_month() {
        testSupport.setNow(2025, 12, 14, 10, 0)
        const card = makeCard(seeded)
        Snackbar.show("")
        const dialog = openClearDialog(card)
        mouseClick(find(dialog.contentItem.parent, "clearAnalyticsConfirm"))
        // The message comes at once, before the clearing has finished.
        compare(Snackbar.lastText, "Analytics data cleared")
        tryCompare(dialog, "visible", false)

        testSupport.flushStore()
        compare(valueOf(card, "totalPrayersRow"), "0 prayers")
        compare(valueOf(card, "completionRow"), "0.0%")
        compare(valueOf(card, "bestPrayerRow"), "None")
        compare(countsOf(card), ["0", "0", "0", "0", "0"])
        mouseClick(find(card, "previousMonthButton"))
        compare(find(card, "monthTitle").text, "November 2025")
        compare(valueOf(card, "totalPrayersRow"), "0 prayers")

        const stored = JSON.parse(testSupport.storeFileText())
        for (const key in seeded)
            verify(!(("qada_counter." + key) in stored), key + " removed")
    }

    // ---- The dialog ----

    property var lastPage: null

    function openDialog(entries) {
        testSupport.freshStore(storeText(entries))
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        testSupport.flushStore()
        waitForFrame(page, "of page in openDialog()")
        testCase.lastPage = page
        mouseClick(find(page, "viewAnalyticsButton"))
        const dialog = find(page, "prayerAnalyticsDialog")
        tryCompare(dialog, "opened", true)
        waitForFrame(dialog.contentItem, "of dialog.contentItem in openDialog()")
        return dialog
    }

    function test_dialog_totals_data() {
        return [
            { tag: "500 remaining, 120 recorded",
              entries: { prayer_Fajr: 100, prayer_Dhuhr: 100, prayer_Asr: 100, prayer_Maghrib: 100, prayer_Isha: 100,
                         analytics_Fajr: "202512:120", analytics_daily_totals: "2025-12-01:70,2025-12-14:50" },
              remaining: "500", goal: "620", completed: "120" },
            { tag: "nothing at all", entries: {}, remaining: "0", goal: "0", completed: "0" },
        ]
    }

    function test_dialog_totals(data) {
        testSupport.setNow(2025, 12, 14, 10, 0)
        const dialog = openDialog(data.entries)
        compare(dialog.totalRemaining, data.remaining)
        compare(dialog.totalGoal, data.goal)
        const panel = find(dialog.contentItem, "paceAnalyticsWidget")
        compare(panel.totalRemaining, data.remaining)
        compare(panel.totalGoal, data.goal)
        compare(find(find(panel, "completedChip"), "value").text, data.completed)
        compare(find(find(panel, "remainingChip"), "value").text, data.remaining)
        compare(find(find(panel, "totalGoalChip"), "value").text, data.goal)
    }

    function test_dialog_layout() {
        const dialog = openDialog({})
        compare(dialog.width, 900)
        compare(dialog.height, 608)
        // It dims the window behind it; that nothing there reacts is checked
        // in tst_analytics_keys.qml.
        verify(dialog.dim)
        compare(find(dialog.header, "analyticsTitle").text, "Prayer Analytics")
        const close = find(dialog.header, "analyticsCloseButton")
        compare(close.Accessible.name, "Close")
        compare(close.iconName, "close")
        // The pace panel comes first, the monthly card below it.
        const panel = find(dialog.contentItem, "paceAnalyticsWidget")
        const card = find(dialog.contentItem, "prayerAnalyticsWidget")
        verify(card.mapToItem(dialog.contentItem, 0, 0).y > panel.mapToItem(dialog.contentItem, 0, 0).y)
        verify(panel.service === card.service)
    }

    function test_dialog_closes_data() {
        return [
            { tag: "close button", how: "button" },
            { tag: "click outside", how: "outside" },
        ]
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_dialog_closes(data) {
        const dialog = openDialog({})
        const page = testCase.lastPage
        const closed = createTemporaryObject(spyComponent, testCase, { target: dialog, signalName: "closed" })
        if (data.how === "button")
            mouseClick(find(dialog.header, "analyticsCloseButton"))
        else
            mouseClick(testCase, 10, 10)
        tryCompare(closed, "count", 1)
        // A closed dialog goes away with its cards.
        tryVerify(() => findChild(page, "prayerAnalyticsDialog") === null)
    }

    // Scrolls the dialog's column so that `item` is in view.
    function scrollTo(dialog, item) {
        const flick = find(dialog.contentItem, "analyticsScroll").contentItem
        flick.contentY = Math.min(item.mapToItem(flick.contentItem, 0, 0).y,
                                  Math.max(0, flick.contentHeight - flick.height))
        waitForFrame(dialog.contentItem, "of dialog.contentItem in scrollTo()")
    }

    function test_dialog_totals_stay_fixed() {
        testSupport.setNow(2025, 12, 14, 10, 0)
        const dialog = openDialog({ prayer_Fajr: 3, analytics_Fajr: "202512:2",
                                    analytics_daily_totals: "2025-12-14:2" })
        const panel = find(dialog.contentItem, "paceAnalyticsWidget")
        const card = find(dialog.contentItem, "prayerAnalyticsWidget")
        compare(valueOf(card, "totalPrayersRow"), "2 prayers")
        // A completion recorded meanwhile shows in the figures, not in the totals.
        dialog.service.recordCompletedPrayer("Fajr")
        testSupport.flushStore()
        compare(valueOf(card, "totalPrayersRow"), "3 prayers")
        compare(find(find(panel, "paceCard_week"), "daily").text, "3.0/day")
        compare(find(find(panel, "totalGoalChip"), "value").text, "5")
        // Clearing from the card leaves them too.
        scrollTo(dialog, find(card, "clearAnalyticsButton"))
        const confirm = openClearDialog(card)
        mouseClick(find(confirm.contentItem.parent, "clearAnalyticsConfirm"))
        tryCompare(confirm, "visible", false)
        testSupport.flushStore()
        compare(valueOf(card, "totalPrayersRow"), "0 prayers")
        compare(find(find(panel, "remainingChip"), "value").text, "3")
        compare(find(find(panel, "totalGoalChip"), "value").text, "5")
    }

    function test_each_opening_starts_afresh() {
        testSupport.setNow(2025, 12, 14, 10, 0)
        const first = openDialog({})
        const page = testCase.lastPage
        const card = find(first.contentItem, "prayerAnalyticsWidget")
        scrollTo(first, card)
        mouseClick(find(card, "previousMonthButton"))
        compare(find(card, "monthTitle").text, "November 2025")
        mouseClick(find(first.header, "analyticsCloseButton"))
        tryVerify(() => findChild(page, "prayerAnalyticsDialog") === null)

        mouseClick(find(page, "viewAnalyticsButton"))
        const second = find(page, "prayerAnalyticsDialog")
        tryCompare(second, "opened", true)
        compare(find(second.contentItem, "monthTitle").text, "December 2025")
    }
}
