import QtQuick
import QtTest
import QadaCounter

// The goal and pace panel of the statistics dialog. The clock stands at
// 2025-12-14 10:00: day offset 0 is 2025-12-14, offsets 7 to 13 are
// 2025-12-07 back to 2025-12-01.
QadaTestCase {
    id: testCase
    name: "AnalyticsPace"
    when: windowShown
    visible: true
    width: 1000
    height: 1400

    Component {
        id: serviceComponent
        PrayerAnalyticsService {}
    }

    Component {
        id: panelComponent
        PaceAnalyticsWidget {
            width: 700
        }
    }

    // A panel over a loaded service whose daily totals are `days`
    // ("2025-12-14:3,...").
    function makePanel(remaining, goal, days) {
        testSupport.setNow(2025, 12, 14, 10, 0)
        const text = days ? JSON.stringify({ "qada_counter.analytics_daily_totals": days }) : ""
        testSupport.freshStore(text)
        const service = createTemporaryObject(serviceComponent, testCase)
        service.loadStats()
        testSupport.flushStore()
        verify(service.revision > 0, "loaded")
        const panel = createTemporaryObject(panelComponent, testCase,
                                            { service: service, totalRemaining: remaining, totalGoal: goal })
        verify(panel)
        waitForFrame(panel, "of panel in makePanel()")
        return panel
    }

    function find(root, name) {
        const item = findChild(root, name)
        verify(item, name)
        return item
    }

    function chip(panel, name) {
        return find(find(panel, name), "value").text
    }

    function paceTexts(panel) {
        return ["paceCard_week", "paceCard_month", "paceCard_allTime"].map(
                    name => [find(find(panel, name), "daily").text, find(find(panel, name), "weekly").text])
    }

    function estimateRows(panel) {
        const rows = []
        for (const window of [0, 1, 2, "kept"]) {
            const row = find(panel, "estimateRow_" + window)
            if (row.visible)
                rows.push([find(row, "label").text, find(row, "duration").text])
        }
        return rows
    }

    function sameColour(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), what + ": " + actual + " is not " + expected)
    }

    function test_texts() {
        const panel = makePanel("10", "10", "")
        compare(find(panel, "paceHeading").text, "Goal Progress & Pace Analysis")
        compare(find(panel, "paceHeading").maximumLineCount, 2)
        compare(find(panel, "paceHeading").iconName, "timeline")
        const labels = ["paceCard_week", "paceCard_month", "paceCard_allTime"].map(name => find(panel, name).label)
        compare(labels, ["Last 7 Days", "Last 30 Days", "All Time"])
        sameColour(find(panel, "paceCard_week").tone, Theme.blue, "7 days")
        sameColour(find(panel, "paceCard_month").tone, Theme.green, "30 days")
        sameColour(find(panel, "paceCard_allTime").tone, Theme.orange, "all time")
        compare(find(panel, "completedChip").label, "Completed")
        compare(find(panel, "completedChip").iconName, "check")
        compare(find(panel, "remainingChip").label, "Remaining")
        compare(find(panel, "remainingChip").iconName, "radio_button_unchecked")
        compare(find(panel, "totalGoalChip").label, "Total Goal")
        compare(find(panel, "totalGoalChip").iconName, "flag")
        compare(find(panel, "suggestion_sixMonths").label, "To finish in 6 months")
        compare(find(panel, "suggestion_oneYear").label, "To finish in 1 year")
    }

    function test_nothing_to_show() {
        const panel = makePanel("0", "0", "")
        compare(find(panel, "progressPercent").text, "0.0%")
        compare(find(panel, "progressBar").position, 0)
        compare([chip(panel, "completedChip"), chip(panel, "remainingChip"), chip(panel, "totalGoalChip")],
                ["0", "0", "0"])
        compare(paceTexts(panel), [["0.0/day", "0.0/week"], ["0.0/day", "0.0/week"], ["0.0/day", "0.0/week"]])
        const trend = find(panel, "trendBox")
        compare(trend.text, "Your pace is steady")
        sameColour(trend.tone, Theme.orange, "trend")
        compare(trend.iconName, "trending_flat")
        compare(estimateRows(panel), [])
        const none = find(panel, "noEstimatesBox")
        verify(none.visible)
        compare(none.text, "Start completing prayers to see completion estimates")
        sameColour(none.tone, Theme.orange, "no estimates")
        const done = find(panel, "congratulationBox")
        verify(done.visible)
        compare(done.text, "🎉 Congratulations! You've reached your goal!")
        compare(done.iconName, "celebration")
        sameColour(done.tone, Theme.green, "congratulations")
        verify(!find(panel, "suggestion_sixMonths").visible)
        verify(!find(panel, "suggestion_oneYear").visible)
    }

    function test_progress_data() {
        return [
            { tag: "120 of 620", remaining: "500", goal: "620", percent: "19.4%", completed: "120", bar: 120 / 620 },
            { tag: "1 of 400, a half rounds up", remaining: "399", goal: "400", percent: "0.3%", completed: "1",
              bar: 1 / 400 },
            { tag: "all of it", remaining: "0", goal: "35", percent: "100.0%", completed: "35", bar: 1 },
            { tag: "beyond 2^53", remaining: "9223372036854775000", goal: "9223372036854775807",
              percent: "0.0%", completed: "807", bar: 0 },
        ]
    }

    function test_progress(data) {
        const panel = makePanel(data.remaining, data.goal, "")
        compare(find(panel, "progressPercent").text, data.percent)
        fuzzyCompare(find(panel, "progressBar").position, data.bar, 1e-9)
        compare(chip(panel, "completedChip"), data.completed)
        compare(chip(panel, "remainingChip"), data.remaining)
        compare(chip(panel, "totalGoalChip"), data.goal)
    }

    function test_paces() {
        // 3 today and 2 yesterday in the last week; 8 on one day of the month
        // before; 1 on a day long ago.
        const panel = makePanel("100", "114", "2025-12-14:3,2025-12-13:2,2025-11-20:8,2025-01-05:1")
        compare(paceTexts(panel), [["2.5/day", "17.5/week"], ["4.3/day", "30.3/week"], ["3.5/day", "24.5/week"]])
        sideBySide(panel, ["paceCard_week", "paceCard_month", "paceCard_allTime"])
        sideBySide(panel, ["suggestion_sixMonths", "suggestion_oneYear"])
    }

    // The paces count only the days with prayers made up, and say so; the
    // rate kept over every day stands beside them, with its own estimate:
    // 40 prayers on 4 of the last 7 days are 10 a day made up, 5.7 a day kept.
    function test_what_the_paces_count() {
        const panel = makePanel("500", "540", "2025-12-14:10,2025-12-12:10,2025-12-10:12,2025-12-08:8")
        compare(paceTexts(panel)[0], ["10.0/day", "70.0/week"])
        const meaning = find(panel, "paceMeaning")
        verify(meaning.visible && meaning.width > 0)
        compare(meaning.text, "Each pace counts only the days on which prayers were made up: 4 of the last 7 days, "
                + "4 of the last 30, 4 in all. Counting every day, the rate kept is 5.7/day over the last 7 days, "
                + "1.3/day over the last 30 and 5.7/day since your first prayer made up.")
        compare(estimateRows(panel), [["At last week's pace:", "1.6 months"], ["At last month's pace:", "1.6 months"],
                                      ["At current average pace:", "1.6 months"],
                                      ["At the rate kept since you began:", "2.9 months"]])

        // 3 today and 2 yesterday in the last week; 8 on one day of the month
        // before; 1 on 5 January, 344 days ago counting both ends.
        const spread = makePanel("100", "114", "2025-12-14:3,2025-12-13:2,2025-11-20:8,2025-01-05:1")
        compare(find(spread, "paceMeaning").text, "Each pace counts only the days on which prayers were made up: "
                + "2 of the last 7 days, 3 of the last 30, 4 in all. Counting every day, the rate kept is 0.7/day "
                + "over the last 7 days, 0.4/day over the last 30 and 0.0/day since your first prayer made up.")
        verify(!find(makePanel("10", "10", ""), "paceMeaning").visible, "nothing to explain without a history")
    }

    // Equal widths, left to right, on one line.
    function sideBySide(panel, names) {
        const items = names.map(name => find(panel, name))
        for (let i = 1; i < items.length; ++i) {
            const left = items[i - 1].mapToItem(panel, 0, 0)
            const right = items[i].mapToItem(panel, 0, 0)
            verify(right.x >= left.x + items[i - 1].width, names[i] + " right of " + names[i - 1])
            compare(right.y, left.y)
            fuzzyCompare(items[i].width, items[0].width, 1)
        }
    }

    function test_trend_data() {
        return [
            { tag: "exactly +0.5 is steady", days: "2025-12-14:3,2025-12-13:2,2025-12-05:2",
              text: "Your pace is steady", tone: "orange", icon: "trending_flat" },
            { tag: "exactly -0.5 is steady", days: "2025-12-14:2,2025-12-05:3,2025-12-04:2",
              text: "Your pace is steady", tone: "orange", icon: "trending_flat" },
            { tag: "0.6 is speeding up",
              days: "2025-12-14:2,2025-12-13:2,2025-12-12:2,2025-12-11:1,2025-12-10:1,2025-12-05:1",
              text: "You're speeding up! (+0.6 prayers/day)", tone: "green", icon: "trending_up" },
            { tag: "-1.25 is slowing down",
              days: "2025-12-14:1,2025-12-05:3,2025-12-04:2,2025-12-03:2,2025-12-02:2",
              text: "You're slowing down (-1.3 prayers/day)", tone: "red", icon: "trending_down" },
        ]
    }

    function test_trend(data) {
        const panel = makePanel("50", "60", data.days)
        const box = find(panel, "trendBox")
        compare(box.text, data.text)
        compare(box.iconName, data.icon)
        sameColour(box.tone, Theme[data.tone], data.tag)
    }

    function test_estimates_data() {
        return [
            { tag: "2 a day, in months", days: "2025-12-14:2",
              rows: [["At last week's pace:", "8.2 months"], ["At last month's pace:", "8.2 months"],
                     ["At current average pace:", "8.2 months"], ["At the rate kept since you began:", "8.2 months"]] },
            { tag: "1 a day, in years", days: "2025-12-14:1",
              rows: [["At last week's pace:", "1.4 years"], ["At last month's pace:", "1.4 years"],
                     ["At current average pace:", "1.4 years"], ["At the rate kept since you began:", "1.4 years"]] },
            // Only the long-ago day: no pace of the last 7 or 30 days; 2 in the
            // 714 days since, kept.
            { tag: "all time only", days: "2024-01-01:2",
              rows: [["At current average pace:", "8.2 months"], ["At the rate kept since you began:", "488.7 years"]] },
            // Counts read from the store stand as they are: a negative day in the
            // month brings its pace to 0 while the week's stays positive.
            { tag: "a 30-day pace of 0", days: "2025-12-14:2,2025-12-04:-2,2025-10-01:4",
              rows: [["At last week's pace:", "8.2 months"], ["At current average pace:", "1.0 years"],
                     ["At the rate kept since you began:", "25.7 years"]] },
        ]
    }

    function test_estimates(data) {
        const panel = makePanel("500", "500", data.days)
        compare(estimateRows(panel), data.rows)
        verify(!find(panel, "noEstimatesBox").visible)
        compare(find(panel, "estimateRow_" + (data.rows.length === 2 ? 2 : 0)).iconName,
                data.rows.length === 2 ? "trending_up" : "calendar_month")
    }

    function test_suggestions_data() {
        return [
            { tag: "no pace to compare with", remaining: "500", days: "",
              six: ["2.8 prayers/day", "blue"], year: ["1.4 prayers/day", "blue"] },
            { tag: "equal to the week's pace", remaining: "180", days: "2025-12-14:1",
              six: ["1.0 prayers/day", "green"], year: ["0.5 prayers/day", "green"] },
            { tag: "exactly 1.2 times", remaining: "216", days: "2025-12-14:1",
              six: ["1.2 prayers/day", "green"], year: ["0.6 prayers/day", "green"] },
            { tag: "one and a half times", remaining: "540", days: "2025-12-14:2",
              six: ["3.0 prayers/day", "orange"], year: ["1.5 prayers/day", "green"] },
            { tag: "exactly twice", remaining: "360", days: "2025-12-14:1",
              six: ["2.0 prayers/day", "orange"], year: ["1.0 prayers/day", "green"] },
            { tag: "two and a half times", remaining: "450", days: "2025-12-14:1",
              six: ["2.5 prayers/day", "red"], year: ["1.2 prayers/day", "orange"] },
            { tag: "steep for both", remaining: "1000", days: "2025-12-14:1",
              six: ["5.6 prayers/day", "red"], year: ["2.7 prayers/day", "red"] },
        ]
    }

    function test_suggestions(data) {
        const panel = makePanel(data.remaining, data.remaining, data.days)
        verify(!find(panel, "congratulationBox").visible)
        const six = find(panel, "suggestion_sixMonths")
        const year = find(panel, "suggestion_oneYear")
        verify(six.visible && year.visible)
        compare(six.paceText, data.six[0])
        sameColour(six.tone, Theme[data.six[1]], "six months")
        compare(year.paceText, data.year[0])
        sameColour(year.tone, Theme[data.year[1]], "one year")
    }

    function test_rebuilds_when_the_service_notifies() {
        const panel = makePanel("10", "10", "")
        compare(paceTexts(panel)[0], ["0.0/day", "0.0/week"])
        panel.service.recordCompletedPrayer("Asr")
        panel.service.recordCompletedPrayer("Isha")
        testSupport.flushStore()
        compare(paceTexts(panel), [["2.0/day", "14.0/week"], ["2.0/day", "14.0/week"], ["2.0/day", "14.0/week"]])
        compare(find(panel, "trendBox").text, "You're speeding up! (+2.0 prayers/day)")
        compare(estimateRows(panel)[0], ["At last week's pace:", "0.2 months"])
        // The totals are the dialog's, fixed at its opening.
        compare([chip(panel, "completedChip"), chip(panel, "remainingChip"), chip(panel, "totalGoalChip")],
                ["0", "10", "10"])
        compare(find(panel, "progressPercent").text, "0.0%")
        sideBySide(panel, ["paceCard_week", "paceCard_month", "paceCard_allTime"])
    }
}
