import QtQuick
import QtQuick.Controls
import QtTest
import QadaCounter

// The calculator dialog as the wheel and the keyboard meet it, at the window's
// smallest, default and a large size: what scrolls, where Tab goes, what stays
// in view, and that the window draws nothing while it rests.
QadaTestCase {
    id: testCase
    name: "CalculatorDialogInput"
    when: windowShown
    visible: true
    width: 1000
    height: 760

    Component {
        id: dialogComponent
        QadaCalculatorDialog {}
    }

    readonly property var sizes: [
        { tag: "minimum", width: 420, height: 480 },
        { tag: "default", width: 1000, height: 760 },
        { tag: "large", width: 1920, height: 1080 },
    ]

    function init() {
        testSupport.setNow(2025, 12, 14, 10, 0)
    }

    function cleanup() {
        frameCounter.stop()
        testCase.width = 1000
        testCase.height = 760
    }

    function resizeTo(data) {
        testCase.width = data.width
        testCase.height = data.height
        const window = testCase.Window.window
        window.width = data.width
        window.height = data.height
        tryCompare(Overlay.overlay, "width", data.width)
        tryCompare(Overlay.overlay, "height", data.height)
    }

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

    function openSheet(dialog) {
        find(dialog, "numberFieldInput").text = "365"
        find(dialog, "calculateQuickButton").clicked()
        const sheet = dialog.resultSheet
        verify(sheet)
        tryCompare(sheet, "opened", true)
        waitForFrame(sheet.contentItem, "of sheet.contentItem in openSheet()")
        return sheet
    }

    function showAdvanced(dialog) {
        mouseClick(find(dialog, "advancedTab"))
        compare(dialog.currentTab, 1)
        tryCompare(find(dialog, "advancedEstimator"), "opacity", 1)
    }

    function isInside(item, ancestor) {
        for (let it = item; it; it = it.parent) {
            if (it === ancestor)
                return true
        }
        return false
    }

    // The rectangle the item covers in the window.
    function sceneRect(item) {
        const p = item.mapToItem(null, 0, 0)
        return { x: p.x, y: p.y, width: item.width, height: item.height }
    }

    function verifyInWindow(item, what) {
        const r = sceneRect(item)
        verify(r.width > 0 && r.height > 0, what + " has a drawn size")
        verify(r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= testCase.width + 0.5
               && r.y + r.height <= testCase.height + 0.5,
               what + " lies inside the window: " + JSON.stringify(r))
    }

    // The sheet sits over a dialog that covers the window; on Qt 6.4.2 a popup
    // over a modal popup got no wheel events at all.
    function test_sheet_scrolls_by_wheel_data() {
        return testCase.sizes
    }

    function test_sheet_scrolls_by_wheel(data) {
        resizeTo(data)
        const dialog = openDialog()
        const sheet = openSheet(dialog)
        const body = find(sheet, "sheetBody")
        const flick = body.flickable
        verify(flick.contentHeight > flick.height, "more than one screen of content")
        compare(flick.contentY, 0)
        for (let i = 0; i < 40 && flick.contentY < body.maxContentY; ++i)
            mouseWheel(body, body.width / 2, body.height / 2, 0, -120)
        tryVerify(() => Math.abs(flick.contentY - body.maxContentY) < 1, 2000, "wheel reaches the end")
        // The last card is then in view.
        const method = find(sheet, "methodCard")
        const top = method.mapToItem(body, 0, 0).y
        verify(top >= 0 && top + method.height <= body.height + 1, "method card in view at " + top)
        for (let i = 0; i < 40 && flick.contentY > 0; ++i)
            mouseWheel(body, body.width / 2, body.height / 2, 0, 120)
        tryCompare(flick, "contentY", 0)
    }

    function test_sheet_scrolls_by_keys_data() {
        return [
            { tag: "End", keys: [Qt.Key_End], at: "end" },
            { tag: "End then Home", keys: [Qt.Key_End, Qt.Key_Home], at: "top" },
            { tag: "PageDown", keys: [Qt.Key_PageDown], at: "page" },
            { tag: "PageDown then PageUp", keys: [Qt.Key_PageDown, Qt.Key_PageUp], at: "top" },
            { tag: "Down", keys: [Qt.Key_Down], at: "step" },
            { tag: "Down then Up", keys: [Qt.Key_Down, Qt.Key_Up], at: "top" },
        ]
    }

    function test_sheet_scrolls_by_keys(data) {
        const dialog = openDialog()
        const sheet = openSheet(dialog)
        const body = find(sheet, "sheetBody")
        const flick = body.flickable
        tryVerify(() => body.activeFocus, 1000, "the body takes the focus when the sheet opens")
        for (const key of data.keys)
            keyClick(key)
        const expected = data.at === "end" ? body.maxContentY
                       : data.at === "page" ? Math.min(body.maxContentY, flick.height - body.arrowStep)
                       : data.at === "step" ? body.arrowStep : 0
        verify(expected > 0 || data.at === "top")
        tryCompare(flick, "contentY", expected)
        verify(sheet.opened, "the keys do not close the sheet")
    }

    // The body is a Tab stop of its own, with a visible ring when Tab reaches it.
    function test_sheet_body_is_a_tab_stop() {
        const dialog = openDialog()
        const sheet = openSheet(dialog)
        const body = find(sheet, "sheetBody")
        find(sheet, "sheetCloseButton").forceActiveFocus(Qt.TabFocusReason)
        const seen = []
        for (let i = 0; i < 6 && !body.activeFocus; ++i) {
            keyClick(Qt.Key_Tab)
            seen.push(testCase.Window.window.activeFocusItem)
        }
        verify(body.activeFocus, "Tab reaches the sheet's body")
        verify(body.visualFocus)
        compare(body.background.border.width, 2)
        keyClick(Qt.Key_End)
        tryCompare(body.flickable, "contentY", body.maxContentY)
        // Further on, the buttons; the keyboard stays in the sheet.
        keyClick(Qt.Key_Tab)
        compare(testCase.Window.window.activeFocusItem, find(sheet, "useEstimateButton"))
        for (const item of seen)
            verify(isInside(item, sheet.contentItem.parent), "focus stays inside the sheet")
    }

    function test_tab_stays_on_the_shown_page_data() {
        return [
            { tag: "quick start", tab: 0, shown: "quickStartWidget", hidden: "advancedEstimator" },
            { tag: "advanced", tab: 1, shown: "advancedEstimator", hidden: "quickStartWidget" },
        ]
    }

    // Every control Tab reaches belongs to the shown page or the dialog's bar,
    // and is inside the window when it has the focus.
    function test_tab_stays_on_the_shown_page(data) {
        const dialog = openDialog()
        if (data.tab === 1)
            showAdvanced(dialog)
        const hidden = find(dialog, data.hidden)
        const shown = find(dialog, data.shown)
        find(dialog, "calculatorBackButton").forceActiveFocus(Qt.TabFocusReason)
        let reachedShown = 0
        for (let i = 0; i < 30; ++i) {
            keyClick(Qt.Key_Tab)
            const item = testCase.Window.window.activeFocusItem
            verify(item, "something has the focus")
            verify(!isInside(item, hidden), "Tab reached the hidden page: " + item)
            verify(isInside(item, dialog.contentItem.parent), "Tab stays in the dialog")
            waitForFrame(dialog.contentItem, "of dialog.contentItem in test_tab_stays_on_the_shown_page()")
            verifyInWindow(item, String(item.objectName || item))
            if (isInside(item, shown))
                ++reachedShown
        }
        verify(reachedShown > 2, "Tab reaches the shown page's controls")
    }

    // At every size the quick form's button can be scrolled to and is not cut.
    function test_quick_form_calculate_reachable_data() {
        return testCase.sizes
    }

    function test_quick_form_calculate_reachable(data) {
        resizeTo(data)
        const dialog = openDialog()
        find(dialog, "numberFieldInput").text = "30"
        waitForFrame(dialog.contentItem, "of dialog.contentItem in test_quick_form_calculate_reachable()")
        const button = find(dialog, "calculateQuickButton")
        button.forceActiveFocus(Qt.TabFocusReason)
        waitForFrame(dialog.contentItem, "of dialog.contentItem in test_quick_form_calculate_reachable()")
        verifyInWindow(button, "Calculate Quick Estimate")
    }

    // The questionnaire uses the window's height: at the default size a step
    // shows more than the few hundred pixels a nested area used to get, and
    // the step buttons stay in the window whatever the step's length.
    function test_questionnaire_uses_the_height_data() {
        return testCase.sizes
    }

    function test_questionnaire_uses_the_height(data) {
        resizeTo(data)
        const dialog = openDialog()
        showAdvanced(dialog)
        const widget = find(dialog, "advancedEstimator")
        const scroll = find(dialog, "advancedScroll")
        verify(scroll.height > data.height - 64 - 64 - 100, "scroll area height " + scroll.height)
        for (let step = 0; step < 5; ++step) {
            widget._currentStep = step
            waitForFrame(dialog.contentItem, "of dialog.contentItem in test_questionnaire_uses_the_height()")
            const nav = find(dialog, step < 4 ? "nextButton" : "calculateButton")
            verifyInWindow(nav, nav.objectName + " on step " + (step + 1))
            compare(scroll.flickable.contentY, 0, "step " + (step + 1) + " starts at its top")
            scroll.scrollTo(scroll.maxContentY)
        }
        // Readable width on a wide window.
        verify(find(dialog, "stepContent").width <= 760)
    }

    // The year grid of the period picker, opened over the calculator, scrolls
    // by wheel back to the first years.
    function test_year_grid_scrolls_by_wheel() {
        const dialog = openDialog()
        showAdvanced(dialog)
        mouseClick(find(dialog, "startDateButton"))
        // The picker belongs to the step; its items live in the overlay.
        const picker = findChild(find(dialog, "advancedEstimator"), "periodPicker")
        verify(picker)
        tryCompare(picker, "opened", true)
        mouseClick(find(picker, "datePickerTitle"))
        compare(picker.yearMode, true)
        const grid = find(picker, "datePickerYearGrid")
        waitForFrame(grid, "of grid in test_year_grid_scrolls_by_wheel()")
        const start = grid.contentY
        verify(start > 0, "opens near 2020, not at 1950")
        for (let i = 0; i < 60 && grid.contentY > 0; ++i)
            mouseWheel(grid, grid.width / 2, grid.height / 2, 0, 120)
        tryCompare(grid, "contentY", 0)
        const first = find(picker, "year_1950")
        verify(first.mapToItem(grid, 0, 0).y >= 0, "1950 in view")
        mouseClick(first)
        compare(picker.yearMode, false)
        compare(picker.selectedDate.year, 1950)
        keyClick(Qt.Key_Escape)
        tryCompare(picker, "visible", false)
        verify(dialog.opened)
    }

    function test_frames_at_rest_data() {
        return [
            { tag: "quick start", state: "quick" },
            { tag: "advanced", state: "advanced" },
            { tag: "result sheet", state: "sheet" },
        ]
    }

    // Once the dialog has opened and settled nothing changes on screen, so the
    // window presents no frame.
    function test_frames_at_rest(data) {
        const dialog = openDialog()
        if (data.state === "advanced")
            showAdvanced(dialog)
        if (data.state === "sheet")
            openSheet(dialog)
        // Scroll bars fade out a moment after the content settles.
        waitUntilAtRest(testCase.Window.window, 300)
        // Nothing is due to happen: two seconds without a frame show that no
        // timer or animation keeps the window drawing.
        frameCounter.start(testCase.Window.window)
        wait(2000)
        compare(frameCounter.count(), 0, "frames while at rest")
    }

    // The form keeps its place when the window gets too short for it and
    // the scroll bar comes: the bar's lane is kept on both sides.
    function test_the_form_keeps_its_place_when_the_scroll_bar_comes() {
        resizeTo({ width: 900, height: 1080 })
        const dialog = openDialog()
        const scroll = find(dialog, "quickStartScroll")
        const field = find(dialog, "quickStartTitle")
        tryVerify(() => scroll.flickable.contentHeight <= scroll.flickable.height, 5000, "no scroll bar at first")
        const before = field.mapToItem(dialog.contentItem, 0, 0)
        resizeTo({ width: 900, height: 480 })
        tryVerify(() => scroll.flickable.contentHeight > scroll.flickable.height, 5000, "the form scrolls now")
        waitForFrame(dialog.contentItem, "with the scroll bar")
        const after = field.mapToItem(dialog.contentItem, 0, 0)
        compare(Math.round(after.x), Math.round(before.x), "the form's left edge")
        dialog.close()
    }

    // The sheet's cards line up with its buttons, also on the smallest
    // window, where its body scrolls.
    function test_the_sheet_body_lines_up_with_its_buttons_data() {
        return sizes
    }

    function test_the_sheet_body_lines_up_with_its_buttons(data) {
        resizeTo(data)
        const dialog = openDialog()
        const sheet = openSheet(dialog)
        const card = findChild(sheet.contentItem, "totalCard")
        const button = findChild(sheet.contentItem, "useEstimateButton")
        verify(card && button)
        const cardBox = card.mapToItem(sheet.contentItem, 0, 0, card.width, card.height)
        const buttonBox = button.mapToItem(sheet.contentItem, 0, 0, button.width, button.height)
        compare(Math.round(cardBox.x), Math.round(buttonBox.x), "left edges")
        compare(Math.round(cardBox.x + cardBox.width), Math.round(buttonBox.x + buttonBox.width), "right edges")
        dialog.close()
    }
}
