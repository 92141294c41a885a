import QtQuick

// The scenes that `make screenshots` renders: the stored data each starts
// from, the window size, and the steps that bring the screen into view.
QtObject {
    // Every screen state, each at the window's minimum, its default and a
    // large size: "<state>-min", "<state>-default", "<state>-large".
    readonly property var states: ["home", "manual-entry", "calculator-quick", "calculator-quick-filled",
        "calculator-result", "calculator-result-end", "advanced-step1", "advanced-step2", "advanced-step3",
        "advanced-step4", "advanced-step5", "advanced-step5-end", "advanced-step5-refined", "advanced-picker", "advanced-picker-years",
        "analytics", "analytics-estimates", "analytics-monthly", "analytics-empty", "analytics-clear",
        "analytics-picker", "prayer-count", "data-unreadable", "data-start-over", "data-loading", "home-first-start",
        "data-bad-value", "app-menu", "about", "back-up", "back-up-refused", "back-up-replace", "restore-question"]
    readonly property var sizes: ({ "min": Qt.size(420, 480), "default": Qt.size(1000, 760),
                                    "large": Qt.size(1920, 1080) })
    // Each again at the largest text size a person can choose: "text150-<state>-<size>".
    readonly property var names: {
        const all = []
        for (const prefix of ["", "text150-"]) {
            for (const state of states) {
                for (const size in sizes)
                    all.push(prefix + state + "-" + size)
            }
        }
        return all
    }

    // The state of a scene's name, without its text size and window size.
    function stateOf(scene) {
        return scene.substring(scene.startsWith("text150-") ? "text150-".length : 0, scene.lastIndexOf("-"))
    }

    // Written as text: the largest count is beyond what a JavaScript number holds.
    readonly property string countsStore: '{"qada_counter.daysRemaining":400,"qada_counter.prayer_Fajr":400,'
        + '"qada_counter.prayer_Dhuhr":372,"qada_counter.prayer_Asr":0,"qada_counter.prayer_Maghrib":1,'
        + '"qada_counter.prayer_Isha":9223372036854775807}'

    // Some weeks of completions up to the scenes' present, 2025-12-14.
    readonly property string analyticsStore: '{"qada_counter.prayer_Fajr":380,"qada_counter.prayer_Dhuhr":372,'
        + '"qada_counter.prayer_Asr":375,"qada_counter.prayer_Maghrib":379,"qada_counter.prayer_Isha":377,'
        + '"qada_counter.analytics_Fajr":"202511:14,202512:10","qada_counter.analytics_Dhuhr":"202511:16,202512:12",'
        + '"qada_counter.analytics_Asr":"202511:12,202512:10","qada_counter.analytics_Maghrib":"202511:13,202512:8",'
        + '"qada_counter.analytics_Isha":"202511:11,202512:10","qada_counter.analytics_daily_totals":'
        + '"2025-11-20:20,2025-11-24:24,2025-11-28:22,2025-12-01:5,2025-12-03:6,2025-12-05:4,'
        + '2025-12-08:7,2025-12-10:6,2025-12-12:8,2025-12-14:14"}'

    function storeFor(scene) {
        const text = storeAtDesignSize(stateOf(scene))
        return scene.startsWith("text150-") ? text.replace("{", '{"qada_counter.text_size":150,').replace(",}", "}")
                                            : text
    }

    function storeAtDesignSize(name) {
        if (name === "data-unreadable" || name === "data-start-over")
            return '{"qada_counter.prayer_Fajr": 12'
        if (name === "data-bad-value")
            return '{"qada_counter.prayer_Fajr":"12","qada_counter.prayer_Dhuhr":7}'
        if (name === "analytics-empty" || name === "home-first-start")
            return "{}"
        if (name.startsWith("analytics"))
            return analyticsStore
        return countsStore
    }

    // Whether the data file's read is held back, as on a slow disk.
    function holdFor(scene) {
        return stateOf(scene) === "data-loading"
    }

    function sizeFor(name) {
        return sizes[name.substring(name.lastIndexOf("-") + 1)]
    }

    function prepare(scene, window, tools) {
        const name = stateOf(scene)
        if (name === "data-start-over")
            tools.find(window, "dataFileBanner")._confirmStartOver()
        if (name.startsWith("advanced-")) {
            tools.find(window, "smartCalculatorButton").clicked()
            tools.find(window, "calculatorTabs").currentIndex = 1
            const widget = tools.find(window, "advancedEstimator")
            if (name.startsWith("advanced-step2"))
                widget._currentStep = 1
            if (name.startsWith("advanced-step3")) {
                widget._setWeekly(2, 3)
                widget._currentStep = 2
            }
            if (name.startsWith("advanced-step5")) {
                widget._setWeekly(0, 3)
                widget._toggleYear(2023, true)
                widget._currentStep = 4
            }
            if (name === "advanced-step5-refined") {
                // Fajr typed as 120, Isha one more than the rules give; the
                // rows brought into view.
                widget._refineCount(0, "120", 0)
                widget._refineCount(4, widget.service.reviewSummary(widget._startDate, widget._endDate,
                    widget._attendedJumuah, widget._averageWeeklyPrayers, widget._consistentRamadanYears,
                    widget._dailyPace, widget._manualAdjustments).countTexts[4], 1)
                const scroll = tools.find(window, "advancedScroll")
                window.frameSwapped.connect(() => {
                    const reset = tools.find(window, "reviewReset")
                    scroll.scrollTo(reset.mapToItem(scroll.flickable.contentItem, 0, 0).y - 8)
                })
            }
            if (name === "advanced-step5-end") {
                const scroll = tools.find(window, "advancedScroll")
                window.frameSwapped.connect(() => scroll.scrollTo(scroll.maxContentY))
            }
            if (name.startsWith("advanced-picker")) {
                tools.find(window, "startDateButton").clicked()
                if (name === "advanced-picker-years")
                    tools.find(window, "periodPicker").yearMode = true
            }
            if (name === "advanced-step4") {
                widget._toggleYear(2021, true)
                widget._toggleYear(2023, true)
                widget._currentStep = 3
            }
        }
        if (name.startsWith("calculator-")) {
            tools.find(window, "smartCalculatorButton").clicked()
            if (name === "calculator-quick-filled") {
                tools.find(window, "numberFieldInput").text = "2"
                tools.find(window, "unitBox").currentIndex = 1
                tools.find(window, "paceFieldInput").text = "7"
            } else if (name.startsWith("calculator-result")) {
                tools.find(window, "numberFieldInput").text = "365"
                tools.find(window, "calculateQuickButton").clicked()
                if (name === "calculator-result-end") {
                    // Raised to the top and scrolled to the last card.
                    tools.find(window, "estimateSheet")._fraction = 0.9
                    const flick = tools.find(window, "sheetBody").contentItem
                    window.frameSwapped.connect(() => {
                        flick.contentY = Math.max(0, flick.contentHeight - flick.height)
                    })
                }
            }
        }
        if (name.startsWith("analytics")) {
            tools.find(window, "viewAnalyticsButton").clicked()
            // Down to a section or to the monthly card, once the column has its height.
            const flick = tools.find(window, "analyticsScroll").contentItem
            const section = tools.find(window, name === "analytics-empty" ? "paceSection" : "estimatesSection")
            if (name === "analytics-estimates" || name === "analytics-empty") {
                window.frameSwapped.connect(() => {
                    flick.contentY = section.mapToItem(flick.contentItem, 0, 0).y - 16
                })
            } else if (name === "analytics-monthly") {
                window.frameSwapped.connect(() => {
                    flick.contentY = Math.max(0, flick.contentHeight - flick.height)
                })
            }
        }
        if (name === "analytics-clear")
            tools.find(window, "clearAnalyticsButton").clicked()
        if (name === "analytics-picker")
            tools.find(window, "monthPickerButton").clicked()
        if (name === "prayer-count")
            tools.find(window, "edit_Fajr").clicked()
        if (name === "app-menu" || name === "about")
            tools.find(window, "appMenuButton").clicked()
        if (name === "about")
            tools.find(window, "aboutAction").trigger()
        if (name.startsWith("back-up") || name === "restore-question")
            tools.find(window, "appMenuButton").clicked()
        if (name.startsWith("back-up"))
            tools.find(window, "backUpAction").trigger()
        if (name === "back-up-refused") {
            // Over the data file itself: refused in the dialog.
            const dialog = tools.find(window, "backUpDialog")
            tools.find(dialog.contentItem, "pathField").text = window.appState.dataFile.folderPath + "/preferences.json"
            tools.find(dialog.footer, "pathAction").clicked()
        }
        if (name === "back-up-replace") {
            // Beside the data folder, where an earlier backup is already:
            // the first time the file is made, and the dialog asked again.
            const target = window.appState.dataFile.folderPath + "/../backup-there.json"
            const choose = () => {
                const dialog = tools.find(window, "backUpDialog")
                tools.find(dialog.contentItem, "pathField").text = target
                tools.find(dialog.footer, "pathAction").clicked()
            }
            choose()
            const again = Qt.createQmlObject("import QtQuick; Timer { interval: 300 }", window)
            again.triggered.connect(() => {
                if (tools.find(window, "backUpDialog").visible)
                    return
                tools.find(window, "appMenuButton").clicked()
                tools.find(window, "backUpAction").trigger()
                choose()
            })
            again.start()
        }
        if (name === "restore-question") {
            // The data file itself stands in for a backup: the question compares it with itself.
            tools.find(window, "restoreAction").trigger()
            const dialog = tools.find(window, "restoreDialog")
            tools.find(dialog.contentItem, "pathField").text = dialog.proposal.replace(/backups[\\/]$/,
                                                                                    "preferences.json")
            tools.find(dialog.footer, "pathAction").clicked()
        }
        if (name === "manual-entry") {
            tools.find(window, "manualEntryButton").clicked()
            tools.find(window, "daysFieldInput").text = "40"
        }
    }
}
