import QtQuick
import QtTest
import QadaCounter

// The calculator dialog, its result sheet, and the way from the home screen
// into the counters.
QadaTestCase {
    id: testCase
    name: "Calculator"
    when: windowShown
    visible: true
    width: 1000
    height: 760

    // What the opener received, and what was closed at that moment.
    property var accepted: []

    Component {
        id: dialogComponent
        QadaCalculatorDialog {
            id: dialog
            onEstimateAccepted: estimate => testCase.accepted.push({
                estimate: estimate,
                sheetOpen: dialog.resultSheet !== null && dialog.resultSheet.opened,
                dialogOpen: dialog.opened
            })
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

    SignalSpy {
        id: messages
        target: Snackbar
        signalName: "requested"
    }

    function init() {
        testSupport.setNow(2025, 12, 14, 10, 0)
        testCase.accepted = []
        messages.clear()
    }

    // Items of a popup live under its popup item, not under the popup itself.
    function find(popup, name) {
        const item = findChild(popup.contentItem.parent, name)
        verify(item, name)
        return item
    }

    function openDialog() {
        const dialog = createTemporaryObject(dialogComponent, testCase)
        verify(dialog)
        dialog.open()
        tryCompare(dialog, "opened", true)
        waitForFrame(dialog.contentItem, "of dialog.contentItem in openDialog()")
        return dialog
    }

    function openSheet(dialog, estimate) {
        dialog._onEstimateComplete(estimate)
        const sheet = dialog.resultSheet
        verify(sheet)
        tryCompare(sheet, "opened", true)
        waitForFrame(sheet.contentItem, "of sheet.contentItem in openSheet()")
        return sheet
    }

    // Types the quick form's input and presses its button.
    function calculateQuick(dialog, number, pace) {
        find(dialog, "numberFieldInput").text = number
        find(dialog, "paceFieldInput").text = pace
        mouseClick(find(dialog, "calculateQuickButton"))
        const sheet = dialog.resultSheet
        verify(sheet, "a sheet opens")
        tryCompare(sheet, "opened", true)
        waitForFrame(sheet.contentItem, "of sheet.contentItem in calculateQuick()")
        return sheet
    }

    function sheetText(sheet, name) {
        return find(sheet, name).text
    }

    function test_dialog_layout() {
        const dialog = openDialog()
        compare(find(dialog, "calculatorTitle").text, "Qada Prayer Calculator")
        const back = find(dialog, "calculatorBackButton")
        compare(back.Accessible.name, "Back")
        compare(back.iconName, "arrow_back")
        verify(back.mapToItem(dialog.contentItem.parent, 0, 0).x < 16, "the back control comes first")
        const quickTab = find(dialog, "quickStartTab")
        const advancedTab = find(dialog, "advancedTab")
        compare([quickTab.text, quickTab.iconName], ["Quick Start", "bolt"])
        compare([advancedTab.text, advancedTab.iconName], ["Advanced", "precision_manufacturing"])
        compare(dialog.currentTab, 0)
        verify(quickTab.checked)
        // It covers the whole window.
        compare([dialog.x, dialog.y, dialog.width, dialog.height], [0, 0, testCase.width, testCase.height])
        // One service for both forms, without an estimate yet.
        verify(dialog.service)
        compare(find(dialog, "quickStartWidget").service, dialog.service)
        compare(find(dialog, "advancedEstimator").service, dialog.service)
        verify(!dialog.service.currentEstimate.valid)

        mouseClick(advancedTab)
        compare(dialog.currentTab, 1)
        mouseClick(quickTab)
        compare(dialog.currentTab, 0)
    }

    function test_leaving_the_dialog_data() {
        return [
            { tag: "back", how: "back" },
            { tag: "escape", how: "escape" },
            { tag: "back after a result", how: "back", calculateFirst: true },
        ]
    }

    function test_leaving_the_dialog(data) {
        const dialog = openDialog()
        if (data.calculateFirst)
            calculateQuick(dialog, "30", "5").close()
        tryCompare(dialog, "resultSheet", null)
        if (data.how === "back")
            mouseClick(find(dialog, "calculatorBackButton"))
        else
            keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(testCase.accepted.length, 0)
    }

    function test_sheet_texts_data() {
        return [
            { tag: "quick start", source: "quick form", names: ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"],
              counts: ["365", "365", "365", "365", "365"], total: "1825", pace: "5", days: "365",
              target: "14/12/2026", methodText: "Quick Start (Simple estimation)",
              calculated: "Calculated: 2025-12-14 10:00:00" },
            // 2020 in full, Friday prayer attended, Asr on 3 days and Isha on 7 days
            // a week, Ramadan 2020 kept: Asr 366 - 159 - 17 (its 30 days at 4/7),
            // Isha floored at 0.
            { tag: "advanced", source: "questionnaire", names: ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"],
              counts: ["336", "294", "190", "336", "0"], total: "1156", pace: "10", days: "116",
              target: "9/4/2026", methodText: "Advanced Estimator (Detailed calculation)",
              calculated: "Calculated: 2025-12-14 10:00:00" },
            // Ten days inside Ramadan 2025, kept: every count 0, and the target is
            // the moment of calculation.
            { tag: "advanced, nothing missed", source: "questionnaire, nothing missed", names: ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"],
              counts: ["0", "0", "0", "0", "0"], total: "0", pace: "5", days: "0",
              target: "14/12/2025", methodText: "Advanced Estimator (Detailed calculation)",
              calculated: "Calculated: 2025-12-14 10:00:00" },
            { tag: "empty metadata", counts: ["1", "2", "3", "4", "5"], metadata: {}, pace: "4", method: "quick_start",
              names: ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"], total: "15", days: "4",
              target: "18/12/2025", methodText: "Quick Start (Simple estimation)", calculated: null },
            { tag: "no calculatedAt", counts: ["10", "0", "0", "0", "0"], metadata: { totalDays: 10 }, pace: "3",
              method: "advanced", names: ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"], total: "10", days: "4",
              target: "18/12/2025", methodText: "Advanced Estimator (Detailed calculation)",
              calculated: "Calculated: Unknown" },
            { tag: "unreadable calculatedAt", counts: ["5", "5", "5", "5", "5"], metadata: { calculatedAt: "yesterday" },
              pace: "5", method: "quick_start", names: ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"], total: "25",
              days: "5", target: "19/12/2025", methodText: "Quick Start (Simple estimation)",
              calculated: "Calculated: Unknown" },
            { tag: "calculatedAt with microseconds, another method", counts: ["7", "7", "7", "7", "7"],
              metadata: { calculatedAt: "2026-03-05T14:07:09.250125" }, pace: "7", method: "manual",
              names: ["Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"], total: "35", days: "5", target: "19/12/2025",
              methodText: "Advanced Estimator (Detailed calculation)", calculated: "Calculated: 2026-03-05 14:07:09" },
        ]
    }

    function estimateFor(dialog, data) {
        if (data.source === "quick form") {
            find(dialog, "numberFieldInput").text = "365"
            mouseClick(find(dialog, "calculateQuickButton"))
            return dialog.service.currentEstimate
        }
        if (data.source === "questionnaire")
            return dialog.service.calculateAdvanced(dialog.service.localMidnightText(2020, 1, 1),
                                                    dialog.service.localMidnightText(2020, 12, 31),
                                                    true, [0, 0, 3, 0, 7], [2020], 10)
        if (data.source === "questionnaire, nothing missed")
            return dialog.service.calculateAdvanced(dialog.service.localMidnightText(2025, 3, 5),
                                                    dialog.service.localMidnightText(2025, 3, 14),
                                                    false, [0, 0, 0, 0, 0], [2025], 5)
        const counts = {}
        data.names.forEach((name, i) => counts[name] = Number(data.counts[i]))
        return testSupport.makeEstimate(JSON.stringify(counts), Number(data.pace), data.method,
                                        JSON.stringify(data.metadata))
    }

    function test_sheet_texts(data) {
        const dialog = openDialog()
        const estimate = estimateFor(dialog, data)
        const sheet = data.source === "quick form" ? dialog.resultSheet : openSheet(dialog, estimate)
        verify(sheet)
        tryCompare(sheet, "opened", true)
        compare(sheetText(sheet, "sheetTitle"), "Your Qada Estimate")
        compare(find(sheet, "sheetCloseButton").Accessible.name, "Close")
        compare(sheetText(sheet, "totalText"), data.total)
        for (let i = 0; i < data.names.length; ++i) {
            const name = data.names[i]
            compare(sheetText(sheet, "prayerName_" + name), name)
            compare(sheetText(sheet, "prayerCount_" + name), data.counts[i])
        }
        // The cards follow the order of the estimate's counts.
        for (let i = 1; i < data.names.length; ++i) {
            const above = find(sheet, "prayerRow_" + data.names[i - 1])
            const below = find(sheet, "prayerRow_" + data.names[i])
            verify(below.y > above.y, data.names[i])
        }
        compare(sheetText(sheet, "dailyPaceText"), "Daily pace: " + data.pace + " prayers")
        compare(sheetText(sheet, "estimatedDaysText"), "Estimated days: " + data.days)
        compare(sheetText(sheet, "targetDateText"), "Target date: " + data.target)
        const note = find(sheet, "completionNote")
        compare(note.text, "💡 Remember: This is an estimate. Adjust your pace as needed and stay consistent!")
        verify(note.font.italic)
        compare(sheetText(sheet, "methodText"), data.methodText)
        const calculated = find(sheet, "calculatedAtText")
        if (data.calculated === null) {
            verify(!calculated.visible)
        } else {
            verify(calculated.visible)
            compare(calculated.text, data.calculated)
        }
        compare(find(sheet, "useEstimateButton").text, "Use This Estimate")
        compare(find(sheet, "useEstimateButton").iconName, "check")
        compare(find(sheet, "recalculateButton").text, "Recalculate")
    }

    function test_badges_data() {
        return [
            { tag: "Fajr", name: "Fajr", letter: "F", color: "#2196F3" },
            { tag: "Dhuhr", name: "Dhuhr", letter: "D", color: "#FF9800" },
            { tag: "Asr", name: "Asr", letter: "A", color: "#4CAF50" },
            { tag: "Maghrib", name: "Maghrib", letter: "M", color: "#9C27B0" },
            { tag: "Isha", name: "Isha", letter: "I", color: "#3F51B5" },
            { tag: "another name", name: "Witr", letter: "W", color: "#9E9E9E" },
        ]
    }

    function test_badges(data) {
        const dialog = openDialog()
        const counts = { Fajr: 1, Dhuhr: 2, Asr: 3, Maghrib: 4, Isha: 5 }
        counts[data.name] = 9
        const sheet = openSheet(dialog, testSupport.makeEstimate(JSON.stringify(counts), 5, "quick_start", "{}"))
        const letter = find(sheet, "badgeLetter_" + data.name)
        compare(letter.text, data.letter)
        // The prayer's hue, in the tone that reads on a wash of itself.
        const hue = PrayerPalette.colorOf(data.name)
        verify(Qt.colorEqual(hue, data.color), String(hue))
        compare(String(letter.color), String(Theme.ink(hue)))
        const badge = find(sheet, "badge_" + data.name)
        compare(String(badge.color), String(Qt.alpha(letter.color, 0.2)))
        const wash = Theme.over(badge.color, find(sheet, "prayerRow_" + data.name).color)
        const ratio = Theme.contrast(letter.color, wash)
        verify(ratio >= 4.5, data.name + " letter " + ratio.toFixed(2) + ":1")
        compare(badge.radius, badge.width / 2)
        compare(badge.width, badge.height)
    }

    // Use This Estimate: first the sheet closes, then the dialog, then the opener
    // receives the estimate, once.
    function test_use_this_estimate_data() {
        return [
            { tag: "click", presses: 1 },
            { tag: "double click", presses: 2 },
            { tag: "keyboard", presses: 1, keyboard: true },
        ]
    }

    function test_use_this_estimate(data) {
        const dialog = openDialog()
        const sheet = calculateQuick(dialog, "40", "4")
        const shown = dialog.service.currentEstimate
        const button = find(sheet, "useEstimateButton")
        for (let i = 0; i < data.presses; ++i) {
            if (data.keyboard) {
                button.forceActiveFocus()
                keyClick(Qt.Key_Space)
            } else {
                mouseClick(button)
            }
        }
        compare(testCase.accepted.length, 1)
        compare(testCase.accepted[0].sheetOpen, false)
        compare(testCase.accepted[0].dialogOpen, false)
        compare(testCase.accepted[0].estimate.jsonText, shown.jsonText)
        tryCompare(dialog, "visible", false)
        tryCompare(dialog, "resultSheet", null)
        compare(testCase.accepted.length, 1)
    }

    function test_closing_the_sheet_only_data() {
        return [
            { tag: "recalculate", how: "recalculate" },
            { tag: "close button", how: "close" },
            { tag: "escape", how: "escape" },
            { tag: "click outside", how: "outside" },
        ]
    }

    // Every way out of the sheet but "Use This Estimate" returns to the form as
    // it was; calculating again opens a fresh sheet with a later time.
    function test_closing_the_sheet_only(data) {
        const dialog = openDialog()
        find(dialog, "unitBox").currentIndex = 1
        const first = calculateQuick(dialog, "2", "7")
        compare(sheetText(first, "totalText"), "3655")
        compare(sheetText(first, "calculatedAtText"), "Calculated: 2025-12-14 10:00:00")

        if (data.how === "recalculate")
            mouseClick(find(first, "recalculateButton"))
        else if (data.how === "close")
            mouseClick(find(first, "sheetCloseButton"))
        else if (data.how === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(testCase, testCase.width / 2, 40)
        tryCompare(dialog, "resultSheet", null)
        verify(dialog.opened)
        compare(dialog.currentTab, 0)
        compare(find(dialog, "numberFieldInput").text, "2")
        compare(find(dialog, "unitBox").currentIndex, 1)
        compare(find(dialog, "paceFieldInput").text, "7")
        compare(testCase.accepted.length, 0)

        testSupport.advanceSeconds(90)
        mouseClick(find(dialog, "calculateQuickButton"))
        const second = dialog.resultSheet
        verify(second)
        tryCompare(second, "opened", true)
        compare(sheetText(second, "totalText"), "3655")
        compare(sheetText(second, "prayerCount_Isha"), "731")
        compare(sheetText(second, "calculatedAtText"), "Calculated: 2025-12-14 10:01:30")

        // Escape now closes the sheet, and then the dialog.
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "resultSheet", null)
        verify(dialog.opened)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(testCase.accepted.length, 0)
    }

    // From the home screen: an accepted estimate replaces the counters and is
    // confirmed once; leaving the calculator otherwise changes nothing.
    function test_from_the_home_screen_data() {
        return [
            { tag: "accepted", accept: true },
            { tag: "back", accept: false },
        ]
    }

    function test_from_the_home_screen(data) {
        testSupport.freshStore('{"qada_counter.prayer_Fajr":3,"qada_counter.prayer_Isha":9}')
        const page = createTemporaryObject(pageComponent, testCase)
        testSupport.flushStore()
        waitForFrame(page, "of page in test_from_the_home_screen()")
        mouseClick(findChild(page, "smartCalculatorButton"))
        const dialog = findChild(page, "qadaCalculatorDialog")
        verify(dialog)
        tryCompare(dialog, "opened", true)
        compare(dialog.currentTab, 0)

        const sheet = openSheet(dialog, testSupport.makeEstimate(
            '{"Fajr":300,"Dhuhr":250,"Asr":234,"Maghrib":200,"Isha":250}', 5, "advanced",
            '{"calculatedAt":"2025-12-14T10:00:00.000"}'))
        compare(sheetText(sheet, "totalText"), "1234")
        if (data.accept) {
            mouseClick(find(sheet, "useEstimateButton"))
        } else {
            mouseClick(find(sheet, "recalculateButton"))
            tryCompare(dialog, "resultSheet", null)
            mouseClick(find(dialog, "calculatorBackButton"))
        }
        // The dialog ends with its closing; the next opening starts afresh.
        tryVerify(() => findChild(page, "qadaCalculatorDialog") === null)
        // The keyboard is back on the button that opened the calculator,
        // however it closed.
        const focused = findChild(page, "smartCalculatorButton")
        verify(focused.activeFocus, "focus on " + focused.objectName)

        const expected = data.accept ? { Fajr: "300", Dhuhr: "250", Asr: "234", Maghrib: "200", Isha: "250" }
                                     : { Fajr: "3", Dhuhr: "0", Asr: "0", Maghrib: "0", Isha: "9" }
        for (const name in expected)
            compare(findChild(page, "count_" + name).text, expected[name], name)
        if (data.accept) {
            compare(messages.count, 1)
            compare(messages.signalArguments[0][0], "Qada estimate applied! Total: 1234 prayers")
            compare(messages.signalArguments[0][1], true)
            const stored = JSON.parse(testSupport.storeFileText())
            compare(stored["qada_counter.prayer_Asr"], 234)
        } else {
            compare(messages.count, 0)
        }
        mouseClick(findChild(page, "smartCalculatorButton"))
        const again = findChild(page, "qadaCalculatorDialog")
        verify(again && again !== dialog)
        tryCompare(again, "opened", true)
        verify(!again.service.currentEstimate.valid)
        compare(find(again, "numberFieldInput").text, "")
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(page, "qadaCalculatorDialog") === null)
    }

    // The dialogs' types load with their first use or in the background after
    // the first frame, not with the home screen.
    function test_dialogs_load_on_demand_data() {
        return [
            { tag: "warmed after the first frame", openAtOnce: false },
            { tag: "opened before the first frame", openAtOnce: true },
        ]
    }

    function test_dialogs_load_on_demand(data) {
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        compare(page._calculatorComponent, null, "nothing loaded with the page")
        compare(page._analyticsComponent, null)
        if (data.openAtOnce) {
            const dialog = page._showQadaCalculator()
            verify(dialog)
            tryCompare(dialog, "opened", true)
            keyClick(Qt.Key_Escape)
            tryVerify(() => findChild(page, "qadaCalculatorDialog") === null)
        }
        tryVerify(() => page._calculatorComponent !== null && page._calculatorComponent.status === Component.Ready,
                  3000, "calculator warmed")
        tryVerify(() => page._analyticsComponent !== null && page._analyticsComponent.status === Component.Ready,
                  3000, "statistics warmed")
        const stats = page._showAnalytics()
        verify(stats)
        tryCompare(stats, "opened", true)
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(page, "prayerAnalyticsDialog") === null)
    }

    // What a screen reader is given for the sheet and its rows.
    function test_sheet_accessible_texts() {
        const dialog = openDialog()
        const sheet = openSheet(dialog, testSupport.makeEstimate(
            '{"Fajr":365,"Dhuhr":300,"Asr":1,"Maghrib":0,"Isha":2}', 5, "quick_start", "{}"))
        // The popup's own item, which a screen reader meets, is named; its
        // content adds no second, nested dialog.
        compare(sheet.contentItem.parent.Accessible.name, "Your Qada Estimate")
        compare(find(sheet, "sheetContent").Accessible.role, Accessible.NoRole)
        const row = find(sheet, "prayerRow_Fajr")
        compare(row.Accessible.name, "Fajr: 365 prayers")
        verify(find(sheet, "badgeLetter_Fajr").Accessible.ignored)
        verify(find(sheet, "prayerName_Fajr").Accessible.ignored)
        verify(find(sheet, "prayerCount_Fajr").Accessible.ignored)
        compare(find(sheet, "sheetBody").Accessible.name, "Estimate details")
    }
}
