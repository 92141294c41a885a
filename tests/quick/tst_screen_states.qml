import QtQuick
import QtTest
import QadaCounter
import "LayoutCheck.js" as LayoutCheck
import "ContrastCheck.js" as ContrastCheck
import "TranslationCheck.js" as TranslationCheck

// Every state of the calculator and of the dialogs on the home screen, in the
// real window at its smallest, its default and a large size: what is drawn
// (size, whole, no text over another, reachable), where Tab goes (each
// control that takes the focus is in view while it has it) and whether the
// texts can be read against what is behind them. In each language offered,
// and in a made-up one whose texts are 40 % longer and marked, the same
// states are laid out as well; the made-up one also shows any text that
// does not go through the translations.
QadaTestCase {
    id: testCase
    name: "ScreenStates"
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

    readonly property var withData: ({
        prayer_Fajr: 3, prayer_Dhuhr: 0, prayer_Asr: 40, prayer_Maghrib: 1, prayer_Isha: 200,
        analytics_Isha: "202512:11", analytics_Fajr: "202511:4,202512:5", analytics_Maghrib: "202512:3",
        analytics_daily_totals: "2025-11-20:4,2025-12-06:10,2025-12-14:9"
    })

    readonly property var sizes: [
        { tag: "minimum", size: [420, 480] },
        { tag: "default", size: [1000, 760] },
        { tag: "large", size: [1920, 1080] },
    ]

    // The calculator's states, then the home screen's other dialogs. `least`:
    // how many texts the state shows at the least, so that a check that
    // found nothing cannot pass.
    readonly property var calculatorStates: [
        { state: "quick start", least: 8 },
        { state: "quick start filled", least: 12 },
        { state: "advanced step 1", least: 8 },
        { state: "advanced step 2", least: 8 },
        { state: "advanced step 3", least: 15 },
        { state: "advanced step 4", least: 8 },
        { state: "advanced step 5", least: 15 },
        { state: "result sheet", least: 8 },
        { state: "result sheet end", least: 8 },
        { state: "date picker days", least: 30 },
        { state: "date picker years", least: 8 },
    ]
    readonly property var dialogStates: [
        { state: "manual entry", least: 4 },
        { state: "prayer count", least: 4 },
        { state: "statistics without data", least: 30 },
        { state: "statistics with data", least: 30 },
        { state: "clear confirmation", least: 4 },
    ]

    function storeText(entries) {
        const prefixed = {}
        for (const key in entries)
            prefixed["qada_counter." + key] = entries[key]
        return JSON.stringify(prefixed)
    }

    function makeWindow(size, entries, textSize, language) {
        testSupport.setNow(2025, 12, 14, 10, 0)
        const pseudo = language === "pseudo"
        testSupport.usePseudoLanguage(pseudo)
        const chosen = pseudo || language === "en" ? {} : { language: language }
        testSupport.freshStore(storeText(Object.assign({ text_size: textSize }, chosen, entries)))
        const window = createTemporaryObject(windowComponent, testCase, { width: size[0], height: size[1] })
        verify(window)
        testSupport.flushStore()
        waitForFrame(window.contentItem, "of window.contentItem in makeWindow()")
        compare([window.width, window.height], size)
        compare(Theme.textScale, textSize / 100)
        compare(UiLanguage.current, pseudo ? "en" : language)
        return window
    }

    function cleanup() {
        testSupport.usePseudoLanguage(false)
    }

    // Looks through the QObject tree of `root` and through its items (popups
    // keep their items under the overlay, Repeaters' items are no QObject
    // children).
    function find(root, name) {
        const item = findChild(root, name) || (root.contentItem ? findChild(root.contentItem, name) : null)
                     || (root.contentItem && root.contentItem.parent ? findChild(root.contentItem.parent, name) : null)
        verify(item, name)
        return item
    }

    // By the keyboard: the button may lie below the fold of a small window
    // at a large text size.
    function press(button) {
        button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
    }

    function openPopup(window, buttonName, popupName, within) {
        press(find(window, buttonName))
        const popup = find(within || window, popupName)
        tryCompare(popup, "opened", true)
        waitForFrame(popup.contentItem, "of popup.contentItem in openPopup()")
        return popup
    }

    function openCalculator(window) {
        return openPopup(window, "smartCalculatorButton", "qadaCalculatorDialog")
    }

    function showAdvanced(dialog) {
        mouseClick(find(dialog, "advancedTab"))
        const widget = find(dialog, "advancedEstimator")
        tryCompare(widget, "opacity", 1)
        return widget
    }

    // Brings `state` onto the screen and returns the popup on top, whose
    // item holds everything the state shows.
    function bringUp(state, window) {
        if (state === "manual entry") {
            const entry = openPopup(window, "manualEntryButton", "manualEntryDialog")
            find(entry, "daysFieldInput").text = "40"
            return entry
        }
        if (state === "prayer count") {
            press(find(window, "edit_Maghrib"))
            const count = find(window, "prayerCountDialog")
            tryCompare(count, "opened", true)
            waitForFrame(count.contentItem, "after opening the count dialog")
            return count
        }
        if (state.startsWith("statistics") || state === "clear confirmation") {
            const stats = openPopup(window, "viewAnalyticsButton", "prayerAnalyticsDialog")
            if (state !== "clear confirmation")
                return stats
            const clearButton = find(stats, "clearAnalyticsButton")
            clearButton.forceActiveFocus()
            keyClick(Qt.Key_Space)
            const confirm = find(find(stats, "prayerAnalyticsWidget"), "clearAnalyticsDialog")
            tryCompare(confirm, "opened", true)
            waitForFrame(confirm.contentItem, "of confirm.contentItem in bringUp()")
            return confirm
        }

        const dialog = openCalculator(window)
        if (state === "quick start")
            return dialog
        if (state === "quick start filled" || state.startsWith("result sheet")) {
            find(dialog, "numberFieldInput").text = "2"
            find(dialog, "unitBox").currentIndex = 1
            find(dialog, "paceFieldInput").text = "7"
            waitForFrame(dialog.contentItem, "of dialog.contentItem in bringUp()")
            if (state === "quick start filled")
                return dialog
            // Below the fold on a small window: Tab's focus scrolls it into view.
            const calculate = find(dialog, "calculateQuickButton")
            calculate.forceActiveFocus(Qt.TabFocusReason)
            waitForFrame(dialog.contentItem, "of dialog.contentItem in bringUp()")
            mouseClick(calculate)
            const sheet = dialog.resultSheet
            verify(sheet)
            tryCompare(sheet, "opened", true)
            if (state === "result sheet end") {
                const body = find(sheet, "sheetBody")
                body.forceActiveFocus()
                keyClick(Qt.Key_End)
                // On the smallest window the body overflows, so End has somewhere to go.
                if (window.height <= 480)
                    verify(body.maxContentY > 0, "the sheet's body scrolls on the smallest window")
                compare(body.flickable.contentY, body.maxContentY)
            }
            waitForFrame(sheet.contentItem, "of sheet.contentItem in bringUp()")
            return sheet
        }

        const widget = showAdvanced(dialog)
        if (state.startsWith("date picker")) {
            press(find(dialog, "startDateButton"))
            const picker = findChild(widget, "periodPicker")
            verify(picker)
            tryCompare(picker, "opened", true)
            if (state === "date picker years") {
                mouseClick(find(picker, "datePickerTitle"))
                tryCompare(picker, "yearMode", true)
            }
            waitForFrame(picker.contentItem, "of picker.contentItem in bringUp()")
            return picker
        }
        // Answers that bring out each step's longer texts.
        const step = Number(state.substring("advanced step ".length)) - 1
        widget._setWeekly(2, 3)
        widget._toggleYear(2023, true)
        for (let at = 0; at < step; ++at)
            mouseClick(find(dialog, "nextButton"))
        compare(widget._currentStep, step)
        waitForFrame(dialog.contentItem, "of dialog.contentItem in bringUp()")
        return dialog
    }

    function entriesFor(state) {
        return state === "statistics without data" ? {} : testCase.withData
    }

    // Each state at a size, with the checks that apply to it: the home
    // screen's dialogs have their layout checked with the home screen, and
    // the statistics and the clearing confirmation their contrast in
    // tst_contrast. One test function per size, so that the sizes can run
    // side by side.
    function statesAt(sizeTag, textSize) {
        const size = testCase.sizes.find(s => s.tag === sizeTag).size
        return testCase.calculatorStates.concat(testCase.dialogStates).map(s => {
            const calculator = testCase.calculatorStates.indexOf(s) >= 0
            return { tag: s.state, state: s.state, size: size, textSize: textSize, least: s.least, language: "en",
                     layout: calculator, contrast: calculator || s.state === "manual entry" || s.state === "prayer count",
                     tab: true }
        })
    }

    // In another language: every state laid out (the home screen's dialogs
    // too), at the design's text size; in the made-up language, every text
    // translated as well.
    function statesIn(language, sizeTag) {
        return statesAt(sizeTag, 100).map(s => Object.assign(s, {
            language: language, layout: true, contrast: false, tab: false, translated: language === "pseudo"
        }))
    }

    function test_minimum_size_data() { return statesAt("minimum", 100) }
    function test_minimum_size(data) { checkState(data) }
    function test_default_size_data() { return statesAt("default", 100) }
    function test_default_size(data) { checkState(data) }
    function test_large_size_data() { return statesAt("large", 100) }
    function test_large_size(data) { checkState(data) }
    // The largest text size a person can choose.
    function test_minimum_size_large_text_data() { return statesAt("minimum", 150) }
    function test_minimum_size_large_text(data) { checkState(data) }
    function test_default_size_large_text_data() { return statesAt("default", 150) }
    function test_default_size_large_text(data) { checkState(data) }
    function test_large_size_large_text_data() { return statesAt("large", 150) }
    function test_large_size_large_text(data) { checkState(data) }
    // Each language at each size.
    function test_minimum_size_in_ar_data() { return statesIn("ar", "minimum") }
    function test_minimum_size_in_ar(data) { checkState(data) }
    function test_default_size_in_ar_data() { return statesIn("ar", "default") }
    function test_default_size_in_ar(data) { checkState(data) }
    function test_large_size_in_ar_data() { return statesIn("ar", "large") }
    function test_large_size_in_ar(data) { checkState(data) }
    function test_minimum_size_in_ur_data() { return statesIn("ur", "minimum") }
    function test_minimum_size_in_ur(data) { checkState(data) }
    function test_default_size_in_ur_data() { return statesIn("ur", "default") }
    function test_default_size_in_ur(data) { checkState(data) }
    function test_large_size_in_ur_data() { return statesIn("ur", "large") }
    function test_large_size_in_ur(data) { checkState(data) }
    function test_minimum_size_in_id_data() { return statesIn("id", "minimum") }
    function test_minimum_size_in_id(data) { checkState(data) }
    function test_default_size_in_id_data() { return statesIn("id", "default") }
    function test_default_size_in_id(data) { checkState(data) }
    function test_large_size_in_id_data() { return statesIn("id", "large") }
    function test_large_size_in_id(data) { checkState(data) }
    function test_minimum_size_in_tr_data() { return statesIn("tr", "minimum") }
    function test_minimum_size_in_tr(data) { checkState(data) }
    function test_default_size_in_tr_data() { return statesIn("tr", "default") }
    function test_default_size_in_tr(data) { checkState(data) }
    function test_large_size_in_tr_data() { return statesIn("tr", "large") }
    function test_large_size_in_tr(data) { checkState(data) }
    function test_minimum_size_in_fr_data() { return statesIn("fr", "minimum") }
    function test_minimum_size_in_fr(data) { checkState(data) }
    function test_default_size_in_fr_data() { return statesIn("fr", "default") }
    function test_default_size_in_fr(data) { checkState(data) }
    function test_large_size_in_fr_data() { return statesIn("fr", "large") }
    function test_large_size_in_fr(data) { checkState(data) }
    function test_minimum_size_in_pseudo_data() { return statesIn("pseudo", "minimum") }
    function test_minimum_size_in_pseudo(data) { checkState(data) }
    function test_default_size_in_pseudo_data() { return statesIn("pseudo", "default") }
    function test_default_size_in_pseudo(data) { checkState(data) }
    function test_large_size_in_pseudo_data() { return statesIn("pseudo", "large") }
    function test_large_size_in_pseudo(data) { checkState(data) }

    // One window per state and size: what is drawn, whether it can be read,
    // then where Tab goes (last, as it moves the focus and scrolls).
    function checkState(data) {
        const window = makeWindow(data.size, entriesFor(data.state), data.textSize, data.language)
        const popup = bringUp(data.state, window)
        const root = popup.contentItem.parent
        if (data.layout)
            expectWellLaidOut(root, window, data.least)
        if (data.contrast)
            expectReadable(root, window, data.least)
        if (data.translated)
            expectTranslated(root, data.least)
        if (data.tab)
            expectTabKeepsTheFocusInView(root, window)
    }

    function expectTranslated(root, least) {
        const count = {}
        const problems = TranslationCheck.check(root, Theme.iconFont, count)
        verify(count.seen >= least, "looked at " + count.seen + " texts")
        verify(problems.length === 0, "\n" + problems.join("\n"))
    }

    // Every text has a size, is whole, lies over no other text and can be
    // brought into view.
    function expectWellLaidOut(root, window, least) {
        const seen = LayoutCheck.texts(root, { iconFamily: Theme.iconFont }).length
        verify(seen >= least, "looked at " + seen + " texts")
        const problems = LayoutCheck.check(root, window.contentItem, { iconFamily: Theme.iconFont })
        verify(problems.length === 0, "\n" + problems.join("\n"))
    }

    function expectReadable(root, window, least) {
        const seen = ContrastCheck.count(root, Theme.iconFont)
        verify(seen >= least, "looked at " + seen + " texts for contrast")
        const problems = ContrastCheck.check(root, window.color, Theme.iconFont)
        verify(problems.length === 0, "\n" + problems.join("\n"))
    }

    // Forward and backward through every stop Tab reaches from where the
    // state starts: each focused control is in view while it has the focus,
    // and the focus stays on the popup on top.
    function expectTabKeepsTheFocusInView(root, window) {
        const problems = []
        const visited = []
        for (const key of [Qt.Key_Tab, Qt.Key_Backtab]) {
            let first = null
            for (let i = 0; i < 60; ++i) {
                keyClick(key)
                const item = window.activeFocusItem
                verify(item, "something has the focus")
                if (item === first)
                    break
                if (!first)
                    first = item
                let inside = false
                for (let at = item; at; at = at.parent)
                    inside = inside || at === root
                verify(inside, "Tab left the popup on top for " + item)
                const problem = LayoutCheck.focusProblem(item, window.contentItem)
                if (problem && problems.indexOf(problem) < 0)
                    problems.push(problem)
                if (visited.indexOf(item) < 0)
                    visited.push(item)
            }
        }
        verify(visited.length >= 2, "Tab reached " + visited.length + " controls")
        verify(problems.length === 0, "\n" + problems.join("\n"))
    }
}
